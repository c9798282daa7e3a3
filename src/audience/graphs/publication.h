#pragma once

#include "audience/graphs/day_files.h"
#include "core/threads/worker.h"

/// A request for one file per day.
struct TInfosGraphiquesMini
{
    /// The first and the last day, at midnight.
    TDateTime Debut;
    TDateTime Fin;
    TOptionsCourbes Courbes;
    TOptionsFichierAudience Fichier;

    int NombreDeJours() const { return static_cast<int>((Fin - Debut) / std::chrono::days{1}) + 1; }
    TDateTime Jour(int rang) const { return Debut + std::chrono::days{rang}; }
};

bool ContientDesReleves(TSqliteBase& base, const TInfosGraphiquesMini& demande);

/// What the user is asked before an archive.
QString QuestionArchivage(const TInfosGraphiquesMini& demande);

/// Writes the files into a folder and gives `avancer` the number of days done. The first failure ends it.
void ArchiverAudience(const TSqliteBase& base, const TInfosGraphiquesMini& demande, const QString& dossier,
                      const TContexteFil& fil, const std::function<void(int)>& avancer);

/// Posts the files to the station's gallery script; false as soon as it refuses one. Throws EErreur.
bool PublierAudience(const TSqliteBase& base, const TInfosGraphiquesMini& demande, const QString& adresse,
                     const QString& cle, const TContexteFil& fil);
