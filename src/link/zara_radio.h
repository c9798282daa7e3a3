#pragma once

#include <string>

#include <windows.h>

/// Both texts are empty when the player was not found.
struct TTitresZara
{
    std::wstring EnCours;
    std::wstring Suivant;
    bool Trouve = false;
};

/// Reads the two titles that ZaraRadio's window shows.
class TLecteurZara
{
public:
    /// A hung player gives empty texts, after a second at most.
    TTitresZara LireTitresZara();

private:
    /// Kept between readings, because the search opens the process of every window on the desktop.
    HWND m_fenetreZara = nullptr;
};

/// The folder that ZaraRadio's settings name for its title files, with a trailing backslash; empty without one.
std::wstring DossierTitreZara();

bool TagsZaraActives();
