/*
 * Checks the playlist library from the text of a column layout up to maintenance jobs on a real
 * database. The first tests need no database: they turn values and layouts to text and back, or
 * fill a TTablePlaylist and look at its order. The Library tests put plays in with Diffuser, run a
 * job, then compare the titles, artists and plays as lines joined by "|". Titles and artists are
 * numbered in the order in which they were first played, and the ids passed to the jobs count on
 * that.
 */
#include "core/database/configuration.h"
#include "library/titles/title_order.h"

#include "library/library_fixture.h"

#include <QRandomGenerator>

using namespace testing;
using enum TTypeColumn;
using enum TTypeMiseAJourBDDPlaylist;

// Each text is read and written back, so the reader is judged by what the writer makes of its
// result.
TEST(ColumnLayout, ReadsWhatItCanAndFillsTheRest)
{
    // An entry is column*width/rank. In the second case the width 0 becomes 150, and since ranks 1
    // and 3 are taken, columns 1 and 3 get ranks 2 and 4. In the third, the unreadable entry for
    // column 2 takes the default width and rank, its repeat further on is ignored, and rank -99
    // comes back as -19 with its sign kept.
    const std::pair<QString, QString> cas[] = {
        {"", "0*70/20\\1*150/2\\2*150/3\\"},
        {"2*0/1\\0*90/-3\\", "2*150/1\\0*90/-3\\1*150/2\\3*150/4\\"},
        {"2*x/y\\18*50/1\\5*31/-99\\2*80/1\\7*80/1\\", "2*150/3\\5*31/-19\\0*70/20\\1*150/2\\"},
        {"4/1*2\\", "0*70/20\\"},
    };
    for (const auto& [texte, debut] : cas) {
        const QString relu = EcrireColonnesPlaylist(LireColonnesPlaylist(texte));
        EXPECT_EQ(relu.left(debut.size()), debut);
        // Whatever was read, twenty columns come out and the last two keep their place and width,
        // even when the text gave column 18 a width of 50.
        EXPECT_TRUE(relu.endsWith("18*150/18\\19*150/19\\") && relu.count(u'*') == 20) << relu.toStdString();
    }
}

TEST(ColumnFormats, ShowsStoredValues)
{
    // 3725 seconds is 1 x 3600 + 2 x 60 + 5, hence 01:02:05. An ISRC of eleven characters shows
    // the empty mask, whereas no ISRC at all shows nothing. A genre code is found whatever its
    // case, and an unknown one falls back to "Annonce".
    const std::tuple<TTypeColumn, TLigneTitre, QString> cas[] = {
        {tcDuree, {.Duree = 3725}, "01:02:05"},
        {tcDuree, {.Duree = -4}, "00:00:00"},
        {tcISRC, {.ISRC = "FRAB12400017"}, "FR-AB1-24-00017"},
        {tcISRC, {.ISRC = "FRAB1240001"}, "__-___-__-_____"},
        {tcISRC, {}, ""},
        {tcCode_Barre, {.Code_Barre = "3700000123456"}, "3-700000-123456"},
        {tcGenre, {.Genre = "cht"}, TrouverCode(ListeGenres(), "CHT")->Libelle},
        {tcGenre, {.Genre = "???"}, "Annonce"},
    };
    for (const auto& [colonne, ligne, texte] : cas)
        EXPECT_EQ(TFormatColonnes().FormaterValeurColonne(ligne, colonne), texte);
}

