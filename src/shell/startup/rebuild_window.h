#pragma once

#include "core/threads/worker.h"

#include <QLabel>

/// The only window of the rebuild mode: it waits while the database is compacted.
class TFicheReconstruction : public QLabel
{
    Q_OBJECT

public:
    explicit TFicheReconstruction(const QString& cheminBase);

signals:
    /// Whether it succeeded or not; a failure has been shown.
    void Terminee();

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    TFil m_regeneration;
};
