/*
 * Starts the whole program on a prepared database and follows one advertising campaign from its
 * planning to the spot handed to the playout software and the listeners counted when it airs. The
 * database, settings and files are written before the program starts, and results are then read
 * from its tables and its output folder. The test runs once for each playout interface, a playlist
 * or a folder of files.
 */
#include "advertising/playout/interface_files.h"
#include "core/crypto/scrambling.h"

#include "support/linux/program.h"
#include "support/servers/icecast.h"
#include "support/support.h"

using StationAdvertising = testing::TestWithParam<TTypeInterface>;

TEST_P(StationAdvertising, ACampaignIsPlannedPreparedAndCountedWithItsListeners)
{
    TServeurIcecast icecast;
    icecast.DemarrerSource();
    icecast.FixerAuditeurs(3);

    TProgrammeEssai programme;
    const QString maison = programme.Maison();
    Deposer(maison + "/soldes/spot.mp3", "the spot");
    Deposer(maison + "/out/keep.txt", {});
    TSqliteBase& base = programme.Base();
    // The password is stored scrambled, the form in which the program reads it back.
    base.Execute("INSERT INTO serveurs (id, pseudo, adresse, type, login, passe, montage) "
                 "VALUES (1, '', ?, 1, 'admin', ?, '/live')",
                 icecast.Hote(), BrouillerMotDePasse(TServeurIcecast::Passe));
    base.Execute("INSERT INTO pub_annonceurs VALUES (1, 'Garage', '', '', '', -1)");
    // 127 sets the bits of the seven days and 1 << 10 that of the hour from 10:00 to 10:59, where
    // the minutes set below give thirty breaks.
    base.Execute("INSERT INTO pub_campagnes VALUES (1, 'Soldes', ?, 1, -1, 127, 1 << 10, 30, 0, 0, 4e9, '')",
                 maison + "/soldes");
    programme.Regler("Serveurs_Actif", "-1");
    programme.Regler("Publicités actif", "-1");
    // With a break every other minute, a slow start only moves the test on to a later one.
    QStringList minutes;
    for (int minute = 0; minute < 60; minute += 2)
        minutes << QString::number(minute);
    programme.Regler("Publicités Minutes", minutes.join(','));
    programme.Regler("Publicités Interface Playlist", QString::number(int(GetParam())));
    programme.Regler("Publicités Interface Playlist Fichier", maison + "/out/pub.m3u");
    programme.Regler("Publicités Répertoire Destination", maison + "/out");
    programme.ReglerIni("Général", "Ecrans écart minutes", "2");

    programme.ReglerHorloge(Le("2030-01-07 10:00:00"), 10);
    programme.Demarrer();
    const QString diffuses = "SELECT nom_campagne FROM pub_diffusions WHERE auditeurs = 3";
    ASSERT_TRUE(Attendre([&] { return programme.Lignes(diffuses).contains("Soldes"); }))
        << programme.Journal().toStdString();
    // Thirty airings a day over the seven days from the 8th make 210.
    EXPECT_EQ(programme.Lignes("SELECT COUNT(*) FROM pub_diffusions WHERE date >= unixepoch('2030-01-08')"),
              QStringList{"210"});
    EXPECT_TRUE(Attendre([&] {
        // A playlist names the spot where it lies, while the folder interface receives a copy
        // under a name of its own.
        return GetParam() == TTypeInterface::Playlist ? ContenuDe(maison + "/out/pub.m3u").endsWith("/soldes/spot.mp3")
                                                      : ContenuDe(maison + "/out/pub_1.mp3") == "the spot";
    }));
    EXPECT_TRUE(programme.Terminer());
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, StationAdvertising,
                         testing::Values(TTypeInterface::Playlist, TTypeInterface::Repertoire));