TEST(ColumnFormats, ChecksWhatIsTyped)
{
    // An empty optional means that the text is refused, while QString() is an accepted value that
    // clears the field. Numbers out of range are brought back rather than refused: 75 becomes
    // 60.0, 2.25 loses its second decimal and a rondelle of 0 becomes 1.
    const std::tuple<TTypeColumn, QString, std::optional<TValeurColonne>> cas[] = {
        {tcDuree, "01:02:05", 3725},
        {tcDuree, "1:2:5", 3725},
        {tcDuree, "99:59:59", 359999},
        {tcDuree, "00:61:00", {}},
        {tcDuree, "1:2", {}},
        {tcDuree, "00:00:00", QString()},
        {tcDuree, "", QString()},
        {tcISRC, "fr-ABC-24-00017", QString("FRABC2400017")},
        {tcISRC, "FR-AB1-24-000__", {}},
        {tcISRC, "__-___-__-_____", QString()},
        {tcCode_Barre, "3-700000-123456", QString("3700000123456")},
        {tcIntro_Timing, "75", 60.0},
        {tcIntro_Timing, "2.25", 2.2},
        {tcRondelle, "0", 1},
        {tcPiste, "", 0},
        {tcTitre, "  ", {}},
        {tcSupport, "Fichier numérique", QString("F")},
        {tcGenre, "Polka", {}},
    };
    for (const auto& [colonne, texte, valeur] : cas)
        EXPECT_TRUE(TFormatColonnes().DeformaterValeurColonne(texte, colonne) == valeur) << texte.toStdString();
}

TEST(TitleTable, IgnoresCaseAndAccentsAndSortsDurationsAsNumbers)
{
    TTablePlaylist table;
    table.Remplacer({.Cles = {{tcTitre, Qt::AscendingOrder}, {tcDuree, Qt::DescendingOrder}}});
    for (int id = 0;
         const auto& [titre, duree] : std::vector<std::pair<QString, int>>{
             {"Яблоко", 0}, {"zèbre", 0}, {"Été indien 2", 0}, {"eux", 20}, {"EUX", 100}, {"Ete indien 1", 0}})
        table.Placer({.ID = ++id, .Titre = titre, .Duree = duree});

    QStringList titres;
    for (int ligne = 0; ligne < table.rowCount(); ++ligne)
        titres << table.Ligne(ligne).Titre;
    // As text, "20" would come before "100" in descending order; as numbers, the EUX of 100
    // seconds comes first. "Ete indien 1" precedes "Été indien 2" because only the final digit
    // tells them apart.
    EXPECT_THAT(titres, ElementsAre("Ete indien 1", "Été indien 2", "EUX", "eux", "zèbre", "Яблоко"));
}

TEST(TitleTable, StaysInTheOrderOfAllItsKeysThroughSortsAndEdits)
{
    // The fixed seed makes every run draw the same sequence, so a failure can be replayed.
    QRandomGenerator hasard(7);
    const QStringList mots{"", "a", "Ab", "éternellement", "Eternellement vôtre", "Ω", "œuf"};
    const auto mot = [&] { return mots[hasard.bounded(int(mots.size()))]; };
    TValeurs disposition = LireColonnesPlaylist({});
    TTablePlaylist table;
    table.Remplacer({.Cles = OrdrePlaylist(disposition)});

    for (int tour = 0; tour < 400; ++tour) {
        const int id = 1 + hasard.bounded(60);
        // Titles share nine artists, and the rows of one artist must agree on its name. The name
        // is therefore taken from a row already there and drawn only for an artist that has none.
        const std::optional<int> frere = table.LigneDe(id % 9, tcArtiste_ID);
        // With 400 rounds over 60 ids, most calls replace a row instead of adding one, and the row
        // may have to move.
        table.Placer({.ID = id,
                      .Artiste_ID = id % 9,
                      .Artiste = frere ? table.Ligne(*frere).Artiste : mot(),
                      .Titre = mot(),
                      .Auteur = mot(),
                      .Piste = hasard.bounded(-1, 3)});
        if (tour % 5 == 0) table.PropagerArtiste({.Artiste_ID = hasard.bounded(9), .Artiste = mot()});
        if (tour % 7 == 0) {
            // The layout and the table must change together, because the check below compares rows
            // by the keys of the layout. The direction follows the parity of the round: ascending
            // at 0, descending at 7.
            Prioriser(disposition, {TTypeColumn(hasard.bounded(NombreColonnesVisibles)), Qt::SortOrder(tour % 2)});
            table.Trier(OrdrePlaylist(disposition));
        }
        for (int ligne = 1; ligne < table.rowCount(); ++ligne)
            ASSERT_TRUE(PrecedeDansLaPlaylist(table.Ligne(ligne - 1), table.Ligne(ligne), OrdrePlaylist(disposition)));
    }
}

