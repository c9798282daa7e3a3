#pragma once

// What the Windows sources share.

#include <QDir>

#include <windows.h>

#include <objbase.h>

#include <memory>

/// Valid until `texte` changes or goes.
inline const wchar_t* Large(const QString& texte)
{
    return reinterpret_cast<const wchar_t*>(texte.utf16());
}

inline QString CheminNatif(const QString& chemin)
{
    return QDir::toNativeSeparators(chemin);
}

template <auto Liberer>
struct TLiberateur
{
    void operator()(void* ressource) const { Liberer(ressource); }
};

/// Owns what the system has allocated, and gives it back through `Liberer`.
template <class T, auto Liberer>
using TPossede = std::unique_ptr<T, TLiberateur<Liberer>>;

using TPoignee = TPossede<void, CloseHandle>;

/// Keeps COM open on this thread, in whichever mode the thread already has.
class TSessionCom
{
public:
    TSessionCom() = default;
    Q_DISABLE_COPY_MOVE(TSessionCom)
    ~TSessionCom()
    {
        if (m_ouverte) CoUninitialize();
    }

private:
    const bool m_ouverte = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
};
