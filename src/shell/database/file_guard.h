#pragma once

#include "core/language/msg.h"
#include "core/service.h"
#include "core/threads/worker.h"

/// Watches that the database file stays where the station opened it. Deleted, moved away or replaced under the running
/// station, it would take all that is written meanwhile with it at the quit, and leave the next start an empty station:
/// the station writes it back into place, says so, and goes on in it, watching it as before.
class TGardeFichierBase : public TService
{
    Q_OBJECT

public:
    explicit TGardeFichierBase(TContexteStation& station) : TService(station) {}

    void Battre(TDateTime maintenant) override;

private:
    enum class Etat {
        EnPlace,
        /// Gone, and not written back yet.
        Perdu,
    };

    Etat m_etat = Etat::EnPlace;
    std::optional<TDateTime> m_dernierControle;
    TFil m_fil;
};

/// A warning that names the database file and the file found in its place and kept beside it.
QString TexteBaseRemplacee(Msg message, const QString& fichier, const QString& misDeCote);
