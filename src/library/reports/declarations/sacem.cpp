/*
 * Writes the SACEM declaration: a header, a numbered record for each play kept, and a trailer
 * bearing their count. Plays come in date order, while what depends on the title alone is built
 * once, at its first declared play, and kept in a table indexed by the title's rank. Later plays
 * overwrite only the sequence, date, time and duration in that same buffer. Warnings about a
 * title's fields are thus raised once, whereas the one on duration belongs to a play.
 */
#include "core/language/texts.h"
#include "library/reports/declarations/normalisation.h"
#include "library/reports/declarations/record.h"
#include "library/reports/declarations/remarks.h"
#include "library/reports/declarations/societies.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using enum TFormatChamp;
using enum TTypeColumn;

constexpr int LongueurEnregistrement = 400;
/// A programme item up to this length is not declared.
constexpr auto DureeEmissionIgnoree = 500s;
constexpr auto DureeChansonMaximum = 1800s;

// Dates and times are numbers here, yyyymmdd and hhnnss, which a numeric field pads.

qint64 ChiffresJour(TDateTime moment)
{
    // 5 March 2024 gives 20240305.
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(moment)};
    return int{date.year()} * 10000 + unsigned{date.month()} * 100 + unsigned{date.day()};
}

/// Whole days are dropped.
qint64 ChiffresHeure(std::chrono::seconds temps)
{
    // 3725 seconds are 1 h 2 min 5 s, hence 10205, which a field of six places shows as 010205.
    const std::chrono::hh_mm_ss heure{temps % 24h};
    return heure.hours().count() * 10000 + heure.minutes().count() * 100 + heure.seconds().count();
}

struct TInterprete
{
    QString Nom;
    QString NomChamp;
    /// The library knows no person behind the stage name.
    bool ParDefaut = false;
};

// The first name with something left after normalisation wins: composer, author, full name, then
// stage name. The heading of its column goes along, so that a cut is reported under the right one.
// The last resort may itself be blank.
TInterprete ChoisirInterprete(const TTitreDeclare& titre)
{
    if (!EstVideNormalise(titre.Compositeur)) return {titre.Compositeur, TitreColonne(tcCompositeur)};
    if (!EstVideNormalise(titre.Auteur)) return {titre.Auteur, TitreColonne(tcAuteur)};
    if (const QString nom = titre.NomComplet(); !EstVideNormalise(nom))
        return {nom, TitreColonne(tcArtiste_Nom) + u" / "_s + TitreColonne(tcArtiste_Prenom)};
    return {titre.Artiste, ColonnePlaylist(tcArtiste_Artiste).Header(), true};
}

QByteArray EnTete(const TDemandeRapportGlobal& demande, TSuiviRapport& suivi)
{
    TEnregistrementFixe enregistrement{LongueurEnregistrement, suivi};
    // A numeric field without a value comes out as zeros, so the header carries sequence number 0
    // and the first play takes 1.
    enregistrement.Ecrire({
        {0, 3, Alpha, demande.CodeRadio},
        {3, 6, Numerique},
        {9, 8, Numerique, QString::number(ChiffresJour(demande.Debut()))},
        {17, 8, Numerique, QString::number(ChiffresJour(demande.Fin()))},
        {25, 2, Numerique},
        {30, 4, Alpha, u"DIP4"_s},
        {34, 1, Alpha, u"S"_s},
        {35, 50, Alpha, demande.NomRadio},
    });
    return enregistrement.Octets();
}

/// The part of a detail record that all the plays of a title share.
TEnregistrementFixe Oeuvre(const QString& code, const TTitreDeclare& titre, TSuiviRapport& suivi)
{
    // Places 3 to 22 and 177 to 182 stay blank here: they receive the sequence number, date, time
    // and duration of each play.
    TEnregistrementFixe enregistrement{LongueurEnregistrement, suivi, titre.Titre};
    enregistrement.Ecrire({
        {0, 3, Alpha, code},
        {25, 2, Numerique, u"10"_s},
        {30, 3, Alpha, u"OT"_s},
        {33, 60, Romain, RemplacerSymboles(titre.Titre), TitreColonne(tcTitre)},
        {159, 5, Numerique},
        {174, 3, Alpha, titre.Genre},
        {197, 1, Alpha, u"N"_s},
        {198, 1, Alpha, titre.Support},
        {199, 5, Alpha, u"UUMUS"_s},
        {217, 8, Numerique},
        {225, 4, Numerique, u"1"_s},
        {229, 18, Numerique},
    });
    // A title gets one warning: that of its first field at fault.
    const TInterprete interprete = ChoisirInterprete(titre);
    // Raised between the two writes to keep the order of the fields: a title cut at 33 is reported
    // before a missing name.
    if (interprete.ParDefaut) SignalerChampVide(suivi, tcArtiste_Nom, titre);
    enregistrement.Ecrire({
        {277, 30, Romain, interprete.Nom, interprete.NomChamp},
        {322, 18, Alpha, titre.ReferenceCommerciale},
        {340, 12, Alpha, titre.ISRC},
        {358, 6, Numerique},
        {364, 2, Alpha, u"NU"_s},
        {367, 1, Alpha, titre.InterpretesPresents ? u"O"_s : u"N"_s},
    });
    return enregistrement;
}

