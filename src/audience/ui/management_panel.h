#pragma once

#include "audience/statistics/statistics.h"
#include "components/page.h"

/// A choice of server and period, with the journal of its incidents and the maintenance of its rows.
class TGestionAudience : public QWidget
{
public:
    TGestionAudience(TServiceStatistiques& statistiques, const TServiceSurveillance& surveillance);

protected:
    /// A click on a date chooses the period.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget* CreerSelection();
    QLayout* CreerJournal();
    QLayout* CreerMaintenance();

    void AfficherJournal(const QString& journal);
    void RemplirMemo();
    void EnregistrerJournal();

    TMaintenanceAudience Maintenance() const;
    void ConfirmerMaintenance(const TMaintenanceAudience& maintenance, const TResultat<bool>& donnees);
    void TerminerMaintenance(const TResultat<void>& resultat);
    void Occuper(bool occupe);

    TServiceStatistiques& m_statistiques;
    QComboBox* m_serveur;
    QWidget* m_selection = nullptr;

    QPlainTextEdit* m_memo = CreerMemo("Serveurs_Journal");
    TSocleBouton* m_enregistrer = nullptr;
    TSocleBouton* m_vider = nullptr;
    QString m_journal;
    /// The end of `m_journal`, which the memo has yet to receive.
    QStringView m_reste;
    QTimer m_remplissage;

    QButtonGroup* m_operations = nullptr;
    QWidget* m_maintenance = nullptr;
};
