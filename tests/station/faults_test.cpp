/*
 * Puts the running program through hanging peers, refused writes, kills, competing quits and a
 * database file that vanishes, then checks that plays are kept, in order and once each. Titles go
 * in through the studio file and are confirmed in the program's text output, which still works
 * when the database does not. The database, the warning windows, the journal and the exit codes
 * then show what became of the plays.
 */
#include "core/database/opening.h"
#include "core/files/files.h"
#include "support/linux/troubles.h"
#include "support/support.h"

#include <QDir>
#include <QRegularExpression>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

struct Faults : testing::Test
{
    TProgrammeEssai Programme;
    QString Studio = BrancherStudio(Programme);

    // Waits on the text output instead of the database, so it can confirm a title even while the
    // database's writes are refused.
    [[nodiscard]] bool Diffuser(const QByteArray& titre)
    {
        Deposer(Studio, titre);
        return Attendre([&] { return ContenuDe(Programme.Fichier(".txt")).trimmed() == titre; });
    }

    // A limit on the size of files refuses the database's writes as a full disk does.
    void Limiter(const QString& taille) const
    {
        // The trailing colon changes the soft limit alone. The hard limit stays as it was, so the
        // same call can later raise the soft one to unlimited without privileges.
        SortieDe("prlimit", {"--pid", QString::number(Programme.Processus()), "--fsize=" + taille + ':'});
    }

    QStringList Passages()
    {
        return Programme.Lignes("SELECT titre FROM diffusion_historique H "
                                "JOIN diffusion_playlist_titres T ON T.id = titre_id ORDER BY H.id");
    }

    /// One play written, then the disk full for "Deux", which is reported, and "Trois".
    void RemplirLeDisqueEntreDeuxPassages()
    {
        // An ignored signal stays ignored in a launched program, so this must come before the
        // start. Otherwise the first write past the limit would kill the program instead of
        // failing with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        Programme.Demarrer();
        ASSERT_TRUE(Diffuser("A - Un"));
        // The first play must be in the database before the limit falls, as the tests rely on it
        // being the one already written.
        ASSERT_TRUE(Attendre([&] { return Passages().size() == 1; }));

        // Writes beyond the first 4096 bytes of a file now fail, which stops the database but lets
        // the short title file through.
        Limiter("4096");
        ASSERT_TRUE(Diffuser("A - Deux"));
        ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
        ASSERT_TRUE(Diffuser("A - Trois"));
    }
};

} // namespace

TEST(Crashes, LoseNothingThatWasCommitted)
{
    TuerEnPleineEcriture(3);
}

