#pragma once

#include "core/threads/worker.h"
#include "desk/status_page.h"

#include <QTimer>

/// Polls one server, one reading at a time, and tells when its state changes.
class TMoniteurAntenne : public QObject
{
    Q_OBJECT

public:
    TMoniteurAntenne();

    /// Reads the server at once, then at its interval. A reading still in flight is dropped.
    void Suivre(const TServeurAnimateur& serveur);
    /// Stops polling, with `etat` on show.
    void Arreter(TEtat etat);

    /// The timer's tick.
    void LancerInterrogation();

    const TEtatAntenne& Etat() const { return m_etat; }

signals:
    void EtatChange(const TEtatAntenne& etat);

private:
    void ChangerEtat(const TEtatAntenne& etat);

    TServeurAnimateur m_serveur;
    TEtatAntenne m_etat;
    QTimer m_horloge;
    TFilReseau m_fil;
};
