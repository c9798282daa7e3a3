#pragma once

class TReglageTexte;

/// Settles a folder setting that has just been loaded: the user's documents when it was never stored, created when
/// missing, and the program's folder when it is no path of this system. A folder that the user chose is kept even
/// when it cannot be reached, since a share or a disk may come back.
void PreparerDossierArchives(TReglageTexte& dossier);
