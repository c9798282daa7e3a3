#include "core/files/files.h"
#include "shows/podcasts/podcast_service.h"
#include "shows/recording/capture.h"
#include "shows/schedule/shows.h"

#include "support/linux/program.h"
#include "support/linux/sound_server.h"
#include "support/linux/sounds.h"
#include "support/servers/ftp.h"
#include "support/support.h"

#include <QElapsedTimer>

namespace {

/// Monday's show from 8:00 to 8:59 is recorded in mono and podcast as soon as it ends.
void ProgrammerLaMatinale(TSqliteBase& base, const QString& dossier, const TServeurVsftpd& ftp)
{
    TContexteStation station{base};
    TServiceEmissions emissions(station);
    TCaptureAudio capture(station);
    for (TService* service : station.Services)
        service->Charger();

    emissions.Ajouter("Matinale");
    emissions.Programmer(0, 0, true, "8:00 - 8:59");
    emissions.Enregistrer();
    emissions.DefinirCaptation(1,
                               {true, true, dossier, "Matinale \\DD-MM-YYYY\\", ftp.Fichier({}), "m_\\YYMMDD\\", 1, 0});
    capture.DefinirSource(1, {"Studio - loopback", {1, 44100, 96}});

    TReglagesPodcasts podcasts;
    podcasts.Charger(base);
    podcasts.Hote.Definir("127.0.0.1");
    podcasts.Port.Definir(ftp.Port());
    podcasts.Login.Definir(ftp.Login);
    podcasts.Passe.Definir(ftp.Passe);
    podcasts.Enregistrer(base);
}

} // namespace

TEST(ShowRecording, AToneOnAirEndsAsATaggedMp3OnTheFtpServer)
{
    TServeurSonPrive son;
    son.JouerSinus("Studio", 1000);
    const TServeurVsftpd ftp;
    TProgrammeEssai programme;
    ProgrammerLaMatinale(programme.Base(), programme.Maison(), ftp);
    programme.Regler("Option nom radio", "Radio Essai");
    programme.Regler("Page ClasseurPrincipal", "4");

    // The wall clock is moved while the program runs; its timers and the sound keep their real pace.
    const QString horloge = programme.Maison() + "/clock";
    const auto reglerHorloge = [&](const char* date) {
        EcrireFichier(horloge, QString::asprintf("%+lld\n", qint64{(Le(date) - Maintenant()).count()}).toUtf8());
    };
    programme.Variables = {"LD_PRELOAD=/usr/$LIB/faketime/libfaketimeMT.so.1", "FAKETIME_TIMESTAMP_FILE=" + horloge,
                           "FAKETIME_CACHE_DURATION=1", "FAKETIME_DONT_FAKE_MONOTONIC=1"};
    reglerHorloge("2026-12-21 07:00:00");
    programme.Demarrer();

    const QString local = programme.Maison() + "/Matinale 21-12-2026.mp3";
    QElapsedTimer auPlus, auMoins;
    auPlus.start();
    reglerHorloge("2026-12-21 08:00:00");
    ASSERT_TRUE(Attendre([&] { return QFile::exists(local); }));
    auMoins.start();
    ASSERT_TRUE(Attendre([&] { return TailleFichier(local) > 40'000; }));
    programme.Ecran.Capturer("station-recording");
    const qint64 antenne = auMoins.elapsed();
    reglerHorloge("2026-12-21 09:00:00");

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
