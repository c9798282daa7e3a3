#include "core/text/url.h"

#include "core/text/encoding.h"
#include "core/text/text.h"

#include <QRegularExpression>
#include <QUrl>

#include <cctype>

using namespace Qt::StringLiterals;

QString EncoderURL(const QString& texte, EncodageURL encodage)
{
    const QByteArray octets = encodage == EncodageURL::Utf8 ? texte.toUtf8() : VersAnsi(texte);
    return QString::fromLatin1(octets.toPercentEncoding(" ", "-._~").replace(' ', '+'));
}

QString DecoderPourcents(const QString& texte)
{
    const auto chiffre = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    const QByteArray octets = texte.toUtf8();
    QByteArray decodes;
    decodes.reserve(octets.size());
    for (qsizetype i = 0; i < octets.size(); ++i) {
        if (octets[i] == '%' && i + 2 < octets.size() && chiffre(octets[i + 1]) && chiffre(octets[i + 2])) {
            decodes += static_cast<char>(octets.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            decodes += octets[i];
        }
    }
    return QString::fromUtf8(decodes);
}

// Only the scheme and the host with its port are checked, strictly: a path may hold date marks or a stray "%", and a
// login typed by hand any character, "@" included.
bool URLValide(const QString& url, const QStringList& protocoles, PortURL port)
{
    static const QRegularExpression forme(uR"(^([^:/?#]+)://(?:[^/?#]*@)?+([^/?#]*))"_s);
    static const QStringList habituels{u"http"_s, u"https"_s, u"ftp"_s};

    const QRegularExpressionMatch parties = forme.match(url);
    if (!parties.hasMatch() ||
        !(protocoles.isEmpty() ? habituels : protocoles).contains(parties.capturedView(1), Qt::CaseInsensitive))
        return false;
    const QUrl serveur(parties.captured(1) + u"://"_s + parties.captured(2), QUrl::StrictMode);
    return serveur.isValid() && !serveur.host().isEmpty() && (port == PortURL::Facultatif || serveur.port() >= 0);
}

QString AvecLoginEchappe(const QString& url)
{
    static const QRegularExpression login(uR"(^[^:/?#]+://([^/?#]*)@)"_s);
    const QRegularExpressionMatch trouve = login.match(url);
    if (!trouve.hasMatch()) return url;
    QString echappe = url;
    return echappe.replace(trouve.capturedStart(1), trouve.capturedLength(1),
                           trouve.capturedView(1).toString().replace(u'@', "%40"_L1));
}

bool URLValideProtocole(const QString& url, const QString& protocole, PortURL port)
{
    return URLValide(url, VueRognee(protocole).isEmpty() ? QStringList() : QStringList{protocole}, port);
}

bool URLWebValide(const QString& url)
{
    return URLValide(url, {u"http"_s, u"https"_s});
}
