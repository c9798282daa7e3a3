/*
 * Writes the SCPP declaration, where a record stands for all the plays of a title that lasted the
 * same number of seconds. Regrouper first gathers the plays into groups; EcrireSCPP then walks
 * these, building a title's shared fields once and letting Detail overwrite the duration and the
 * count for each group. Groups point into the period's titles, so the period must outlive them.
 * Records follow the first play of each group, so those of one title may lie apart.
 */
#include "core/language/texts.h"
#include "library/reports/declarations/normalisation.h"
#include "library/reports/declarations/record.h"
#include "library/reports/declarations/remarks.h"
#include "library/reports/declarations/societies.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

using enum TFormatChamp;
using enum TTypeColumn;

constexpr int LongueurEnregistrement = 350;

/// The plays of one title that had the same duration.
struct TGroupe
{
    const TTitreDeclare* Titre;
    qint64 Secondes;
    int Nombre = 0;
    /// The title's group made before this one, or -1.
    int Precedent = -1;
};

/// In the order of each group's first play. A play nearly always lasts as long as one of its title's last few groups,
/// which a walk back through them finds sooner than a table of a year's groups would; the table serves the rest.
std::vector<TGroupe> Regrouper(const TPeriodeDeclaree& periode)
{
    constexpr int PasMaximum = 4;
    std::vector<TGroupe> groupes;
    // The newest group of each title, or -1. Precedent links it to the older ones, which makes one
    // chain per title.
    std::vector<int> derniers(periode.Titres.size(), -1);
    QHash<std::pair<size_t, qint64>, int> rangs;
    for (const TDiffusionDeclaree& diffusion : periode.Diffusions) {
        const size_t titre = periode.Rang(*diffusion.Titre);
        const qint64 secondes = diffusion.Duree.count();
        int rang = derniers[titre];
        // Four steps back allow five groups to be compared, the last of them by the test below.
        // The chain may also end sooner, at -1.
        for (int pas = 0; rang >= 0 && groupes[rang].Secondes != secondes && pas < PasMaximum; ++pas)
            rang = groupes[rang].Precedent;
        if (rang < 0 || groupes[rang].Secondes != secondes) {
            // The table holds the rank plus one, because operator[] creates a missing entry as 0:
            // the first group is stored as 1.
            int& trouve = rangs[{titre, secondes}];
            if (trouve == 0) {
                // A title whose plays last 200, 200 and 201 seconds gets, if it comes first, group
                // 0 with two plays, then group 1 with one play and 0 as Precedent.
                groupes.push_back({diffusion.Titre, secondes, 0, derniers[titre]});
                trouve = static_cast<int>(groupes.size());
                derniers[titre] = trouve - 1;
            }
            rang = trouve - 1;
        }
        ++groupes[rang].Nombre;
    }
    return groupes;
}

QByteArray EnTete(const TDemandeRapportGlobal& demande, TSuiviRapport& suivi)
{
    // The day comes first, and the date is written as text: 5 March 2024 gives 05032024.
    constexpr QStringView FormatJour = u"ddMMyyyy";
    TEnregistrementFixe enregistrement{LongueurEnregistrement, suivi};
    enregistrement.Ecrire({
        {0, 50, Alpha, demande.NomRadio},
        {50, 6, Alpha, demande.CodeRadio},
        {56, 8, Alpha, demande.PremierJour.toString(FormatJour)},
        {64, 8, Alpha, demande.DernierJour.toString(FormatJour)},
        {72, 8, Alpha, demande.Aujourdhui.toString(FormatJour)},
        {80, 1, Alpha, u"D"_s},
        {81, 200, Alpha, demande.Commentaire},
    });
    return enregistrement.Octets();
}

