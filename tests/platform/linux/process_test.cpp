#include "platform/session.h"
#include "platform/single_instance.h"
#include "support/support.h"

#include <QSignalSpy>

#include <csignal>

using namespace Qt::StringLiterals;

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
