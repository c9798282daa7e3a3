#pragma once

#include "core/database/opening.h"
#include "core/threads/worker.h"

#include <QLabel>

/// The only window of the rebuild mode: it waits while the database is compacted.
class TFicheReconstruction : public QLabel
{
    Q_OBJECT

public:
    /// `preparer` runs in the upgrade's batch, as for `OuvrirBase`.
    TFicheReconstruction(const QString& cheminBase, const TPreparationBase& preparer);

signals:
    /// Whether it succeeded or not; a failure has been shown, what the upgrade of the file dropped has not.
    void Terminee(const TPertesMiseAJour& pertes);

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    TPertesMiseAJour m_pertes;
    TFil m_regeneration;
};
