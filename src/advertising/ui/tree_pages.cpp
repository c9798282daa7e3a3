/*
 * Assembles two pages around a tree view, one for the planned breaks and one for the past ones.
 * The service announces a new tree, the page hands it to the view, and the view's refresh request
 * goes back to the service. Menu actions read the view's selection and call the service. Both
 * services must outlive their page, since the lambdas hold references to them.
 */
#include "advertising/ui/tree_pages.h"

#include "advertising/history/spot_history.h"
#include "advertising/plan/plan.h"
#include "advertising/playout/configuration.h"
#include "components/forms/editing.h"
#include "components/page.h"
#include "core/text/text.h"

#include <QHeaderView>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// `spot` must be an element of its parent's `Enfants`, since its rank comes from its address. For
// the first spot and a step of -1 the rank is -1, so the answer is false; a neighbour of another
// kind also gives false.
bool VoisinEstSpot(const TPublicitePlanningItem& spot, int pas)
{
    const auto& freres = spot.Parent->Enfants;
    const auto rang = &spot - freres.data() + pas;
    return rang >= 0 && rang < std::ssize(freres) && freres[rang].Etat == TGenreNoeud::Spot;
}

QLayout* CreerAffichage(TReglagesHistoriquePublicites& reglages)
{
    auto* aujourdhui =
        CreerRadio("Publicites_Historique_Affichage1", [] { return CapitaliserMots(Texte(Msg::Aujourdhui)); });
    auto* choisi = CreerRadio("Publicites_Historique_Affichage2");
    Lier(aujourdhui, choisi, reglages.JusquAujourdhui);

    auto* date = Lier(CreerDate("Publicites_Historique_Affichage2Date"), reglages.DernierJour);
    // The handler below corrects the date, so it must not run on one that is half typed.
    date->setKeyboardTracking(false);
    QObject::connect(date, &QDateEdit::dateChanged, choisi, [date, choisi] {
        // Caps the date at today. When that changes it, dateChanged fires again from within, but
        // the second pass sets the same date and so signals nothing more.
        date->setDate(std::min(date->date(), JourDe(Maintenant())));
        choisi->setChecked(true);
    });
    return EnLigne({Msg::DernierJourAffiche, aujourdhui, choisi, date, Msg::NombreDeJours,
                    Lier(CreerCompteur("Publicites_Historique_NbJours"), reglages.Jours)});
}

} // namespace

TPagePlanPublicites::TPagePlanPublicites(TServicePlanPublicites& plan, TReglagesPublicites& reglages)
    : TFondPage("PagePubProgrammation"), m_plan(plan), m_arbre(new TArbreEcrans("Publicites_Programmation", 1))
{
    auto* recalculer = CreerBouton("Publicites_Programmation_Recalculer", Msg::Recalculer, "refresh", [&plan] {
        if (Confirmer(Texte(Msg::QuestionRecalculerProgrammation)))
            plan.ProgrammerCalculPublicites({}, MasqueTousLesJours, 0s);
    });
    auto* jours = Lier(CreerCompteur("Publicites_Programmation_Recalculer_Jours"), reglages.Jours);
    // On its way to "31", a "3" would delete the plan of the later days.
    jours->setKeyboardTracking(false);
    auto* erreur = CreerNote("Publicites_Programmation_Erreur");
    Colorer(erreur, TTon::Erreur);
    Disposer({EnLigne({recalculer, jours, Msg::JoursPlanifies, Ressort, m_arbre->CreerCommandes()}), erreur, m_arbre});
    // Must come before the first Afficher, whose SelectionChangee gives the menu's actions their
    // initial state.
    RemplirMenu(reglages);

    // Also run on a change of language, because the error text starts with a translated heading.
    const auto montrerEtat = [=, &plan] {
        recalculer->setEnabled(!plan.EnCalcul());
        erreur->setText(TexteErreurEncadre() + u' ' + plan.Erreur());
        erreur->setVisible(!plan.Erreur().isEmpty());
    };
    SuivreLangue(this, montrerEtat);
    connect(&plan, &TServicePlanPublicites::EtatChange, this, montrerEtat);
    connect(&plan, &TServicePlanPublicites::ArbreChange, this, [this] { m_arbre->Afficher(m_plan.Arbre()); });
    connect(m_arbre, &TArbreEcrans::ActualisationDemandee, &plan, &TServicePlanPublicites::LirePlanningPublicites);
    // The signal connected above only reports later trees, so the present one is shown by hand.
    m_arbre->Afficher(plan.Arbre());
}

