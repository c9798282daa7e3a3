#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <functional>

/// A loopback port on which nobody listens, and which no other test takes while this object lives.
class TPortReserve
{
public:
    TPortReserve();
    quint16 Numero() const { return m_jeton.localPort(); }

private:
    QUdpSocket m_jeton;
};

/// A program that ends, with all its children, when this object goes or the test's process dies.
class TProcessusPrive
{
public:
    TProcessusPrive() = default;
    ~TProcessusPrive();

    /// Throws when the program is not installed. `variables` are "NAME=value" additions to the environment.
    void Lancer(const QString& programme, const QStringList& arguments, const QStringList& variables = {});
    void Arreter();
    bool EnCours();
    /// What it wrote on both its outputs.
    QString Journal() const;

private:
    QTemporaryDir m_dossier;
    QProcess m_gardien;
};

/// A real server on a private port, with a private folder. Every failure to start throws.
class TServeurPrive
{
public:
    quint16 Port() const { return m_port.Numero(); }
    /// "127.0.0.1:port"
    QString Hote() const;
    QString Journal() const { return m_processus.Journal(); }

    /// Kills the server in the middle of whatever it does.
    void Arreter();
    /// Starts it again on the same port, with the same files. A server that dies before it is ready gets two more
    /// tries: some crash when a client comes too early.
    void Relancer();

protected:
    TServeurPrive() = default;
    ~TServeurPrive() = default;

    /// Returns once the port accepts connections and `pret`, when given, holds.
    void Lancer(const QString& programme, const QStringList& arguments, const QStringList& variables = {},
                const std::function<bool()>& pret = {});
    QString Prive(const QString& nom) const { return m_dossier.filePath(nom); }

private:
    bool Ecoute() const;

    QTemporaryDir m_dossier;
    TPortReserve m_port;
    TProcessusPrive m_processus;
    QString m_programme;
    QStringList m_arguments;
    QStringList m_variables;
    std::function<bool()> m_pret;
};

/// Runs a program to its end and returns its standard output; throws when it fails.
QByteArray SortieDe(const QString& programme, const QStringList& arguments);

/// Polls without running the event loop; throws `echec` when the condition does not come.
void Patienter(const std::function<bool()>& condition, const QString& echec);
