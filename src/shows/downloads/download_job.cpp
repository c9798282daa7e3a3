#include "shows/downloads/download_job.h"

#include "core/crypto/scrambling.h"
#include "core/files/file_names.h"
#include "core/files/folders.h"
#include "core/text/text.h"
#include "core/time/week.h"

#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

/// The table counts days from this one.
const QDate JourZero(1899, 12, 30);

const QString Colonnes =
    u"id, source, login, passe, repertoire, nom, heure, jours, debit_max, date, debut, fin, actif, supprimer, passif"_s;

QString Dater(const QString& modele, TDateTime date)
{
    return NomFichierDate(modele, date, {}, CaracteresRetires::BarreSeule);
}

/// No date for a day number that was never set.
QDate JourStocke(int numero)
{
    return numero < 1 ? QDate() : JourZero.addDays(numero);
}

/// Where the login of an address lies: from `Debut` to the "@" at `Fin`.
struct TPlaceLogin
{
    qsizetype Debut;
    qsizetype Fin;
    /// The "@" lies past the host part: a "/", "?" or "#" typed in the password has ended it early.
    bool Coupe;
};

std::optional<TPlaceLogin> PlaceLogin(const QString& url)
{
    static const QRegularExpression parties(uR"(^([^/]*//)?([^/?#]*))"_s);
    const QRegularExpressionMatch adresse = parties.match(url);
    const qsizetype debut = std::max<qsizetype>(adresse.capturedEnd(1), 0);
    const qsizetype finHote = adresse.capturedEnd(2);
    if (const qsizetype arobase = adresse.capturedView(2).lastIndexOf(u'@'); arobase >= 0)
        return TPlaceLogin{debut, adresse.capturedStart(2) + arobase, false};

    qsizetype fin = -1;
    const QChar suite = finHote < url.size() ? url[finHote] : QChar();
    if (suite == u'/') {
        // Cut on what cannot be a host, the login runs to the last "@" before the query.
        static const QRegularExpression requetes(u"[?#]"_s);
        const qsizetype requete = url.indexOf(requetes, finHote);
        fin = url.lastIndexOf(u'@', requete < 0 ? -1 : requete);
        // Cut on what reads as a host and its port, it does too ("user:12/34@host"); a bracketed host has no login
        // before it, and an "@" that begins a folder's name ("/users/@me") ends no password.
        const QStringView hote = adresse.capturedView(2);
        const bool loginPossible =
            hote.contains(u':') && !hote.startsWith(u'[') && fin > finHote && url[fin - 1] != u'/';
        if (!loginPossible && QUrl(u"http://"_s + hote.toString(), QUrl::StrictMode).isValid()) return std::nullopt;
    } else if (suite == u'?' || suite == u'#') {
        // A file to fetch has a path: an "@" before it ends a login whose password holds the query's mark.
        const qsizetype arobase = url.indexOf(u'@', finHote);
        if (arobase < 0) return std::nullopt;
        const qsizetype chemin = url.indexOf(u'/', arobase);
        fin = url.lastIndexOf(u'@', chemin < 0 ? -1 : chemin);
    }
    if (fin < finHote) return std::nullopt;
    return TPlaceLogin{debut, fin, true};
}

} // namespace

QString TTelechargement::Adresse(TDateTime date) const
{
    return Dater(URLBase, date);
}

QString TTelechargement::CheminLocal(TDateTime date) const
{
    return AvecBarreFinale(Repertoire) + NomLocalTelechargement(URLBase, Nom, date);
}

bool TTelechargement::EstProgramme(TDateTime date) const
{
    const QDate jour = JourDe(date);
    return MinuteDuJour(date) == Heure && MasqueVersJours(Jours)[IndexJour(date)] &&
           (!Date || (Debut <= jour && jour <= Fin));
}

QString NomLocalTelechargement(const QString& url, const QString& nom, TDateTime date)
{
    return Dater(VueRognee(nom).isEmpty() ? url.section(u'/', -1) : nom, date);
}

QString SansIdentifiants(QString url)
{
    const std::optional<TPlaceLogin> login = PlaceLogin(url);
    return login ? url.remove(login->Debut, login->Fin + 1 - login->Debut) : url;
}

bool LoginInenvoyable(const QString& url)
{
    const std::optional<TPlaceLogin> login = PlaceLogin(url);
    return login && login->Coupe;
}

TMagasinTelechargements::TMagasinTelechargements(TSqliteBase& base) : TMagasinListe(base, u"telechargements"_s) {}

std::vector<TTelechargement> TMagasinTelechargements::Lire()
{
    std::vector<TTelechargement> taches;
    for (auto ligne = m_base.Prepare(u"SELECT %1 FROM telechargements ORDER BY id"_s.arg(Colonnes)); ligne.Step();)
        taches.push_back({.IDBase = ligne.Column_Int64(0),
                          .URLBase = ligne.Column_Str(1),
                          .UserName = ligne.Column_Str(2),
                          .Password = DebrouillerMotDePasse(ligne.Column_Str(3)),
                          .Repertoire = AvecBarreFinale(ligne.Column_Str(4)),
                          .Nom = ligne.Column_Str(5),
                          .Heure = ligne.Column_Int(6),
                          .Jours = JoursVersMasque(MasqueVersJours(ligne.Column_Int(7))),
                          .Vitesse = ligne.Column_Int(8),
                          .Date = ligne.Column_Bool(9),
                          .Debut = JourStocke(ligne.Column_Int(10)),
                          .Fin = JourStocke(ligne.Column_Int(11)),
                          .Actif = ligne.Column_Bool(12),
                          .DeleteDestinationFirst = ligne.Column_Bool(13),
                          .ModePassif = ligne.Column_Bool(14)});
    return taches;
}

void TMagasinTelechargements::Modifier(const TTelechargement& tache)
{
    Ecrire(tache.IDBase, tache);
}

void TMagasinTelechargements::Inserer(TTelechargement& tache)
{
    tache.IDBase = Ecrire(std::nullopt, tache);
}

qint64 TMagasinTelechargements::Ecrire(std::optional<qint64> id, const TTelechargement& tache)
{
    return m_base.Inserer(
        u"REPLACE INTO telechargements (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s.arg(Colonnes), id,
        tache.URLBase, tache.UserName, BrouillerMotDePasse(tache.Password), tache.Repertoire, tache.Nom, tache.Heure,
        tache.Jours, tache.Vitesse, tache.Date, JourZero.daysTo(tache.Debut), JourZero.daysTo(tache.Fin), tache.Actif,
        tache.DeleteDestinationFirst, tache.ModePassif);
}
