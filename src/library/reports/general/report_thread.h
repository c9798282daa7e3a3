#pragma once

#include "library/reports/general/request.h"
#include "library/reports/general/run.h"

class TSqliteBase;

/// Deletes the target, cleans the history and writes the report. The file exists afterwards exactly when the
/// outcome is Ecrit, or when it could not be deleted.
TBilanRapport GenererRapportGlobal(TSqliteBase& base, const TDemandeRapportGlobal& demande, TSuiviRapport& suivi);

/// Writes one declaration or custom report at a time, off the interface thread, and words its log.
class TThreadRapportGlobal : public QObject
{
    Q_OBJECT

public:
    explicit TThreadRapportGlobal(TSqliteBase& base) : m_base(base) {}

    void Lancer(const TDemandeRapportGlobal& demande);
    void Stop() { m_fil.DemanderArret(); }
    bool EnCours() const { return m_fil.EnCours(); }

signals:
    /// Warnings and hints as they arise, then the errors and the outcome.
    void LignesAjoutees(const QStringList& lignes);
    /// 0 to TSuiviRapport::ProgressionMaximum.
    void Progression(int position);
    void Termine(const TBilanRapport& bilan);

private:
    TSqliteBase& m_base;
    TFil m_fil;
};
