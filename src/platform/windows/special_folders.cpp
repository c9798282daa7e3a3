/*
 * Turns a kind of folder into a path: the temporary one comes from Qt, the rest from the Windows
 * known-folder service, and an empty string means that no path was given.
 */
#include "platform/special_folders.h"

#include "platform/windows/win32.h"

#include <shlobj.h>

namespace {

QString DossierConnu(const KNOWNFOLDERID& identifiant)
{
    wchar_t* chemin = nullptr;
    // The flag skips the check that the folder exists, so callers may get a path with nothing
    // there yet.
    const HRESULT resultat = SHGetKnownFolderPath(identifiant, KF_FLAG_DONT_VERIFY, nullptr, &chemin);
    const TPossede<wchar_t, CoTaskMemFree> gardien(chemin);
    return SUCCEEDED(resultat) ? QDir::cleanPath(QString::fromWCharArray(chemin)) : QString();
}

} // namespace

QString ChercherDossierSpecial(GenreDossier genre)
{
    using enum GenreDossier;
    switch (genre) {
    case Temporaire: return QDir::tempPath();
    case Documents: return DossierConnu(FOLDERID_Documents);
    case Bureau: return DossierConnu(FOLDERID_Desktop);
    case Programmes: return DossierConnu(FOLDERID_Programs);
    case Demarrage: return DossierConnu(FOLDERID_Startup);
    case DonneesUtilisateur: return DossierConnu(FOLDERID_RoamingAppData);
    case DonneesCommunes: return DossierConnu(FOLDERID_ProgramData);
    }
    return {};
}
