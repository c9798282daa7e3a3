/*
 * Exercises the file helpers on a temporary folder: the settings file that keeps hand edits, the
 * failures of reading, writing, copying and deleting, the title read from a text file, and the
 * names derived from a path. Contents are written as raw bytes, read back through the helper under
 * test, and compared exactly.
 */
#include "core/files/files.h"
#include "core/files/folders.h"
#include "core/files/ini_file.h"
#include "core/files/text_file.h"
#include "core/language/texts.h"
#include "core/text/encoding.h"
#include "support/support.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST(IniFile, KeepsWhatWasEditedByHand)
{
    // The text mixes line ends, puts a comment before the first section and repeats one key in
    // another case. The first occurrence wins, so the read below gives 12, not 99.
    TFichierIni ini =
        TFichierIni::DepuisTexte(u"; a=note\n[Général]\r\n Délai = 12 \nBase=C:\\a, b=c;d\ndélai=99\n[Vide]");
    EXPECT_EQ(ini.LireEntier(u"GÉNÉRAL", u"délai", 0), 12);
    EXPECT_EQ(ini.Lire(u"Général", u"Base"), u"C:\\a, b=c;d"_s);
    // A value that is no boolean gives back the default.
    EXPECT_TRUE(ini.LireBooleen(u"Général", u"Base", true));

    // Removing the key takes its later duplicate with it: no délai remains in the text expected
    // below.
    ini.SupprimerCle(u"Général", u"Délai");
    // The line break in the value must become one space, or the rest would be read back as a new
    // section.
    ini.Ecrire(u"général", u"BASE", u"x\r\n[Injectée]");
    const QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"a.ini"_s);
    for (const EncodageIni encodage : {EncodageIni::Utf8, EncodageIni::Utf16}) {
        ini.Enregistrer(fichier, encodage);
        EXPECT_EQ(TFichierIni::Charger(fichier).VersTexte(),
                  u"; a=note\r\n\r\n[Général]\r\nBase=x [Injectée]\r\n\r\n[Vide]\r\n"_s);
    }
    // The file still holds the last encoding of the loop, UTF-16.
    EXPECT_TRUE(ContenuDe(fichier).startsWith("\xFF\xFE;\0"_ba));
}

TEST(Files, FailuresAreReportedAndLeaveTheOldFile)
{
    const QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"a"_s);
    EcrireFichier(fichier, "old");
    EXPECT_THROW(CopierFichier(dossier.filePath(u"missing"_s), fichier), EFichier);
    EXPECT_EQ(LireFichier(fichier), "old"_ba);
    EXPECT_THROW(EcrireFichier(fichier + u"/b"_s, "new"), EFichier);
    EXPECT_THROW(TFichierIni::Charger(dossier.path()), EFichier);
    EXPECT_FALSE(SupprimerFichier(dossier.path()));
    EXPECT_FALSE(SupprimerDossier({}));
}

TEST(Files, AFolderInPlaceOfAFileIsSaidInTheWindowsLanguage)
{
    const QTemporaryDir dossier;
    EXPECT_THAT([&] { EcrireFichier(dossier.path(), "x"); },
                testing::ThrowsMessage<EFichier>(testing::EndsWith(Texte(Msg::RaisonPasUnFichier).toStdString())));
    EXPECT_EQ(RaisonFichier(dossier.path(), std::make_error_code(std::errc::is_a_directory)),
              Texte(Msg::RaisonPasUnFichier));
}

TEST(Files, ATitleIsTheFirstLineOfItsFile)
{
    const QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"title.txt"_s);
    EXPECT_EQ(LireTitreFichier(fichier), QString());
    // A lone E9 byte is not valid UTF-8, so the line has to be read as single-byte text. The blank
    // lines, the outer spaces and the part after the tab are dropped.
    Deposer(fichier, "\r\n\r\n Zo\xE9 - Title \t3:20\r\nnext");
    EXPECT_EQ(LireTitreFichier(fichier), u"Zoé - Title"_s);

    // A file that never ends its line is read only as far as a title can reach, and keeps its encoding at the cut.
    const QString longue = u"Zoé - "_s + QString(2'000'000, u'é');
    for (const QByteArray& octets : {longue.toUtf8(), VersUtf16(longue), "A - " + QByteArray(5'000'000, 'x')}) {
        Deposer(fichier, octets);
        const QString titre = LireTitreFichier(fichier);
        EXPECT_LE(titre.size(), 4096);
        EXPECT_GE(titre.size(), 1000);
        // In UTF-8 the opening "Zoé - " takes 7 bytes and each é after it takes 2, so a cut at an
        // even byte count splits a letter.
        EXPECT_TRUE(titre.startsWith(u"Zoé - é"_s) || titre.startsWith(u"A - x"_s)) << qPrintable(titre.first(10));
        EXPECT_FALSE(titre.contains(QChar::ReplacementCharacter));
    }
}

TEST(DataFolder, Names)
{
    EXPECT_EQ(CrcChemin({}), u"00000000"_s);
    EXPECT_EQ(CrcChemin(u" /opt/radio/"_s), CrcChemin(u"/OPT/Radio/"_s));
    EXPECT_NE(CalculerRepertoireDonnees(u"/opt/a/"_s), CalculerRepertoireDonnees(u"/opt/b/"_s));
    // The number goes before the last extension; the dot in the folder name does not count.
    EXPECT_EQ(NomBaseNumerotee(u"/a.b/Tarvolen.db"_s, 11), u"/a.b/Tarvolen (11).db"_s);
}
