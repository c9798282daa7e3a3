#pragma once

#include "core/threads/worker.h"
#include "core/time/clock.h"
#include "titling/sources/source.h"

/// Keeps reading one source at its own pace, and holds the last title read.
class TLecteurSource
{
public:
    /// Starts a read when one is due. A running read of the same target is left to finish, however slow.
    void Suivre(const TTitreSource& source, TDateTime maintenant);
    /// Stops reading and forgets the title.
    void Oublier();

    /// Empty when the source has no title or cannot be read.
    const QString& TitreLu() const { return m_titreLu; }
    /// The path of the source when it is a local file.
    QString FichierLocal() const;
    bool EnCours() const { return m_fil.EnCours(); }

private:
    TTitreSource m_source;
    TDateTime m_derniereLecture;
    QString m_titreLu;
    TFilReseau m_fil;
};
