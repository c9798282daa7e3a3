#pragma once

#include "components/forms/controls.h"
#include "library/cd/analysis_service.h"

#include <QDialog>

class QProgressBar;
class TModeleAnalyse;
class TPanneauEcoute;

/// Shows what a CD or a folder holds and lets the user listen to it, before its titles go into the library.
/// Keep one and `open()` it again: the last findings stay on show. Its signals come once it has closed.
class TFicheISRC : public QDialog
{
    Q_OBJECT

public:
    TFicheISRC(TAnalyseCD& analyse, QWidget* parent);

    void done(int resultat) override;

signals:
    /// "Copier": the selected row, for the library's current title.
    void CopieDemandee(const TPisteAnalysee& piste);
    /// "Tout ajouter": every row, in the order shown.
    void AjoutDemande(const std::vector<TPisteAnalysee>& pistes);

protected:
    void showEvent(QShowEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QLayout* CreerChoix();
    void PreparerGrille();
    void RestaurerLesTailles();
    void MemoriserLesTailles();

    void ChoisirUnLecteur();
    void ChoisirUnDossier();
    void Analyser(const QString& source);
    void Stopper();
    void DebutDeRecherche(bool surUnCD);
    void Noter(const TTrouvaille& trouvaille);
    void FinDeRecherche();
    void AfficherEtat(std::optional<Msg> message);

    void PreparerEcoute();
    QString TexteCourant() const;
    void CopierLaCellule();
    void Copier();
    void ToutAjouter();

    TAnalyseCD& m_analyse;
    TModeleAnalyse* m_modele;
    QTableView* m_grille;
    QLabel* m_etat;
    QProgressBar* m_progression;
    TPanneauEcoute* m_ecoute;
    TSocleBouton* m_choisir;
    TSocleBouton* m_disque;
    TSocleBouton* m_recalculer;
    TSocleBouton* m_stopper;
    TSocleBouton* m_copier;
    TSocleBouton* m_ajouter;
    TSocleBouton* m_annuler;
};
