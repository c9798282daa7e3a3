#pragma once

#include "link/title_files.h"
#include "link/zara_radio.h"

#include <shellapi.h>

/// The window that is never shown: it owns the timer and the notification-area icon. Closing it ends the program.
class TFicheZara
{
public:
    explicit TFicheZara(HINSTANCE programme);
    ~TFicheZara();
    TFicheZara(const TFicheZara&) = delete;
    TFicheZara& operator=(const TFicheZara&) = delete;

private:
    static LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM wParam, LPARAM lParam);
    bool Traiter(UINT message, LPARAM lParam);
    void HorlogeTimer();
    void ChangerBulle(const std::wstring& bulle);
    void OuvrirMenuIcone();

    const UINT m_barreCreee = RegisterWindowMessageW(L"TaskbarCreated");
    HWND m_fenetre = nullptr;
    NOTIFYICONDATAW m_icone{};
    TLecteurZara m_lecteur;
    TFichiersTitres m_fichiers;
};