void EcrirePrefixeSACEM(TEnregistrementFixe& oeuvre, int sequence, TDateTime moment)
{
    oeuvre.EcrireNombre(3, 6, sequence)
        .EcrireNombre(9, 8, ChiffresJour(moment))
        .EcrireNombre(17, 6, ChiffresHeure(moment - DebutJour(moment)));
}

QByteArray Cloture(const QString& code, int nombre, TSuiviRapport& suivi)
{
    TEnregistrementFixe enregistrement{LongueurEnregistrement, suivi};
    // The nines fill places 3 to 24, which include those of a detail record's sequence number,
    // date and time.
    enregistrement.Ecrire({
        {0, 3, Alpha, code},
        {3, 22, Numerique, QString{22, u'9'}},
        {25, 2, Numerique, u"99"_s},
        {30, 6, Numerique, QString::number(nombre)},
        {36, 6, Numerique},
        {42, 6, Numerique, QString::number(nombre)},
        {48, 24, Numerique},
    });
    return enregistrement.Octets();
}

} // namespace

void EcrireSACEM(const TDemandeRapportGlobal& demande, const TPeriodeDeclaree& periode, TSuiviRapport& suivi,
                 const TSortieDeclaration& sortie)
{
    // Plays skipped below count too, since Avancer is called before they are sorted out.
    suivi.Compter(std::ssize(periode.Diffusions));
    sortie(EnTete(demande, suivi));
    sortie(FinDeLigne);

    std::vector<std::optional<TEnregistrementFixe>> oeuvres(periode.Titres.size());
    int sequence = 0;
    bool avecEmission = false;
    for (const TDiffusionDeclaree& diffusion : periode.Diffusions) {
        if (!suivi.Avancer()) break;
        const TTitreDeclare& titre = *diffusion.Titre;
        // A programme of 500 seconds is dropped and one of 501 is kept. Leaving before the number
        // is taken keeps the sequence without gaps, and a title with only short airings raises no
        // warning.
        if (diffusion.Emission && diffusion.Duree <= DureeEmissionIgnoree) continue;

        std::optional<TEnregistrementFixe>& oeuvre = oeuvres[periode.Rang(titre)];
        if (!oeuvre) {
            suivi.CommencerTitre(titre.ID);
            oeuvre.emplace(Oeuvre(demande.CodeRadio, titre, suivi));
            if (diffusion.Emission && !EstVideNormalise(ChoisirInterprete(titre).Nom)) avecEmission = true;
        }
        EcrirePrefixeSACEM(*oeuvre, ++sequence, diffusion.Date);
        // Octets is the title's shared buffer itself, so the receiver must take the bytes before
        // the next play of the title overwrites them.
        sortie(oeuvre->EcrireNombre(177, 6, ChiffresHeure(diffusion.Duree)).Octets());
        sortie(FinDeLigne);

        if (diffusion.Duree > DureeChansonMaximum && titre.Genre.compare(u"CHT", Qt::CaseInsensitive) == 0) {
            // The title is named again because its record may date from an earlier play, with
            // other titles begun since.
            suivi.CommencerTitre(titre.ID);
            suivi.Signaler(TGenreSignalement::Avertissement, TexteDureeAnormale(diffusion), true);
        }
    }
    // By now the sequence number is the count of records written, not of plays in the period.
    sortie(Cloture(demande.CodeRadio, sequence, suivi));

    if (avecEmission) suivi.Signaler(TGenreSignalement::Conseil, Texte(Msg::ConseilTitreEmissions));
    suivi.Signaler(TGenreSignalement::Conseil, Texte(Msg::ConseilAuteurCompositeur));
}
