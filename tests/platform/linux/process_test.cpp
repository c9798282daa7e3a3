#include "platform/restart.h"
#include "platform/session.h"
#include "platform/single_instance.h"
#include "support/support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

using namespace Qt::StringLiterals;

TEST(SingleInstance, ALaterStartHandsItsRequestOver)
{
    TInstanceUnique premiere(u"/opt/a"_s);
    ASSERT_FALSE(premiere.DejaLance());
    EXPECT_FALSE(TInstanceUnique(u"/opt/b"_s).DejaLance());

    const QSignalSpy montrer(&premiere, &TInstanceUnique::MontrerDemande);
    const QSignalSpy quitter(&premiere, &TInstanceUnique::QuitterDemande);
    for (const DemandeInstance demande : {DemandeInstance::Montrer, DemandeInstance::Quitter}) {
        TInstanceUnique seconde(u"/opt/a"_s);
        EXPECT_TRUE(seconde.DejaLance());
        EXPECT_TRUE(seconde.Transmettre(demande));
    }
    EXPECT_TRUE(Attendre([&] { return montrer.size() == 1 && quitter.size() == 1; }));
}

TEST(SingleInstance, ACrashedPredecessorIsNoObstacle)
{
    const auto planter = [] {
        TInstanceUnique instance(u"/opt/crash"_s);
        if (!instance.DejaLance()) std::raise(SIGKILL);
    };
    EXPECT_EXIT(planter(), testing::KilledBySignal(SIGKILL), "");

    TInstanceUnique suivante(u"/opt/crash"_s);
    EXPECT_FALSE(suivante.DejaLance());
    EXPECT_TRUE(TInstanceUnique(u"/opt/crash"_s).Transmettre(DemandeInstance::Montrer));
}

// The successor is this very program, told to list this test into a file whose name no shell would leave alone.
TEST(Restart, TheProgramStartsAgainWithItsArguments)
{
    const QTemporaryDir dossier;
    const QString trace = dossier.filePath(u"a \"b\" $c;.xml"_s);
    const QStringList arguments{u"--gtest_list_tests"_s, u"--gtest_filter=Restart.*"_s,
                                u"--gtest_output=xml:"_s + trace};
    const auto redemarrer = [&] {
        const bool prevu = RedemarrerProgramme(arguments);
        QThread::msleep(300);
        std::_Exit(prevu && !QFile::exists(trace) ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(redemarrer(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    EXPECT_TRUE(Attendre([&] { return ContenuDe(trace).contains("TheProgramStartsAgain"); }));
}

TEST(Session, ARequestToStopArrivesThroughTheEventLoop)
{
    const TSessionSysteme session;
    const QSignalSpy fin(&session, &TSessionSysteme::FinDeSession);
    const QSignalSpy horloge(&session, &TSessionSysteme::HorlogeChangee);
    std::raise(SIGTERM);
    EXPECT_TRUE(fin.isEmpty());
    EXPECT_TRUE(Attendre([&] { return fin.size() == 1; }));
    EXPECT_TRUE(horloge.isEmpty());
}
