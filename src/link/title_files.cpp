/*
 * Turns the two titles into one-line text files in the folder that the player's settings name.
 * Actualiser compares each title with the last one it settled and remembers the new one only when
 * EcrireFichier reports no failure, so a failed write comes round again at the next call. The
 * folder is looked up afresh for each write, so a changed setting takes effect without a restart.
 */
#include "link/title_files.h"

namespace {

bool DossierExiste(const std::wstring& dossier)
{
    const DWORD attributs = GetFileAttributesW(dossier.c_str());
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY);
}

std::string LigneAnsi(const std::wstring& texte)
{
    // Where the ANSI code page is UTF-8, a byte order mark tells readers so.
    const std::wstring ligne = (GetACP() == CP_UTF8 ? L"\uFEFF" : L"") + texte + L"\r\n";
    const auto longueur = static_cast<int>(ligne.size());
    // This call only measures. The explicit length keeps a terminating null out of the file.
    const int taille = WideCharToMultiByte(CP_ACP, 0, ligne.data(), longueur, nullptr, 0, nullptr, nullptr);
    std::string octets(taille, '\0');
    WideCharToMultiByte(CP_ACP, 0, ligne.data(), longueur, octets.data(), taille, nullptr, nullptr);
    return octets;
}

/// Through a rename, so that a reader never meets an empty or half-written file.
bool RemplacerFichier(const std::wstring& chemin, const std::string& contenu)
{
    const std::wstring provisoire = chemin + L".tmp";
    const HANDLE fichier =
        CreateFileW(provisoire.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (fichier == INVALID_HANDLE_VALUE) return false;

    DWORD ecrits = 0;
    WriteFile(fichier, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrits, nullptr);
    // CloseHandle stands first so that it runs even after a short write. The rename needs the file
    // closed, since it was opened without sharing.
    const bool complet = CloseHandle(fichier) && ecrits == contenu.size();
    if (complet && MoveFileExW(provisoire.c_str(), chemin.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DeleteFileW(provisoire.c_str());
    return false;
}

/// False when the write is to be tried again. Without a title folder there is nothing to write.
bool EcrireFichier(const wchar_t* nom, const std::wstring& texte)
{
    const std::wstring dossier = DossierTitreZara();
    return !DossierExiste(dossier) || RemplacerFichier(dossier + nom, LigneAnsi(texte));
}

} // namespace

void TFichiersTitres::Actualiser(const TTitresZara& titres)
{
    // The remembered text starts as no value, so even an empty title is written the first time.
    if (titres.Suivant != m_dernierSuivant && EcrireFichier(L"NextSong.txt", titres.Suivant))
        m_dernierSuivant = titres.Suivant;

    // With tags off, the title counts as settled without a write.
    if (titres.EnCours != m_dernierEnCours &&
        (!TagsZaraActives() || EcrireFichier(L"CurrentSongWithTags.txt", titres.EnCours)))
        m_dernierEnCours = titres.EnCours;
}
