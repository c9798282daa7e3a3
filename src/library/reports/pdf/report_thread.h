#pragma once

#include "core/threads/worker.h"
#include "library/reports/pdf/broadcast_report.h"

/// Writes one PDF report at a time, off the interface thread.
class TThreadRapportArtisteAnnonceur : public QObject
{
    Q_OBJECT

public:
    /// Runs on the worker: writes the report, or throws.
    using TGenerateur = std::function<void(const TDemandeRapportPdf&, const TContexteFil&)>;

    explicit TThreadRapportArtisteAnnonceur(TGenerateur generateur) : m_generateur(std::move(generateur)) {}

    void Lancer(const TDemandeRapportPdf& demande);
    bool EnCours() const { return m_fil.EnCours(); }

signals:
    void Termine(bool reussite, const QString& fichier);

private:
    TGenerateur m_generateur;
    TFil m_fil;
};
