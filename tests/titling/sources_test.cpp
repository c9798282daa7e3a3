/*
 * Follows a title source from the raw reply to the stored settings. Fixed strings go straight
 * through ExtraireTitre and CalculerOffset, then LireSource fetches pages over HTTP from a real
 * Icecast or a scripted server. The SourcesTest cases run the titling services on the fixture's
 * clock, where Battre starts one second of work and Avancer also waits for that work to end.
 */
#include "titling/sources/source_reading.h"

#include "core/database/configuration.h"
#include "core/network/network_error.h"
#include "support/servers/icecast.h"
#include "support/servers/stand_in.h"
#include "titling_fixture.h"

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace {

using SourcesTest = TTitrageEssai;

TEST(SourceReading, FindsTheTitleInEachKindOfReply)
{
    // Mounts are compared whole and without regard to case: "/B" finds "/b" and gives "Deux",
    // while "/bb", which comes first, is passed over.
    const TTitreSource steamcast{.Typ = TypeSource::Steamcast, .Montage = "/B"};
    const TTitreSource icecast{.Typ = TypeSource::Icecast};
    // A remote file gives its first line, trimmed and with its entities untouched, so "\nA" gives
    // nothing. An Icecast page needs the label alone in its cell and the title in the next:
    // "Current Song: Un" in a single cell gives no title, and neither does an empty cell, rather
    // than the footer that follows.
    const std::tuple<TTitreSource, QString, QString> cas[] = {
        {{}, "Simon &amp; Garfunkel", "Simon & Garfunkel"},
        {{.Typ = TypeSource::FichierDistant}, " A &amp; B \r\nsuite", "A &amp; B"},
        {{.Typ = TypeSource::FichierDistant}, "\nA", ""},
        {{.Typ = TypeSource::Shoutcast}, "<td>Current Song: </td><td><b>A  &amp; B</b></td>\tfin", "A & B"},
        {{.Typ = TypeSource::Shoutcast}, "Current Song: A", ""},
        {icecast,
         "<h3>/a</h3><td>CURRENT SONG:</td><td>Un</td><h3>/b</h3><p>http://radio/</p><td>Current "
         "Song:</td><td>Deux</td>",
         "Un"},
        {icecast, "<h3>/a</h3><td>Current Song: Un</td><td>Pied</td>", ""},
        {icecast, "<h3>/a</h3><td>Current Song:</td><td class=\"x\"/><p>Pied</p>", ""},
        {steamcast,
         "<steamcast><sources><source><mount>/bb</mount><meta_song>Un</meta_song></source>"
         "<source><mount>/b</mount><meta_song>Deux</meta_song></source></sources></steamcast>",
         "Deux"},
        {steamcast, "<steamcast><sour", ""},
    };
    for (const auto& [source, reponse, titre] : cas)
        EXPECT_EQ(ExtraireTitre(source, reponse), titre) << reponse.toStdString();

    // A missing mount gives 1 and one near the start gives 2. Further on, the offset lies 10,239
    // characters ahead of the mount: 24,999 - 10,239 = 14,760.
    EXPECT_EQ(CalculerOffset("rien", "/radio"), 1);
    EXPECT_EQ(CalculerOffset(QString(299, u' ') + "/RADIO", "/radio"), 2);
    EXPECT_EQ(CalculerOffset(QString(24'999, u' ') + "/radio", "/radio"), 14'760);
}

TEST(SourceReading, ReadsTheRightMountOfARealIcecast)
{
    TServeurIcecast serveur;
    // "/a/radio2" contains "/radio", so a match on part of the name could return the wrong title.
    // "/vide" has a source but is given no title.
    for (const char* montage : {"/a/radio2", "/radio", "/vide"})
        serveur.DemarrerSource(montage);
    const QString titre = u"Zoé & Cie - L'été + \"là\" <live>"_s;
    serveur.FixerTitre("Autre", "/a/radio2");
    serveur.FixerTitre(titre, "/radio");

    const auto lire = [&](const QString& montage) {
        return LireSource(
            {.Typ = TypeSource::Icecast, .Lien = serveur.Url(""), .Montage = montage, .Tag = "Currently playing:"});
    };
    EXPECT_EQ(lire("/radio"), titre);
    EXPECT_EQ(lire("/a/radio2"), "Autre");
    EXPECT_EQ(lire("/vide"), "");
    EXPECT_EQ(TesterOffset(serveur.Url("/"), "/vide"), 2);
}

TEST(SourceReading, AsksForARangeAndRefusesAnEndlessPage)
{
    // A byte range can cut a two-byte UTF-8 letter at either end. The stray \xA9 and \xC3 imitate
    // this and must not spoil the decoding of "Été".
    TServeurSimule serveur(TReponseSimulee::Http("\xA9</p><h3>/r</h3><td>Current Song:</td><td>Été</td><td>\xC3", 206));
    const TTitreSource source{.Typ = TypeSource::Icecast, .Lien = serveur.Url(), .Montage = "/r", .OffSet = 500};
    EXPECT_EQ(LireSource(source), u"Été"_s);
    EXPECT_EQ(serveur.Requetes().at(0).Cible, "/status.xsl");
    // The range ends 30,720 bytes after the offset: 500 + 30,720 = 31,220.
    EXPECT_EQ(serveur.Requetes()[0].Entetes["range"], "bytes=500-31220");

    // The headers announce no length and the body never ends, so the read has to give up by
    // itself.
    serveur.Repondre(TReponseSimulee::SansFin("HTTP/1.0 200 OK\r\n\r\n"));
    EXPECT_THROW(LireSource(source), EReseau);
}

TEST_F(SourcesTest, ASlowReadIsLeftToFinishUnlessItsTargetChanges)
{
    TServeurSimule serveur(TReponseSimulee::ResterEnLigne());
    TTitreSource source{.Nom = "Web", .Typ = TypeSource::FichierDistant, .Lien = serveur.Url("/a"), .Duree = 10};
    AjouterSource(source);
    // Avancer would not do here: it waits for the read to end, and the server stays silent.
    Battre();
    ASSERT_TRUE(Attendre([&] { return serveur.Requetes().size() == 1; }));
    // Thirty seconds is three times Duree, yet no second request may join the pending one.
    for (int seconde = 0; seconde < 30; ++seconde)
        Battre();
    serveur.Envoyer(TReponseSimulee::Http("Enfin").Octets);
    ASSERT_TRUE(Attendre([&] { return !Moteur.TravailEnCours(); }));
    EXPECT_EQ(serveur.Requetes().size(), 1);

    // This tick takes up the finished read and starts another, as the ten seconds are long past.
    Battre();
    EXPECT_EQ(Moteur.TitreEnCours(), "Enfin");
    ASSERT_TRUE(Attendre([&] { return serveur.Requetes().size() == 2; }));
    serveur.Repondre(TReponseSimulee::Http("Ailleurs"));
    source.Lien = serveur.Url("/b");
    Titrage.Sources.Modifier(0, source);
    Avancer(10);
    EXPECT_EQ(Moteur.TitreEnCours(), "Ailleurs");
    // Two requests went out before the edit and one after it.
    EXPECT_EQ(serveur.Requetes().size(), 3);
}

TEST_F(SourcesTest, ThereIsAlwaysOneDefaultAndNoShowKeepsADeletedSource)
{
    const auto defauts = [&] { return Lignes("SELECT id FROM titrage_sources WHERE defaut"); };
    // AjouterSource passes Defaut as false here, which does not take the mark from the first
    // source.
    AjouterSource({.Nom = "Une"});
    AjouterSource({.Nom = "Deux"});
    EXPECT_THAT(defauts(), ElementsAre("1"));

    AjouterEmission("Direct", "10:00 - 11:00");
    Emissions.DefinirOptions(0, false, AjouterSource({.Nom = "Trois", .Defaut = true}));
    EXPECT_THAT(defauts(), ElementsAre("3"));

    // Position 2 is the source with id 3. Its mark returns to the first source, and the show's
    // choice becomes null in memory and -1 in the database.
    Titrage.Sources.Supprimer(2);
    EXPECT_THAT(defauts(), ElementsAre("1"));
    EXPECT_FALSE(Emissions.Liste()[0].Source_Titrage);
    EXPECT_THAT(Lignes("SELECT source_titrage FROM emissions"), ElementsAre("-1"));
}

TEST_F(SourcesTest, OlderSettingsGoOnlyOnceTheirConversionIsStored)
{
    EcrireConfiguration(Base, "Source", " /studio.txt ");
    EcrireConfiguration(Base, "IceCast", "http://radio:8000");
    EcrireConfiguration(Base, "IceCast_montage", "/r");
    EcrireConfiguration(Base, "Bouton", "3");

    // Makes the conversion fail at its first insertion. The old settings have to survive that, or
    // the second Charger would have nothing to convert.
    Base.Execute("CREATE TRIGGER plein BEFORE INSERT ON titrage_sources BEGIN SELECT RAISE(FAIL, 'plein'); END");
    EXPECT_THROW(Titrage.Sources.Charger(), ESqlite);
    Base.Execute("DROP TRIGGER plein");
    Titrage.Sources.Charger();

    EXPECT_THAT(Lignes("SELECT * FROM titrage_sources"),
                ElementsAre("1|Source 1|0|0|/studio.txt|/|1|Current Song:|1",
                            "2|Source 2|-1|3|http://radio:8000|/r|1|Current Song:|10"));
    EXPECT_FALSE(LireConfiguration(Base, "Source"));
    EXPECT_FALSE(LireConfiguration(Base, "Bouton"));
}

} // namespace