namespace {

class Library : public Test, protected TBibliothequeEssai
{
protected:
    // Runs the job on the calling thread and straight on the database, so the result can be read
    // as soon as it returns.
    void Executer(const TDemandeMaintenance& demande)
    {
        TSuiviPlaylist suivi;
        ExecuterMaintenance(Base, demande, suivi);
    }
};

} // namespace

TEST_F(Library, MendsOldRowsAtStartAndLoadsThemWhole)
{
    Diffuser({"A - un", "A - deux"});
    // Puts the row in a state that the start has to mend: a title over 255 characters, no genre,
    // no support and a rondelle of 0. The reference of 40 characters must come through uncut.
    Base.Execute("UPDATE diffusion_playlist_titres SET titre = ?, genre = '', support = NULL, rondelle = 0,"
                 " reference_commerciale = ? WHERE id = 1",
                 QString(300, u'é'), QString(40, u'r'));
    // Moves the ids to 11 and 12, which the start has to bring back to 1 and 2.
    Base.Execute("UPDATE diffusion_historique SET id = id + 10");
    Demarrer();

    // Row 0 is "deux", which sorts before the title made of "é".
    const TLigneTitre& titre = Bibliotheque.Table().Ligne(1);
    EXPECT_EQ(titre.Titre, QString(255, u'é'));
    EXPECT_EQ(titre.Genre + titre.Support + QString::number(titre.Rondelle), "CHTF1");
    EXPECT_EQ(titre.Reference_Commerciale.size(), 40);
    EXPECT_THAT(Lignes("SELECT id FROM diffusion_historique"), ElementsAre("1", "2"));
    EXPECT_TRUE(LireConfigurationBooleen(Base, "Playlist traitée", false));
}

TEST_F(Library, MergingArtistsJoinsTheirTitlesAndPlays)
{
    Diffuser({"A - un", "B - un", "B - deux", "C - deux", "C - Un"});
    // Artists 2 and 3 are merged into artist 1. Titles with the same name become one, but "Un" and
    // "un" differ by case and stay apart.
    Executer({BDD_CopierArtiste, {2, 3}, tcArtiste_Artiste, 1});
    EXPECT_THAT(Titres(), ElementsAre("A|Un", "A|deux", "A|un"));
    EXPECT_THAT(Artistes(), ElementsAre("A"));
    // Plays are 100 seconds apart. Once merged, the play at 10:01:40 repeats "un" and the one at
    // 10:05:00 repeats "deux", so of each run only the first remains.
    EXPECT_THAT(Passages(), ElementsAre("1|10:00:00|un", "2|10:03:20|deux", "3|10:06:40|Un"));
}

TEST_F(Library, ComputesDurationsFromTheNextRow)
{
    Diffuser({"A - un", "A - deux"});
    Diffuser({"A - un"}, Le("2026-03-02 10:05:00"));
    Diffuser({"A - dernier"}, Le("2026-03-02 10:06:45"));
    Base.Execute("INSERT INTO diffusion_playlist_titres (titre, artiste_id) VALUES ('jamais', 1)");
    Base.Execute("UPDATE diffusion_playlist_titres SET duree = 7, transmis = 1");
    Executer({BDD_Calculer, {1, 3, 4}});
    // "un" lasted 100 seconds the first time and 105 the second, and the mean of 102.5 is rounded
    // to 103. "dernier" has no row after it and gets 0. "jamais" was not played and "deux" was not
    // asked for, so both keep 7 and their transmis flag.
    EXPECT_THAT(Titres("duree, transmis"), ElementsAre("A|dernier|0|0", "A|deux|7|1", "A|jamais|7|1", "A|un|103|0"));
}

