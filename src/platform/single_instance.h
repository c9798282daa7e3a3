#pragma once

#include "platform/instance_lock.h"

#include <QObject>

class QLocalServer;
class QLocalSocket;

enum class DemandeInstance { Montrer, Quitter };

/// Keeps a program to one running instance, and carries a later start's request to it, for the same user only.
class TInstanceUnique : public QObject
{
    Q_OBJECT

public:
    /// Instances with the same key, usually the program file's path, exclude each other.
    explicit TInstanceUnique(const QString& cle, QObject* parent = nullptr);
    ~TInstanceUnique() override;

    /// False: this object is now the running instance, until it is destroyed.
    bool DejaLance();

    /// Hands a request to the running instance, which may serve it later. False when it cannot be reached.
    bool Transmettre(DemandeInstance demande);

signals:
    void MontrerDemande();
    void QuitterDemande();

private:
    void Accueillir();
    void Servir(QLocalSocket* client);

    TVerrouInstance m_verrou;
    std::unique_ptr<QLocalServer> m_serveur;
};
