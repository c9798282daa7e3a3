#include "core/language/texts.h"
#include "library/reports/declarations/normalisation.h"
#include "library/reports/declarations/record.h"
#include "library/reports/declarations/remarks.h"
#include "library/reports/declarations/societies.h"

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
};

/// In the order of each group's first play.
std::vector<TGroupe> Regrouper(const TDiffusionsDeclarees& diffusions)
{
    std::vector<TGroupe> groupes;
    QHash<std::pair<const TTitreDeclare*, qint64>, size_t> rangs;
    for (const TDiffusionDeclaree& diffusion : diffusions) {
        size_t& rang = rangs[{diffusion.Titre, diffusion.Duree.count()}];
        if (rang == 0) {
            groupes.push_back({diffusion.Titre, diffusion.Duree.count()});
            rang = groupes.size();
        }
        ++groupes[rang - 1].Nombre;
    }
    return groupes;
}

QByteArray EnTete(const TDemandeRapportGlobal& demande, TSuiviRapport& suivi)
{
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

QByteArray Detail(const TGroupe& groupe, TSuiviRapport& suivi)
{
    const TTitreDeclare& titre = *groupe.Titre;
    const bool sansNom = EstVideNormalise(titre.Nom);

    TEnregistrementFixe enregistrement{LongueurEnregistrement, suivi, titre.Titre};
    enregistrement.Ecrire({
        {0, 60, Romain, titre.Titre, TitreColonne(tcTitre)},
        {60, 12, Alpha, titre.ISRC, TitreColonne(tcISRC)},
        {72, 6, Numerique, QString::number(groupe.Secondes), TitreColonne(tcDuree)},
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
        {301, 8, Numerique, QString::number(groupe.Nombre)},
        {309, 2, Numerique, titre.Rondelle, TitreColonne(tcRondelle)},
        {311, 2, Numerique, titre.Piste, TitreColonne(tcPiste)},
        {313, 1, Alpha, u"I"_s},
    });
    return enregistrement.Octets();
}

} // namespace

void EcrireSCPP(const TDemandeRapportGlobal& demande, const TDiffusionsDeclarees& diffusions, TSuiviRapport& suivi,
                const TSortieDeclaration& sortie)
{
    const std::vector<TGroupe> groupes = Regrouper(diffusions);
    suivi.Compter(std::ssize(groupes));
    sortie(EnTete(demande, suivi));

    for (const TGroupe& groupe : groupes) {
        suivi.Avancer();
        if (EstVideNormalise(groupe.Titre->Nom) && EstVideNormalise(groupe.Titre->Artiste)) continue;
        suivi.CommencerTitre(groupe.Titre->ID);
        sortie("\r\n" + Detail(groupe, suivi));
    }

    suivi.Signaler(TGenreSignalement::Conseil, Texte(Msg::ConseilReferencesDisque));
}
