#pragma once

#include "platform/instance_lock.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

class QLocalServer;
class QLocalSocket;

enum class DemandeInstance { Montrer, Quitter };

/// What became of a request to quit.
struct TIssueFin
{
    /// False when no running instance could be reached.
    bool Jointe = false;
    /// The instance's exit code once it has ended; nothing when it refused, or did not end in time.
    std::optional<int> Code;
};

/// Keeps a program to one running instance, and carries a later start's request to it, for the same user only.
/// A request to quit stands only while the start that made it waits for the end: one that gave up has withdrawn it.
class TInstanceUnique : public QObject
{
    Q_OBJECT

public:
    /// Instances with the same key, usually the program file's path, exclude each other.
    explicit TInstanceUnique(const QString& cle, QObject* parent = nullptr);
    ~TInstanceUnique() override;

    /// False: this object is now the running instance, until it is destroyed.
    bool DejaLance();
    /// True when the lock cannot even be looked at, as for another user: whether an instance runs is unknown.
    bool VerrouInaccessible() const { return m_verrou.Inaccessible(); }

    /// Hands a request to the running instance, which may serve it later. A request to quit waits until that
    /// instance's process is gone, or it has refused: 25 s at most for its answer, then a minute for its end. True when
    /// it has ended. False when it cannot be reached.
    bool Transmettre(DemandeInstance demande);
    /// Asks the running instance to quit, and waits as Transmettre does.
    TIssueFin DemanderFin();

    /// True while a later start that asked this instance to quit still waits for the answer.
    bool QuitterAttendu();
    /// Tells the starts that wait that this instance ends now; they then wait for the end itself. A later request to
    /// quit is told the same at once.
    void AnnoncerFin();
    /// Gives the starts that were told of the end, and any that asked since, the code with which this process ends.
    void Conclure(int code);
    /// Lets the starts that wait go: this instance goes on running.
    void RefuserFin();

signals:
    void MontrerDemande();
    /// Served while the asker may still wait: ask QuitterAttendu() before ending.
    void QuitterDemande();
    /// Every start that asked to quit has given up waiting: the request is withdrawn.
    void QuitterRetire();

private:
    bool Joindre(QLocalSocket& canal) const;
    void Accueillir();
    void Servir(QLocalSocket* client);
    /// The askers of a quit that are still connected; the others are forgotten.
    QList<QLocalSocket*> Demandeurs();

    TVerrouInstance m_verrou;
    std::unique_ptr<QLocalServer> m_serveur;
    QList<QPointer<QLocalSocket>> m_demandeurs;
    /// Those told that this instance ends, once it does.
    QList<QPointer<QLocalSocket>> m_avertis;
    bool m_finAnnoncee = false;
};
