#include "titling/sending/broadcast_push.h"

#include "core/network/http.h"
#include "core/text/encoding.h"
#include "core/text/text.h"
#include "core/text/url.h"
#include "platform/ping.h"

#include <QUrl>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// An address that leads to the stream itself would answer for ever.
constexpr qint64 TailleMaxReponse = 16'384;

QString AdresseDeBase(const QString& saisie)
{
    QString adresse = Minuscules(Rogner(saisie));
    if (!adresse.startsWith(u"http://") && !adresse.startsWith(u"https://")) adresse.prepend(u"http://");
    return adresse.endsWith(u'/') ? adresse : adresse + u'/';
}

bool DemandeUnLogin(TypeDiffusion type)
{
    return type == TypeDiffusion::Icecast || type == TypeDiffusion::Steamcast;
}

/// Unless told otherwise, Icecast takes the title of an MP3 mount for Latin-1 and garbles its status. Once told, it
/// turns whatever Latin-1 lacks into "&#339;", for the listeners too: such a title is better passed on as it is.
bool DeclarerUtf8(const TServeurDiffusion& serveur, const QString& titre)
{
    return serveur.Typ == TypeDiffusion::Icecast && serveur.Encodage == EncodageDiffusion::Utf8 &&
           std::ranges::all_of(titre, [](QChar c) { return c.unicode() <= 0xFF; });
}

/// It may hold the password: never show it or log it.
QString Requete(const TServeurDiffusion& serveur, const QString& titre)
{
    const bool utf8 = serveur.Encodage == EncodageDiffusion::Utf8;
    const QString chanson = EncoderURL(titre, utf8 ? EncodageURL::Utf8 : EncodageURL::Ansi).replace(u'+', u"%20"_s);
    const QString montage = QString::fromLatin1(serveur.Montage.toUtf8().toPercentEncoding("/"));
    if (DemandeUnLogin(serveur.Typ)) {
        const QString requete = u"admin/metadata?mount=%1&mode=updinfo&song=%2"_s.arg(montage, chanson);
        return DeclarerUtf8(serveur, titre) ? requete + u"&charset=UTF-8"_s : requete;
    }

    const QByteArray passe = utf8 ? serveur.Passe.toUtf8() : VersAnsi(serveur.Passe);
    const QString requete =
        u"admin.cgi?pass=%1&mode=updinfo&song=%2"_s.arg(QString::fromLatin1(passe.toPercentEncoding()), chanson);
    return serveur.Typ == TypeDiffusion::Shoutcast2 ? requete + u"&sid="_s + montage : requete;
}

bool ReponseFavorable(TypeDiffusion type, const QString& reponse)
{
    switch (type) {
    case TypeDiffusion::Icecast:
        return reponse.contains(u"<message>Metadata update successful</message>", Qt::CaseInsensitive);
    case TypeDiffusion::Steamcast:
    case TypeDiffusion::Shoutcast2: return reponse.isEmpty();
    case TypeDiffusion::Shoutcast: break;
    }
    return false;
}

} // namespace

TRetourDiffusion PousserTitre(const TServeurDiffusion& serveur, const QString& titre, std::stop_token arret)
{
    const QString adresse = AdresseDeBase(serveur.IPPort);
    if (DemandeUnLogin(serveur.Typ) && serveur.Login.isEmpty()) return {};
    if (!EnvoyerPing(QUrl(adresse).host(), 750ms)) return {};

    TOptionsHttp options{
        .DelaiLecture = 2s, .DureeMax = 10s, .RedirectionsMax = 2, .TailleMax = TailleMaxReponse, .Tronquer = true};
    if (DemandeUnLogin(serveur.Typ)) {
        options.Login = serveur.Login;
        options.Passe = serveur.Passe;
    }
    try {
        const QString reponse = TIDHttp(options, std::move(arret)).LireTexte(adresse + Requete(serveur, titre));
        return {ReponseFavorable(serveur.Typ, reponse), reponse};
    } catch (const EReseau& erreur) {
        // Shoutcast 1 acknowledges a title by hanging up without a reply.
        if (serveur.Typ == TypeDiffusion::Shoutcast && erreur.FermeeSansReponse()) return {true};
        return {false, MessageDe(erreur)};
    }
}
