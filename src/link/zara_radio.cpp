/*
 * Finds the player's window among those on the desktop and reads its two title controls, and reads
 * the player's settings from the registry. LireTitresZara tries the remembered window first and
 * searches again only when its panel cannot be found. Every failure along the way ends as an empty
 * text, a false or a null handle, not as an exception of its own.
 */
#include "link/zara_radio.h"

#include <algorithm>
#include <array>

namespace {

// Identifiers that GetDlgCtrlID gives for the two title controls, then the longest wait for the
// text of one.
constexpr int ControleEnCours = -240;
constexpr int ControleSuivant = -241;
constexpr UINT DelaiReponseMs = 500;

std::wstring NomExecutableFenetre(HWND fenetre)
{
    DWORD identifiant = 0;
    GetWindowThreadProcessId(fenetre, &identifiant);
    // The limited right is enough to ask for the path, and is granted for more processes than full
    // query access.
    const HANDLE processus = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, identifiant);
    if (!processus) return {};

    std::wstring chemin(MAX_PATH + 1, L'\0');
    auto taille = static_cast<DWORD>(chemin.size());
    const bool lu = QueryFullProcessImageNameW(processus, 0, chemin.data(), &taille);
    CloseHandle(processus);
    chemin.resize(lu ? taille : 0);
    // "C:\Zara\zararadio.exe" has its last backslash at 7, so the name starts at 8. With no
    // backslash, npos + 1 wraps to 0 and the whole text stays.
    return chemin.substr(chemin.rfind(L'\\') + 1);
}

BOOL CALLBACK EnumererFenetreZara(HWND fenetre, LPARAM trouvee)
{
    // The cheap tests come first, before any process is opened. Owned windows, such as dialogs,
    // are passed over.
    if (!IsWindowVisible(fenetre) || GetWindow(fenetre, GW_OWNER)) return TRUE;
    if (_wcsicmp(NomExecutableFenetre(fenetre).c_str(), L"zararadio.exe") != 0) return TRUE;
    *reinterpret_cast<HWND*>(trouvee) = fenetre;
    return FALSE;
}

HWND PanneauDe(HWND fenetre)
{
    // IsWindow rejects a window closed since the last reading, and null as well: with a null
    // parent FindWindowExW would search the desktop's own children.
    return IsWindow(fenetre) ? FindWindowExW(fenetre, nullptr, L"wxWindowClassNR", nullptr) : nullptr;
}

struct TRechercheControle
{
    int Identifiant;
    HWND Trouve = nullptr;
};

BOOL CALLBACK EnumererControle(HWND controle, LPARAM parametre)
{
    auto& recherche = *reinterpret_cast<TRechercheControle*>(parametre);
    if (GetDlgCtrlID(controle) != recherche.Identifiant) return TRUE;
    recherche.Trouve = controle;
    return FALSE;
}

std::wstring TexteControle(HWND parent, int identifiant)
{
    TRechercheControle recherche{identifiant};
    EnumChildWindows(parent, EnumererControle, reinterpret_cast<LPARAM>(&recherche));
    if (!recherche.Trouve) return {};

    std::array<wchar_t, 512> tampon{};
    // A timeout leaves the zeroed buffer, hence an empty title.
    SendMessageTimeoutW(recherche.Trouve, WM_GETTEXT, tampon.size(), reinterpret_cast<LPARAM>(tampon.data()),
                        SMTO_ABORTIFHUNG, DelaiReponseMs, nullptr);
    tampon.back() = L'\0';

    // What follows the last tilde is the overlap time of the file's name, not a part of the title.
    const std::wstring texte = tampon.data();
    // Without a tilde, rfind gives npos and the whole text is kept.
    return texte.substr(0, texte.rfind(L'~'));
}

std::wstring LireChaine(const wchar_t* cle, const wchar_t* nom)
{
    DWORD octets = 0;
    // Asks for the size alone, in bytes. Should the value grow before the second call, that call
    // fails and the result is empty.
    if (RegGetValueW(HKEY_CURRENT_USER, cle, nom, RRF_RT_REG_SZ, nullptr, nullptr, &octets) != ERROR_SUCCESS) return {};
    std::wstring valeur(octets / sizeof(wchar_t) + 1, L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, cle, nom, RRF_RT_REG_SZ, nullptr, valeur.data(), &octets) != ERROR_SUCCESS)
        return {};
    return valeur.c_str();
}

std::wstring SansBlancs(std::wstring texte)
{
    const auto visible = [](wchar_t caractere) { return caractere > L' '; };
    // base() points just past the last visible character. A text of blanks alone is emptied here,
    // and the next line then finds nothing to erase.
    texte.erase(std::find_if(texte.rbegin(), texte.rend(), visible).base(), texte.end());
    texte.erase(texte.begin(), std::ranges::find_if(texte, visible));
    return texte;
}

} // namespace

TTitresZara TLecteurZara::LireTitresZara()
{
    HWND panneau = PanneauDe(m_fenetreZara);
    if (!panneau) {
        // Cleared first, because a search without a match leaves the variable untouched.
        m_fenetreZara = nullptr;
        EnumWindows(EnumererFenetreZara, reinterpret_cast<LPARAM>(&m_fenetreZara));
        panneau = PanneauDe(m_fenetreZara);
    }
    if (!panneau) return {};
    return {TexteControle(panneau, ControleEnCours), TexteControle(panneau, ControleSuivant), true};
}

std::wstring DossierTitreZara()
{
    std::wstring dossier = SansBlancs(LireChaine(LR"(Software\ZaraSoft\ZaraRadio\general)", L"currentSong"));
    // An empty folder stays empty: a lone backslash would name the root of the current drive.
    if (!dossier.empty() && !dossier.ends_with(L'\\')) dossier += L'\\';
    return dossier;
}

bool TagsZaraActives()
{
    DWORD valeur = 0;
    DWORD octets = sizeof valeur;
    const LSTATUS etat = RegGetValueW(HKEY_CURRENT_USER, LR"(Software\ZaraSoft\ZaraRadio\tags)", L"enabled",
                                      RRF_RT_REG_DWORD, nullptr, &valeur, &octets);
    return etat == ERROR_SUCCESS && valeur != 0;
}
