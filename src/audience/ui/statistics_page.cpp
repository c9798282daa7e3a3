/*
 * Shows audience figures in two grids that take turns: the servers' present state, or the totals
 * of a chosen period. Choosing a period or pressing the recalculation button starts a calculation
 * in the statistics service; its BilanChange signal leads to AfficherCalcul, which sets the
 * controls, the summary and the grids. The monitoring service's EtatChange refreshes the grids
 * alone, without a new calculation. A splitter separates all this from the management panel, and
 * its position is kept in the settings.
 */
#include "audience/ui/statistics_page.h"

#include "audience/statistics/statistics.h"
#include "audience/ui/audience_grid.h"
#include "audience/ui/management_panel.h"

#include <QSplitter>

using namespace Qt::StringLiterals;

namespace {

// Height left to the grids until a height has been saved for the management panel.
constexpr int HauteurGrillesDefaut = 210;

} // namespace

TPageStatistiques::TPageStatistiques(TServiceStatistiques& statistiques, const TServiceSurveillance& surveillance)
    : TFondPage("PageStatistiques"), m_statistiques(statistiques), m_surveillance(surveillance),
      m_periode(CreerListe("Serveur_SelectionDureeStats",
                           {Msg::StatistiquesActuelles, Msg::Statistiques24Heures, Msg::Statistiques7Jours,
                            Msg::Statistiques30Jours, Msg::Statistiques365Jours, Msg::StatistiquesGlobales})),
      m_recalculer(CreerBoutonIcone("Serveurs_Recalculer", "refresh", Msg::Recalculer, [this] { Calculer(); })),
      m_stopper(CreerBoutonIcone("Serveurs_StopperCalcul", "stop", Msg::Annuler,
                                 [&statistiques] { statistiques.StopperCalcul(); })),
      m_grille(new TGrilleAudience("Grille",
                                   {Msg::Serveurs, Msg::Charge, Msg::Capacite, u"%"_s, Msg::ColonneBitrate,
                                    Msg::EcouteMoyenne, Msg::Uptime, Msg::Etat},
                                   1, statistiques.Reglages.ColonneGrille, statistiques.Reglages.GrilleCroissante)),
      m_cumul(new TGrilleAudience("GrilleCumul",
                                  {Msg::Serveurs, Msg::AudienceMinimale, Msg::AudienceMoyenne, Msg::AudienceMaximale},
                                  3, statistiques.Reglages.ColonneCumul, statistiques.Reglages.CumulCroissant)),
      m_separateur(new QSplitter(Qt::Vertical))
{
    m_separateur->setObjectName("Serveurs_Splitter");
    m_separateur->setChildrenCollapsible(false);
    m_separateur->setHandleWidth(10);
    m_separateur->addWidget(CreerPanneau("GroupeStatistiques", {EnLigne({m_periode, m_recalculer, m_stopper, m_resume}),
                                                                Etirer(m_grille), Etirer(m_cumul)}));
    m_separateur->addWidget(new TGestionAudience(statistiques, surveillance));
    // The upper panel takes the extra height when the window grows, and the management panel keeps
    // its own.
    m_separateur->setStretchFactor(0, 1);
    Disposer({Etirer(m_separateur)});

    // The management panel was added last, so the last size is its height; PlacerSeparateur reads
    // the same setting back.
    connect(m_separateur, &QSplitter::splitterMoved, this,
            [this] { m_statistiques.Reglages.HauteurGestion.Definir(m_separateur->sizes().last()); });
    connect(m_periode, &QComboBox::currentIndexChanged, this, &TPageStatistiques::Calculer);
    connect(&surveillance, &TServiceSurveillance::EtatChange, this, &TPageStatistiques::MiseAJourGrilles);
    connect(&statistiques, &TServiceStatistiques::BilanChange, this, &TPageStatistiques::AfficherCalcul);
    SuivreLangue(this, [this] { AfficherCalcul(); });
}

void TPageStatistiques::showEvent(QShowEvent* evenement)
{
    TFondPage::showEvent(evenement);
    // The page has its real height only once the layouts around it have settled.
    if (!std::exchange(m_dejaMontree, true)) QTimer::singleShot(0, this, &TPageStatistiques::PlacerSeparateur);
}

void TPageStatistiques::PlacerSeparateur()
{
    // The handle takes its share before the two panels. Of a total of 800, a saved height of 300
    // gives 500 and 300; with nothing saved, the split is 210 and 590. The lower bound of 1 keeps
    // both sizes positive when the page is shorter than the height wanted.
    const int total = m_separateur->height() - m_separateur->handleWidth();
    const int voulue = m_statistiques.Reglages.HauteurGestion.Valeur();
    const int gestion = voulue > 0 ? voulue : total - HauteurGrillesDefaut;
    m_separateur->setSizes({std::max(total - gestion, 1), std::max(gestion, 1)});
}

void TPageStatistiques::Calculer()
{
    // The items of m_periode must keep the order of PeriodeStatistiques, since the index is cast
    // directly.
    m_statistiques.Calculer(static_cast<PeriodeStatistiques>(m_periode->currentIndex()), Maintenant());
}

void TPageStatistiques::MiseAJourGrilles()
{
    const bool outilActif = m_surveillance.Reglages.Actif.Valeur();
    m_grille->Afficher(LignesActuelles(m_surveillance.ListeServeurs(), outilActif));
    m_cumul->Afficher(LignesCumul(m_surveillance.ListeServeurs(), outilActif, m_statistiques.Bilan().Valeur));
}

void TPageStatistiques::AfficherCalcul()
{
    // The first item, index 0, is the present state and shows m_grille; the others show m_cumul.
    const bool periode = m_periode->currentIndex() > 0;
    const bool enCours = m_statistiques.CalculEnCours();
    // Read before the controls are hidden or disabled below, because Qt takes the focus away from
    // a control at that moment and the answer would be lost.
    const bool focus = m_periode->hasFocus() || m_stopper->hasFocus() || m_recalculer->hasFocus();
    m_grille->setVisible(!periode);
    m_cumul->setVisible(periode);
    m_cumul->setEnabled(!enCours);
    m_periode->setEnabled(!enCours);
    m_stopper->setVisible(enCours);
    m_recalculer->setVisible(periode && !enCours);
    // Left to itself, the keyboard would move on to the list that chooses which server to purge.
    if (focus) enCours ? m_stopper->setFocus() : m_periode->setFocus();

    const TResultat<TBilanAudience>& bilan = m_statistiques.Bilan();
    // A running calculation comes first: its message replaces the summary or the error of the
    // result still held by the service.
    if (enCours)
        m_resume->setText(Texte(Msg::AnalyseEnCours));
    else
        m_resume->setText(bilan ? ResumeBilan(*bilan) : bilan.Erreur);
    // An error can be long and may take several lines; a summary stays on one.
    m_resume->setWordWrap(!bilan.Erreur.isEmpty());
    Colorer(m_resume, bilan.Erreur.isEmpty() ? TTon::Discret : TTon::Erreur);
    // The totals come from the same result, so the grids must follow it too.
    MiseAJourGrilles();
}
