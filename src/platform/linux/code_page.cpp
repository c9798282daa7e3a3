/*
 * Hands both conversions to the Windows-1252 functions, whatever the locale.
 */
#include "platform/code_page.h"

#include "platform/windows_1252.h"

QByteArray EncoderPageDeCode(QStringView texte)
{
    return VersWindows1252(texte);
}

QString DecoderPageDeCode(QByteArrayView octets)
{
    return DepuisWindows1252(octets);
}
