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
std::vector<TGroupe> Regrouper(const std::vector<TDiffusionDeclaree>& diffusions)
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

/// The part of a detail record that all the groups of a title share.
TEnregistrementFixe Oeuvre(const TTitreDeclare& titre, TSuiviRapport& suivi)
{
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
    const std::vector<TGroupe> groupes = Regrouper(periode.Diffusions);
    suivi.Compter(std::ssize(groupes));
    sortie(EnTete(demande, suivi));

    std::vector<std::optional<TEnregistrementFixe>> oeuvres(periode.Titres.size());
    for (const TGroupe& groupe : groupes) {
        if (!suivi.Avancer()) break;
        const TTitreDeclare& titre = *groupe.Titre;
        std::optional<TEnregistrementFixe>& oeuvre = oeuvres[periode.Rang(titre)];
        if (!oeuvre) {
            if (EstVideNormalise(titre.Nom) && EstVideNormalise(titre.Artiste)) continue;
            suivi.CommencerTitre(titre.ID);
            oeuvre.emplace(Oeuvre(titre, suivi));
        }
        sortie(FinDeLigne);
        sortie(Detail(*oeuvre, groupe, suivi));
    }

    suivi.Signaler(TGenreSignalement::Conseil, Texte(Msg::ConseilReferencesDisque));
}
