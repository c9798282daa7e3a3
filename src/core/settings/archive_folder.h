#pragma once

class TReglageTexte;

/// Settles a folder setting that has just been loaded: the user's documents when it was never stored, created when
/// missing, and the program's folder when it cannot be created.
void PreparerDossierArchives(TReglageTexte& dossier);
