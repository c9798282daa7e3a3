#pragma once

#include "components/look/look.h"
#include "desk/monitor.h"
#include "desk/server_list.h"

class TEditeurServeur;
class TPanneauEtat;
class TPiconeBarreTache;

/// Tarvodesk's one window, and its notification-area icon. Closing it only sends it there.
class TFicheAnimateur : public TBandeau
{
    Q_OBJECT

public:
    TFicheAnimateur(TListeServeursAnimateur& liste, TMoniteurAntenne& moniteur);

    /// Follows the preferred server from the notification area; shows the window when there is none.
    void Demarrer();

signals:
    void QuitterDemande();

private:
    void CreerMenuIcone();
    void AfficherEtat(const TEtatAntenne& etat);

    TListeServeursAnimateur& m_liste;
    TEditeurServeur* m_editeur;
    TPanneauEtat* m_panneau;
    TPiconeBarreTache* m_icone;
};
