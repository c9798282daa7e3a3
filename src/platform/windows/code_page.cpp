#include "platform/code_page.h"

#include <windows.h>

QByteArray EncoderPageDeCode(QStringView texte)
{
    const auto* source = reinterpret_cast<const wchar_t*>(texte.utf16());
    const auto longueur = static_cast<int>(texte.size());
    // A "best fit" could turn a harmless character into a quote or a backslash.
    const DWORD options = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int taille = WideCharToMultiByte(CP_ACP, options, source, longueur, nullptr, 0, nullptr, nullptr);
    QByteArray octets(taille, Qt::Uninitialized);
    WideCharToMultiByte(CP_ACP, options, source, longueur, octets.data(), taille, nullptr, nullptr);
    return octets;
}

QString DecoderPageDeCode(QByteArrayView octets)
{
    const auto taille = static_cast<int>(octets.size());
    QString texte(taille, Qt::Uninitialized);
    texte.resize(
        MultiByteToWideChar(CP_ACP, 0, octets.data(), taille, reinterpret_cast<wchar_t*>(texte.data()), taille));
    return texte;
}
