/*
 * Runs a private Icecast and plays the parts of its sources and listeners. Each simulated client
 * is a thread that holds one connection, and destroying the thread object disconnects it. Methods
 * that change something then poll the administration statistics until the server shows the change,
 * so a test can go on without a delay of its own. A mount needs DemarrerSource before listeners
 * can be added to it.
 */
#include "support/servers/icecast.h"

#include "core/network/http.h"
#include "support/support.h"

#include <QTcpSocket>
#include <QUrl>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Icecast only changes owner when started by root, as which it refuses to run.
constexpr auto Configuration = R"(<icecast>
  <hostname>127.0.0.1</hostname>
  <limits><clients>200</clients><sources>20</sources><source-timeout>120</source-timeout></limits>
  <authentication>
    <source-password>%3</source-password><admin-user>%2</admin-user><admin-password>%3</admin-password>
  </authentication>
  <listen-socket><port>%1</port><bind-address>127.0.0.1</bind-address></listen-socket>
  <paths><webroot>/usr/share/icecast2/web</webroot><adminroot>/usr/share/icecast2/admin</adminroot></paths>
  <logging><accesslog>-</accesslog><errorlog>-</errorlog><loglevel>2</loglevel></logging>
  <security><chroot>0</chroot><changeowner><user>nobody</user><group>nogroup</group></changeowner></security>
</icecast>)";

/// Sends the request, then `flux` again and again, and drops whatever comes back.
std::jthread Client(quint16 port, const QString& requete, const QByteArray& flux = {})
{
    // The captures are copies because the thread outlives this call. The socket is made inside the
    // thread, as a Qt socket must be used in the thread that owns it.
    return std::jthread([=](const std::stop_token& arret) {
        QTcpSocket prise;
        prise.connectToHost(QHostAddress::LocalHost, port);
        prise.waitForConnected();
        prise.write(requete.toUtf8());
        prise.waitForReadyRead();
        while (!arret.stop_requested() && prise.state() == QTcpSocket::ConnectedState) {
            prise.write(flux);
            // This wait paces the stream and lets a stop request be noticed within about 20 ms;
            // without it the loop would spin, above all for listeners, which send nothing more.
            prise.waitForReadyRead(20);
            prise.readAll();
        }
    });
}

} // namespace

TServeurIcecast::TServeurIcecast()
{
    // The first call fills %1, the lowest marker; the second puts the login in %2 and the password
    // in both places marked %3.
    Deposer(Prive("icecast.xml"), QString::fromLatin1(Configuration).arg(Port()).arg(Login, Passe).toUtf8());
    Lancer(u"icecast2"_s, {"-c", Prive("icecast.xml")}, {}, [this] { return Pret(); });
}

bool TServeurIcecast::Pret() const
{
    // Icecast crashes on a client that comes before its statistics thread has made the global counters, of which
    // this one comes last.
    try {
        return Administrer(u"stats"_s).contains("<listener_connections>"_L1);
    } catch (const std::exception&) {
        return false;
    }
}

QString TServeurIcecast::Url(const QString& chemin) const
{
    return "http://" + Hote() + chemin;
}

void TServeurIcecast::DemarrerSource(const QString& montage)
{
    const QString requete = u"PUT %1 HTTP/1.1\r\nAuthorization: Basic %2\r\nContent-Type: audio/mpeg\r\n"
                            "Ice-Name: Test\r\nIce-Bitrate: %3\r\n\r\n"_s.arg(
                                montage, ("source:" + Passe).toUtf8().toBase64(), QString::number(Debit));
    // The frame is padded with zeros to 417 bytes, so each pass of the client's loop sends four
    // frames, 1668 bytes.
    const QByteArray trameMuette = QByteArray("\xFF\xFB\x90\x64").leftJustified(417, '\0');
    m_montages[montage].Source = Client(Port(), requete, trameMuette.repeated(4));
    Patienter([&] { return !Statistique(montage, u"stream_start"_s).value_or(QString()).isEmpty(); },
              u"The source does not start"_s);
}

void TServeurIcecast::ArreterSource(const QString& montage)
{
    // Erasing the entry stops and joins the source's thread and those of its listeners, which
    // closes their connections.
    m_montages.erase(montage);
    Patienter(
        [&] {
            const auto auditeurs = Statistique(montage, u"listeners"_s);
            // A failed request gives no value and so does not pass for a stopped source; only an
            // answer without this mount's count does.
            return auditeurs && auditeurs->isEmpty();
        },
        u"The source does not stop"_s);
}

void TServeurIcecast::FixerAuditeurs(int nombre, const QString& montage)
{
    std::vector<std::jthread>& auditeurs = m_montages.at(montage).Auditeurs;
    // Only the difference is changed: going from 2 to 5 adds three clients, and going from 5 to 2
    // lets resize() disconnect the last three.
    while (std::ssize(auditeurs) < nombre)
        auditeurs.push_back(Client(Port(), u"GET %1 HTTP/1.0\r\n\r\n"_s.arg(montage)));
    auditeurs.resize(nombre);
    Patienter(
        [&] {
            const auto auditeurs = Statistique(montage, u"listeners"_s);
            return auditeurs && auditeurs->toInt() == nombre;
        },
        u"Wrong listener count"_s);
}

void TServeurIcecast::FixerTitre(const QString& titre, const QString& montage)
{
    // The title is percent-encoded because a character such as & would end the parameter; the
    // mount is inserted as it is.
    Administrer("metadata?mode=updinfo&charset=UTF-8&mount=" + montage + "&song=" + QUrl::toPercentEncoding(titre));
    Patienter([&] { return Titre(montage) == titre; }, u"The title does not change"_s);
}

QString TServeurIcecast::Titre(const QString& montage) const
{
    // A failed request, an unknown mount and a missing title all give an empty string.
    return Statistique(montage, u"title"_s).value_or(QString());
}

QString TServeurIcecast::Administrer(const QString& commande) const
{
    return TIDHttp({.Login = Login, .Passe = Passe}).LireTexte(Url("/admin/" + commande));
}

std::optional<QString> TServeurIcecast::Statistique(const QString& montage, const QString& nom) const
{
    QString statistiques;
    try {
        statistiques = Administrer(u"stats"_s);
    } catch (const std::exception&) {
        // Icecast may drop a connection while it starts: the caller asks again.
        return std::nullopt;
    }
    QXmlStreamReader xml(statistiques);
    xml.readNextStartElement();
    // The loop stops inside the element of the wanted mount, so the next one reads that mount's
    // children. If no mount matches, the document is used up and the result is an empty string,
    // distinct from the null option of a failed request.
    while (xml.readNextStartElement() && xml.attributes().value("mount") != montage)
        xml.skipCurrentElement();
    while (xml.readNextStartElement()) {
        if (xml.name() == nom) return xml.readElementText();
        xml.skipCurrentElement();
    }
    return QString();
}
