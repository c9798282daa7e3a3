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
    base.Execute("INSERT INTO serveurs (id, pseudo, adresse, type, login, passe, montage) "
                 "VALUES (1, '', ?, 1, 'admin', ?, '/live')",
                 icecast.Hote(), BrouillerMotDePasse(TServeurIcecast::Passe));
    base.Execute("INSERT INTO pub_annonceurs VALUES (1, 'Garage', '', '', '', -1)");
    base.Execute("INSERT INTO pub_campagnes VALUES (1, 'Soldes', ?, 1, -1, 127, 1 << 10, 1, 0, 0, 4e9, '')",
                 maison + "/soldes");
    programme.Regler("Serveurs_Actif", "-1");
    programme.Regler("Publicités actif", "-1");
    programme.Regler("Publicités Minutes", "00");
    programme.Regler("Publicités Interface Playlist", QString::number(int(GetParam())));
    programme.Regler("Publicités Interface Playlist Fichier", maison + "/out/pub.m3u");
    programme.Regler("Publicités Répertoire Destination", maison + "/out");
    programme.ReglerIni("Général", "Ecrans copie minutes", "1");

    programme.ReglerHorloge(Le("2030-01-07 09:56:00"), 10);
    programme.Demarrer();
    const QString diffuses = "SELECT datetime(date, 'unixepoch'), auditeurs FROM pub_diffusions WHERE auditeurs > -2";
    ASSERT_TRUE(Attendre([&] { return !programme.Lignes(diffuses).isEmpty(); })) << programme.Journal().toStdString();
    EXPECT_EQ(programme.Lignes(diffuses), QStringList{"2030-01-07 10:00:00|3"});
    EXPECT_EQ(programme.Lignes("SELECT COUNT(*) FROM pub_diffusions"), QStringList{"8"});
    if (GetParam() == TTypeInterface::Playlist)
        EXPECT_EQ(QString(ContenuDe(maison + "/out/pub.m3u")), maison + "/soldes/spot.mp3");
    else
        EXPECT_EQ(ContenuDe(maison + "/out/pub_1.mp3"), "the spot");
    EXPECT_TRUE(programme.Terminer());
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, StationAdvertising,
                         testing::Values(TTypeInterface::Playlist, TTypeInterface::Repertoire));
