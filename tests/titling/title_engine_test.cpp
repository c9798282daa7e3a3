/*
 * Follows a title through the filters and then the engine, which chooses between song, show,
 * station name and announcement and writes the result to the title file and the history. Time is
 * simulated, one second per tick. Jouer writes the default source's file and spends two ticks
 * before it returns, so a run measured just afterwards can look shorter than its setting.
 */
#include "titling_fixture.h"

#include <QRegularExpression>

#include <random>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// AppliquerModificationsTitre hands the result of one filter to the next and finally drops a
// trailing "~number". An ignored title comes out empty, and later filters do not bring it back,
// even with a "*" mask.
TEST(TitleFilters, ApplyInOrderThenCutTheOverlapSuffix)
{
    const TTitre ignorerPub{.Typ = TypeFiltre::Ignorer, .Avant = "pub"};
    const TTitre remplacerPub{.Avant = "pub", .Apres = "X", .Occurrence = true};
    // In the second case the ignoring filter no longer finds "pub", because the first has already
    // turned both into "X". Without Occurrence a match replaces the whole title, and so does a
    // "*live*" mask even with it. A plain search matches "É" with "é", but a mask does not. Of
    // "A~B~4.5" just "~4.5" goes, as "~B" is no number.
    const std::tuple<std::vector<TTitre>, QString, QString> cas[] = {
        {{ignorerPub}, "PUB - Station", ""},
        {{remplacerPub, ignorerPub}, "Pub and pub", "X and X"},
        {{{.Avant = "pub", .Apres = "X"}}, "Radio PUB", "X"},
        {{{.Avant = "*live*", .Apres = "X", .Occurrence = true}}, "Concert LIVE at Home", "X"},
        {{ignorerPub, {.Avant = "*", .Apres = "X"}}, "pub", ""},
        {{{.Avant = "*É*", .Apres = "X"}}, "été", "été"},
        {{{.Avant = "É", .Apres = "X"}}, "été", "X"},
        {{}, "A~B~4.5", "A~B"},
    };
    for (const auto& [filtres, titre, resultat] : cas)
        EXPECT_EQ(AppliquerModificationsTitre(titre, filtres), resultat) << titre.toStdString();
}

TEST(TitleFilters, MasksAgreeWithRegularExpressionsAndNeverBacktrack)
{
    // The fixed seed draws the same cases at each run, so a failure can be reproduced.
    std::mt19937 hasard(4);
    const auto tirer = [&](QStringView lettres) {
        // Lengths run from 0 to 6, so empty masks and empty texts are drawn too.
        QString texte(hasard() % 7, u' ');
        std::ranges::generate(texte, [&] { return lettres[hasard() % lettres.size()]; });
        return texte;
    };
    for (int essai = 0; essai < 3000; ++essai) {
        // The doubled star makes two letters in five a star, which gives many adjacent ones.
        // fromWildcard ignores case by default, so the capital A in the texts checks that
        // CorrespondMasque does too.
        const QString masque = tirer(u"ab?**");
        const QString texte = tirer(u"aAb");
        ASSERT_EQ(CorrespondMasque(texte, masque), QRegularExpression::fromWildcard(masque).match(texte).hasMatch())
            << masque.toStdString() << " on " << texte.toStdString();
    }
    // With no "b" in the text the match must fail. A matcher that retried each way of sharing 5000
    // letters among a hundred stars would practically never finish.
    EXPECT_FALSE(CorrespondMasque(QString(5000, u'a'), u"*a"_s.repeated(100) + "*b*"));
}

// Adds two ways to look back on what the engine did: the titles shown second by second, and the
// plays stored in the history, where -1 stands for the end of a play.
struct TitleEngineTest : TTitrageEssai
{
    /// What is displayed over that many seconds, as "title:seconds" runs.
    QStringList Observer(int secondes)
    {
        std::vector<std::pair<QString, int>> series;
        for (int seconde = 0; seconde < secondes; ++seconde) {
            Avancer(1);
            // A run begins with a count of 0, because the line after the test adds the current
            // second in both cases.
            if (series.empty() || series.back().first != Moteur.TitreEnCours())
                series.emplace_back(Moteur.TitreEnCours(), 0);
            ++series.back().second;
        }
        QStringList resume;
        for (const auto& [titre, duree] : series)
            resume << u"%1:%2"_s.arg(titre).arg(duree);
        return resume;
    }