TEST_F(Faults, PeersThatHangHangUpOrTalkRubbishStopNeitherTheTitlesNorTheQuit)
{
    TServeurSimule pair(TServeurSimule::Mode::Tcp);
    BrancherPartout(Programme, pair);
    Programme.Demarrer();
    ASSERT_TRUE(Diffuser("A - Un"));
    // Wait for all the peers to be connected, so that the rubbish and the cut below reach each of
    // them.
    ASSERT_TRUE(Attendre([&] { return pair.Connexions() >= PairsBranches; }));

    pair.Envoyer(OctetsAleatoires(100'000));
    ASSERT_TRUE(Diffuser("A - Deux"));
    pair.Couper();
    ASSERT_TRUE(Diffuser("A - Trois"));
    ASSERT_TRUE(Programme.Quitter());

    EXPECT_THAT(Passages(), testing::ElementsAre("Un", "Deux", "Trois"));
    // The day on air test waits for state 3 from a working server; a peer that talks rubbish must
    // never produce it.
    EXPECT_THAT(Programme.Lignes("SELECT etat FROM statistiques WHERE etat = 3"), testing::IsEmpty());
}

TEST_F(Faults, ADatabaseThatTakesNoWriteIsReportedAndTheTitlesGoOn)
{
    RemplirLeDisqueEntreDeuxPassages();
    // A failed ASSERT leaves only the helper it is in, so the test has to stop itself.
    if (HasFatalFailure()) return;

    Limiter("unlimited");
    ASSERT_TRUE(Diffuser("A - Quatre"));
    ASSERT_TRUE(Programme.Terminer());
    EXPECT_THAT(Passages(), testing::ElementsAre("Un", "Deux", "Trois", "Quatre"));
}

TEST_F(Faults, PlaysThatAFullDiskRefusesOutlastTheQuitAndAreWrittenAtTheNextStart)
{
    RemplirLeDisqueEntreDeuxPassages();
    if (HasFatalFailure()) return;
    ::kill(static_cast<pid_t>(Programme.Processus()), SIGTERM);
    // Nobody need be at the screen: the quit waits on no box, ends well since nothing is lost, and the next start says
    // that they were kept.
    ASSERT_TRUE(Programme.AttendreLaFin());
    EXPECT_TRUE(Programme.Ecran.Fenetre("^Tarvolen$").isEmpty());
    EXPECT_TRUE(Programme.Journal().contains("Tarvolen.plays"));
    // The limit still held during the quit, so Deux and Trois are not in the database but in the
    // reserve file. The next start is a new process without that limit and can write them.
    EXPECT_THAT(Passages(), testing::ElementsAre("Un"));

    Programme.Demarrer();
    EXPECT_TRUE(Attendre([&] { return Passages() == QStringList{"Un", "Deux", "Trois"}; }));
    EXPECT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
}

TEST_F(Faults, AQuitAskedFromOutsideThatLosesPlaysWaitsOnNoBoxAndEndsWithOne)
{
    RemplirLeDisqueEntreDeuxPassages();
    if (HasFatalFailure()) return;
    const QString reserve = Programme.Fichier(".plays");
    // Removing the reserve and putting a directory under its name leaves the program nowhere to
    // keep the refused plays, so this quit really loses them.
    ASSERT_TRUE(QFile::remove(reserve));
    ASSERT_TRUE(QDir().mkdir(reserve));

    EXPECT_EQ(Programme.Relancer({"/Q"}), 1);
    // Its own end says the same.
    EXPECT_FALSE(Programme.AttendreLaFin());
    EXPECT_TRUE(Programme.Ecran.Fenetre("^Tarvolen$").isEmpty());
    // The name has to be free again before the next start.
    ASSERT_TRUE(QDir().rmdir(reserve));

    Programme.Demarrer();
    EXPECT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
    EXPECT_FALSE(QFile::exists(Programme.Fichier(".quit")));
}

TEST_F(Faults, EveryQuitAskedAtOnceReturnsWellOnceTheStationHasEnded)
{
    Programme.Demarrer();
    ASSERT_TRUE(Diffuser("A - Un"));
    // Both requests are launched before either is waited for, so they overlap; each must report
    // success although the station ends only once.
    QProcess premiere, seconde;
    Programme.Relancer(premiere, {"/Q"});
    Programme.Relancer(seconde, {"/Q"});
    for (QProcess* quitter : {&premiere, &seconde}) {
        ASSERT_TRUE(quitter->waitForFinished(60'000));
        EXPECT_EQ(quitter->exitCode(), 0);
    }
    EXPECT_TRUE(Programme.AttendreLaFin());
}

TEST_F(Faults, AQuitAskedByAnotherUserSaysThatItCouldNotReachTheStation)
{
    Programme.Demarrer();
    EXPECT_EQ(Programme.RelancerSousUnAutreCompte({"/Q"}), 1);
    EXPECT_TRUE(Programme.Journal().contains("n'a pas pu joindre la station en cours"))
        << qPrintable(Programme.Journal());
    // The refused request must leave the station running and still able to quit normally.
    EXPECT_TRUE(Programme.FenetreVisible());
    EXPECT_TRUE(Programme.Quitter());
}

TEST_F(Faults, KeptPlaysGoInOnceHoweverOftenTheStartThatWritesThemIsKilled)
{
    constexpr int Gardes = 4000;
    QByteArray reserve = "Tarvolen plays 1\n";
    // Each play has its own minute and its own title, T0 to T3999, so a play written twice would
    // raise the row count above the count of distinct titles.
    for (int numero = 0; numero < Gardes; ++numero)
        reserve += "P\t" + QByteArray::number(DateVersUnix(Le("2026-12-20 10:00:00")) + 60 * numero) + "\t\tA\tT" +
                   QByteArray::number(numero) + '\n';
    Programme.Base();
    EcrireFichier(Programme.Fichier(".plays"), reserve);
    const auto ecrits = [&] {
        return Programme
            .Lignes("SELECT COUNT(*) || '|' || COUNT(DISTINCT titre_id) FROM diffusion_historique "
                    "WHERE titre_id > 0")
            .value(0);
    };

    for (int arret = 0; arret < 3; ++arret) {
        Programme.Lancer({"/M"});
        qsizetype vus = 0;
        // From the second round on, rows left by the earlier ones already satisfy this, so the
        // kill can come at an earlier point of the start.
        ASSERT_TRUE(Attendre([&] { return (vus = ecrits().section('|', 0, 0).toInt()) > 0; }));
        ASSERT_LT(vus, Gardes) << "the start wrote them all before it could be killed";
        Programme.Tuer();
    }
    Programme.Demarrer();
    // At least, not exactly: with duplicates the wait still ends, and the comparison with
    // 4000|4000 below shows them.
    ASSERT_TRUE(Attendre([&] { return ecrits().section('|', 0, 0).toInt() >= Gardes; }));
    ASSERT_TRUE(Programme.Terminer());
    EXPECT_EQ(ecrits(), u"%1|%1"_s.arg(Gardes));
}

TEST_F(Faults, ADatabaseFileDeletedOnAirIsWrittenBackWithAllItsPlays)
{
    Programme.Demarrer();
    ASSERT_TRUE(Diffuser("A - Un"));
    ASSERT_TRUE(Attendre([&] { return Passages().size() == 1; }));

    ASSERT_TRUE(QFile::remove(Programme.Fichier(".db")));
    ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
    EXPECT_THAT(Passages(), testing::ElementsAre("Un"));
    ASSERT_TRUE(Diffuser("A - Deux"));
    ASSERT_TRUE(Programme.Terminer());
    EXPECT_THAT(Passages(), testing::ElementsAre("Un", "Deux"));
}

TEST_F(Faults, ADatabaseFileLostAgainAfterItWasWrittenBackIsWrittenBackAgainWithAllItsPlays)
{
    Programme.Demarrer();
    ASSERT_TRUE(Diffuser("A - 0"));
    // Each title is the size of the list before it is added: with "0" in it the next is "1", so a
    // missing or repeated play shows in the comparison.
    QStringList attendus{"0"};
    ASSERT_TRUE(Attendre([&] { return Passages() == attendus; }));

    QTemporaryDir ailleurs;
    const QString fichier = Programme.Fichier(".db");
    QByteArray sien;
    const std::function<bool()> pertes[] = {
        [&] { return QFile::remove(fichier); },
        [&] { return QFile::rename(fichier, ailleurs.filePath("renomme.db")); },
        [&] {
            // Another station's file, moved in as a file manager does.
            const QString autre = ailleurs.filePath("autre.db");
            // Closed first, so that the bytes kept in sien are those of the finished file.
            FermerBase(OuvrirBase(autre).Base);
            sien = ContenuDe(autre);
            // std::rename replaces an existing file, whereas QFile::rename refuses to.
            return std::rename(qPrintable(autre), qPrintable(fichier)) == 0;
        },
        [&] { return QFile::remove(fichier); },
    };
    for (const auto& perdre : pertes) {
        ASSERT_TRUE(perdre());
        ASSERT_TRUE(Diffuser("A - " + QByteArray::number(attendus.size())));
        attendus << QString::number(attendus.size());
        ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
        EXPECT_EQ(Passages(), attendus);
        // The box has to be closed and gone, or it would satisfy the next round's wait before that
        // loss was noticed.
        Programme.Ecran.Taper("^Avertissement$", {"Return"});
        ASSERT_TRUE(Attendre([&] { return Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
    }
    ASSERT_TRUE(Diffuser("A - Fin"));
    attendus << "Fin";
    ASSERT_TRUE(Programme.Terminer());
    EXPECT_EQ(Passages(), attendus);
    EXPECT_EQ(Programme.Lignes("PRAGMA integrity_check"), QStringList{"ok"});
    // The other station's file is kept whole where its warning says.
    const QString misDeCote = QRegularExpression(R"(sous le nom (.+\.db)\.)").match(Programme.Journal()).captured(1);
    EXPECT_EQ(QFileInfo(misDeCote).absolutePath(), QFileInfo(fichier).absolutePath())
        << qPrintable(Programme.Journal());
    EXPECT_EQ(ContenuDe(misDeCote), sien);
}
