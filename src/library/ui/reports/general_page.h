#pragma once

#include "components/page.h"
#include "library/reports/reports.h"

class QProgressBar;
class TJournalRapport;

/// The declarations to SACEM, SCPP and SPPF and the custom report, with the log of the last run.
class TPageRapportGlobal : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageRapportGlobal(TServiceRapports& rapports);

signals:
    /// The station's name has to be filled in first.
    void ParametresDemandes();

private:
    void Generer();
    void Refuser(TRefusRapport refus);
    void Stopper();
    void Progresser(int position);
    void Conclure(const TBilanRapport& bilan);
    void EnregistrerJournal();
    void ActualiserEtat();

    TServiceRapports& m_rapports;
    TClasseur* m_classeur;
    TJournalRapport* m_journal;
    QProgressBar* m_progression;
    TSocleBouton* m_generer;
    TSocleBouton* m_stop;
    TSocleBouton* m_enregistrer;
    TSocleBouton* m_vider;
};
