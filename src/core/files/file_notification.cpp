#include "core/files/file_notification.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

using namespace std::chrono_literals;

namespace {

constexpr auto DureeRafale = 100ms;
/// A healthy disk answers well within this; past it, the watcher is left to start or to end by itself.
constexpr auto Patience = 300ms;
/// Network shares send no notification, and a missing folder cannot be watched.
constexpr auto IntervalleControle = 1s;

struct TEtatFichier
{
    bool Existe;
    qint64 Taille;
    QDateTime Ecriture;

    bool operator==(const TEtatFichier&) const = default;
};

TEtatFichier LireEtat(const QString& fichier)
{
    const QFileInfo infos(fichier);
    return {infos.exists(), infos.size(), infos.lastModified()};
}

} // namespace

class TATFileNotification::TGuetteur : public QThread
{
public:
    TGuetteur(const QString& fichier, QTimer* rafale) : m_fichier(fichier), m_rafale(rafale)
    {
        start();
        m_pret.tryAcquire(1, Patience);
    }

    /// After this, the thread never touches its owner again.
    void Detacher()
    {
        const QMutexLocker verrou(&m_verrou);
        m_rafale = nullptr;
        quit();
    }

private:
    void run() override
    {
        QFileSystemWatcher veille;
        QTimer controle;
        TEtatFichier etat = LireEtat(m_fichier);
        const auto verifier = [&] {
            // A file replaced by a rename drops out of the watch; its folder tells of the new one.
            for (const QString& chemin : {QFileInfo(m_fichier).absolutePath(), m_fichier})
                if (!(veille.files() + veille.directories()).contains(chemin) && QFileInfo::exists(chemin))
                    veille.addPath(chemin);
            if (const TEtatFichier nouveau = LireEtat(m_fichier); std::exchange(etat, nouveau) != nouveau) Signaler();
        };
        connect(&veille, &QFileSystemWatcher::fileChanged, &veille, verifier);
        connect(&veille, &QFileSystemWatcher::directoryChanged, &veille, verifier);
        connect(&controle, &QTimer::timeout, &veille, verifier);
        controle.start(IntervalleControle);
        verifier();
        m_pret.release();
        exec();
    }

    void Signaler()
    {
        const QMutexLocker verrou(&m_verrou);
        if (!m_rafale) return;
        QMetaObject::invokeMethod(m_rafale, [rafale = m_rafale] {
            if (!rafale->isActive()) rafale->start();
        });
    }

    const QString m_fichier;
    QSemaphore m_pret;
    QMutex m_verrou;
    QTimer* m_rafale;
};

TATFileNotification::TATFileNotification(QObject* parent) : QObject(parent)
{
    m_rafale.setSingleShot(true);
    m_rafale.setInterval(DureeRafale);
    connect(&m_rafale, &QTimer::timeout, this, &TATFileNotification::Change);
}

TATFileNotification::~TATFileNotification()
{
    Arreter();
}

void TATFileNotification::Surveiller(const QString& fichier)
{
    Arreter();
    m_fichier = fichier;
    if (!fichier.isEmpty()) m_guetteur = std::make_unique<TGuetteur>(fichier, &m_rafale);
}

void TATFileNotification::Arreter()
{
    if (!m_guetteur) return;
    m_guetteur->Detacher();
    QCoreApplication::removePostedEvents(&m_rafale, QEvent::MetaCall);
    m_rafale.stop();
    connect(m_guetteur.get(), &QThread::finished, m_guetteur.get(), &QObject::deleteLater);
    if (m_guetteur->wait(QDeadlineTimer(Patience)))
        m_guetteur.reset();
    else
        std::ignore = m_guetteur.release(); // it deletes itself when it ends
}
