/*
 * Sets two downloads for the same minute, one that completes and one that never can, then ends the
 * program and checks that the folder holds just the complete file.
 */
#include "shows/downloads/download_job.h"

#include "support/linux/program.h"
#include "support/servers/ftp.h"
#include "support/servers/stand_in.h"
#include "support/support.h"

TEST(Downloads, RunAtTheirMinuteAndTheEndOfTheSessionLeavesNoPartialFile)
{
    const TServeurVsftpd ftp;
    const QByteArray contenu = OctetsAleatoires(2'000'000);
    Deposer(ftp.Fichier("mix_21_12_2026.mp3"), contenu);
    // Promises 9,000,000 bytes but never finishes, which keeps this download partial until the
    // program ends.
    const TServeurSimule flux(TReponseSimulee::SansFin("HTTP/1.1 200 OK\r\nContent-Length: 9000000\r\n\r\n"));

    TProgrammeEssai programme;
    const QString dossier = programme.Maison() + "/in/";
    TMagasinTelechargements magasin(programme.Base());
    std::vector taches = magasin.Charger();
    taches.push_back(
        {.URLBase = flux.Url("/slow.mp3"), .Repertoire = dossier, .Heure = 480, .Jours = 1, .Vitesse = 20});
    // The part between backslashes is filled in from the date, giving mix_21_12_2026.mp3. Minute
    // 480 is 08:00, one second after the clock's start.
    taches.push_back({-1, ftp.Url("mix_\\DD_MM_YYYY\\.mp3"), ftp.Login, ftp.Passe, dossier, {}, 480, 1});
    magasin.Enregistrer(taches);
    programme.ReglerHorloge(Le("2026-12-21 07:59:59"));
    programme.Demarrer();

    ASSERT_TRUE(Attendre([&] { return QFile::exists(dossier + "mix_21_12_2026.mp3"); }));
    // Without seeing the partial file first, its absence at the end would prove nothing.
    ASSERT_TRUE(Attendre([&] { return QFile::exists(dossier + "slow.mp3.part"); }));
    ASSERT_TRUE(programme.Terminer());

    EXPECT_EQ(ContenuDe(dossier + "mix_21_12_2026.mp3"), contenu);
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files), QStringList{"mix_21_12_2026.mp3"});
}
