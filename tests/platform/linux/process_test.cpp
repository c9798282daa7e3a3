/*
 * Checks how one program instance deals with another, and how a stop signal reaches the
 * application. The instance that crashes and the one that is slow to end need processes of their
 * own: the first is forked by EXPECT_EXIT, the second is this test program started again.
 */
#include "platform/session.h"
#include "platform/single_instance.h"
#include "support/support.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>

#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;

TEST(SingleInstance, ACrashedPredecessorIsNoObstacle)
{
    const auto planter = [] {
        TInstanceUnique instance(u"/opt/crash"_s);
        // SIGKILL runs no destructor, so whatever the instance set up stays behind. If another
        // instance were found, the child would not die by the signal and the check would fail.
        if (!instance.DejaLance()) std::raise(SIGKILL);
    };
    EXPECT_EXIT(planter(), testing::KilledBySignal(SIGKILL), "");

    TInstanceUnique suivante(u"/opt/crash"_s);
    EXPECT_FALSE(suivante.DejaLance());
    EXPECT_TRUE(TInstanceUnique(u"/opt/crash"_s).Transmettre(DemandeInstance::Montrer));
}

namespace {

/// Not yet ended, where a zombie that nobody has reaped counts as ended.
bool EnVie(qint64 processus)
{
    // The state letter follows the bracket that closes the program's name, so it starts the second
    // part. Any other number of parts counts as ended.
    const QList<QByteArray> etat = ContenuDe(u"/proc/%1/stat"_s.arg(processus)).split(')');
    return etat.size() == 2 && !etat.last().trimmed().startsWith('Z');
}

} // namespace

// The running instance is another process, which lets its askers go and then takes its time to end.
TEST(SingleInstance, ARequestToQuitReturnsOnceTheInstanceIsGone)
{
    // With this variable set, the program is the child started further down and plays the running
    // instance.
    if (const QByteArray maison = qgetenv("INSTANCE_LENTE"); !maison.isEmpty()) {
        qputenv("HOME", maison);
        auto instance = std::make_unique<TInstanceUnique>(u"/opt/lente"_s);
        if (instance->DejaLance()) std::_Exit(EXIT_FAILURE);
        const QSignalSpy demande(instance.get(), &TInstanceUnique::QuitterDemande);
        std::puts("listening");
        // Standard output is a pipe here and would be buffered, leaving the parent waiting for the
        // line.
        std::fflush(stdout);
        if (!Attendre([&] { return !demande.isEmpty(); })) std::_Exit(EXIT_FAILURE);
        instance->AnnoncerFin();
        instance.reset();
        // The instance object is gone but the process is not, and the parent's request must wait
        // for the process.
        QThread::msleep(500);
        std::_Exit(EXIT_SUCCESS);
    }

    QProcess premiere;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // The child sets HOME to this, so that both processes work from the same home folder.
    environnement.insert(u"INSTANCE_LENTE"_s, QDir::homePath());
    premiere.setProcessEnvironment(environnement);
    premiere.start(QCoreApplication::applicationFilePath(),
                   {u"--gtest_filter=SingleInstance.ARequestToQuitReturnsOnceTheInstanceIsGone"_s});
    QByteArray sortie;
    ASSERT_TRUE(Attendre([&] { return (sortie += premiere.readAllStandardOutput()).contains("listening\n"); }));

    TInstanceUnique seconde(u"/opt/lente"_s);
    ASSERT_TRUE(seconde.DejaLance());
    EXPECT_TRUE(seconde.Transmettre(DemandeInstance::Quitter));
    // Has to come before waitForFinished, which would wait for the end itself and hide an early
    // return.
    EXPECT_FALSE(EnVie(premiere.processId()));
    EXPECT_TRUE(premiere.waitForFinished());
    EXPECT_EQ(premiere.exitCode(), EXIT_SUCCESS);
}

TEST(Session, ARequestToStopArrivesThroughTheEventLoop)
{
    const TSessionSysteme session;
    const QSignalSpy fin(&session, &TSessionSysteme::FinDeSession);
    const QSignalSpy horloge(&session, &TSessionSysteme::HorlogeChangee);
    // Without the session object, this signal would by default end the test program.
    std::raise(SIGTERM);
    EXPECT_TRUE(fin.isEmpty());
    EXPECT_TRUE(Attendre([&] { return fin.size() == 1; }));
    EXPECT_TRUE(horloge.isEmpty());
}
