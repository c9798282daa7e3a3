/*
 * Plays a scripted network peer on a thread of its own. Bytes arriving on a connection are
 * gathered until they form a request, recorded, and passed to the script, whose reply is written
 * back and decides what becomes of the connection. The script and the greeting are touched on the
 * server's thread alone, through SurSonFil, and the records that tests read are guarded by the
 * mutex instead. A test's call to change the behaviour returns once the change is in force.
 */
#include "support/servers/stand_in.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The text between two marks, searched from `depuis`; both must be there. In `; name="cle"`, the
// mark ` name="` is found at 1 and is 7 long, so the text starts at 8 and runs to the quote at 11:
// `cle`.
QByteArray Entre(const QByteArray& octets, const QByteArray& avant, const QByteArray& apres, qsizetype depuis)
{
    const qsizetype debut = octets.indexOf(avant, depuis) + avant.size();
    return octets.mid(debut, octets.indexOf(apres, debut) - debut);
}

void LireFormulaire(TRequeteRecue& requete)
{
    const QByteArray type = requete.Entetes.value("content-type");
    if (!type.startsWith("multipart/")) return;
    // "multipart/form-data; boundary=abc" gives "--abc".
    const QByteArray borne = "--" + type.mid(type.indexOf('=') + 1);
    const QByteArray& corps = requete.Corps;
    // The closing mark is "--abc--", with no CR LF right after "--abc", so it starts no field. A
    // repeated name is listed twice in NomsChamps, but Champs keeps its last value.
    for (qsizetype i = corps.indexOf(borne + "\r\n"); i >= 0; i = corps.indexOf(borne + "\r\n", i + 1)) {
        requete.NomsChamps << Entre(corps, " name=\"", "\"", i);
        requete.Champs[requete.NomsChamps.last()] = Entre(corps, "\r\n\r\n", "\r\n" + borne, i);
    }
}

/// Nothing until the whole request has come.
std::optional<TRequeteRecue> LireRequete(const QByteArray& octets)
{
    const qsizetype finEntetes = octets.indexOf("\r\n\r\n");
    if (finEntetes < 0) return {};
    QList<QByteArray> lignes = octets.left(finEntetes).split('\n');
    const QList<QByteArray> mots = lignes.takeFirst().split(' ');
    TRequeteRecue requete{.Methode = mots.value(0), .Cible = mots.value(1)};
    // Splitting on LF leaves a CR at the end of each line, which trimmed() removes from the
    // values.
    for (const QByteArray& ligne : lignes)
        requete.Entetes[ligne.left(ligne.indexOf(':')).toLower()] = ligne.mid(ligne.indexOf(':') + 1).trimmed();
    // The 4 is the blank line's CR LF CR LF. With 100 bytes received and that mark at 60, 36 bytes
    // of body have come. A missing length reads as 0, so such a request is complete with its
    // headers.
    if (octets.size() - finEntetes - 4 < requete.Entetes.value("content-length").toLongLong()) return {};
    requete.Corps = octets.mid(finEntetes + 4);
    LireFormulaire(requete);
    return requete;
}

} // namespace

TReponseSimulee TReponseSimulee::Http(const QByteArray& corps, int statut, const QByteArray& entetes)
{
    return {"HTTP/1.1 " + QByteArray::number(statut) + " Status\r\nConnection: close\r\nContent-Length: " +
            QByteArray::number(corps.size()) + "\r\n" + entetes + "\r\n" + corps};
}

TReponseSimulee TReponseSimulee::Redirection(const QString& url, int statut)
{
    return Http("Moved", statut, "Location: " + url.toUtf8() + "\r\n");
}

TServeurSimule::TServeurSimule(Mode mode) : m_mode(mode), m_serveur(new QTcpServer)
{
    // The server has no parent, as moveToThread requires, and is deleted by its own thread when
    // that thread finishes.
    m_serveur->moveToThread(&m_fil);
    QObject::connect(&m_fil, &QThread::finished, m_serveur, &QObject::deleteLater);
    QObject::connect(m_serveur, &QTcpServer::newConnection, m_serveur, [this] {
        while (QTcpSocket* prise = m_serveur->nextPendingConnection())
            Accepter(prise);
    });
    m_fil.start();
    // Set before listening, so that no connection can find an empty script.
    Repondre(mode == Mode::Http ? TReponseSimulee::Http({}) : TReponseSimulee::ResterEnLigne());
    SurSonFil([this] {
        m_serveur->listen(QHostAddress::LocalHost);
        m_port = m_serveur->serverPort();
    });
}

