/*
 * Runs a hidden window with an icon in the notification area. Twice a second its timer reads the
 * titles from ZaraRadio, passes them to the files and updates the icon's tooltip. The icon's menu
 * quits by way of WM_CLOSE, which ends the message loop; the destructor then removes the icon and
 * the window.
 */
#include "link/bridge_window.h"

namespace {

constexpr UINT MessageIcone = WM_APP;
constexpr UINT_PTR Horloge = 1;
constexpr UINT PeriodeMs = 500;
// Must not be 0, which TrackPopupMenu returns when nothing is chosen.
constexpr int MenuQuitter = 1;

const std::wstring NomEtVersion = L"Tarvolink " TARVOLEN_VERSION;

} // namespace

TFicheZara::TFicheZara(HINSTANCE programme)
{
    const WNDCLASSW classe{.lpfnWndProc = Procedure, .hInstance = programme, .lpszClassName = L"TFicheZara"};
    RegisterClassW(&classe);
    // Not a message-only window, which would not hear that the taskbar has started again.
    m_fenetre = CreateWindowW(classe.lpszClassName, L"Tarvolink", WS_SYSMENU, 0, 0, 240, 80, nullptr, nullptr,
                              programme, nullptr);
    // Messages sent during creation come before this pointer is set, and Procedure leaves them to
    // DefWindowProcW.
    SetWindowLongPtrW(m_fenetre, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

    m_icone.cbSize = sizeof m_icone;
    m_icone.hWnd = m_fenetre;
    m_icone.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    m_icone.uCallbackMessage = MessageIcone;
    m_icone.hIcon = static_cast<HICON>(LoadImageW(programme, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    // The icon is not in the taskbar yet, so the change fails and ChangerBulle adds it.
    ChangerBulle(NomEtVersion);
    SetTimer(m_fenetre, Horloge, PeriodeMs, nullptr);
}

TFicheZara::~TFicheZara()
{
    // The icon is removed first, while the window that identifies it still exists.
    Shell_NotifyIconW(NIM_DELETE, &m_icone);
    DestroyIcon(m_icone.hIcon);
    DestroyWindow(m_fenetre);
}

LRESULT CALLBACK TFicheZara::Procedure(HWND fenetre, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* fiche = reinterpret_cast<TFicheZara*>(GetWindowLongPtrW(fenetre, GWLP_USERDATA));
    return fiche && fiche->Traiter(message, lParam) ? 0 : DefWindowProcW(fenetre, message, wParam, lParam);
}

// Returns true for a message dealt with here; the others get the default handling. WM_CLOSE does
// not destroy the window, which is left to the destructor.
bool TFicheZara::Traiter(UINT message, LPARAM lParam)
{
    if (message == WM_TIMER)
        HorlogeTimer();
    else if (message == MessageIcone && lParam == WM_RBUTTONUP)
        OuvrirMenuIcone();
    else if (message == m_barreCreee)
        Shell_NotifyIconW(NIM_ADD, &m_icone);
    else if (message == WM_CLOSE)
        PostQuitMessage(0);
    else
        return false;
    return true;
}

void TFicheZara::HorlogeTimer()
{
    const TTitresZara titres = m_lecteur.LireTitresZara();
    m_fichiers.Actualiser(titres);
    ChangerBulle(NomEtVersion + (titres.Trouve ? L" : ZaraRadio trouvé" : L" : en attente de ZaraRadio"));
}

void TFicheZara::ChangerBulle(const std::wstring& bulle)
{
    // The timer calls this twice a second, so an unchanged text is not sent to the shell again.
    if (bulle == m_icone.szTip) return;
    lstrcpynW(m_icone.szTip, bulle.c_str(), ARRAYSIZE(m_icone.szTip));
    if (!Shell_NotifyIconW(NIM_MODIFY, &m_icone)) Shell_NotifyIconW(NIM_ADD, &m_icone);
}

void TFicheZara::OuvrirMenuIcone()
{
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, MenuQuitter, L"Quitter");
    POINT souris{};
    GetCursorPos(&souris);
    // Only the foreground window's menu closes on a click elsewhere.
    SetForegroundWindow(m_fenetre);
    const int choix = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, souris.x, souris.y, 0, m_fenetre, nullptr);
    DestroyMenu(menu);
    // The message posted after the menu, even an empty one, makes the window's thread switch
    // tasks, without which a notification icon's menu may not close properly the next time.
    PostMessageW(m_fenetre, choix == MenuQuitter ? WM_CLOSE : WM_NULL, 0, 0);
}