    QStringList Passages() { return Lignes("SELECT titre_id FROM diffusion_historique ORDER BY id"); }
};

TEST_F(TitleEngineTest, ATitleReachesTheFileAndTheHistoryUnlessItIsIgnored)
{
    // With no source defined there is no title, and the engine must not create an empty file.
    Avancer(2);
    EXPECT_FALSE(QFileInfo::exists(Moteur.FichierTitre));

    Titrage.Filtres.Ajouter();
    Moteur.Reglages.Prefixe.Definir("> ");
    Jouer("Zoé - Un&#10;deux~3");
    // The file holds one byte per accented letter, \xE9 for "é", and ends its line with CR LF. The
    // encoded line feed has become a space and "~3" is gone.
    EXPECT_EQ(ContenuDe(Moteur.FichierTitre), "> Zo\xE9 - Un deux\r\n");
    EXPECT_EQ(Moteur.FichierEnCours(), Studio);

    Jouer("www.radio.fr");
    EXPECT_THAT(Passages(), ElementsAre("1"));
    // An empty source ends the play in the history, but the last title stays on display.
    Jouer("");
    EXPECT_THAT(Passages(), ElementsAre("1", "-1"));
    EXPECT_EQ(Moteur.TitreEnCours(), u"> Zoé - Un deux"_s);
}

TEST_F(TitleEngineTest, TheHistoryGetsTheTitleAsItShows)
{
    // Codes 150 and 133 are read as Windows-1252, giving a dash and an ellipsis, and the tab
    // becomes a space. The en dash does not separate artist from title, so the split falls on the
    // plain hyphen.
    Jouer("Zoé&#9;Bis - Un &#150; deux&#133;");
    EXPECT_EQ(Moteur.TitreEnCours(), u"Zoé Bis - Un – deux…"_s);
    EXPECT_THAT(Lignes("SELECT artiste || '|' || titre FROM diffusion_historique H JOIN diffusion_playlist_titres T "
                       "ON T.id = titre_id JOIN diffusion_playlist_artistes A ON A.id = artiste_id"),
                ElementsAre(u"Zoé Bis|Un – deux…"_s));
}

TEST_F(TitleEngineTest, AFailedTitleFileIsWrittenAsSoonAsItCanBe)
{
    Moteur.FichierTitre = Dossier.filePath("absent/titre.txt");
    Jouer("Un");
    // The title does not change again, so it is the failed write itself that has to be retried at
    // the next tick.
    QDir(Dossier.path()).mkdir("absent");
    Avancer(1);
    EXPECT_EQ(ContenuDe(Moteur.FichierTitre), "Un\r\n");
}

TEST_F(TitleEngineTest, TheTitleFileIsWrittenOncePerTitleWhateverTheQueueDoes)
{
    // An outside program that sends whatever the file holds would take each rewrite for a new title.
    const auto marquer = [&] { Deposer(Moteur.FichierTitre, "lu"); };
    const auto recrit = [&] { return ContenuDe(Moteur.FichierTitre) != "lu"; };
    // The delay belongs to the URL sending: at 20 seconds too, the file has the title as soon as
    // Jouer returns.
    for (const int decalage : {0, 20}) {
        Titrage.EnvoiURL.Reglages.Decalage.Definir(decalage);
        Jouer(QByteArray::number(decalage));
        EXPECT_EQ(ContenuDe(Moteur.FichierTitre), QByteArray::number(decalage) + "\r\n");
        marquer();
        Avancer(60);
        EXPECT_FALSE(recrit()) << "with no send address and a delay of " << decalage;
    }

    AjouterEmission("Direct", "12:00 - 13:59");
    Avancer(1);
    EXPECT_EQ(ContenuDe(Moteur.FichierTitre), "Direct\r\n");
    marquer();
    Jouer("Suite");
    Avancer(30);
    EXPECT_FALSE(recrit()) << "the site hears of the new song, but the show's name stays on air";
}

