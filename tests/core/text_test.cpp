#include "core/crypto/digests.h"
#include "core/crypto/scrambling.h"
#include "core/error.h"
#include "core/files/zip.h"
#include "core/text/encoding.h"
#include "core/text/html.h"
#include "core/text/text.h"
#include "core/text/url.h"
#include "core/text/version.h"
#include "support/language.h"
#include "support/support.h"

using namespace Qt::StringLiterals;
using testing::ElementsAre;

TEST(Text, OnlyAsciiLettersChangeCase)
{
    EXPECT_EQ(CapitaliserMots(u"ROCK-N-ROLL (LIVE) élan ÉCOLE r&b-"_s), u"Rock-N-Roll (Live) élan École R&B-"_s);
    EXPECT_EQ(Majuscules(u"été"_s), u"éTé"_s);
    EXPECT_TRUE(EgalSansCasse(u"Mount", u"mOUNT"));
    EXPECT_FALSE(EgalSansCasse(u"É", u"é"));
}

TEST(Text, IntegersAreReadWholeOrNotAtAll)
{
    const std::pair<QStringView, qint64> lisibles[] = {
        {u"  -12", -12}, {u"+7", 7}, {u"$fF", 255}, {u"-0X10", -16}, {u"x1", 1}, {u"-9223372036854775808", INT64_MIN}};
    for (const auto& [texte, valeur] : lisibles)
        EXPECT_EQ(LireEntier(texte), valeur);
    for (const QStringView texte : {u"", u"-", u"1 ", u"1a", u"0x", u"-+1", u"9223372036854775808"})
        EXPECT_EQ(LireEntier(texte), std::nullopt) << qPrintable(texte.toString());
    EXPECT_EQ(LireEntier(u"4294967297", -1), -1);
}

TEST(Text, HalvesRoundToTheEvenNeighbour)
{
    EXPECT_THAT((std::array{Arrondir(0.5), Arrondir(1.5), Arrondir(-2.5)}), ElementsAre(0, 2, -2));
    EXPECT_THAT((std::array{ArrondirCentaine(0), ArrondirCentaine(20), ArrondirCentaine(30), ArrondirCentaine(100)}),
                ElementsAre(10, 20, 40, 200));
    EXPECT_THAT(
        (std::array{FormaterTaille(1024), FormaterTaille(1280), FormaterTaille(1 << 20), FormaterTaille(5LL << 30)}),
        ElementsAre(u""_s, u"1"_s + QLocale().decimalPoint() + u"2 Ko"_s, u"1024 Ko"_s, u"5 Go"_s));
}

// What a user reads is in the window's language, down to a unit and the spacing of a colon in a line made of parts.
TEST(Text, SizesAndJoinedPartsReadInTheWindowsLanguage)
{
    const struct
    {
        QString Langue;
        QString Tailles;
        std::string Echec;
    } cas[] = {
        {LangueFrancaise, u"1.2 Ko|1024 Ko|5 Go"_s, "ZIP : "},
        {u"English"_s, u"1.2 KB|1024 KB|5 GB"_s, "ZIP: "},
        {u"Español"_s, u"1.2 KB|1024 KB|5 GB"_s, "ZIP: "},
    };
    for (const auto& [langue, tailles, echec] : cas) {
        const TLangueEssai essai(langue);
        EXPECT_EQ(QStringList({FormaterTaille(1280), FormaterTaille(1 << 20), FormaterTaille(5LL << 30)}).join(u'|'),
                  QString(tailles).replace(u'.', QLocale().decimalPoint()));
        EXPECT_THAT([] { AjouterAuZip("x", u"a.xml"_s, "no archive"); },
                    testing::ThrowsMessage<EErreur>(testing::StartsWith(echec)));
    }
}

