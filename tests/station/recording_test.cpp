#include "morning_show.h"

#include "core/files/files.h"

#include "support/linux/program.h"
#include "support/linux/sound_server.h"
#include "support/linux/sounds.h"
#include "support/servers/ftp.h"
#include "support/support.h"

#include <QElapsedTimer>

TEST(ShowRecording, AToneOnAirEndsAsATaggedMp3OnTheFtpServer)
{
    TServeurSonPrive son;
    son.JouerSinus("Studio", 1000);
    const TServeurVsftpd ftp;
    TProgrammeEssai programme;
    ProgrammerLaMatinale(programme.Base(), programme.Maison(), ftp);
    programme.Regler("Option nom radio", "Radio Essai");
    programme.Regler("Page ClasseurPrincipal", "4");

    programme.DeplacerHorloge(Le("2026-12-21 07:00:00"));
    programme.Demarrer();

    const QString local = programme.Maison() + "/Matinale 21-12-2026.mp3";
    QElapsedTimer auPlus, auMoins;
    auPlus.start();
    programme.DeplacerHorloge(Le("2026-12-21 08:00:00"));
    ASSERT_TRUE(Attendre([&] { return QFile::exists(local); }));
    auMoins.start();
    ASSERT_TRUE(Attendre([&] { return TailleFichier(local) > 40'000; }));
    programme.Ecran.Capturer("station-recording");
    const qint64 antenne = auMoins.elapsed();
    programme.DeplacerHorloge(Le("2026-12-21 09:00:00"));

    const QString distant = ftp.Fichier("m_261221.mp3");
    ASSERT_TRUE(
        Attendre([&] { return QFile::exists(distant) && programme.Lignes("SELECT id FROM podcasting").isEmpty(); }));
    EXPECT_THAT(SonderSon(local, "format=duration").toDouble() * 1000,
                testing::AllOf(testing::Gt(antenne - 500), testing::Lt(auPlus.elapsed())));
    ASSERT_TRUE(programme.Quitter());

    EXPECT_TRUE(ContenuDe(distant) == ContenuDe(local));
    EXPECT_EQ(SonderSon(local, "stream=sample_rate,channels,bit_rate:format_tags=title,artist,date,comment"),
              "44100\n1\n96000\nMatinale\nRadio Essai\n2026\nEmission du 21/12/2026");
    EXPECT_NEAR(HauteurDe(EchantillonsDe(local)), 1000, 5);
}