/// The part of a detail record that all the groups of a title share.
TEnregistrementFixe Oeuvre(const TTitreDeclare& titre, TSuiviRapport& suivi)
{
    // Tested by the rules of normalisation, so a Nom made of dots alone also gives way to Artiste.
    const bool sansNom = EstVideNormalise(titre.Nom);

    TEnregistrementFixe enregistrement{LongueurEnregistrement, suivi, titre.Titre};
    enregistrement.Ecrire({
        {0, 60, Romain, titre.Titre, TitreColonne(tcTitre)},
        {60, 12, Alpha, titre.ISRC, TitreColonne(tcISRC)},
        {78, 40, Romain, sansNom ? titre.Artiste : titre.Nom,
         sansNom ? TitreColonne(tcArtiste_Nom) : ColonnePlaylist(tcArtiste_Prenom).Header()},
    });
    // A title gets one warning: that of its first field at fault.
    if (sansNom) SignalerChampVide(suivi, tcArtiste_Nom, titre);
    enregistrement.Ecrire({
        {118, 40, Romain, titre.Prenom, TitreColonne(tcArtiste_Prenom)},
        {158, 40, Romain, titre.Auteur, TitreColonne(tcAuteur)},
        {198, 40, Romain, titre.Compositeur, TitreColonne(tcCompositeur)},
        {238, 30, Alpha, titre.Marque, TitreColonne(tcMarque)},
        {268, 20, Alpha, titre.ReferenceCommerciale, TitreColonne(tcReference_Commerciale)},
        {288, 13, Numerique, titre.CodeBarre, TitreColonne(tcCode_Barre)},
        {309, 2, Numerique, titre.Rondelle, TitreColonne(tcRondelle)},
        {311, 2, Numerique, titre.Piste, TitreColonne(tcPiste)},
        {313, 1, Alpha, u"I"_s},
    });
    return enregistrement;
}

const QByteArray& Detail(TEnregistrementFixe& oeuvre, const TGroupe& groupe, TSuiviRapport& suivi)
{
    constexpr qint64 SecondesMaximum = 999'999;
    // Ecrire is called here for its warning alone: 1234567 has seven digits for six places.
    // EcrireNombre then rewrites the same places and keeps the same digits, 234567.
    if (groupe.Secondes > SecondesMaximum) {
        suivi.CommencerTitre(groupe.Titre->ID);
        oeuvre.Ecrire({{72, 6, Numerique, QString::number(groupe.Secondes), TitreColonne(tcDuree)}});
    }
    return oeuvre.EcrireNombre(72, 6, groupe.Secondes).EcrireNombre(301, 8, groupe.Nombre).Octets();
}

} // namespace

void EcrireSCPP(const TDemandeRapportGlobal& demande, const TPeriodeDeclaree& periode, TSuiviRapport& suivi,
                const TSortieDeclaration& sortie)
{
    const std::vector<TGroupe> groupes = Regrouper(periode);
    // Progress is counted in groups, not plays, so the grouping must be done first.
    suivi.Compter(std::ssize(groupes));
    sortie(EnTete(demande, suivi));

    std::vector<std::optional<TEnregistrementFixe>> oeuvres(periode.Titres.size());
    for (const TGroupe& groupe : groupes) {
        if (!suivi.Avancer()) break;
        const TTitreDeclare& titre = *groupe.Titre;
        std::optional<TEnregistrementFixe>& oeuvre = oeuvres[periode.Rang(titre)];
        if (!oeuvre) {
            // A title with neither name is left out without a remark. Its entry stays empty, so
            // the test is made again for each of its groups.
            if (EstVideNormalise(titre.Nom) && EstVideNormalise(titre.Artiste)) continue;
            suivi.CommencerTitre(titre.ID);
            oeuvre.emplace(Oeuvre(titre, suivi));
        }
        // The separator goes before the record, so a skipped group leaves no blank line.
        sortie(FinDeLigne);
        sortie(Detail(*oeuvre, groupe, suivi));
    }

    suivi.Signaler(TGenreSignalement::Conseil, Texte(Msg::ConseilReferencesDisque));
}
