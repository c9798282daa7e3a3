/*
 * Writes the SPPF declaration, with a line of semicolon-separated fields for each play kept. Date,
 * time and duration are made for each play; the rest of the line depends on the title alone, so
 * Oeuvre builds it once and it is appended as it stands. The text of the date is likewise kept
 * while the day stays the same.
 */
#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/dates.h"
#include "library/reports/csv.h"
#include "library/reports/declarations/normalisation.h"
#include "library/reports/declarations/remarks.h"
#include "library/reports/declarations/societies.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using enum TTypeColumn;

/// Month, quarter ("trimestre"), half-year ("semestre") or year ("année").
QString CodePeriode(const TDemandeRapportGlobal& demande)
{
    constexpr double JoursParMois = 30.4375;
    // A period of 30 days rounds to 1 month and gives M; 91 days give 3 and T, 181 give 6 and S,
    // 365 give 12 and A.
    const qint64 mois = Arrondir(static_cast<double>((demande.Fin() - demande.Debut()).count()) / 86400 / JoursParMois);
    return mois <= 1 ? u"M"_s : mois <= 4 ? u"T"_s : mois <= 8 ? u"S"_s : u"A"_s;
}

// The headings must keep the order of a line: three fields from EcrireSPPF, then the ten of
// Oeuvre.
QByteArray EnTete()
{
    return LigneCsv({
        Texte(Msg::Date),
        Texte(Msg::Heure),
        TitreColonne(tcDuree),
        TitreNombreDiffusions(),
        TitreColonne(tcTitre),
        ColonnePlaylist(tcArtiste_Artiste).Header(),
        TitreColonne(tcMarque),
        TitreColonne(tcReference_Commerciale),
        TitreColonne(tcAuteur),
        TitreColonne(tcCompositeur),
        TitreColonne(tcCode_Barre),
        TitreColonne(tcISRC),
        Texte(Msg::PeriodeConcernee),
    });
}

/// The fields that all the plays of a title share, after its duration. Empty for a title that cannot be declared.
QByteArray Oeuvre(const TTitreDeclare& titre, const QString& periode, TSuiviRapport& suivi)
{
    QString artiste = titre.NomComplet();
    if (EstVideNormalise(artiste)) artiste = titre.Artiste;
    // Returning before CommencerTitre leaves such a title without any remark.
    if (EstVideNormalise(titre.Titre) || EstVideNormalise(artiste)) return {};

    suivi.CommencerTitre(titre.ID);
    if (titre.ISRC.isEmpty()) SignalerChampVide(suivi, tcISRC, titre);
    return LigneCsv({
        u"1"_s,
        NormaliserTexte(titre.Titre),
        NormaliserTexte(artiste),
        Majuscules(titre.Marque),
        Majuscules(titre.ReferenceCommerciale),
        Majuscules(titre.Auteur),
        Majuscules(titre.Compositeur),
        Majuscules(titre.CodeBarre),
        Majuscules(titre.ISRC),
        periode,
    });
}

} // namespace

void EcrireSPPF(const TDemandeRapportGlobal& demande, const TPeriodeDeclaree& periode, TSuiviRapport& suivi,
                const TSortieDeclaration& sortie)
{
    suivi.Compter(std::ssize(periode.Diffusions));
    sortie(EnTete());

    const QString code = CodePeriode(demande);
    // No value means not built yet, and an empty one that the title cannot be declared, so a title
    // is examined only once.
    std::vector<std::optional<QByteArray>> oeuvres(periode.Titres.size());
    // No play falls on this day, so the first one kept sets both jour and date.
    TDateTime jour = TDateTime::min();
    QString date;
    for (const TDiffusionDeclaree& diffusion : periode.Diffusions) {
        if (!suivi.Avancer()) break;
        // Left out before the title is looked at, so such a play raises no warning.
        if (diffusion.Duree >= 24h) continue;
        std::optional<QByteArray>& oeuvre = oeuvres[periode.Rang(*diffusion.Titre)];
        if (!oeuvre) oeuvre = Oeuvre(*diffusion.Titre, code, suivi);
        if (oeuvre->isEmpty()) continue;

        if (DebutJour(diffusion.Date) != jour) {
            jour = DebutJour(diffusion.Date);
            date = FormaterDate(jour);
        }
        // The time is what has passed since jour, which must therefore be brought up to date
        // first.
        const QString heure = FormaterDuree(diffusion.Date - jour, FormeDuree::HorlogeAvecSecondes);
        sortie(FinDeLigne);
        sortie(LigneCsv({date, heure, QString::number(diffusion.Duree.count())}).append(';').append(*oeuvre));
    }
}
