// Stands in for the playout program: a window with its two title labels.
// Each UTF-8 line of the standard input is "<title on air>|<next title>"; the end of the input quits.

#include <iostream>
#include <string>
#include <thread>

#include <windows.h>

namespace {

HWND CreerEnfant(HWND parent, const wchar_t* classe, INT_PTR identifiant)
{
    // For a child window the menu parameter carries the control's identifier, hence the cast.
    return CreateWindowW(classe, L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 20, parent,
                         reinterpret_cast<HMENU>(identifiant), nullptr, nullptr);
}

void Afficher(HWND etiquette, const std::string& utf8)
{
    // UTF-16 never needs more units than UTF-8 has bytes, so this size always suffices: "é" takes
    // two bytes but one unit. The extra one is for the terminator, which the length -1 converts
    // too.
    std::wstring texte(utf8.size() + 1, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, texte.data(), static_cast<int>(texte.size()));
    SetWindowTextW(etiquette, texte.c_str());
}

} // namespace

int main()
{
    const WNDCLASSW classe{.lpfnWndProc = DefWindowProcW, .lpszClassName = L"wxWindowClassNR"};
    RegisterClassW(&classe);
    const HWND fenetre = CreateWindowW(classe.lpszClassName, L"Player", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 80,
                                       nullptr, nullptr, nullptr, nullptr);
    const HWND panneau = CreerEnfant(fenetre, classe.lpszClassName, 1);
    const HWND enCours = CreerEnfant(CreerEnfant(panneau, classe.lpszClassName, 2), L"STATIC", -240);
    const HWND suivant = CreerEnfant(panneau, L"STATIC", -241);

    // The capture is evaluated on the main thread, so it holds the identifier of the thread that
    // owns the windows and runs the message loop.
    const std::jthread lecteur([=, filFenetre = GetCurrentThreadId()] {
        for (std::string ligne; std::getline(std::cin, ligne);) {
            // Without a '|', npos + 1 wraps to 0 and both labels get the whole line.
            const auto barre = ligne.find('|');
            Afficher(enCours, ligne.substr(0, barre));
            Afficher(suivant, ligne.substr(barre + 1));
        }
        PostThreadMessageW(filFenetre, WM_QUIT, 0, 0);
    });

    MSG message;
    // Must keep running while titles arrive: setting a label's text from the reading thread waits
    // for this one to handle the message. WM_QUIT makes GetMessageW return 0.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
}
