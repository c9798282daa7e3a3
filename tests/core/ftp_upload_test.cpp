/*
 * Sends a local file to a real FTP server over a different, shorter one, then compares the bytes
 * that arrived and the commands the server logged. The fixture lays down both files before each
 * test.
 */
#include "core/network/transfer.h"

#include "support/servers/ftp.h"
#include "support/support.h"

namespace {

struct FtpUpload : testing::Test
{
    TServeurVsftpd Ftp;
    const QString Local = Ftp.Fichier("local.mp3");
    const QString Distant = Ftp.Fichier("show.mp3");
    const QByteArray Contenu = OctetsAleatoires(300'000);
    TFichierDistant Cible{Ftp.Url("show.mp3"), Ftp.Login, Ftp.Passe, 300};

    FtpUpload()
    {
        Deposer(Local, Contenu);
        Deposer(Distant, QByteArray(200'000, 'o'));
    }
};

} // namespace

TEST_F(FtpUpload, ResumesWhatItBeganOverAnOlderFile)
{
    for (const bool passif : {false, true}) {
        Cible.ModePassif = passif;
        const qsizetype avant = Ftp.Dialogue().size();
        bool coupe = false;
        const auto couper = [&](TAvancement avancement) {
            // The size test comes first, so early progress does not use up the single cut;
            // exchange then returns true on later calls.
            if (avancement.Octets < 50'000 || std::exchange(coupe, true)) return;
            Patienter([&] { return QFileInfo(Distant).size() > 10'000; }, "Nothing arrives");
            Ftp.Relancer();
        };
        TEnvoiFtp(Local, Cible).Envoyer(2, couper, {});

        EXPECT_EQ(ContenuDe(Distant), Contenu);
        // Only this pass's dialogue is searched, otherwise the first mode's REST would satisfy the
        // second. A restart at 0 does not match.
        EXPECT_THAT(Ftp.Dialogue().mid(avant).toStdString(), testing::ContainsRegex("\"REST [1-9]"));
    }
}

TEST_F(FtpUpload, NeitherContinuesNorRemovesAFileThatItDidNotBegin)
{
    TEnvoiFtp envoi(Local, Cible);
    Ftp.Arreter();
    EXPECT_THROW(envoi.Envoyer(1, {}, {}), EReseau);
    Ftp.Relancer();

    // Nothing was sent while the server was down, so the file there is still the older one.
    // Continuing it would keep its 200,000 bytes at the head of the result.
    envoi.Retirer();
    EXPECT_TRUE(QFile::exists(Distant));
    envoi.Envoyer(1, {}, {});
    EXPECT_EQ(ContenuDe(Distant), Contenu);
}

TEST_F(FtpUpload, RefusesANameThatHoldsACommand)
{
    // Decoded, %0D%0A is a line end, which would split one FTP command into two. The refusal comes
    // before any login.
    Cible.URL = Ftp.Url("a%0D%0ADELE show.mp3");
    EXPECT_THROW(TEnvoiFtp(Local, Cible).Envoyer(1, {}, {}), EReseau);
    EXPECT_FALSE(Ftp.Dialogue().contains("USER"));
}
