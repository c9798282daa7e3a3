#include "core/text/url.h"

#include "core/text/encoding.h"
#include "core/text/text.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString EncoderURL(const QString& texte, EncodageURL encodage)
{
    const QByteArray octets = encodage == EncodageURL::Utf8 ? texte.toUtf8() : VersAnsi(texte);
    return QString::fromLatin1(octets.toPercentEncoding(" ", "-._~").replace(' ', '+'));
}

// Only the authority is looked at: QUrl would refuse addresses whose path holds date marks or stray "%".
bool URLValide(const QString& url, const QStringList& protocoles, PortURL port)
{
    static const QRegularExpression forme(uR"(^([^:/]+)://(?:[^/?#]*@)?+(?:\[[^\]/]+\]|[^:/?#]+)(?::([^/?#]*))?)"_s);
    static const QStringList habituels{u"http"_s, u"https"_s, u"ftp"_s};

    const QRegularExpressionMatch parties = forme.match(url);
    return parties.hasMatch() &&
           (protocoles.isEmpty() ? habituels : protocoles).contains(parties.capturedView(1), Qt::CaseInsensitive) &&
           (port == PortURL::Facultatif || parties.capturedLength(2) > 0);
}

bool URLValideProtocole(const QString& url, const QString& protocole, PortURL port)
{
    return URLValide(url, VueRognee(protocole).isEmpty() ? QStringList() : QStringList{protocole}, port);
}

bool URLWebValide(const QString& url)
{
    return URLValide(url, {u"http"_s, u"https"_s});
}
