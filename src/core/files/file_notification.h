#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

/// Tells when one file is written, replaced, created or deleted. The disk is only touched by a thread of its own, so
/// a share that does not answer holds nobody up.
class TATFileNotification : public QObject
{
    Q_OBJECT

public:
    explicit TATFileNotification(QObject* parent = nullptr);
    ~TATFileNotification() override;

    /// Watches this file in place of the former one; an empty name only stops. Neither the file nor its folder has to
    /// exist yet.
    void Surveiller(const QString& fichier);
    const QString& Fichier() const { return m_fichier; }

signals:
    /// Once for a burst of changes, 100 ms after the first.
    void Change();

private:
    class TGuetteur;

    void Arreter();

    QString m_fichier;
    std::unique_ptr<TGuetteur> m_guetteur;
    QTimer m_rafale;
};