TEST_F(Library, ComputesRealDurationsOnTheNightsTheClockChanges)
{
    // Plays three minutes apart across each change; the last row is a separator.
    const std::pair<const char*, std::array<const char*, 4>> nuits[] = {
        {"spring", {"2027-03-28 01:54:00", "2027-03-28 01:57:00", "2027-03-28 03:00:00", "2027-03-28 03:03:00"}},
        {"autumn", {"2027-10-31 02:54:00", "2027-10-31 02:57:00", "2027-10-31 02:00:00", "2027-10-31 02:03:00"}},
    };
    const TFuseauEssai paris{"Europe/Paris"};
    for (const auto& [nuit, lectures] : nuits) {
        for (size_t i = 0; i < lectures.size(); ++i)
            Diffuser({i + 1 < lectures.size() ? QString("%1 - %2").arg(nuit).arg(i) : QString()}, Le(lectures[i]));
    }
    Executer({BDD_Calculer, {1, 2, 3, 4, 5, 6}});
    EXPECT_THAT(Titres("duree"), ElementsAre("autumn|0|180", "autumn|1|180", "autumn|2|180", "spring|0|180",
                                             "spring|1|180", "spring|2|180"));
}

TEST_F(Library, SplitsAndSwapsOnlyNamesOfTwoWords)
{
    Diffuser({"Jean  Dupont - a", "Jean   Durand - b", "Jean Paul Martin - c", "Zaz - d"});
    Base.Execute("UPDATE diffusion_playlist_titres SET auteur = IIF(id = 1, 'Léo Ferré', 'Anonyme')");
    Executer({BDD_ScinderArtiste, {1, 2, 3, 4}, tcArtiste_Prenom});
    // Two spaces between the words still make two names, but three spaces, three words or a single
    // word leave the artist as it was.
    EXPECT_THAT(Lignes("SELECT prenom, nom FROM diffusion_playlist_artistes"),
                ElementsAre("Jean|Dupont", "|", "|", "|"));

    Executer({BDD_PermuterNomPrenom, {1}, tcArtiste_Nom});
    Executer({BDD_PermuterNomPrenom, {1, 4}, tcAuteur});
    EXPECT_THAT(Titres("prenom, auteur"), IsSupersetOf({"Jean  Dupont|a|Dupont|Ferré Léo", "Zaz|d||Anonyme"}));
}

TEST_F(Library, AStopKeepsTheItemsDoneAndTidiesUp)
{
    Diffuser({"A - un", "B - deux", "C - trois", "D - quatre"});
    std::stop_source arret;
    TSuiviPlaylist suivi(TContexteFil(arret.get_token()), [&](const TProgressionPlaylist& progression) {
        // The stop is asked for during the second of three deletions. That one is still completed,
        // and title 4 is left alone.
        if (progression.NoOperation == 2) arret.request_stop();
    });
    ExecuterMaintenance(Base, {BDD_Supprimer, {2, 3, 4}}, suivi);
    EXPECT_THAT(Artistes(), ElementsAre("A", "D"));
    // The two deleted titles leave two rows without a title, which the tidying joins into one
    // before it renumbers the rest.
    EXPECT_THAT(Passages(), ElementsAre("1|10:00:00|un", "2|10:01:40|", "3|10:05:00|quatre"));
}

