#include "support/linux/troubles.h"
#include "support/support.h"

#include <csignal>

namespace {

struct Faults : testing::Test
{
    TProgrammeEssai Programme;
    QString Studio = BrancherStudio(Programme);

    [[nodiscard]] bool Diffuser(const QByteArray& titre)
    {
        Deposer(Studio, titre);
        return Attendre([&] { return ContenuDe(Programme.Fichier(".txt")).trimmed() == titre; });
    }

    QStringList Passages()
    {
        return Programme.Lignes("SELECT titre FROM diffusion_historique H "
                                "JOIN diffusion_playlist_titres T ON T.id = titre_id ORDER BY H.id");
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
    ASSERT_TRUE(Attendre([&] { return pair.Connexions() >= PairsBranches; }));

    pair.Envoyer(OctetsAleatoires(100'000));
    ASSERT_TRUE(Diffuser("A - Deux"));
    pair.Couper();
    ASSERT_TRUE(Diffuser("A - Trois"));
    ASSERT_TRUE(Programme.Quitter());

    EXPECT_THAT(Passages(), testing::ElementsAre("Un", "Deux", "Trois"));
    EXPECT_THAT(Programme.Lignes("SELECT etat FROM statistiques WHERE etat = 3"), testing::IsEmpty());
}

TEST_F(Faults, ADatabaseThatTakesNoWriteIsReportedAndTheTitlesGoOn)
{
    // A limit on the size of files refuses the database's writes as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto limiter = [&](const QString& taille) {
        SortieDe("prlimit", {"--pid", QString::number(Programme.Processus()), "--fsize=" + taille + ':'});
    };
    Programme.Demarrer();
    ASSERT_TRUE(Diffuser("A - Un"));
    ASSERT_TRUE(Attendre([&] { return Passages().size() == 1; }));

    limiter("4096");
    ASSERT_TRUE(Diffuser("A - Deux"));
    ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
    ASSERT_TRUE(Diffuser("A - Trois"));

    limiter("unlimited");
    ASSERT_TRUE(Diffuser("A - Quatre"));
    ASSERT_TRUE(Programme.Terminer());
    EXPECT_THAT(Passages(), testing::ElementsAre("Un", "Deux", "Trois", "Quatre"));
}
