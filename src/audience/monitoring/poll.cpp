#include "audience/monitoring/poll.h"

#include "audience/monitoring/records.h"
#include "core/network/http.h"
#include "core/text/text.h"
#include "core/xml/xml.h"

#include <QUrl>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using enum EtatServeurSuivi;

namespace {

/// One server that hangs, or talks a byte at a time, must not cost the poll of all the others.
constexpr auto DureeRequete = 15s;
/// What the analysis script gives a server at most: two requests of 15 s each.
constexpr auto DureeServeurScript = 30s;

struct THote
{
    QString Nom;
    QString Port;
};

THote HoteDe(const TServeur& serveur)
{
    QString adresse = Rogner(serveur.IPPort);
    if (!adresse.startsWith(u"http://", Qt::CaseInsensitive)) adresse.prepend(u"http://");
    const QUrl url(adresse);
    if (!url.isValid()) return {{}, u"80"_s};
    const QString nom = url.host(QUrl::FullyEncoded);
    return {nom.contains(u':') ? u'[' + nom + u']' : nom, QString::number(url.port(80))};
}

QString Encoder(const QString& valeur)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(valeur));
}

int Chiffre(const TGmXmlNode* parent, QStringView nom)
{
    return std::max(LireEntier(Rogner(ValeurNoeud(EnfantParNom(parent, nom))), 0), 0);
}

/// Some Steamcast versions give the bitrate and the average time with decimals, which the analysis script rounds,
/// halves away from zero.
int ChiffreArrondi(const TGmXmlNode* parent, QStringView nom)
{
    const QString texte = Rogner(ValeurNoeud(EnfantParNom(parent, nom)));
    if (LireEntier(texte)) return Chiffre(parent, nom);
    bool lu = false;
    const double valeur = texte.toDouble(&lu);
    return lu && valeur > 0 && valeur < std::numeric_limits<int>::max() ? static_cast<int>(std::lround(valeur)) : 0;
}

/// Steamcast gives the mount as an attribute or as an element, depending on its version.
QString MontageDe(const TGmXmlNode& source)
{
    for (const TGmXmlNodeAttribute& attribut : source.Attributes())
        if (EgalSansCasse(attribut.Name, u"mount")) return attribut.Value;
    return Rogner(ValeurNoeud(EnfantParNom(&source, u"mount")));
}

/// The source of that very mount, else the first one that differs from it only by case.
const TGmXmlNode* ChercherSource(const TGmXmlNode* parent, const QString& montage)
{
    const TGmXmlNode* approchante = nullptr;
    for (int i = 0; i < NombreEnfants(parent); ++i) {
        const TGmXmlNode* source = EnfantParIndex(parent, i);
        if (!EgalSansCasse(source->Name(), u"source")) continue;
        const QString sien = MontageDe(*source);
        if (sien == montage) return source;
        if (!approchante && EgalSansCasse(sien, montage)) approchante = source;
    }
    return approchante;
}

/// Where a server that counts for itself writes its figures.
struct TNomsChiffres
{
    QStringView Capacite, Auditeurs, Bitrate, Moyenne;
};

TMesureServeur LireChiffres(const TGmXmlNode* noeud, const TNomsChiffres& noms)
{
    const int auditeurs = Chiffre(noeud, noms.Auditeurs);
    return {EnLigne, Chiffre(noeud, noms.Capacite), auditeurs, Chiffre(noeud, noms.Bitrate),
            auditeurs > 0 ? Chiffre(noeud, noms.Moyenne) : 0};
}

class TSonde
{
public:
    TSonde(const TServeur& serveur, const TContexteFil& fil)
        : m_type(serveur.Typ), m_hote(HoteDe(serveur)), m_passe(Rogner(serveur.Passe)),
          m_montage(Rogner(serveur.Montage)), m_http({.DelaiLecture = 5s,
                                                      .DureeMax = DureeRequete,
                                                      .RedirectionsMax = 1,
                                                      .Login = Rogner(serveur.Login),
                                                      .Passe = m_passe},
                                                     fil.Arret())
    {
        if (m_type != TypeServeurSuivi::Shoutcast2 && !m_montage.startsWith(u'/')) m_montage.prepend(u'/');
    }

    TMesureServeur Mesurer() const
    {
        const std::optional<TGmXML> page = Lire(PageEtat());
        if (!page) return {Inaccessible};
        if (!page->Racine()) return {Illisible};
        if (m_type == TypeServeurSuivi::Icecast) return MesurerIcecast(page->Racine());
        if (m_type == TypeServeurSuivi::Steamcast) return MesurerSteamcast(page->Racine());
        return MesurerShoutcast(page->Racine());
    }

private:
    QString PageEtat() const
    {
        if (m_type == TypeServeurSuivi::Icecast) return u"/admin/stats"_s;
        if (m_type == TypeServeurSuivi::Steamcast) return u"/status.xml"_s;
        const QString flux =
            m_type == TypeServeurSuivi::Shoutcast2 ? u"&sid="_s + QString::number(LireEntier(m_montage, 0)) : QString();
        return u"/admin.cgi?mode=viewxml"_s + flux + u"&pass="_s + Encoder(m_passe);
    }

    std::optional<TGmXML> Lire(const QString& chemin) const
    {
        try {
            const QString page = m_http.LireTexte(u"http://"_s + m_hote.Nom + u':' + m_hote.Port + chemin);
            return TGmXML::DepuisTexte(SupprimerPrologueXml(page));
        } catch (const EReseau&) {
            return std::nullopt;
        }
    }

