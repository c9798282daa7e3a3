#include "platform/single_instance.h"

#include "platform/paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <utility>

namespace {

constexpr char MotMontrer[] = "OK\n";
constexpr char MotQuitter[] = "CLOSE\n";
/// The running instance's answer to a request to quit, once nothing can stop its end any more.
constexpr char MotFin[] = "END\n";
/// Followed by the code with which it ends, just before it does.
constexpr QByteArrayView MotCode = "EXIT ";
constexpr int LongueurMaximale = 256;
constexpr int PatienceMs = 5000;
// A Windows pipe has no buffer: the word leaves only when the running instance, perhaps still starting, reads it.
constexpr int PatienceLectureMs = 60'000;
// Within the half-minute that an installer gives Tarvolen, which must then find it as it was.
constexpr int PatienceQuitterMs = 25'000;
// Once the end is under way, for the work that is left.
constexpr int PatienceFinMs = 60'000;

QString NomDe(const QString& cle)
{
    const QString unique = CasseChemins() == Qt::CaseSensitive ? cle : cle.toCaseFolded();
    return QString::fromLatin1(QCryptographicHash::hash(unique.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
}

} // namespace

TInstanceUnique::TInstanceUnique(const QString& cle, QObject* parent) : QObject(parent), m_verrou(NomDe(cle)) {}

TInstanceUnique::~TInstanceUnique() = default;

bool TInstanceUnique::DejaLance()
{
    if (m_serveur) return false;
    if (!m_verrou.Prendre()) return true;

    // The lock is ours, so a socket that is still there was left by a crash.
    QLocalServer::removeServer(m_verrou.NomCanal());
    m_serveur = std::make_unique<QLocalServer>();
    m_serveur->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_serveur.get(), &QLocalServer::newConnection, this, &TInstanceUnique::Accueillir);
    if (!m_serveur->listen(m_verrou.NomCanal()))
        qWarning("Later starts cannot reach this instance: %s", qUtf8Printable(m_serveur->errorString()));
    return false;
}

bool TInstanceUnique::Transmettre(DemandeInstance demande)
{
    if (demande == DemandeInstance::Quitter) return DemanderFin().Code.has_value();
    QLocalSocket canal;
    if (!Joindre(canal)) return false;
    canal.write(MotMontrer);
    return canal.waitForBytesWritten(PatienceLectureMs) || canal.bytesToWrite() == 0;
}

bool TInstanceUnique::Joindre(QLocalSocket& canal) const
{
    // The other instance may have taken the lock and not be listening yet.
    for (const QDeadlineTimer limite(PatienceMs);; QThread::msleep(50)) {
        canal.connectToServer(m_verrou.NomCanal());
        if (canal.waitForConnected(PatienceMs)) return true;
        if (limite.hasExpired()) return false;
    }
}

TIssueFin TInstanceUnique::DemanderFin()
{
    QLocalSocket canal;
    if (!Joindre(canal)) return {};
    // Known while connected: by the time its answer is read, the instance's process may have ended.
    const TProcessusDistant instance(canal.socketDescriptor());
    canal.write(MotQuitter);
    if (!canal.waitForBytesWritten(PatienceLectureMs) && canal.bytesToWrite() > 0) return {};

    // The instance closes the connection as it ends, or at once when it refuses.
    bool fin = false;
    int code = EXIT_SUCCESS;
    QDeadlineTimer limite(PatienceQuitterMs);
    while (canal.state() == QLocalSocket::ConnectedState && !limite.hasExpired()) {
        canal.waitForReadyRead(int(limite.remainingTime()));
        while (canal.canReadLine()) {
            const QByteArray mot = canal.readLine();
            if (mot == MotFin && !std::exchange(fin, true)) limite.setRemainingTime(PatienceFinMs);
            if (mot.startsWith(MotCode)) code = mot.sliced(MotCode.size()).trimmed().toInt();
        }
    }
    // An instance that hung up without a word refused, or died: neither is the end that was asked for. The rest of the
    // process outlives the connection: a script that copies the database, or starts the program again, must not meet
    // it.
    if (fin && instance.AttendreFin(limite)) return {.Jointe = true, .Code = code};
    return {.Jointe = true};
}

bool TInstanceUnique::QuitterAttendu()
{
    return !Demandeurs().isEmpty();
}

void TInstanceUnique::AnnoncerFin()
{
    m_finAnnoncee = true;
    for (QLocalSocket* client : Demandeurs()) {
        client->write(MotFin);
        client->flush();
        m_avertis << client;
    }
    m_demandeurs.clear();
}

void TInstanceUnique::RefuserFin()
{
    for (QLocalSocket* client : Demandeurs())
        client->disconnectFromServer();
    m_demandeurs.clear();
}

void TInstanceUnique::Conclure(int code)
{
    AnnoncerFin();
    // The event loop may have served nobody since: the requests that came meanwhile are read here.
    if (m_serveur) {
        while (m_serveur->waitForNewConnection(0) && m_serveur->hasPendingConnections())
            Accueillir();
        for (QLocalSocket* client : m_serveur->findChildren<QLocalSocket*>())
            if (client->state() == QLocalSocket::ConnectedState && client->waitForReadyRead(0)) Servir(client);
    }
    const QByteArray mot = MotCode.toByteArray() + QByteArray::number(code) + '\n';
    for (const QPointer<QLocalSocket>& client : std::exchange(m_avertis, {}))
        if (client && client->state() == QLocalSocket::ConnectedState) {
            client->write(mot);
            client->waitForBytesWritten(PatienceMs);
        }
}

QList<QLocalSocket*> TInstanceUnique::Demandeurs()
{
    QList<QLocalSocket*> presents;
    for (const QPointer<QLocalSocket>& client : std::exchange(m_demandeurs, {})) {
        // While a loop of the system's own, such as its file dialog, held this thread up, the asker may have gone
        // without a word: looking at the connection tells.
        if (client && client->state() == QLocalSocket::ConnectedState) client->waitForReadyRead(0);
        if (client && client->state() == QLocalSocket::ConnectedState) presents << client;
    }
    m_demandeurs << QList<QPointer<QLocalSocket>>(presents.begin(), presents.end());
    return presents;
}

void TInstanceUnique::Accueillir()
{
    while (QLocalSocket* client = m_serveur->nextPendingConnection()) {
        client->setReadBufferSize(LongueurMaximale);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { Servir(client); });
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        Servir(client);
    }
}

void TInstanceUnique::Servir(QLocalSocket* client)
{
    if (!client->canReadLine()) return;
    // Queued, since a receiver may open a dialog while the socket goes away under it.
    const QByteArray mot = client->readLine().toUpper();
    if (mot == MotMontrer) QMetaObject::invokeMethod(this, &TInstanceUnique::MontrerDemande, Qt::QueuedConnection);
    if (mot != MotQuitter) return;
    if (m_finAnnoncee) {
        client->write(MotFin);
        client->flush();
        m_avertis << client;
        return;
    }
    // The asker waits on this connection: the request stands as long as it is open. Queued, so that the askers let go
    // by an answer are forgotten first.
    m_demandeurs << client;
    connect(
        client, &QLocalSocket::disconnected, this,
        [this] {
            if (!m_demandeurs.isEmpty() && !QuitterAttendu()) emit QuitterRetire();
        },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &TInstanceUnique::QuitterDemande, Qt::QueuedConnection);
}
