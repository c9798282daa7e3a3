#include "platform/session.h"

#include "platform/windows/win32.h"

/// A hidden top-level window, because the system tells these things to no other kind.
struct TSessionSysteme::TSysteme
{
    explicit TSysteme(TSessionSysteme* session)
    {
        const WNDCLASSW classe{
            .lpfnWndProc = Procedure, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = L"TSessionSysteme"};
        RegisterClassW(&classe);
        Fenetre = CreateWindowW(classe.lpszClassName, L"", 0, 0, 0, 0, 0, nullptr, nullptr, classe.hInstance, nullptr);
        SetWindowLongPtrW(Fenetre, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(session));
    }
    Q_DISABLE_COPY_MOVE(TSysteme)
    ~TSysteme() { DestroyWindow(Fenetre); }

    static LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (auto* session = reinterpret_cast<TSessionSysteme*>(GetWindowLongPtrW(fenetre, GWLP_USERDATA))) {
            if (message == WM_QUERYENDSESSION) emit session->FinAnnoncee();
            if (message == WM_ENDSESSION && wParam) emit session->FinDeSession();
            if (message == WM_TIMECHANGE) emit session->HorlogeChangee();
        }
        return DefWindowProcW(fenetre, message, wParam, lParam);
    }

    HWND Fenetre;
};

TSessionSysteme::TSessionSysteme(QObject* parent) : QObject(parent), m_systeme(std::make_unique<TSysteme>(this)) {}

TSessionSysteme::~TSessionSysteme() = default;
