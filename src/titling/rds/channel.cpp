/*
 * Puts TCP and serial links to an encoder behind one blocking interface, and sorts serial ports by
 * number. The TCP constructor either ends with a connection or throws, so its other methods never
 * deal with one still being set up. The stop token serves only while a TCP connection is being
 * opened.
 */
#include "titling/rds/channel.h"

#include "core/error.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include <system_error>

using namespace std::chrono_literals;

namespace {

[[noreturn]] void Echouer(std::errc cause)
{
    throw std::system_error(std::make_error_code(cause));
}

class TCanalTcp : public TCanalRDS
{
public:
    TCanalTcp(const QString& hote, int port, const std::stop_token& arret)
    {
        if (hote.isEmpty() || port < 1 || port > 65535) Echouer(std::errc::invalid_argument);

        QEventLoop attente;
        // The quit is queued because a stop request may call this from another thread, or before
        // exec() has started, when a direct quit() would have no effect.
        const auto cesser = [&attente] {
            QMetaObject::invokeMethod(&attente, &QEventLoop::quit, Qt::QueuedConnection);
        };
        const std::stop_callback surArret(arret, cesser);
        QObject::connect(&m_prise, &QTcpSocket::connected, &attente, cesser);
        QObject::connect(&m_prise, &QTcpSocket::errorOccurred, &attente, cesser);
        QTimer::singleShot(5s, &attente, cesser);
        m_prise.setProxy(QNetworkProxy::NoProxy);
        m_prise.connectToHost(hote, static_cast<quint16>(port));
        attente.exec();

        // Whatever ended the wait, the socket's state tells the outcome: unconnected means a
        // failure with its own text, and still connecting means that time ran out or a stop was
        // asked for.
        if (m_prise.state() == QAbstractSocket::UnconnectedState) throw EErreur(m_prise.errorString());
        if (m_prise.state() != QAbstractSocket::ConnectedState) Echouer(std::errc::timed_out);
    }

    bool Raccroche() override
    {
        // The end of the connection lies behind whatever the peer said last.
        if (m_prise.waitForReadyRead(0)) m_prise.waitForReadyRead(0);
        return m_prise.state() != QAbstractSocket::ConnectedState;
    }

    void Ecrire(const QByteArray& octets) override
    {
        m_prise.write(octets);
        // write() only fills the socket's buffer, so this loops until it is empty. The 2 s limit
        // applies to each step, not to the whole.
        do {
            if (!m_prise.waitForBytesWritten(2000)) throw EErreur(m_prise.errorString());
        } while (m_prise.bytesToWrite() > 0);
    }

    QByteArray Lire(std::chrono::milliseconds delai) override
    {
        // Bytes already received are returned before the connection is checked, so the last words
        // of a peer that hung up still arrive. An empty result means that only the time ran out.
        if (m_prise.bytesAvailable() > 0 || m_prise.waitForReadyRead(static_cast<int>(delai.count())))
            return m_prise.readAll();
        if (m_prise.state() != QAbstractSocket::ConnectedState) Echouer(std::errc::connection_aborted);
        return {};
    }

private:
    QTcpSocket m_prise;
};

class TCanalSerie : public TCanalRDS
{
public:
    explicit TCanalSerie(const TReglagesSerie& reglages) : m_port(reglages) {}

    void Ecrire(const QByteArray& octets) override { m_port.Ecrire(octets); }
    QByteArray Lire(std::chrono::milliseconds delai) override { return m_port.Lire(delai); }

private:
    TPortSerie m_port;
};

std::pair<qulonglong, QString> RangDuPort(const QString& port)
{
    QString chiffres;
    std::ranges::copy_if(port, std::back_inserter(chiffres), [](QChar caractere) { return caractere.isDigit(); });
    // The number ranks first and the lower-case name settles ties; ports without a digit take the
    // highest rank and come last.
    return {chiffres.isEmpty() ? std::numeric_limits<qulonglong>::max() : chiffres.toULongLong(), port.toLower()};
}

} // namespace

QString TReglagesLiaison::Description() const
{
    return Reseau ? Hote + u':' + QString::number(PortTcp) : Serie.Port;
}

std::unique_ptr<TCanalRDS> TCanalRDS::Ouvrir(const TReglagesLiaison& reglages, const std::stop_token& arret)
{
    if (reglages.Reseau) return std::make_unique<TCanalTcp>(reglages.Hote, reglages.PortTcp, arret);
    return std::make_unique<TCanalSerie>(reglages.Serie);
}

QStringList ListerPortsSerie(QStringList ports)
{
    ports.removeAll(QString());
    ports.removeDuplicates();
    std::sort(ports.begin(), ports.end(),
              [](const QString& a, const QString& b) { return RangDuPort(a) < RangDuPort(b); });
    return ports;
}
