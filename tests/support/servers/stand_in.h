#pragma once

#include <QMap>
#include <QMutex>
#include <QThread>

#include <functional>

class QTcpServer;
class QTcpSocket;

struct TRequeteRecue
{
    QByteArray Methode;
    QByteArray Cible;                     ///< Path and query, as sent.
    QMap<QByteArray, QByteArray> Entetes; ///< By lower-case name.
    QByteArray Corps;                     ///< In TCP mode, the bytes that have just come.
    QList<QByteArray> NomsChamps;         ///< Of a multipart form, in order.
    QMap<QByteArray, QByteArray> Champs;  ///< Its fields and files, by name.
};

struct TReponseSimulee
{
    enum class Suite { Fermer, Attendre, Repeter, Egrener };

    /// `entetes` are whole lines, each ending with CR LF.
    static TReponseSimulee Http(const QByteArray& corps, int statut = 200, const QByteArray& entetes = {});
    static TReponseSimulee Redirection(const QString& url, int statut = 302);
    /// These bytes, or none, and then the server hangs up.
    static TReponseSimulee Raccrocher(const QByteArray& octets = {}) { return {octets, Suite::Fermer}; }
    /// These bytes, or none, and then the line stays open.
    static TReponseSimulee ResterEnLigne(const QByteArray& octets = {}) { return {octets, Suite::Attendre}; }
    /// These bytes, and then a body that never ends.
    static TReponseSimulee SansFin(const QByteArray& debut) { return {debut, Suite::Repeter}; }
    /// These bytes, and then a blank every tenth of a second, never ending: no read limit is ever reached.
    static TReponseSimulee Egrener(const QByteArray& debut) { return {debut, Suite::Egrener}; }

    QByteArray Octets;
    Suite Ensuite = Suite::Fermer;
};

/// A scripted peer for what no real server can be made to do. It has its own thread, so a test may block on it.
class TServeurSimule
{
public:
    enum class Mode { Http, Tcp };
    /// Called on the server's thread, for each HTTP request or each arrival of TCP bytes.
    using TScript = std::function<TReponseSimulee(const TRequeteRecue&)>;

    /// Until told otherwise, answers HTTP with an empty 200 and TCP with silence.
    explicit TServeurSimule(Mode mode = Mode::Http);
    explicit TServeurSimule(const TReponseSimulee& reponse);
    ~TServeurSimule();

    quint16 Port() const { return m_port; }
    /// "127.0.0.1:port"
    QString Hote() const;
    QString Url(const QString& chemin = QStringLiteral("/")) const;

    void Repondre(const TReponseSimulee& reponse);
    void Repondre(TScript script);
    /// What each new connection receives before it has said anything.
    void Accueillir(const QByteArray& octets);
    /// Writes to every open connection.
    void Envoyer(const QByteArray& octets);
    /// Drops every open connection.
    void Couper();

    QList<TRequeteRecue> Requetes() const;
    /// Every byte received, on all connections.
    QByteArray Recu() const;
    /// How many were accepted so far.
    int Connexions() const;

private:
    void SurSonFil(const std::function<void()>& action);
    void Accepter(QTcpSocket* prise);
    void Servir(QTcpSocket* prise, QByteArray& tampon);

    const Mode m_mode;
    QThread m_fil;
    QTcpServer* m_serveur;
    quint16 m_port = 0;
    TScript m_script;
    QByteArray m_accueil;

    mutable QMutex m_verrou;
    QList<TRequeteRecue> m_requetes;
    QByteArray m_recu;
    int m_connexions = 0;
};
