#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <memory>

/// The system's half of TInstanceUnique: a named lock that ends with its process, however that process ends.
class TVerrouInstance
{
public:
    /// `nom` is short and made of letters and digits.
    explicit TVerrouInstance(const QString& nom);
    ~TVerrouInstance();

    /// False only when somebody else holds the lock: a system that can give none must not keep a station off air.
    bool Prendre();
    /// True when the lock cannot be looked at, as for another user: whether somebody holds it is unknown.
    bool Inaccessible() const;

    /// The local-socket name on which the holder listens, valid while this object lives.
    QString NomCanal() const;

private:
    struct TSysteme;
    std::unique_ptr<TSysteme> m_systeme;
};

/// The process at the far end of a local connection, which can be followed to its end once the connection has closed.
class TProcessusDistant
{
public:
    /// `descripteur` is the system's handle of a connected local socket.
    explicit TProcessusDistant(qintptr descripteur);
    ~TProcessusDistant();

    /// False when `limite` comes first. A process that the system does not let one follow, or this very one, counts as
    /// ended: the closed connection then stands for its end.
    bool AttendreFin(QDeadlineTimer limite) const;

private:
    struct TSysteme;
    std::unique_ptr<TSysteme> m_systeme;
};