void TPagePlanPublicites::RemplirMenu(TReglagesPublicites& reglages)
{
    QMenu* menu = m_arbre->Menu();
    AjouterDeplacement("MenuItemPublicites_Monter", Msg::Monter, "up", Qt::Key_Up, -1);
    AjouterDeplacement("MenuItemPublicites_Descendre", Msg::Descendre, "down", Qt::Key_Down, 1);
    QAction* supprimer = m_arbre->AjouterSuppression([this](const TNoeudsPublicites& noeuds) {
        // The service is given keys, not pointers into the tree.
        QList<TCleSpot> spots;
        for (const TPublicitePlanningItem* noeud : noeuds)
            spots << noeud->Cle();
        m_plan.Supprimer(spots);
    });
    QAction* recalculer = AjouterAction(menu, "MenuItemPublicites_Recalculer", Msg::Recalculer, "refresh",
                                        [this] { RecalculerSelection(); });
    menu->addSeparator();
    Lier(AjouterAction(menu, "MenuItemPublicites_MontrerLogos", Msg::MontrerJinglesLogos), reglages.MontrerLogos);
    m_arbre->AjouterExport();

    // A selection that mixes spots and days, or an empty one, hides both actions.
    connect(m_arbre, &TArbreEcrans::SelectionChangee, this, [=, this] {
        supprimer->setVisible(m_arbre->SelectionDe(TGenreNoeud::Spot));
        recalculer->setVisible(m_arbre->SelectionDe(TGenreNoeud::Jour));
    });
}

void TPagePlanPublicites::AjouterDeplacement(const char* nom, Msg libelle, const char* icone, Qt::Key touche, int pas)
{
    QAction* action = AjouterAction(m_arbre->Menu(), nom, libelle, icone, [this, pas] {
        // first() needs a selection. The handler below enables the action only for a single spot,
        // which guarantees one.
        TenterEnregistrement([&] { m_plan.Deplacer(m_arbre->Selection().first()->Cle(), pas); });
    });
    action->setShortcuts({Qt::CTRL | touche, Qt::SHIFT | touche});
    // The keys work only while the tree has the focus. For that the action must belong to the tree
    // as well as to its menu, hence the addAction below.
    action->setShortcutContext(Qt::WidgetShortcut);
    m_arbre->addAction(action);

    connect(m_arbre, &TArbreEcrans::SelectionChangee, action, [this, action, pas] {
        const TNoeudsPublicites noeuds = m_arbre->Selection();
        const bool unSpot = noeuds.size() == 1 && noeuds.first()->Etat == TGenreNoeud::Spot;
        // Hidden unless exactly one spot is selected, and merely greyed when that spot has no spot
        // beside it in the direction of `pas`. The first spot of a break thus shows "up" disabled.
        action->setVisible(unSpot);
        action->setEnabled(unSpot && VoisinEstSpot(*noeuds.first(), pas));
    });
}

void TPagePlanPublicites::RecalculerSelection()
{
    // One request for each day, with the day as both ends of the range, so days left out between
    // two selected ones are not requested.
    for (const TPublicitePlanningItem* jour : m_arbre->Selection())
        m_plan.ProgrammerCalculPublicites({jour->TimeStamp, jour->TimeStamp}, MasqueTousLesJours, 0s);
}

TPageHistoriquePublicites::TPageHistoriquePublicites(THistoriquePublicites& historique)
    : TFondPage("PagePubHistorique"), m_arbre(new TArbreEcrans("Publicites_Historique", 2))
{
    const auto actualiser = [&historique] { historique.ActualiserHistoriquePublicites(); };
    auto* vider = CreerBouton("Publicites_Historique_Vider", Msg::Vider, "clear", [&historique] {
        if (Confirmer(Texte(Msg::QuestionViderHistoriquePublicites))) historique.Vider();
    });
    Disposer({
        EnLigne({CreerAffichage(historique.Reglages),
                 CreerBoutonIcone("Publicites_Historique_Recalculer", "refresh", Msg::Actualiser, actualiser), Ressort,
                 m_arbre->CreerCommandes(), vider}),
        m_arbre,
    });
    // The returned action is not needed: unlike in the plan, deletion is offered here for any kind
    // of node.
    m_arbre->AjouterSuppression([&historique](const TNoeudsPublicites& noeuds) { historique.Supprimer(noeuds); });
    m_arbre->AjouterExport();

    TReglageEntier& largeur = historique.Reglages.Largeur;
    // Restored before the connection below, so that it does not write the setting back.
    m_arbre->setColumnWidth(1, largeur.Valeur());
    connect(m_arbre->header(), &QHeaderView::sectionResized, &largeur, [&largeur](int colonne, int, int taille) {
        // The first column stretches with the window; its changes of size are not a choice of the
        // user and are ignored.
        if (colonne == 1) largeur.Definir(taille);
    });

    // Whether the history can be cleared is worked out again with each new tree.
    const auto afficher = [=, this, &historique] {
        m_arbre->Afficher(historique.Arbre());
        vider->setEnabled(historique.PeutVider());
    };
    afficher();
    connect(&historique, &THistoriquePublicites::ArbreChange, this, afficher);
    connect(m_arbre, &TArbreEcrans::ActualisationDemandee, this, actualiser);
}