TServeurSimule::TServeurSimule(const TReponseSimulee& reponse) : TServeurSimule()
{
    Repondre(reponse);
}

TServeurSimule::~TServeurSimule()
{
    // The handlers use this object's members, so the thread must be over before they are
    // destroyed.
    m_fil.quit();
    m_fil.wait();
}

QString TServeurSimule::Hote() const
{
    return u"127.0.0.1:%1"_s.arg(m_port);
}

QString TServeurSimule::Url(const QString& chemin) const
{
    return "http://" + Hote() + chemin;
}

void TServeurSimule::Repondre(const TReponseSimulee& reponse)
{
    Repondre([reponse](const TRequeteRecue&) { return reponse; });
}

void TServeurSimule::Repondre(TScript script)
{
    SurSonFil([&] { m_script = std::move(script); });
}

void TServeurSimule::Accueillir(const QByteArray& octets)
{
    SurSonFil([&] { m_accueil = octets; });
}

void TServeurSimule::Envoyer(const QByteArray& octets)
{
    SurSonFil([&] {
        // Accepted sockets are children of the server, so no separate list is kept. A socket that
        // is already closing is passed over.
        for (QTcpSocket* prise : m_serveur->findChildren<QTcpSocket*>())
            if (prise->state() == QTcpSocket::ConnectedState) prise->write(octets);
    });
}

void TServeurSimule::Couper()
{
    SurSonFil([this] {
        for (QTcpSocket* prise : m_serveur->findChildren<QTcpSocket*>())
            prise->abort();
    });
}

QList<TRequeteRecue> TServeurSimule::Requetes() const
{
    const QMutexLocker garde(&m_verrou);
    return m_requetes;
}

QByteArray TServeurSimule::Recu() const
{
    const QMutexLocker garde(&m_verrou);
    return m_recu;
}

int TServeurSimule::Connexions() const
{
    const QMutexLocker garde(&m_verrou);
    return m_connexions;
}

// Blocks until the action has run, which lets callers capture by reference. Calling it from the
// server's own thread, for example inside a script, would deadlock.
void TServeurSimule::SurSonFil(const std::function<void()>& action)
{
    QMetaObject::invokeMethod(m_serveur, action, Qt::BlockingQueuedConnection);
}

void TServeurSimule::Accepter(QTcpSocket* prise)
{
    QObject::connect(prise, &QTcpSocket::disconnected, prise, &QObject::deleteLater);
    // The buffer lives in the lambda, so each connection gathers its own bytes.
    QObject::connect(prise, &QTcpSocket::readyRead, prise,
                     [this, prise, tampon = QByteArray()]() mutable { Servir(prise, tampon); });
    prise->write(m_accueil);
    const QMutexLocker garde(&m_verrou);
    ++m_connexions;
}

void TServeurSimule::Servir(QTcpSocket* prise, QByteArray& tampon)
{
    const QByteArray octets = prise->readAll();
    tampon += octets;
    // In TCP mode each arrival counts as a whole request, however the sender had cut its data.
    const std::optional requete = m_mode == Mode::Http ? LireRequete(tampon) : TRequeteRecue{.Corps = octets};
    {
        const QMutexLocker garde(&m_verrou);
        m_recu += octets;
        // An incomplete request stays in `tampon` for the next arrival, though Recu already shows
        // its bytes.
        if (!requete) return;
        m_requetes << *requete;
    }
    tampon.clear();

    // Called with the mutex released, so a script may read Requetes, which already includes this
    // request.
    const TReponseSimulee reponse = m_script(*requete);
    prise->write(reponse.Octets);
    if (reponse.Ensuite == TReponseSimulee::Suite::Fermer) prise->disconnectFromHost();
    // Each time the buffer drains, another 65536 bytes go in, so memory stays bounded however long
    // the client reads. The first refill is set off by the sending of Octets.
    if (reponse.Ensuite == TReponseSimulee::Suite::Repeter)
        QObject::connect(prise, &QTcpSocket::bytesWritten, prise, [prise] {
            if (prise->bytesToWrite() == 0) prise->write(QByteArray(1 << 16, 'x'));
        });
    if (reponse.Ensuite == TReponseSimulee::Suite::Egrener) {
        // A child of the socket, so the ticking ends with the connection.
        auto* horloge = new QTimer(prise);
        QObject::connect(horloge, &QTimer::timeout, prise, [prise] { prise->write(" "); });
        horloge->start(100);
    }
}
