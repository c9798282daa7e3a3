#include "platform/ping.h"
#include "platform/restart.h"
#include "platform/single_instance.h"
#include "support/support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TEST(SingleInstance, ALaterStartHandsItsRequestOver)
{
    TInstanceUnique premiere(u"/opt/a"_s);
    ASSERT_FALSE(premiere.DejaLance());
    EXPECT_FALSE(TInstanceUnique(u"/opt/b"_s).DejaLance());

    const QSignalSpy montrer(&premiere, &TInstanceUnique::MontrerDemande);
    const QSignalSpy quitter(&premiere, &TInstanceUnique::QuitterDemande);
    const std::jthread ailleurs([] {
        for (const DemandeInstance demande : {DemandeInstance::Montrer, DemandeInstance::Quitter}) {
            TInstanceUnique seconde(u"/opt/a"_s);
            EXPECT_TRUE(seconde.DejaLance());
            EXPECT_TRUE(seconde.Transmettre(demande));
        }
    });
    EXPECT_TRUE(Attendre([&] { return montrer.size() == 1 && quitter.size() == 1; }));
}

// The successor is this very program, told to list this test into a file whose name no shell would leave alone.
TEST(Restart, TheProgramStartsAgainWithItsArguments)
{
    const QTemporaryDir dossier;
    // On Windows the dying process runs this test from its start, and must arrive at the same name.
    const QString trace = qEnvironmentVariable("RESTART_TRACE", dossier.filePath(u"a 'b' $c;&%d%.xml"_s));
    qputenv("RESTART_TRACE", trace.toLocal8Bit());
    const QStringList arguments{u"--gtest_list_tests"_s, u"--gtest_filter=Restart.*"_s,
                                u"--gtest_output=xml:"_s + trace};
    const auto redemarrer = [&] {
        const bool prevu = RedemarrerProgramme(arguments);
        QThread::msleep(300);
        std::_Exit(prevu && !QFile::exists(trace) ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(redemarrer(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    qunsetenv("RESTART_TRACE");
    EXPECT_TRUE(Attendre([&] { return ContenuDe(trace).contains("TheProgramStartsAgain"); }));
}

TEST(Ping, LoopbackAnswersAndAnUnresolvedNameDoesNot)
{
    EXPECT_TRUE(EnvoyerPing(u"localhost"_s, 30s));
    EXPECT_FALSE(EnvoyerPing({}, 30s));
}