TEST_F(TitleEngineTest, TheModesShareTheDisplayBetweenShowAndSource)
{
    Moteur.Reglages.DelaiSource.Definir(10);
    AjouterEmission("Direct", "12:00 - 12:59");

    Moteur.Reglages.Mode.Definir(ModeTitrage::EmissionEnAlternance);
    Jouer("Un");
    // The show and the song take turns of 10 and 11 seconds. Jouer's two ticks come before the
    // count, hence 8 for the first run.
    EXPECT_THAT(Observer(40), ElementsAre("Direct:8", "Un:11", "Direct:10", "Un:11"));

    Moteur.Reglages.Mode.Definir(ModeTitrage::EmissionAuChangement);
    Jouer("Deux");
    // A new song brings the show's name back for the source delay, then keeps the display: 9 + 21
    // = 30 seconds with no further turn.
    EXPECT_THAT(Observer(30), ElementsAre("Direct:9", "Deux:21"));
    Jouer("");
    EXPECT_THAT(Observer(15), ElementsAre("Direct:15"));

    Moteur.Reglages.Mode.Definir(ModeTitrage::EmissionPrioritaire);
    Jouer("Trois");
    EXPECT_THAT(Observer(25), ElementsAre("Direct:25"));
}

TEST_F(TitleEngineTest, TheStationNameAlternatesAndAnAnnouncementOverridesAll)
{
    Contexte.Radio.Nom.Definir("Radio");
    Moteur.Reglages.DureeAlternance.Definir(10);
    Moteur.Reglages.NomAlterne.Definir(true);
    Jouer("Un");
    EXPECT_THAT(Observer(22), ElementsAre("Un:8", "Radio:10", "Un:4"));

    Moteur.Reglages.AnnonceB.Definir("Alerte");
    Moteur.Reglages.AnnoncePrioritaire.Definir(true);
    // AnnonceB has a text but is not chosen yet, so the song stays. The station name stops taking
    // turns meanwhile: 4 + 12 seconds of "Un" exceed the 10-second turn.
    EXPECT_THAT(Observer(12), ElementsAre("Un:12"));
    Moteur.Reglages.AnnonceChoisie.Definir(1);
    EXPECT_THAT(Observer(12), ElementsAre("Alerte:12"));

    Moteur.Enregistrer();
    Moteur.Charger();
    EXPECT_FALSE(Moteur.Reglages.AnnoncePrioritaire.Valeur()) << "restored only with the presenter messages";
}

TEST_F(TitleEngineTest, AShowReadsItsOwnSourceAndFallsBackOnTheDefault)
{
    std::vector<bool> changements;
    QObject::connect(&Moteur, &TMoteurTitrage::EmissionChangee, [&](bool enCours) { changements.push_back(enCours); });
    const QString plateau = Dossier.filePath("plateau.txt");
    Jouer("Automate");
    // The added filter ignores "www", so the show's own name never hides the source titles
    // observed below.
    AjouterEmission("www", "13:00 - 13:59");
    Titrage.Filtres.Ajouter();
    Emissions.DefinirOptions(0, false, AjouterSource({.Nom = "Plateau", .Lien = plateau}));

    Heure += 1h;
    // The show's file does not exist yet, so the default source goes on supplying the title.
    EXPECT_THAT(Observer(3), ElementsAre("Automate:3"));
    EXPECT_THAT(Passages(), ElementsAre("1", "-1")) << "the start of a show ends the play";
    EXPECT_EQ(Moteur.FichierEnCours(), Studio);
    Deposer(plateau, "Plateau");
    // One tick still shows the old title while the new file is read.
    EXPECT_THAT(Observer(3), ElementsAre("Automate:1", "Plateau:2"));
    EXPECT_EQ(Moteur.FichierEnCours(), plateau);

    Heure += 1h;
    EXPECT_THAT(Observer(2), ElementsAre("Automate:2"));
    EXPECT_THAT(changements, ElementsAre(true, false));
}

} // namespace
