#include "titling/ui/mode_page.h"

#include "components/page.h"
#include "core/text/text.h"
#include "titling/engine/title_choice.h"

namespace {

QString AvecSecondes(Msg explication, const TReglageEntier& duree)
{
    return RemplacerTout(u"%", QString::number(duree.Valeur()), Texte(explication));
}

QWidget* CreerGroupeEmissions(TReglagesTitrage& reglages)
{
    const QList<QAbstractButton*> modes{CreerRadio("Emission_Priorite1", Msg::ModeEmissionsPrioritaires),
                                        CreerRadio("Emission_Priorite2", Msg::ModeEmissionsAuChangement),
                                        CreerRadio("Emission_Priorite3", Msg::ModeEmissionsEnAlternance)};
    Lier(modes, reglages.Mode);
    QWidget* delai =
        CreerPanneau("PanelDelai", {EnLigne({Msg::DelaiSecondes, Lier(CreerCompteur("Temps"), reglages.DelaiSource)})});
    QLabel* note = CreerNote("LabelSourceInfo");
    QWidget* groupe =
        CreerGroupe("GroupeModeEmissions", Msg::OngletEmissions, {modes[0], modes[1], modes[2], delai, note});

    SuivreReglages(groupe, {&reglages.Mode, &reglages.DelaiSource}, [=, &reglages] {
        constexpr std::array explications{Msg::InfoEmissionPrioritaire, Msg::InfoEmissionAuChangement,
                                          Msg::InfoEmissionEnAlternance};
        delai->setVisible(reglages.Mode.Valeur() != ModeTitrage::EmissionPrioritaire);
        note->setText(AvecSecondes(explications.at(static_cast<size_t>(reglages.Mode.Valeur())), reglages.DelaiSource));
    });
    return groupe;
}

QWidget* CreerGroupeSource(TReglagesTitrage& reglages)
{
    QLabel* note = CreerNote("LabelTitresNomInfo");
    SuivreReglages(note, {&reglages.DureeAlternance}, [note, &reglages] {
        note->setText(AvecSecondes(Msg::InfoAlternanceNom, reglages.DureeAlternance));
    });
    return CreerGroupe(
        "GroupeModeSource", Msg::OngletSource,
        {
            EnFormulaire({{Msg::PrefixeDesTitres, Lier(CreerSaisie("Titrage_Prefixe", 64), reglages.Prefixe)}}),
            Lier(CreerCase("Titre_Nom_Alternes", Msg::NomEtTitresEnAlternance), reglages.NomAlterne),
            EnRetrait(
                EnLigne({Msg::DelaiSecondes, Lier(CreerCompteur("Titres_Nom_Alternance"), reglages.DureeAlternance)})),
            EnRetrait(note),
        });
}

} // namespace

TPageModeTitrage::TPageModeTitrage(TReglagesTitrage& reglages) : TFondPage("PageModeTitrage")
{
    Disposer({CoteACote({CreerGroupeEmissions(reglages), CreerGroupeSource(reglages)})});
}
