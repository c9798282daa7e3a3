#pragma once

#include "core/database/upgrade.h"

/// The schema version that the file claims; empty when it has none or cannot be read.
QString LireVersionBase(const QString& fichier);

/// True when a later version of the program wrote the file: opening it may lose data, so the user is asked first.
bool BasePlusRecente(const QString& fichier);

/// What an upgrade could not carry over: the tables that lost rows, and the copy of the file made before.
struct TPertesMiseAJour
{
    QStringList Tables;
    QString CopieDeSecours;
};

/// An open database, and what its upgrade dropped: whoever opens it has that to tell the user.
struct TBaseOuverte
{
    std::unique_ptr<TSqliteBase> Base;
    TPertesMiseAJour Pertes;
};

/// Creates the file when it is missing or empty, checks it, upgrades it and opens it. On ESqlite the file is
/// as it was. Before an upgrade that drops rows, it is copied to "<file>.<date>.bak"; `Pertes` then says so.
///
/// While it is open the file keeps a write-ahead log, so that long reads and writes do not hold each other up.
[[nodiscard]] TBaseOuverte OuvrirBase(const QString& fichier, const TNettoyageHistorique& nettoyerHistorique = {});

/// What the installation knows of its scrambling key, which says whether the key can have stored the passwords of a
/// database that carries no check.
enum class TOrigineCle {
    /// Drawn at this start: it has scrambled nothing yet.
    Nouvelle,
    /// Its check is already kept by this installation, so the databases that it opened carry it.
    Controlee,
    /// Older than the installation's record of it: an installation from before the checks, or a key line brought
    /// across from the installation that wrote the database.
    Anterieure,
};

/// The database keeps a check of the scrambling key that its passwords and keys are stored with. True when they read
/// right with `cle`: the check is the one of `cle`, or there is none and either nothing is stored or `origine` is
/// `Anterieure`; the last two are given the check of `cle`. Nothing else is ever written.
bool VerifierCleBrouillage(TSqliteBase& base, const QString& cle, TOrigineCle origine);

/// Erases the stored passwords and keys, which no key of this installation can read, and gives the database the
/// check of `cle`: they are typed again.
void AbandonnerSecrets(TSqliteBase& base, const QString& cle);

/// The check of `cle` that a database keeps. Scrambled under a key drawn from `cle`, so that it tells nothing of the
/// stream that scrambles the passwords.
QString ControleBrouillage(const QString& cle);

/// Folds the log back, so that the database at rest is one plain file, and closes it.
void FermerBase(std::unique_ptr<TSqliteBase> base);
