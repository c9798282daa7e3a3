#pragma once

#include <QString>

enum class GenreDossier {
    Temporaire,
    Documents,
    Bureau,
    /// Its shortcuts make the user's menu of programs.
    Programmes,
    /// Its shortcuts are started with the user's session.
    Demarrage,
    DonneesUtilisateur,
    /// Application data for the whole machine, where the system has such a place; else the user's.
    DonneesCommunes,
};

/// An absolute path with no trailing separator, which may not exist yet; empty when the system names none.
QString ChercherDossierSpecial(GenreDossier genre);
