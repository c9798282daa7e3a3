#pragma once

#include "core/service.h"
#include "core/threads/worker.h"

#include <array>

enum class GenreAlerte { Serveurs = 1, Telechargement = 2, Podcast = 3 };

/// One field of the call to an alert script.
struct TParametresPOST
{
    QString Variable;
    QString Valeur;
};

/// The settings through which a feature's page arms its alert.
struct TMethodesAlerte
{
    TReglageBooleen& ParFenetre;
    TReglageBooleen& ParScript;
    const TReglageTexte& Adresse;
};

/// Tells the station of trouble: by bringing the window forward, by calling a script that sends a mail, or both.
class TServiceAlertes : public TService
{
    Q_OBJECT

public:
    explicit TServiceAlertes(TContexteStation& station) : TService(station) {}

    /// Returns at once. Except for downloads, a method that has fired disarms itself until the user checks it again.
    /// A new alert abandons the call of its kind that is still running.
    void GererAlerte(GenreAlerte genre, const TMethodesAlerte& methodes, const QList<TParametresPOST>& parametres);

signals:
    /// The main window is to come forward, on the page that holds this alert's settings.
    void FenetreDemandee(GenreAlerte genre);

private:
    std::array<TFilReseau, 3> m_fils;
};