TEST(Text, ReplacesAndSplits)
{
    EXPECT_EQ(RemplacerTout(u"a", u"aa", u"aba"_s), u"aabaa"_s);
    EXPECT_EQ(RemplacerTout(u"aa", u"b", u"aaa"_s), u"ba"_s);
    EXPECT_EQ(RemplacerTout(u"", u"x", u"abc"_s), u"abc"_s);
    EXPECT_EQ(DecouperTitre(u"Artist - Title - Live\r\n"), (TDecoupeTitre{u"Title - Live"_s, u"Artist"_s}));
    EXPECT_EQ(DecouperTitre(u"  Jingle "), (TDecoupeTitre{u"Jingle"_s, u"*"_s}));
    EXPECT_EQ(DecouperTitre(u"-"), (TDecoupeTitre{{}, u"*"_s}));
    EXPECT_EQ(DecouperTitre(u" - "), TDecoupeTitre{});
}

TEST(Text, AFieldOfOneLineTakesEachRunOfLineBreaksInsideForABlankAndDropsThoseAtItsEnds)
{
    // The caret, shown as "|", stays between the same characters.
    const std::pair<QString, QString> cas[] = {
        {u"ftp://h/|\nf.mp3"_s, u"ftp://h/| f.mp3"_s},
        {u"nom\r\n\r\n|suite"_s, u"nom |suite"_s},
        {u"\r\n|p@ss\n"_s, u"|p@ss"_s},
        {u"p@ss\n|"_s, u"p@ss|"_s},
        {u"a\u2028b\u2029c\u0085d\ve\ff|"_s, u"a b c d e f|"_s},
        {u"un\tdeux  |"_s, u"un\tdeux  |"_s},
        {u"|\n"_s, u"|"_s},
    };
    for (const auto& [avant, apres] : cas) {
        int curseur = static_cast<int>(avant.indexOf(u'|'));
        const QString ligne = SurUneLigne(QString(avant).remove(u'|'), &curseur);
        EXPECT_EQ(QString(ligne).insert(curseur, u'|'), apres) << qPrintable(avant);
    }
}

TEST(Text, APatternThatDoesNotFitComesBackUnchanged)
{
    EXPECT_EQ(FormaterSansErreur(u"%s: %.2d%% [%-3d] %0:.1s %X"_s, u"%d"_s, -5, 7), u"%d: -05% [7  ] % -5"_s);
    for (const QString& modele : {u"%d"_s, u"%s %s"_s, u"%s 100 %"_s, u"%y"_s, u"%4:s"_s})
        EXPECT_EQ(FormaterSansErreur(modele, u"a"_s), modele);
}

TEST(Text, BytesOfUnknownEncodingAreDecoded)
{
    for (const QByteArray& octets : {"\xEF\xBB\xBF"
                                     "A\xC3\xA9"_ba,
                                     "\xFF\xFE"
                                     "A\0\xE9\0!"_ba,
                                     "A\0\xE9\0"_ba, "A\xC3\xA9"_ba, "A\xE9"_ba})
        EXPECT_EQ(DecoderOctets(octets), u"Aé"_s);
    EXPECT_EQ(DecoderOctets("\xC0\x80"), u"À€"_s);
    EXPECT_EQ(VersAnsi(u"œ€あ"_s), "\x9C\x80?"_ba);
}

TEST(Html, TagsAndEntities)
{
    EXPECT_EQ(RetirerBalises(u"<b>a</b>   <i>b</i> < c x<y<z>"), u"a b < c x<y"_s);
    EXPECT_THAT(ExtraireTextesEntreBalises(u"<p>Hello</p> <b> world</b>!<i lost"),
                ElementsAre(u"Hello"_s, u"world"_s, u"!"_s));
    EXPECT_EQ(DecoderEntitesHTML(u"caf&eacute; &#233;&yuml;&amp;lt;&amp;#65;&#8217;&x; Movin&#39;"),
              u"café éÿ&lt;&#65;’&x; Movin'"_s);
}

