/*
 * Pins down when a background job's result reaches the interface thread and when it is dropped.
 * Jobs run on a TFil or a TFilReseau, and the second function given with each job receives its
 * result. Latches hold a job at a chosen point, so the order of events does not hang on timing.
 * Interdit stands wherever a result must not arrive.
 */
#include "core/threads/worker.h"

#include "support/support.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <latch>
#include <mutex>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// The hour is only a ceiling: a stop request must end the wait early, and by a normal return,
// since one job below still has to write after it.
int AttendreArret(const TContexteFil& fil)
{
    fil.Patienter(1h);
    return 0;
}

const auto Interdit = [](auto) { ADD_FAILURE() << "a dropped result was handed over"; };

} // namespace

TEST(Worker, HandsProgressThenTheResultOrTheErrorToTheInterfaceThread)
{
    QStringList recus;
    const auto noter = [&](const QString& texte) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        recus << texte;
    };

    TFil fil;
    fil.Enfiler(
        [&](const TContexteFil& contexte) {
            contexte.Synchroniser([&] { noter("progress"); });
            return QString("value");
        },
        [&](TResultat<QString> resultat) { noter(*resultat); });
    // The exception does not end with its job: it reaches the second function as a false result
    // whose Erreur holds the message.
    fil.Enfiler([](const TContexteFil&) { throw EErreur("échec"); },
                [&](const TResultat<void>& resultat) { noter(resultat ? "success" : resultat.Erreur); });

    ASSERT_TRUE(Attendre([&] { return !fil.EnCours(); }));
    EXPECT_THAT(recus, ElementsAre("progress", "value", "échec"));
}

TEST(Worker, AStoppedJobStillDeliversButAReplacedOneDoesNot)
{
    TFil fil;
    bool interrompu = false;
    fil.Lancer(AttendreArret, Interdit);
    fil.Lancer(AttendreArret, [&](const TResultat<int>& resultat) { interrompu = resultat.Interrompu; });
    fil.DemanderArret();
    // interrompu is read right after this call, so Terminer has to hand the result over before it
    // returns.
    fil.Terminer();
    EXPECT_TRUE(interrompu);
}

TEST(Worker, ShutdownStopsLaunchedJobsAndCompletesQueuedOnes)
{
    int ecritures = 0;
    TFil fil;
    fil.Lancer(AttendreArret, Interdit);
    // A queued job adds 1 only if it sees no stop request, so a total of 3 means that none was
    // skipped or told to stop.
    for (int tour = 0; tour < 3; ++tour)
        fil.Enfiler([&](const TContexteFil& contexte) { ecritures += !contexte.ArretDemande(); }, Interdit);

    ArreterActivites();
    EXPECT_EQ(ecritures, 3);
    // A result already posted to this thread would run here and trip Interdit.
    QCoreApplication::processEvents();
}

TEST(Worker, AStuckNetworkJobIsAbandonedAndKeptOutOfTheDatabase)
{
    // These live outside the block because the abandoned job still uses them after fil is
    // destroyed.
    std::latch parti{1}, delivre{1};
    std::atomic<bool> entre = false;
    {
        TFilReseau fil;
        fil.Lancer(
            [&](const TContexteFil& contexte) {
                parti.count_down();
                delivre.wait();
                contexte.Synchroniser([] { Interdit(0); });
                // For an abandoned job this must not return normally, or entre would become true.
                const auto phase = contexte.EntrerPhaseBase();
                entre = true;
            },
            Interdit);
        parti.wait();

        int valeur = 0;
        fil.Lancer([](const TContexteFil&) { return 7; }, [&](const TResultat<int>& resultat) { valeur = *resultat; });
        fil.Terminer();
        EXPECT_EQ(valeur, 7);
    }
    // With no time to wait the answer is false, as the job is still blocked on delivre.
    EXPECT_FALSE(LibererFilsAbandonnes(0ms));

    delivre.count_down();
    EXPECT_TRUE(LibererFilsAbandonnes(1min));
    EXPECT_FALSE(entre);
    QCoreApplication::processEvents();
}

TEST(Worker, ANetworkJobIsWaitedForWhileItUsesTheDatabase)
{
    std::latch entre{1};
    std::atomic<bool> ecrit = false;
    TFilReseau fil;
    fil.Lancer(
        [&](const TContexteFil& contexte) {
            const auto phase = contexte.EntrerPhaseBase();
            entre.count_down();
            AttendreArret(contexte);
            // Widens the gap between the stop and the write, so a Liberer that did not wait would
            // find ecrit still false.
            QThread::msleep(20);
            ecrit = true;
        },
        Interdit);
    entre.wait();

    fil.Liberer();
    EXPECT_TRUE(ecrit);
    EXPECT_TRUE(LibererFilsAbandonnes(1min));
}

TEST(Worker, AJobThatReplacesANetworkJobInItsBasePhaseWritesAfterIt)
{
    std::latch entre{1}, libere{1};
    std::mutex verrou;
    QStringList ecritures;
    const auto ecrire = [&](const QString& ecriture) {
        const std::scoped_lock garde(verrou);
        ecritures << ecriture;
    };
    TFilReseau fil;
    fil.Lancer(
        [&](const TContexteFil& contexte) {
            const auto phase = contexte.EntrerPhaseBase();
            entre.count_down();
            libere.wait();
            ecrire("first");
        },
        Interdit);
    entre.wait();

    bool livre = false;
    fil.Lancer(
        [&](const TContexteFil& contexte) {
            // Has to block until the first job leaves its own phase; that alone keeps "second"
            // behind "first".
            const auto phase = contexte.EntrerPhaseBase();
            ecrire("second");
        },
        [&](const TResultat<void>& resultat) { livre = bool(resultat); });
    // Reached while the first still writes: the interface thread was not held.
    EXPECT_FALSE(Attendre(
        [&] {
            const std::scoped_lock garde(verrou);
            return !ecritures.isEmpty();
        },
        200ms));
    libere.count_down();
    fil.Terminer();
    EXPECT_TRUE(LibererFilsAbandonnes(1min));
    EXPECT_THAT(ecritures, ElementsAre("first", "second"));
    EXPECT_TRUE(livre);
}
