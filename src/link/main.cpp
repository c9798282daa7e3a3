#include "link/bridge_window.h"

namespace {

/// The mutex is never closed: its name stays taken until the process ends.
bool DejaLance()
{
    SetLastError(ERROR_SUCCESS);
    CreateMutexW(nullptr, FALSE, L"Tarvolink");
    return GetLastError() == ERROR_ALREADY_EXISTS;
}

} // namespace

int WINAPI WinMain(HINSTANCE programme, HINSTANCE, LPSTR, int)
{
    if (DejaLance()) return 0;

    SetProcessDPIAware();
    TFicheZara fiche(programme);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
