#pragma once

#include "library/cd/analysis.h"
#include "library/titles/progress.h"
#include "library/titles/title_row.h"

class TSqliteBase;

// How titles get into the library without going on air. Each function is one write batch, and may throw ESqlite.

/// A title for the user to fill in, for the artist of `voisin` or, without one, a new artist. `nom` names the title,
/// or else that artist, when it is free. Returns the title's id.
int CreerTitreVierge(TSqliteBase& base, const std::optional<TLigneTitre>& voisin, const QString& nom);

/// Creates the titles that are missing and completes the others; nothing known is ever blanked.
void AjouterPistes(TSqliteBase& base, const std::vector<TPisteAnalysee>& pistes, TSuiviPlaylist& suivi);

/// The same, with what the names, the sound and the tags of audio files tell.
void AjouterFichiers(TSqliteBase& base, const QStringList& fichiers, TSuiviPlaylist& suivi);

/// Writes what the track knows over a title. When that would give it the name of another title, nothing is written
/// and that other title is returned.
std::optional<TLigneTitre> CopierPiste(TSqliteBase& base, const TPisteAnalysee& piste, const TLigneTitre& cible);