TEST_F(Library, ADeletionIsCommittedBeforeTheHistoryIsTidiedUp)
{
    Diffuser({"A - un", "B - deux", "C - trois", "D - quatre"});
    Demarrer();
    // Fails any renumbering of the history. It is created after the start, so that only the
    // deletion below meets it.
    Base.ExecuterScript("CREATE TRIGGER panne BEFORE UPDATE OF id ON diffusion_historique"
                        " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    int echecs = 0;
    QObject::connect(&Bibliotheque, &TServiceBibliotheque::MaintenanceEchouee, [&] { ++echecs; });

    Bibliotheque.MaintenancePlaylist({BDD_Supprimer, {2, 3}});
    Finir();
    EXPECT_EQ(echecs, 1);
    EXPECT_EQ(Bibliotheque.Table().rowCount(), 2);
    // The two blank rows are still apart and the numbers unchanged, which shows that the tidying
    // was undone while the deletion stayed.
    EXPECT_THAT(Passages(), ElementsAre("1|10:00:00|un", "2|10:01:40|", "3|10:03:20|", "4|10:05:00|quatre"));
}

TEST_F(Library, TitlesAiredWhileItIsHeldWaitForTheEnd)
{
    Diffuser({"A - un"});
    Demarrer();
    // Holds are counted: after two of them, the first release below shows nothing new and only the
    // second brings the table up to date.
    Bibliotheque.MettreAJourGrillePlaylist(TMiseAJourBDDPlaylist::tMAJ_Debut);
    Bibliotheque.MettreAJourGrillePlaylist(TMiseAJourBDDPlaylist::tMAJ_Debut);
    Historique.MettreAJourHistorique("B - gardé", Maintenant());
    Historique.MettreAJourHistorique("C - supprimé", Maintenant());
    ASSERT_TRUE(Attendre([&] { return !Historique.EcritureEnCours(); }));
    // Title 3 goes from the database while its display is still pending, so the release must not
    // bring it back.
    Executer({BDD_Supprimer, {3}});

    Bibliotheque.MettreAJourGrillePlaylist(TMiseAJourBDDPlaylist::tMAJ_Inchangee);
    EXPECT_EQ(Bibliotheque.Table().rowCount(), 1);
    Bibliotheque.MettreAJourGrillePlaylist(TMiseAJourBDDPlaylist::tMAJ_Inchangee);
    ASSERT_EQ(Bibliotheque.Table().rowCount(), 2);
    EXPECT_EQ(Bibliotheque.Table().Ligne(1).Titrage(), "B - gardé");
}

TEST_F(Library, AnalysedTracksCompleteTitlesWithoutBlankingOrDuplicating)
{
    Diffuser({"A - un", "B - deux"});
    Base.Execute("UPDATE diffusion_playlist_titres SET auteur = 'Connu', duree = 90");
    TSuiviPlaylist suivi;
    // The first track finds its title despite the spaces around the name, and fills in the number
    // and ISRC without letting its missing duration or author replace known ones. The second has
    // no artist and goes under "*". The third has no title and adds nothing, not even its artist.
    AjouterPistes(Base,
                  {{.Numero = 1, .Artiste = "A", .Titre = " un ", .ISRC = "FRAB12400017"},
                   {.Numero = 2, .Titre = "seul", .Duree = 61},
                   {.Numero = 3, .Artiste = "Sans titre"}},
                  suivi);
    EXPECT_THAT(Titres("piste, duree, auteur, isrc"),
                ElementsAre("*|seul|2|61||", "A|un|1|90|Connu|FRAB12400017", "B|deux|0|90|Connu|"));

    const TLigneTitre deux = *Bibliotheque.Magasin().Lire(2);
    // "A - un" already exists as another title, so that one is handed back and title 2 is not made
    // a duplicate of it.
    EXPECT_EQ(CopierPiste(Base, {.Artiste = "A", .Titre = "un", .Duree = 5}, deux).value().ID, 1);
    // No title has this name yet, so title 2 itself is changed. What the track lacks, here its
    // name and duration, is kept, and artist B disappears with its last title.
    EXPECT_FALSE(CopierPiste(Base, {.Numero = 7, .Artiste = "C"}, deux));
    EXPECT_THAT(Titres("piste, duree"), Contains("C|deux|7|90"));
    EXPECT_THAT(Artistes(), ElementsAre("*", "A", "C"));
}
