#include "support/support.h"
#include "wine/player.h"

using namespace Qt::StringLiterals;

// One story, because a Windows takes a while to install.
TEST(Tarvolink, KeepsTheTitleFilesInStepWithThePlayer)
{
    const QString programme = ProgrammeWindows(u"Tarvolink.exe"_s);
    if (!QFile::exists(programme)) GTEST_SKIP() << "scripts/test builds Tarvolink.exe";

    TMachineWine machine;
    TFauxZara lecteur(machine);
    const QString enCours = machine.DisqueC(u"Titres/CurrentSongWithTags.txt"_s);
    const QString suivant = machine.DisqueC(u"Titres/NextSong.txt"_s);
    const auto devient = [](const QString& fichier, const QByteArray& ligne,
                            std::chrono::milliseconds limite = std::chrono::minutes{1}) {
        return Attendre([&] { return ContenuDe(fichier) == ligne + "\r\n"; }, limite);
    };
    // Two changes of the next title enclose a whole tick, and so whatever that tick does with the title on air.
    const auto jouer = [&](const QString& titre) {
        lecteur.Afficher(titre, u"1"_s);
        ASSERT_TRUE(devient(suivant, "1"));
        lecteur.Afficher(titre, u"2"_s);
        ASSERT_TRUE(devient(suivant, "2"));
    };

    const QProcess& premier = machine.Lancer(programme);
    lecteur.Afficher(u"Zoé - Cœur à 5 €~3.5"_s, u"a~b~2"_s);
    // Beside the other Windows tests, Wine can take more than a minute to bring a first program up.
    ASSERT_TRUE(devient(enCours, "Zo\xE9 - C\x9Cur \xE0 5 \x80", std::chrono::minutes{2}));
    ASSERT_TRUE(devient(suivant, "a~b"));

    EXPECT_TRUE(FinitBien(machine.Lancer(programme))) << "a second start ends by itself";
    EXPECT_EQ(premier.state(), QProcess::Running);

    QFile::remove(enCours);
    QDir().mkdir(enCours);
    jouer(u"Refused at first"_s);
    QDir().rmdir(enCours);
    ASSERT_TRUE(devient(enCours, "Refused at first")) << "a failed write is tried again";

    lecteur.ActiverTags(false);
    jouer(u"Without tags"_s);
    lecteur.ActiverTags(true);
    jouer(u"Without tags"_s);
    EXPECT_EQ(ContenuDe(enCours), "Refused at first\r\n");

    lecteur.Afficher(QString(600, u'x'), u"3"_s);
    ASSERT_TRUE(devient(enCours, QByteArray(511, 'x')));

    lecteur.Quitter();
    EXPECT_TRUE(devient(enCours, ""));
    EXPECT_TRUE(devient(suivant, ""));
    EXPECT_THAT(QDir(machine.DisqueC(u"Titres"_s)).entryList(QDir::Files), testing::SizeIs(2));
}
