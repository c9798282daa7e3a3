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

/// Runs inside the upgrade's batch, before it: what the upgrade writes comes after, and a failure undoes both.
using TPreparationBase = std::function<void(TSqliteBase&)>;

/// Creates the file when it is missing or empty, checks it, upgrades it and opens it. On ESqlite the file is
/// as it was. Before an upgrade that drops rows, it is copied to "<file>.<date>.bak"; `Pertes` then says so.
///
/// While it is open the file keeps a write-ahead log, so that long reads and writes do not hold each other up.
[[nodiscard]] TBaseOuverte OuvrirBase(const QString& fichier, const TNettoyageHistorique& nettoyerHistorique = {},
                                      const TPreparationBase& preparer = {});

/// Whether the installation's scrambling key can have stored the passwords of a database that carries no check.
enum class TOrigineCle {
    /// Drawn at this start, or in place of a lost key line that no start has settled since: it has scrambled nothing.
    Nouvelle,
    /// Older than this start: the installation's own, or a key line brought across from the one that wrote the
    /// database.
    Anterieure,
};

/// True when the passwords and keys that the database stores read right with `cle`: there are none, or its check of
/// the scrambling key is the one of `cle`, or it has no check and `origine` is `Anterieure`. A database without a
/// check that came from elsewhere (`MarquerBaseImportee`) must then also have every one of them read as typed text; one
/// that a version without checks left in its folder holds what the key in force stored. Reads any layout that an
/// upgrade takes, and writes nothing, so that it can come before the upgrade.
bool CleBrouillageReconnue(TSqliteBase& base, const QString& cle, TOrigineCle origine);

/// Notes, in a database without a check that has just taken the place of the station's, that it comes from elsewhere,
/// until its key is settled by `AdopterCleBrouillage` or `AbandonnerSecrets`.
void MarquerBaseImportee(TSqliteBase& base);

/// Gives the database the check of `cle`, once its passwords are known to read right with it.
void AdopterCleBrouillage(TSqliteBase& base, const QString& cle);

/// Erases the stored passwords and keys, which no key of this installation can read, and gives the database the
/// check of `cle`: they are typed again. Passwords that an older layout keeps in clear, in a download's address, stay.
void AbandonnerSecrets(TSqliteBase& base, const QString& cle);

/// The check of `cle` that a database keeps. Scrambled under a key drawn from `cle`, so that it tells nothing of the
/// stream that scrambles the passwords.
QString ControleBrouillage(const QString& cle);

/// Folds the log back, so that the database at rest is one plain file, and closes it.
void FermerBase(std::unique_ptr<TSqliteBase> base);
