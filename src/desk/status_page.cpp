/*
 * Builds a status URL for the kind of server, fetches it with the credentials and derives a state
 * from a few tags found by pattern, without parsing the XML. Shoutcast pages are read as one
 * stream, while Icecast and Steamcast pages are searched for the chosen mount. A failed fetch
 * gives an empty page, which lacks the expected tags and so ends as Inaccessible, like a page of
 * another kind.
 */
#include "desk/status_page.h"

#include "core/network/http.h"
#include "core/text/encoding.h"
#include "core/text/html.h"
#include "core/text/text.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString Racine(const QString& adresse)
{
    QString racine = Rogner(adresse);
    if (!racine.startsWith("http://"_L1, Qt::CaseInsensitive) && !racine.startsWith("https://"_L1, Qt::CaseInsensitive))
        racine.prepend("http://"_L1);
    // The paths from CheminStatut begin with a slash of their own, which would be doubled.
    while (racine.endsWith(u'/'))
        racine.chop(1);
    return racine;
}

QString CheminStatut(const TServeurAnimateur& serveur)
{
    // Spaces are left unencoded, then turned into plus signs; a typed plus is already %2B by then,
    // so "a b+c" becomes "a+b%2Bc".
    const QString passe =
        QString::fromLatin1(Rogner(serveur.MotDePasse).toUtf8().toPercentEncoding("!$'()*@ ", "~").replace(' ', '+'));
    switch (serveur.Genre) {
    case TGenreServeur::Shoutcast1: return u"/admin.cgi?mode=viewxml&pass="_s + passe;
    case TGenreServeur::Shoutcast2:
        // The password is appended after arg, which could otherwise take one of its percent
        // escapes for a place marker.
        return u"/admin.cgi?mode=viewxml&sid=%1&pass="_s.arg(LireEntier(Rogner(serveur.Montage), 0)) + passe;
    case TGenreServeur::Icecast: return u"/admin/stats"_s;
    case TGenreServeur::Steamcast: break;
    }
    return u"/status.xml"_s;
}

/// Whatever the HTTP status, since the page's own marks decide; empty on any failure.
QString LireUrl(const TServeurAnimateur& serveur, std::stop_token arret)
{
    // A reading may last longer than the shortest interval of 2 seconds, which is when the monitor
    // reports TropRapide.
    const TIDHttp http({.DelaiConnexion = 3s,
                        .DelaiLecture = 3s,
                        .DureeMax = 10s,
                        .RedirectionsMax = 5,
                        .Login = serveur.Genre == TGenreServeur::Shoutcast1 ? u"admin"_s : Rogner(serveur.Identifiant),
                        .Passe = Rogner(serveur.MotDePasse),
                        .TailleMax = 2 << 20,
                        .Tronquer = true,
                        .ProxySysteme = true},
                       std::move(arret));
    try {
        return DecoderOctets(http.Lire(Racine(serveur.Adresse) + CheminStatut(serveur)).Corps);
    } catch (const EReseau&) {
        return {};
    }
}

/// The number that follows the first such opening tag.
std::optional<int> LireValeurBalise(const QString& texte, QLatin1StringView balise)
{
    // The digits must follow the tag, with only white space between. A number too large for an int
    // counts as absent.
    const QRegularExpression motif(uR"(<%1>\s*(\d+))"_s.arg(balise), QRegularExpression::CaseInsensitiveOption);
    bool lue = false;
    const int valeur = motif.match(texte).captured(1).toInt(&lue);
    return lue ? std::optional(valeur) : std::nullopt;
}

TEtatAntenne EnDiffusion(std::optional<int> auditeurs)
{
    // An absent count compares as less than 0, so it gives Attente with 0 listeners, as a count of
    // 0 does.
    return {auditeurs > 0 ? TEtat::Antenne : TEtat::Attente, auditeurs.value_or(0)};
}

TEtatAntenne EtatShoutcast(const QString& page)
{
    const auto statut = LireValeurBalise(page, "STREAMSTATUS"_L1);
    if (!statut) return {TEtat::Inaccessible};
    if (statut != 1) return {TEtat::Arrete};
    return EnDiffusion(LireValeurBalise(page, "CURRENTLISTENERS"_L1));
}

/// Icecast keeps a bare entry for a mount whose source has left, for as long as its fallback is live.
bool SourcePartie(QStringView source)
{
    // Either of the last two tags is enough to keep the source.
    return source.contains(u"<listenurl>") && !source.contains(u"<stream_start>") &&
           !source.contains(u"<listener_peak>");
}

/// For a page that lists one source per mount point. Of two on the same mount, the last counts.
TEtatAntenne EtatMontage(const QString& page, QString montage, QLatin1StringView marque, QLatin1StringView balise)
{
    static const QRegularExpression sources(uR"re(<source\s+mount="([^"]*)"[^<>]*>(.*?)</source>)re"_s,
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    // Without its mark the page is not the expected kind; with it, a mount that is not found is
    // merely Arrete.
    if (!page.contains(marque, Qt::CaseInsensitive)) return {TEtat::Inaccessible};
    // A mount typed as "live" is matched as "/live", and an empty one as "/".
    if (!montage.startsWith(u'/')) montage.prepend(u'/');

    // Each source left open after the last closed one would be searched to the end of the page.
    constexpr QLatin1StringView fin("</source>");
    // With no closing tag, lastIndexOf gives -1 and at most 8 characters remain, too few for a
    // match.
    const QString fermees = page.left(page.lastIndexOf(fin, Qt::CaseInsensitive) + fin.size());

    TEtatAntenne etat{TEtat::Arrete};
    for (const QRegularExpressionMatch& source : sources.globalMatch(fermees))
        if (EgalSansCasse(DecoderEntitesHTML(source.capturedView(1)), montage) && !SourcePartie(source.capturedView(2)))
            etat = EnDiffusion(LireValeurBalise(source.captured(2), balise));
    return etat;
}

} // namespace

TEtatAntenne Interroger(const TServeurAnimateur& serveur, std::stop_token arret)
{
    // A blank address would leave a URL with no host.
    if (Rogner(serveur.Adresse).isEmpty()) return {TEtat::Inaccessible};

    const QString page = LireUrl(serveur, std::move(arret));
    switch (serveur.Genre) {
    case TGenreServeur::Icecast: return EtatMontage(page, Rogner(serveur.Montage), "<icestats"_L1, "listeners"_L1);
    case TGenreServeur::Steamcast: return EtatMontage(page, Rogner(serveur.Montage), "<sources"_L1, "nodes"_L1);
    case TGenreServeur::Shoutcast1:
    case TGenreServeur::Shoutcast2: break;
    }
    return EtatShoutcast(page);
}
