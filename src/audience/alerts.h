#pragma once

#include "core/service.h"
#include "core/threads/worker.h"

#include <QTimer>

#include <array>
#include <deque>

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
    /// The longest that a call may hold back the next alert of its kind.
    static constexpr std::chrono::seconds DelaiAppelHabituel{30};
    /// Alerts of one kind that wait for their call, beyond which the oldest gives way.
    static constexpr size_t AppelsEnAttenteMax = 100;

    explicit TServiceAlertes(TContexteStation& station, std::chrono::milliseconds delaiAppel = DelaiAppelHabituel);

    /// Returns at once. Except for downloads, a method that has fired disarms itself until the user checks it again.
    /// Each alert makes its own call, after those of its kind raised before it.
    void GererAlerte(GenreAlerte genre, const TMethodesAlerte& methodes, const QList<TParametresPOST>& parametres);

    /// The calls that the last run left waiting go out first, in their order.
    void Demarrer() override;
    /// Calls that have not gone out are kept for the next start; the running ones are stopped with the other workers.
    void Arreter() override;

signals:
    /// The main window is to come forward, on the page that holds this alert's settings.
    void FenetreDemandee(GenreAlerte genre);

private:
    struct TAppel
    {
        QString Adresse;
        QList<TParametresPOST> Parametres;
    };

    /// The calls of one kind, one at a time and in order.
    struct TFileAppels
    {
        std::deque<TAppel> EnAttente;
        QTimer Limite;
        TFilReseau Fil;
    };

    void Mettre(TFileAppels& file, TAppel appel);
    void AppelerSuivant(TFileAppels& file);
    void ConserverAppelsEnAttente();
    void ReprendreAppelsEnAttente();

    std::array<TFileAppels, 3> m_files;
};
