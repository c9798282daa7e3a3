/*
 * Declares the statistics page, which holds references to both services and must not outlive them.
 * The controls created in the constructor need the translated titles or saved sort settings, while
 * m_resume needs neither.
 */
#pragma once

#include "components/page.h"

class QSplitter;
class TGrilleAudience;
class TServiceStatistiques;
class TServiceSurveillance;

/// The servers' present state or the figures of a period, above the journal and the maintenance.
class TPageStatistiques : public TFondPage
{
public:
    TPageStatistiques(TServiceStatistiques& statistiques, const TServiceSurveillance& surveillance);

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void Calculer();
    void MiseAJourGrilles();
    void AfficherCalcul();
    void PlacerSeparateur();

    TServiceStatistiques& m_statistiques;
    const TServiceSurveillance& m_surveillance;
    QComboBox* m_periode;
    TSocleBouton* m_recalculer;
    TSocleBouton* m_stopper;
    QLabel* m_resume = CreerEtiquette("Serveur_LabelCalcul");
    TGrilleAudience* m_grille;
    TGrilleAudience* m_cumul;
    QSplitter* m_separateur;
    // Becomes true at the first showEvent, so that coming back to the page does not move the
    // splitter again.
    bool m_dejaMontree = false;
};
