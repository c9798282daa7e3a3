#pragma once

#include "platform/instance_lock.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QLocalServer;
class QLocalSocket;

enum class DemandeInstance { Montrer, Quitter };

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

    /// Hands a request to the running instance, which may serve it later. A request to quit waits until that
    /// instance's process is gone, or it has refused: 25 s at most for its answer, then a minute for its end. True when
    /// it has ended. False when it cannot be reached.
    bool Transmettre(DemandeInstance demande);

    /// True while a later start that asked this instance to quit still waits for the answer.
    bool QuitterAttendu();
    /// Tells the starts that wait that this instance ends now; they then wait for the end itself.
    void AnnoncerFin();
    /// Lets the starts that wait go: this instance goes on running.
    void RefuserFin();

signals:
    void MontrerDemande();
    /// Served while the asker may still wait: ask QuitterAttendu() before ending.
    void QuitterDemande();
    /// Every start that asked to quit has given up waiting: the request is withdrawn.
    void QuitterRetire();

private:
    void Accueillir();
    void Servir(QLocalSocket* client);
    /// The askers of a quit that are still connected; the others are forgotten.
    QList<QLocalSocket*> Demandeurs();

    TVerrouInstance m_verrou;
    std::unique_ptr<QLocalServer> m_serveur;
    QList<QPointer<QLocalSocket>> m_demandeurs;
};
