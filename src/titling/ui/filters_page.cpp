#include "titling/ui/filters_page.h"

#include "components/controls/list_editor.h"
#include "components/forms/editing.h"
#include "titling/filters/filters.h"
#include "titling/ui/list_lines.h"

TPageFiltres::TPageFiltres(TServiceFiltres& filtres)
    : TFondPage("PageRetitrage"), m_filtres(filtres), m_remplacer(CreerRadio("TitreRemplacer", Msg::FiltreRemplacer)),
      m_ignorer(CreerRadio("TitreIgnorer", Msg::FiltreIgnorer)), m_avant(CreerSaisie("TitreAvant", 255)),
      m_apres(CreerSaisie("TitreApres", 255)),
      m_occurrence(CreerRadio("TitreRemplaceOccurrence", Msg::FiltreRemplacerOccurrence)),
      m_titreEntier(CreerRadio("TitreRemplaceTitre", Msg::FiltreRemplacerTitre))
{
    GrouperRadios({m_remplacer, m_ignorer});
    GrouperRadios({m_occurrence, m_titreEntier});
    auto* editeur = new TEditeurListe("Titre",
                                      {
                                          EnLigne({m_remplacer, m_ignorer}),
                                          EnLigne({Etirer(m_avant), Msg::FiltreSansCasse}),
                                          EnLigne({Msg::FiltrePar, Etirer(m_apres)}),
                                          EnLigne({m_occurrence, m_titreEntier}),
                                          CreerNote("LabelTitresSpecifiques", Msg::InfoFiltres),
                                      },
                                      {
                                          .Lignes = [this] { return LignesDe(m_filtres.Liste(), &TTitre::Avant); },
                                          .Afficher = [this](int index) { Afficher(index); },
                                          .Valider = [this](int index) { return Valider(index); },
                                          .Ajouter = [this] { m_filtres.Ajouter(); },
                                          .Supprimer = [this](int index) { m_filtres.Supprimer(index); },
                                      });
    Disposer({editeur});

    connect(m_ignorer, &QRadioButton::toggled, this, &TPageFiltres::ActiverChamps);
    connect(m_avant, &QLineEdit::textChanged, this, &TPageFiltres::ActiverChamps);
    editeur->Recharger();
}

void TPageFiltres::Afficher(int index)
{
    const TTitre filtre = index < 0 ? TTitre{.Occurrence = true} : m_filtres.Liste().at(index);
    (filtre.Typ == TypeFiltre::Ignorer ? m_ignorer : m_remplacer)->setChecked(true);
    (filtre.Occurrence ? m_occurrence : m_titreEntier)->setChecked(true);
    m_avant->setText(filtre.Avant);
    m_apres->setText(filtre.Apres);
}

bool TPageFiltres::Valider(int index)
{
    if (!ExigerSaisie(m_avant->text())) return false;
    m_filtres.Modifier(index, {.Typ = m_ignorer->isChecked() ? TypeFiltre::Ignorer : TypeFiltre::Remplacer,
                               .Avant = m_avant->text(),
                               .Apres = m_apres->text(),
                               .Occurrence = m_occurrence->isChecked()});
    return true;
}

void TPageFiltres::ActiverChamps()
{
    const bool remplace = !m_ignorer->isChecked();
    m_apres->setEnabled(remplace);
    for (QRadioButton* portee : {m_occurrence, m_titreEntier})
        portee->setEnabled(remplace && !ContientJoker(m_avant->text()));
}
