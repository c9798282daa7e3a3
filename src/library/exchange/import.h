#pragma once

#include "library/exchange/exchange_file.h"
#include "library/titles/progress.h"

class QTemporaryDir;

/// A file that is ready to be merged, with what the user is asked about.
struct TFichierImport
{
    /// Its period is narrowed to the file's plays. Without any, it no longer asks for the history.
    TDemandeEchange Demande;
    int NbArtistes = 0;
    int NbTitres = 0;
    /// The history was asked for, and the file has no such table.
    bool HistoriqueAbsent = false;
    /// The first and the last play that will be imported.
    QString Extremites;
    /// Holds the private copy that is read from now on, so that what is merged is what was announced.
    std::shared_ptr<QTemporaryDir> Copie;
};

/// Nothing when the file is not an export that this version can read. Throws when it cannot be copied.
std::optional<TFichierImport> ExaminerFichierImport(const TDemandeEchange& demande, const std::stop_token& arret = {});

/// Adds the artists and the titles that are missing, with `ecraser` overwrites the others, and replaces the plays of
/// the period. All or nothing: a failure or a stop throws and leaves the database as it was.
void ImporterPlaylist(TSqliteBase& base, const TFichierImport& fichier, bool ecraser, TSuiviPlaylist& suivi);
