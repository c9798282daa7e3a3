#pragma once

#include "shell/database/backups.h"
#include "shell/database/file_guard.h"
#include "shell/heartbeat.h"
#include "shell/options/options.h"
#include "shell/options/shortcuts.h"
#include "shell/options/update_check.h"
#include "shell/startup/finalization.h"
#include "shell/station.h"

#include <QTimer>
#include <QWidget>

class TAvisMiseAJour;
class TBarreLiens;
class TInstallation;
class TPiconeBarreTache;

/// The station's services with those of the program itself, and the clock that leads them.
struct TServicesProgramme
{
    TServicesProgramme(TSqliteBase& base, const TParametresIni& ini);

    TStation Station;
    THorlogeStation Horloge{Station.Contexte};
    TServiceOptions Options{Station.Contexte};
    TServiceSauvegardes Sauvegardes{Station.Contexte, Horloge};
    TGardeFichierBase GardeBase{Station.Contexte};
    TServiceMiseAJour MiseAJour;
};

/// The main window is a frame: the tabs, the notification-area icon and the bottom bar.
class TFicheTarvolen : public QWidget
{
    Q_OBJECT

public:
    /// The services have been loaded.
    TFicheTarvolen(TServicesProgramme& services, TInstallation& installation);

    /// The first showing, on the screen or only in the notification area.
    void Presenter(bool cachee);
    void MontrerApplication();
    /// Takes the window and its icon off the screen, at the end.
    void Retirer();
    /// Asks first when that would cut long operations short.
    void Quitter();
    /// True when no long operation runs, or when the user agrees to cut them short.
    bool PoserQuestionOperationLongues() const;

signals:
    void FinDemandee(const TFinalization& finalisation);

protected:
    bool event(QEvent* evenement) override;

private:
    void CreerPagesDuProgramme();
    void CreerMenuOnglets();
    void CreerIcone();
    void CreerRaccourcisClavier();
    void SuivreMisesAJour();

    void ActualiserTitre();
    void AnimerIcone();
    void NoterEtat();
    void NoterGeometrie();
    /// The frame's place and the size inside it, as `move` and `resize` take them.
    void Noter(const QRect& geometrie);
    void NoterCachee(bool cachee);
    /// Once the window manager has put its frame around the window, brings frame and all onto the screen, shrinking
    /// the window if need be.
    void TenirSurEcran();
    /// Ends the run with the write-failure message when the INI file cannot be written; false then.
    bool EcrireIni(const std::function<void()>& ecrire);

    TServicesProgramme& m_services;
    TInstallation& m_installation;
    TReglagesFenetre& m_reglages;
    TRaccourcis m_raccourcis;
    TAvisMiseAJour* m_avis;
    TClasseurPrincipal* m_classeur;
    TBarreLiens* m_liens;
    TPiconeBarreTache* m_picone = nullptr;
    /// A window manager may resize the window before it says that it maximised it: the geometry is noted once
    /// the window has held it for a moment, and the one noted before comes back if it was the maximised one.
    QTimer m_geometrieStable;
    QRect m_geometrieNotee;
    QRect m_geometrieAvant;
    /// From the window's showing until its geometry holds.
    bool m_cadreATenir = false;
};
