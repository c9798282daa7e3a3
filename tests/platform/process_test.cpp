#include "platform/ping.h"
#include "platform/restart.h"
#include "platform/single_instance.h"
#include "support/support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <future>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// A later start's request, from a thread of its own while this one serves the running instance.
std::future<bool> Demander(DemandeInstance demande)
{
    return std::async(std::launch::async, [demande] {
        TInstanceUnique seconde(u"/opt/a"_s);
        return seconde.DejaLance() && seconde.Transmettre(demande);
    });
}

template <class T>
bool Repondu(const std::future<T>& reponse)
{
    return reponse.wait_for(0s) == std::future_status::ready;
}

} // namespace

// A request to quit waits for the running instance's answer: a refusal lets it go at once, an end once it is done.
TEST(SingleInstance, ALaterStartHandsItsRequestOverAndARequestToQuitWaitsForTheAnswer)
{
    auto premiere = std::make_unique<TInstanceUnique>(u"/opt/a"_s);
    ASSERT_FALSE(premiere->DejaLance());
    EXPECT_FALSE(TInstanceUnique(u"/opt/b"_s).DejaLance());
    const QSignalSpy montrer(premiere.get(), &TInstanceUnique::MontrerDemande);
    const QSignalSpy quitter(premiere.get(), &TInstanceUnique::QuitterDemande);

    std::future<bool> montree = Demander(DemandeInstance::Montrer);
    EXPECT_TRUE(Attendre([&] { return montrer.size() == 1 && Repondu(montree); }));
    EXPECT_TRUE(montree.get());
    EXPECT_FALSE(premiere->QuitterAttendu());

    std::future<bool> refusee = Demander(DemandeInstance::Quitter);
    ASSERT_TRUE(Attendre([&] { return quitter.size() == 1; }));
    EXPECT_TRUE(premiere->QuitterAttendu());
    EXPECT_FALSE(Repondu(refusee));
    premiere->RefuserFin();
    ASSERT_TRUE(Attendre([&] { return Repondu(refusee); }));
    EXPECT_FALSE(refusee.get());
    EXPECT_FALSE(premiere->QuitterAttendu());

    std::future<bool> acceptee = Demander(DemandeInstance::Quitter);
    ASSERT_TRUE(Attendre([&] { return quitter.size() == 2 && premiere->QuitterAttendu(); }));
    premiere->AnnoncerFin();
    premiere.reset();
    ASSERT_TRUE(Attendre([&] { return Repondu(acceptee); }));
    EXPECT_TRUE(acceptee.get());
}

// Every start that asked to quit hears how the instance ended, the one that came once the end was under way too.
TEST(SingleInstance, EveryRequestToQuitLearnsTheCodeWithWhichTheInstanceEnds)
{
    for (const int code : {EXIT_SUCCESS, EXIT_FAILURE}) {
        auto premiere = std::make_unique<TInstanceUnique>(u"/opt/a"_s);
        ASSERT_FALSE(premiere->DejaLance());
        const QSignalSpy quitter(premiere.get(), &TInstanceUnique::QuitterDemande);
        const auto demander = [] {
            return std::async(std::launch::async, [] {
                TInstanceUnique seconde(u"/opt/a"_s);
                return seconde.DejaLance() ? seconde.DemanderFin() : TIssueFin();
            });
        };
        std::future<TIssueFin> avant = demander();
        ASSERT_TRUE(Attendre([&] { return quitter.size() == 1 && premiere->QuitterAttendu(); }));
        premiere->AnnoncerFin();
        std::future<TIssueFin> pendant = demander();
        // Served by the event loop, or by the last word if the loop has no turn left.
        QTest::qWait(300);
        premiere->Conclure(code);
        premiere.reset();
        for (std::future<TIssueFin>* issue : {&avant, &pendant}) {
            ASSERT_TRUE(Attendre([&] { return Repondu(*issue); }));
            const TIssueFin fin = issue->get();
            EXPECT_TRUE(fin.Jointe);
            EXPECT_EQ(fin.Code, code);
        }
        EXPECT_EQ(quitter.size(), 1);
    }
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
