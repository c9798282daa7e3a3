/*
 * Encrypts and decrypts bytes with the Windows data protection calls, under the current user's
 * account; no value means that the call failed.
 */
#include "platform/user_secrets.h"

#include <windows.h>

#include <dpapi.h>

namespace {

// A template, because the two calls differ in the type of their second parameter; nullptr fits
// both.
template <typename TAppel>
std::optional<QByteArray> Transformer(TAppel appel, QByteArray octets)
{
    DATA_BLOB entree{static_cast<DWORD>(octets.size()), reinterpret_cast<BYTE*>(octets.data())};
    DATA_BLOB sortie{};
    if (!appel(&entree, nullptr, nullptr, nullptr, nullptr, 0, &sortie)) return {};
    QByteArray resultat(reinterpret_cast<const char*>(sortie.pbData), sortie.cbData);
    LocalFree(sortie.pbData);
    return resultat;
}

} // namespace

std::optional<QByteArray> ProtegerSecret(const QByteArray& clair)
{
    return Transformer(CryptProtectData, clair);
}

std::optional<QByteArray> DeprotegerSecret(const QByteArray& protege)
{
    return Transformer(CryptUnprotectData, protege);
}
