// When a thread ends, MinGW's run-time libraries both destroy its thread_local objects and free their storage, in the
// order in which the process first used either service. Left to chance, the storage goes first, and a thread that has
// run Qt's code may end by destroying freed memory. So the destructors are asked for before all else.

#include <windows.h>

/// Nothing calls it: the link line names it, so that every program gets this file.
extern "C" [[gnu::constructor(101)]] void OrdonnerFinDesFils()
{
    // It must be the one that Qt uses; the linker might give us its namesake from the start-up code.
    using TInscrire = int (*)(void (*destructeur)(void*), void* objet, void* module);
    const FARPROC inscrire = GetProcAddress(GetModuleHandleW(L"libstdc++-6.dll"), "__cxa_thread_atexit");
    if (inscrire) reinterpret_cast<TInscrire>(reinterpret_cast<void (*)()>(inscrire))([](void*) {}, nullptr, nullptr);
}
