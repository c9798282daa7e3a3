#include "core/crypto/digests.h"
#include "core/files/files.h"
#include "core/files/folders.h"
#include "core/files/text_file.h"
#include "core/files/zip.h"
#include "core/language/texts.h"
#include "core/network/web_script.h"
#include "core/time/dates.h"
#include "support/servers/server.h"
#include "support/support.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

using namespace Qt::StringLiterals;

TEST(Files, DeletingAFolderDoesNotFollowLinks)
{
    const QTemporaryDir dossier;
    const QString garde = dossier.filePath(u"music/a.mp3"_s);
    Deposer(garde, "keep");
    Deposer(dossier.filePath(u"work/.cache/b"_s), "drop");
    for (const QString& lien : {u"work/link"_s, u"link"_s})
        ASSERT_TRUE(QFile::link(dossier.filePath(u"music"_s), dossier.filePath(lien)));

    EXPECT_TRUE(SupprimerDossier(dossier.filePath(u"work"_s)));
    EXPECT_TRUE(SupprimerDossier(dossier.filePath(u"link/"_s)));
    EXPECT_THAT(QDir(dossier.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), testing::ElementsAre(u"music"_s));
    EXPECT_EQ(ContenuDe(garde), "keep"_ba);
}

TEST(Files, APrivateFileSurvivesAFullDisk)
{
    const QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"a.ini"_s);
    EcrireFichier(fichier, "old", AccesFichier::ProprietaireSeul);
    EXPECT_FALSE(QFile::permissions(fichier).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    rlimit habituelle{};
    getrlimit(RLIMIT_FSIZE, &habituelle);
    const rlimit pleine{.rlim_cur = 10, .rlim_max = habituelle.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &pleine);
    EXPECT_THROW(EcrireFichier(fichier, QByteArray(100, 'x')), EFichier);
    setrlimit(RLIMIT_FSIZE, &habituelle);
    EXPECT_EQ(ContenuDe(fichier), "old"_ba);
}

// Opening a pipe that nobody writes to hangs like a dead share, and "//" makes its path a network one.
TEST(Files, AFullDiskIsSaidInTheWindowsLanguage)
{
    QFile plein(u"/dev/full"_s);
    ASSERT_TRUE(plein.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_EQ(plein.write("x"), -1);
    EXPECT_EQ(RaisonFichier(plein), Texte(Msg::RaisonDisquePlein));
    EXPECT_EQ(RaisonFichier(u"/dev/full"_s, std::make_error_code(std::errc::no_space_on_device)),
              Texte(Msg::RaisonDisquePlein));
}

TEST(Files, ADeadShareIsGivenUpAndLeftAlone)
{
    const QTemporaryDir dossier;
    const QString mort = u'/' + dossier.filePath(u"dead"_s);
    const QString vivant = u'/' + dossier.filePath(u"alive"_s);
    ASSERT_EQ(mkfifo(qPrintable(mort), 0600), 0);
    EXPECT_EQ(LireTitreFichier(mort), QString());

    ASSERT_TRUE(QFile::remove(mort));
    Deposer(mort, "Back");
    Deposer(vivant, "Alive");
    EXPECT_EQ(LireTitreFichier(mort), QString());
    EXPECT_EQ(LireTitreFichier(vivant), u"Alive"_s);
}

TEST(DataFolder, OlderDataIsTakenOverOnlyWhenAskedAndNeverOverNewerData)
{
    const QTemporaryDir dossier;
    const auto retablir = qScopeGuard([habituel = RepertoireDonnees()] { DefinirRepertoireDonnees(habituel); });
    DefinirRepertoireDonnees(dossier.filePath(u"data"_s));
    const QString ancienne = AncienRepertoireDonnees(u"/opt/old/"_s) + u"sub/Tarvolen.db"_s;
    const QString nouvelle = RepertoireDonnees() + u"sub/Tarvolen.db"_s;
    const QStringList arguments{u"/REPRISE"_s, u"/ancien=/opt/other"_s, u"/Ancien= /opt/old"_s};
    Deposer(ancienne, "first");

    EXPECT_TRUE(ReprendreDonneesAnciennes(arguments.mid(1)));
    EXPECT_FALSE(QFile::exists(nouvelle));
    EXPECT_TRUE(ReprendreDonneesAnciennes(arguments));
    Deposer(ancienne, "second");
    EXPECT_TRUE(ReprendreDonneesAnciennes(arguments));
    EXPECT_EQ(ContenuDe(nouvelle), "first"_ba);

    // A build folder, or a current installation's, holds no older data: that is said, and nothing comes.
    for (const QString& autre : {u"/opt/build"_s, dossier.path()})
        EXPECT_FALSE(ReprendreDonneesAnciennes({u"/reprise"_s, u"/ancien="_s + autre})) << autre.toStdString();
}

TEST(Zip, TheWebScriptsCanReadIt)
{
    const QTemporaryDir dossier;
    const QString rapport = dossier.filePath(u"report.txt"_s);
    const QString archive = dossier.filePath(u"a.zip"_s);
    Deposer(rapport, "line");
    Deposer(archive, AjouterFichierAuZip(rapport, u"été.txt"_s, AjouterAuZip("<a/>", u"onair.xml"_s)));

    const QString script = uR"($z = new ZipArchive; $z->open($argv[1], ZipArchive::CHECKCONS);
        echo $z->getFromName('onair.xml'), $z->getFromName('été.txt'), $z->statIndex(0)['comp_method'];)"_s;
    EXPECT_EQ(SortieDe(u"php"_s, {u"-r"_s, script, archive}), "<a/>line8");
    EXPECT_THROW(AjouterAuZip("a", u"a"_s, "not an archive"), EErreur);
    EXPECT_THROW(AjouterFichierAuZip(dossier.filePath(u"missing"_s), u"a"_s), EErreur);
}

TEST(Utc, FollowsTheDaylightRuleOfTheDate)
{
    const TFuseauEssai fuseau{"CET-1CEST,M3.5.0,M10.5.0/3"};
    EXPECT_EQ(LocalVersUTC(Le("2026-12-21 13:00:00")), DateVersUnix(Le("2026-12-21 12:00:00")));
    EXPECT_EQ(LocalVersUTC(Le("2026-07-01 13:00:00")), DateVersUnix(Le("2026-07-01 11:00:00")));
    EXPECT_EQ(LocalVersUTC(Le("2026-03-29 02:30:00")), DateVersUnix(Le("2026-03-29 01:30:00")));
}

TEST(Utc, TheWebScriptsShowTheStationsOwnZone)
{
    const TFuseauEssai paris{"Europe/Paris"};
    EXPECT_EQ(PreparerScriptWeb("'@@FUSEAU@@' '@@CLE@@'", " clé "), "'Europe/Paris' '" + HashSHA256Hex(u"clé") + "'");
    const TFuseauEssai regle{"CET-1CEST,M3.5.0,M10.5.0/3"};
    EXPECT_EQ(FuseauIana(), "UTC");
}