TEST(Html, EveryReferenceToACharacterIsDecodedAndNoOtherOne)
{
    for (const auto& [ecrit, lu] : {std::pair{u"Zo&#233; &#8211; Caf&#xE9; &#8364;5"_s, u"Zoé – Café €5"_s},
                                    {u"&#X1F3B5;&#0000065;&#x00e9;&#1114111;"_s, u"🎵Aé\U0010FFFF"_s},
                                    {u"&amp;#x41;&&#65;"_s, u"&#x41;&A"_s},
                                    {u"&#150;&#146;&#128;&#x9f;&#9;&#127;&#160;"_s, u"–’€Ÿ\t\x7F\u00A0"_s}})
        EXPECT_EQ(DecoderEntitesHTML(ecrit), lu) << qPrintable(ecrit);
    for (const QString& brut :
         {u"&#0;&#x0;&#xD800;&#55296;&#1114112;&#x110000;&#99999999999999999999;"_s,
          u"&#;&#x;&#xg1;&#12a;&#-5;&# 5;&#+5;&#$41;&#١٢;&#65&#x41"_s, u"&#129;&#141;&#143;&#144;&#157;&#x8D;"_s})
        EXPECT_EQ(DecoderEntitesHTML(brut), brut);
}

TEST(Url, EncodesAndChecks)
{
    EXPECT_EQ(EncoderURL(u"a-b c+é~%"_s), u"a%2Db+c%2B%C3%A9%7E%25"_s);
    EXPECT_EQ(EncoderURL(u"é"_s, EncodageURL::Ansi), u"%E9"_s);
    EXPECT_TRUE(URLValide(uR"(ftp://me:p@ss@host/\yyyy\ 100%.mp3)"_s));
    EXPECT_TRUE(URLValide(u"HTTP://[::1]:8000"_s, {}, PortURL::Exige));
    EXPECT_FALSE(URLValide(u"http://me:pass@host/a:1"_s, {}, PortURL::Exige));
    for (const QString& url :
         {u"rtsp://host"_s, u"http:///a"_s, u"http://me@"_s, u"http://:80"_s, u"host"_s, u"http://radio example.org"_s,
          u"http://javascript:alert(1)"_s, u"http://host:99999"_s, u"ftp://host:21a/a.mp3"_s, u"http://[::1/"_s})
        EXPECT_FALSE(URLValide(url)) << qPrintable(url);
    EXPECT_TRUE(URLValideProtocole(u"rtsp://host"_s, u"rtsp"_s));
}

TEST(Version, TheBuildNumberCountsOnlyWithEquality)
{
    for (const QString& chaine : {u""_s, u"5.x"_s, u"1.4."_s, u"1.4.0.23.1"_s})
        EXPECT_FALSE(DecouperVersion(chaine).Valide) << qPrintable(chaine);
    EXPECT_TRUE(VersionPlusRecente(DecouperVersion(u"1.10"_s), u"1.9.9.9"_s));
    EXPECT_FALSE(VersionPlusRecente(DecouperVersion(u"1.4.0.24"_s), u"1.4.0.23"_s));
    EXPECT_TRUE(VersionPlusRecenteOuEgale(DecouperVersion(Produit::Version)));
    EXPECT_FALSE(VersionPlusRecenteOuEgale(DecouperVersion(u"1.4.0.22"_s), u"1.4.0.23"_s));
}

TEST(Crypto, StoredFormatsDoNotChange)
{
    const QString cle = u"radio@example.test"_s;
    EXPECT_EQ(BrouillerMotDePasse(u"hackme"_s, cle), u"pL9kjrOc"_s);
    EXPECT_EQ(DebrouillerMotDePasse(BrouillerMotDePasse(u"cœur €"_s, cle), cle), u"cœur €"_s);
    EXPECT_EQ(DebrouillerMotDePasse(u"typed by hand!"_s, cle), QString());
    EXPECT_EQ(HashMD5Hex("abc"), u"900150983CD24FB0D6963F7D28E17F72"_s);
    EXPECT_EQ(HashSHA256Hex(u" abc\n"), u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s);
    EXPECT_EQ(Hexa8(Crc32Texte(u"123456789"_s)), u"CBF43926"_s);
}