    static TMesureServeur MesurerShoutcast(const TGmXmlNode* racine)
    {
        if (ValeurNoeud(EnfantParNom(racine, u"STREAMSTATUS")) != u"1") return {Illisible};
        return LireChiffres(racine, {u"MAXLISTENERS", u"CURRENTLISTENERS", u"BITRATE", u"AVERAGETIME"});
    }

    TMesureServeur MesurerSteamcast(const TGmXmlNode* racine) const
    {
        const TGmXmlNode* source = ChercherSource(EnfantParNom(racine, u"sources"), m_montage);
        if (!source) return {Coupe};
        TMesureServeur mesure = LireChiffres(source, {u"max_nodes", u"nodes", u"bitrate", u"average_connect_time"});
        mesure.Bitrate = ChiffreArrondi(source, u"bitrate");
        if (mesure.Auditeurs > 0) mesure.Moyenne = ChiffreArrondi(source, u"average_connect_time");
        return mesure;
    }

    TMesureServeur MesurerIcecast(const TGmXmlNode* racine) const
    {
        if (!EgalSansCasse(racine->Name(), u"icestats")) return {Illisible};
        const TGmXmlNode* source = ChercherSource(racine, m_montage);
        if (!source) return {Coupe};

        TMesureServeur mesure{
            .Etat = EnLigne, .Capacite = Chiffre(source, u"max_listeners"), .Bitrate = Chiffre(source, u"bitrate")};
        // The list of clients knows the mount only by the server's own spelling.
        const std::optional<TGmXML> liste = Lire(u"/admin/listclients?mount="_s + Encoder(MontageDe(*source)));
        if (const TGmXmlNode* clients = liste ? EnfantParNom(liste->Racine(), u"source") : nullptr) {
            CompterClients(*clients, mesure);
            return mesure;
        }
        // A mount whose source has left stays listed for as long as its fallback is live.
        if (!EnfantParNom(source, u"stream_start") && !EnfantParNom(source, u"listener_peak")) return {Coupe};
        mesure.Auditeurs = Chiffre(source, u"listeners");
        if (mesure.Auditeurs > 0) mesure.Moyenne.reset();
        return mesure;
    }

    static void CompterClients(const TGmXmlNode& clients, TMesureServeur& mesure)
    {
        qint64 secondes = 0;
        for (const auto& client : clients.Children()) {
            if (!EgalSansCasse(client->Name(), u"listener")) continue;
            ++mesure.Auditeurs;
            secondes += Chiffre(client.get(), u"Connected");
        }
        if (mesure.Auditeurs > 0)
            mesure.Moyenne = static_cast<int>(Arrondir(static_cast<double>(secondes) / mesure.Auditeurs));
    }

    TypeServeurSuivi m_type;
    THote m_hote;
    QString m_passe;
    QString m_montage;
    TIDHttp m_http;
};

} // namespace

QByteArray InterrogerDirectement(const TServeurs& serveurs, const TContexteFil& fil)
{
    std::vector<TMesureServeur> mesures;
    for (const TServeur& serveur : serveurs) {
        mesures.push_back(TSonde(serveur, fil).Mesurer());
        // A request cut short by a stop says nothing of the server.
        fil.ControlerArret();
    }
    return EcrireReleve(mesures);
}

QByteArray InterrogerParScript(const TServeurs& serveurs, const QString& adresse, const QString& cle,
                               const TContexteFil& fil)
{
    TFormulaire formulaire;
    formulaire.AjouterChamp(u"key"_s, cle);
    for (int rang = 0; const TServeur& serveur : serveurs) {
        const QString numero = QString::number(rang++);
        const THote hote = HoteDe(serveur);
        const bool shoutcast = serveur.Typ == TypeServeurSuivi::Shoutcast;
        formulaire.AjouterChamp(u"adresse"_s + numero, hote.Nom);
        formulaire.AjouterChamp(u"port"_s + numero, hote.Port);
        formulaire.AjouterChamp(u"type"_s + numero, QString::number(static_cast<int>(serveur.Typ) + 1));
        formulaire.AjouterChamp(u"passe"_s + numero, serveur.Passe);
        formulaire.AjouterChamp(u"montage"_s + numero, shoutcast ? QString() : serveur.Montage);
        formulaire.AjouterChamp(u"login"_s + numero, shoutcast ? u"admin"_s : serveur.Login);
    }
    // The script reads the servers one after the other, within limits of its own.
    const auto duree = 50s + DureeServeurScript * static_cast<int>(serveurs.size());
    // As text, an answer that begins with a digit and a NUL would pass for UTF-16.
    return TIDHttp({.DelaiLecture = 50s, .DureeMax = duree, .RedirectionsMax = 2}, fil.Arret())
        .PosterOctets(adresse, formulaire);
}

QString SupprimerPrologueXml(QStringView page)
{
    if (page.contains(u"<?xml")) page = page.sliced(page.indexOf(u'>') + 1);
    QString reste;
    reste.reserve(page.size());
    int profondeur = 0;
    for (qsizetype i = 0; i < page.size(); ++i) {
        if (page.sliced(i).startsWith(u"<!"))
            ++profondeur;
        else if (profondeur == 0)
            reste += page[i];
        else if (page[i] == u'>')
            --profondeur;
    }
    return Rogner(reste);
}
