#pragma once

#include "core/database/database.h"
#include "support/linux/screen.h"

#include <QDateTime>

/// The real Tarvolen, on a private display and with a HOME of its own. Whatever runs ends with this object.
class TProgrammeEssai
{
public:
    /// Matches the main window's title.
    static inline const QString TitreFenetre = QStringLiteral("^Tarvolen [0-9]");

    TProgrammeEssai();
    ~TProgrammeEssai();

    QString Maison() const { return m_maison.path(); }
    /// A file of the settings folder: Fichier(".db").
    QString Fichier(const QString& extension) const;

    /// The database, created at the first call together with an INI file that holds this process's scrambling key.
    /// Fill it before a start; read it at any time.
    TSqliteBase& Base();
    /// The rows of a query, each with its columns joined by "|".
    QStringList Lignes(const QString& sql);
    void Regler(const QString& cle, const QString& valeur);
    void ReglerIni(const QString& section, const QString& cle, const QString& valeur);

    /// Starts the program and waits for its window.
    void Demarrer();
    void Lancer(const QStringList& arguments = {});
    /// Starts a second process and returns its exit code.
    int Relancer(const QStringList& arguments = {});
    /// Starts a second process without waiting for it.
    void Relancer(QProcess& second, const QStringList& arguments) const;
    /// Starts a second process as a user who is not this one, with this HOME, and returns its exit code.
    int RelancerSousUnAutreCompte(const QStringList& arguments);

    bool FenetreVisible() const { return !Ecran.Fenetre(TitreFenetre).isEmpty(); }
    /// True while any instance runs, a restarted one included.
    bool EnCours() const;
    qint64 Processus() const { return m_processus.processId(); }

    /// Sends /Q and waits for the end; true when that is clean.
    [[nodiscard]] bool Quitter();
    /// SIGTERM, which asks no question; true for a clean end.
    [[nodiscard]] bool Terminer();
    /// SIGKILL.
    void Tuer();
    /// Waits for the program to end by itself; true when that is clean.
    [[nodiscard]] bool AttendreLaFin();
    /// What the program wrote on its error output.
    QString Journal() const;

    TEcranPrive Ecran;
    /// Additions to the program's environment, as "NAME=value".
    QStringList Variables;
    /// Has the program's clock start at that reading and run `vitesse` times as fast.
    void ReglerHorloge(TDateTime depart, int vitesse = 1);
    /// Sets the program's wall clock, before its start or while it runs. Its timers keep their real pace.
    void DeplacerHorloge(const QDateTime& instant);
    void DeplacerHorloge(TDateTime date) { DeplacerHorloge(QDateTime(JourDe(date), HeureDe(date))); }

private:
    void Preparer(QProcess& processus, const QStringList& arguments) const;

    QTemporaryDir m_maison;
    QString m_donnees;
    std::unique_ptr<TSqliteBase> m_base;
    QProcess m_processus;
};
