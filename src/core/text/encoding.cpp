#include "core/text/encoding.h"

#include "platform/code_page.h"

#include <QStringConverter>
#include <QtEndian>

namespace {

constexpr QByteArrayView MarqueUtf8 = "\xEF\xBB\xBF";
constexpr QByteArrayView MarqueUtf16 = "\xFF\xFE";

QString DepuisUtf16(QByteArrayView octets)
{
    QString texte(octets.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(octets.data(), texte.size(), texte.data());
    return texte;
}

} // namespace

QByteArray VersAnsi(const QString& texte)
{
    return EncoderPageDeCode(texte);
}

QString DepuisAnsi(QByteArrayView octets)
{
    return DecoderPageDeCode(octets);
}

bool EstUtf8(QByteArrayView octets)
{
    return octets.isValidUtf8();
}

QString DecoderOctets(QByteArrayView octets)
{
    if (octets.startsWith(MarqueUtf8)) return QString::fromUtf8(octets.sliced(MarqueUtf8.size()));
    if (octets.startsWith(MarqueUtf16)) return DepuisUtf16(octets.sliced(MarqueUtf16.size()));
    if (octets.size() >= 2 && octets[1] == 0) return DepuisUtf16(octets);
    return EstUtf8(octets) ? QString::fromUtf8(octets) : DepuisAnsi(octets);
}

QByteArray VersUtf16(QStringView texte)
{
    QStringEncoder encodeur(QStringEncoder::Utf16LE);
    return MarqueUtf16.toByteArray() + QByteArray(encodeur(texte));
}
