/*
 * Exercises the playlist page through mouse and key events, and compares what the grid shows with
 * what the database holds. A test first calls Ouvrir, since the page and its grid do not exist
 * before; the helpers then select cells, type into editors or run menu commands. Edits are written
 * in the background, so Taper and Commander wait for the library before they return. Answers to
 * dialogs are queued before the action that asks, and are used in order.
 */
#include "components/controls/balloon.h"
#include "library/cd/analysis_service.h"
#include "library/ui/analysis_window.h"
#include "library/ui/row_grid.h"
#include "library/ui/titles/grid_header.h"
#include "library/ui/titles/playlist_page.h"
#include "library/ui/titles/title_grid.h"
#include "shows/crossfade/crossfade.h"

#include "library/grid_user.h"
#include "library/library_fixture.h"
#include "support/linux/sounds.h"
#include "support/servers/server.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QWindow>

using namespace testing;
using enum TTypeColumn;

namespace {

class PlaylistPage : public Test, protected TBibliothequeEssai
{
protected:
    /// Rows, by default: Air "Playground", Air "Sexy Boy", Björk "Joga", Jean Ferrat "La Montagne", Zaz "Joga".
    void Ouvrir(const QStringList& titres = {"Zaz - Joga", "Air - Sexy Boy", "Björk - Joga", "Air - Playground",
                                             "Jean Ferrat - La Montagne"})
    {
        Diffuser(titres);
        // Marks the titles as already sent, so that a test can tell which edits put the mark back
        // to 0. It comes before Charger, which has to read the changed rows.
        Base.Execute("UPDATE diffusion_playlist_titres SET transmis = 1");
        Bibliotheque.Charger();
        // Stands in for the backup made before the library is emptied: the continuation runs only
        // if the copy is meant to succeed, so by default the operation ends there.
        m_page = std::make_unique<TPagePlaylist>(Bibliotheque, m_analyse, [this](const std::function<void()>& suite) {
            if (m_sauvegardeReussit) suite();
        });
        // Fetched again at each call, because a second Ouvrir replaces the page and its grid with
        // it.
        m_grille = Trouver<TGrillePlaylist>(*m_page, "GrillePlaylist");
        m_page->resize(1100, 500);
        m_page->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
        Bibliotheque.Demarrer();
        Finir();
    }

    // Selects from row de to row a, which may lie above it. The Shift-click makes a the end of the
    // selection, the row whose value the copy commands hand out.
    void Choisir(TTypeColumn colonne, int de, int a)
    {
        m_grille->Montrer(m_grille->model()->index(de, int(colonne)));
        if (a != de) CliquerCellule(*m_grille, a, int(colonne), Qt::ShiftModifier);
    }

    // Null when the current cell has no open editor, which tests use to check that a key did or
    // did not open one.
    QWidget* Editeur() const { return m_grille->indexWidget(m_grille->currentIndex()); }

    void Taper(const QString& texte, Qt::Key fin = Qt::Key_Return)
    {
        ASSERT_TRUE(Editeur());
        QTest::keyClicks(Editeur(), texte);
        QTest::keyClick(Editeur(), fin);
        QCoreApplication::processEvents();
        Finir();
    }

    // Return opens the editor with its text selected, so what is typed replaces the old value. An
    // empty text therefore leaves the value as it was.
    void Editer(int ligne, TTypeColumn colonne, const QString& texte, Qt::Key fin = Qt::Key_Return)
    {
        Choisir(colonne, ligne, ligne);
        QTest::keyClick(m_grille, Qt::Key_Return);
        Taper(texte, fin);
    }

    /// The numbers of the items that the menu offers.
    QString Menu(TTypeColumn colonne, int de, int a)
    {
        Choisir(colonne, de, a);
        QMenu* menu = MenuDe(*m_grille, de, int(colonne));
        QStringList numeros;
        // The number is what follows "Item" in the object's name, as in MenuPlaylist_Item10; a
        // separator gives a dash.
        for (const QAction* action : menu->actions())
            numeros << (action->isSeparator() ? "-" : action->objectName().section("Item", 1));
        menu->close();
        return numeros.join(u' ');
    }

    /// Returns the item's caption.
    QString Commander(TTypeColumn colonne, int de, int a, int numero)
    {
        // Opening the menu first lets it adapt its items to the selection. The action is then
        // triggered by its name, after the menu has closed.
        Menu(colonne, de, a);
        QAction* action = Trouver<QAction>(*m_page, "MenuPlaylist_Item" + QString::number(numero));
        action->trigger();
        Finir();
        return action->text();
    }

    void CliquerEntete(TTypeColumn colonne)
    {
        const QHeaderView* entete = m_grille->horizontalHeader();
        QTest::mouseClick(entete->viewport(), Qt::LeftButton, {},
                          {entete->sectionViewportPosition(int(colonne)) + 60, 30});
    }

    QStringList Colonne(TTypeColumn colonne) const { return ColonneDe(*m_grille, int(colonne)); }

    TChevauchements m_chevauchements{Contexte};
    TAnalyseCD m_analyse{Contexte, m_chevauchements};
    TUtilisateur m_utilisateur;
    bool m_sauvegardeReussit = false;
    // Declared after the services it uses, so it is destroyed before them.
    std::unique_ptr<TPagePlaylist> m_page;
    TGrillePlaylist* m_grille = nullptr;
};

} // namespace

TEST_F(PlaylistPage, EachEditorStoresItsValue)
{
    Ouvrir();
    std::pair<int, double> intro;
    QObject::connect(&Bibliotheque, &TServiceBibliotheque::IntroTimingModifie, [&](int id, double secondes) {
        intro = {id, secondes};
    });
    Editer(2, tcIntro_Timing, "12,46");
    // Björk's title was the third one aired, hence the number 3. The comma is accepted as decimal
    // mark and 12.46 is kept as 12.5; the next check shows that this edit leaves the sent mark at
    // 1.
    EXPECT_EQ(intro, std::pair(3, 12.5));
    EXPECT_THAT(Titres("intro_timing, transmis"), Contains("Björk|Joga|12.5|1"));

    Editer(2, tcDuree, "010205");
    Editer(2, tcDuree, "006100");
    Editer(2, tcDuree, "1:2:4");
    // One-digit minutes and seconds are accepted: 3600 + 2 * 60 + 4 = 3724.
    EXPECT_THAT(Titres("duree"), Contains("Björk|Joga|3724"));
    Editer(2, tcDuree, "1:02:05");
    Editer(2, tcISRC, "frab12400017");
    Editer(2, tcISRC, "GB");
    Editer(2, tcCode_Barre, "0700000123450");
    Editer(2, tcRondelle, "0");
    Editer(2, tcAuteur, "O'Hara");
    Editer(2, tcMarque, "jamais", Qt::Key_Escape);
    // The incomplete "GB" has not replaced the full code, which is stored in capitals and without
    // dashes. The disc number 0 is stored as 1, the apostrophe goes through unharmed, Escape
    // leaves the label empty, and the sent mark is back to 0.
    EXPECT_THAT(Titres("duree, isrc, code_barre, rondelle, auteur, marque, transmis"),
                Contains("Björk|Joga|3725|FRAB12400017|0700000123450|1|O'Hara||0"));
    EXPECT_EQ(Colonne(tcISRC)[2], "FR-AB1-24-00017");

    Choisir(tcGenre, 2, 2);
    // A click on a cell that is already current opens its list. Typing the caption is enough to
    // store the code ANN, without Return.
    CliquerCellule(*m_grille, 2, int(tcGenre));
    auto* liste = qobject_cast<QComboBox*>(Editeur());
    ASSERT_TRUE(liste);
    QTest::keyClicks(liste, "Annonce");
    QCoreApplication::processEvents();
    Finir();
    EXPECT_THAT(Titres("genre"), Contains("Björk|Joga|ANN"));
}

TEST_F(PlaylistPage, AnEntryThatTheCellCannotTakeIsRefusedWithAWordHoweverItIsLeft)
{
    Ouvrir();
    // Puts known good values in row 2, so that each refused entry below can be checked to have
    // changed neither of them.
    Editer(2, tcDuree, "1:02:05");
    Editer(2, tcISRC, "frab12400017");
    struct Cas
    {
        TTypeColumn Colonne;
        const char* Frappe; // an empty one erases the text, which the editor opens selected
        Qt::Key Fin;        // unknown: a click into another row
        const char* Cite;   // the entry, or the title that the column shows
        const char* Raison;
    };
    for (const auto& [colonne, frappe, fin, cite, raison] : {
             Cas{tcDuree, "3:45", Qt::Key_Return, "3:45", "h:mm:ss"},
             {tcDuree, "00:61:00", Qt::Key_Tab, "00:61:00", "h:mm:ss"},
             {tcDuree, "3:45", Qt::Key_unknown, "3:45", "h:mm:ss"},
             {tcArtiste_Artiste, "", Qt::Key_Return, "« Artiste »", "vide"},
             {tcArtiste_Artiste, "  ", Qt::Key_Tab, "« Artiste »", "vide"},
             {tcArtiste_Artiste, "", Qt::Key_unknown, "« Artiste »", "vide"},
             {tcTitre, "", Qt::Key_Return, "« Titre »", "vide"},
             {tcTitre, " ", Qt::Key_Tab, "« Titre »", "vide"},
             {tcTitre, "", Qt::Key_unknown, "« Titre »", "vide"},
             {tcISRC, "FRAB1", Qt::Key_Return, "FR-AB1-__-_____", "AA-XXX-00-00000"},
             {tcISRC, "GB", Qt::Key_Tab, "GB-___-__-_____", "AA-XXX-00-00000"},
             {tcISRC, "FRAB12400", Qt::Key_unknown, "FR-AB1-24-00___", "AA-XXX-00-00000"},
         }) {
        const std::string cas = std::to_string(int(colonne)) + " \"" + frappe + "\"";
        // Hides the balloon of the case before, so that a visible one can only come from this
        // case.
        if (auto* bulle = m_grille->findChild<TBulleInfo*>()) bulle->hide();
        Choisir(colonne, 2, 2);
        QTest::keyClick(m_grille, Qt::Key_Return);
        ASSERT_TRUE(Editeur()) << cas;
        // Typing an empty string sends no key at all, so the selected text has to be deleted
        // explicitly.
        if (*frappe == 0) QTest::keyClick(Editeur(), Qt::Key_Delete);
        if (fin == Qt::Key_unknown) {
            QTest::keyClicks(Editeur(), frappe);
            CliquerCellule(*m_grille, 0, int(colonne));
            QCoreApplication::processEvents();
            Finir();
        } else {
            Taper(frappe, fin);
        }
        // The line includes the artist and the title, so it also proves that an empty name was
        // refused.
        EXPECT_THAT(Titres("duree, isrc"), Contains("Björk|Joga|3725|FRAB12400017")) << cas;
        const auto* bulle = m_grille->findChild<TBulleInfo*>();
        ASSERT_TRUE(bulle && bulle->isVisible()) << cas;
        EXPECT_THAT(bulle->findChild<QLabel*>("BulleTexte")->text().toStdString(),
                    AllOf(HasSubstr(cite), HasSubstr(raison)))
            << cas;
    }
    // The balloon is hidden first, then a correct entry left with Tab must not bring it back.
    m_grille->findChild<TBulleInfo*>()->hide();
    Editer(2, tcDuree, "1:2:5", Qt::Key_Tab);
    EXPECT_FALSE(m_grille->findChild<TBulleInfo*>()->isVisible());
}

TEST_F(PlaylistPage, LookingAtAnOddValueDoesNotEraseIt)
{
    Diffuser({"A - un"});
    Base.Execute("UPDATE diffusion_playlist_titres SET isrc = 'COURT'");
    // Airs nothing more, but loads the title added above. Its code is too short for the editor's
    // mask, so opening and leaving the editor must neither blank it nor clear the sent mark.
    Ouvrir({});
    Editer(0, tcISRC, "");
    EXPECT_THAT(Titres("isrc, transmis"), ElementsAre("A|un|COURT|1"));
}

TEST_F(PlaylistPage, NamesReachAllTheArtistsRowsAndTabGoesOn)
{
    Ouvrir();
    Editer(1, tcArtiste_Nom, "Godin", Qt::Key_Tab);
    // Tab has stored the name and opened the editor of the next column, where this text goes. Both
    // rows of Air show the first name, since it belongs to the artist and not to the title.
    Taper("Nicolas");
    EXPECT_THAT(Colonne(tcArtiste_Prenom), ElementsAre("Nicolas", "Nicolas", "", "", ""));
    EXPECT_THAT(Titres("nom, prenom"), Contains("Air|Playground|Godin|Nicolas"));
}

TEST_F(PlaylistPage, ClickAndSpaceTickABoxWhileLettersOnlySearch)
{
    Ouvrir();
    CliquerCellule(*m_grille, 3, int(tcTraite));
    QTest::keyClick(m_grille, 'x');
    Choisir(tcInterpretes_Presents, 3, 3);
    QTest::keyClick(m_grille, Qt::Key_Space);
    // The letter typed after the click has not undone the tick, and either box would be enough to
    // clear the sent mark.
    EXPECT_THAT(Titres("traite, interpretes_presents, transmis"), Contains("Jean Ferrat|La Montagne|1|1|0"));
    // A box is found by its number.
    Choisir(tcTraite, 0, 0);
    // Only row 3 is ticked, so 1 leads there; 0 then goes to the next unticked box, on row 4.
    for (const auto& [touche, ligne] : {std::pair{'1', 3}, {'0', 4}}) {
        QTest::keyClick(m_grille, touche);
        EXPECT_EQ(m_grille->currentIndex().row(), ligne);
    }

    Choisir(tcTitre, 3, 3);
    // From row 3 the letter finds "Joga" on row 4, then wraps round to the other "Joga" on row 2.
    for (const int ligne : {4, 2}) {
        QTest::keyClick(m_grille, 'j');
        EXPECT_EQ(m_grille->currentIndex().row(), ligne);
    }
    EXPECT_FALSE(Editeur());

    // The search must ignore the spaces around the word as well as its case.
    Saisir(*m_page, "Playlist_Edit", " FERRAT ");
    Cliquer(*m_page, "Playlist_Rechercher");
    EXPECT_EQ(m_grille->currentIndex(), m_grille->model()->index(3, int(tcArtiste_Artiste)));
}

TEST_F(PlaylistPage, ChangingAnAliasMovesRenamesOrMerges)
{
    Ouvrir();
    // Cancel leaves the artist as it was. No, below, renames it for both of its titles, and Yes,
    // further down, moves the edited title alone.
    m_utilisateur.Repondra(QMessageBox::Cancel);
    Editer(0, tcArtiste_Artiste, "Rien");
    m_utilisateur.Repondra(QMessageBox::No);
    Editer(0, tcArtiste_Artiste, "Yelle");
    EXPECT_THAT(Colonne(tcArtiste_Artiste), ElementsAre("Björk", "Jean Ferrat", "Yelle", "Yelle", "Zaz"));
    EXPECT_EQ(m_grille->TitreCourant()->Titrage(), "Yelle - Playground");

    m_utilisateur.Repondra(QMessageBox::Yes);
    Editer(2, tcArtiste_Artiste, "M83");
    // Jean Ferrat has a single title, so no question is asked. The star sorts first, which puts
    // Björk on row 1 for the next edit.
    Editer(1, tcArtiste_Artiste, "*");
    m_utilisateur.Repondra(QMessageBox::Ok);
    // Zaz already has a "Joga", so Björk's is merged into it once the question is accepted.
    // Cancel, No, Yes and Ok make the four messages counted below.
    Editer(1, tcArtiste_Artiste, "Zaz");
    EXPECT_THAT(Titres(), ElementsAre("*|La Montagne", "M83|Playground", "Yelle|Sexy Boy", "Zaz|Joga"));
    EXPECT_EQ(m_grille->TitreCourant()->Titrage(), "Zaz - Joga");
    EXPECT_EQ(m_utilisateur.Messages.size(), 4);
}

TEST_F(PlaylistPage, RenamingATitleToItsSiblingMergesThem)
{
    Ouvrir();
    // Differs from the sibling "Sexy Boy" by case alone, and does not merge; the exact spelling
    // does, two lines below. The row is read from the grid there because the new name may have
    // moved it.
    Editer(0, tcTitre, "sexy boy");
    m_utilisateur.Repondra(QMessageBox::Ok);
    Editer(m_grille->currentIndex().row(), tcTitre, "Sexy Boy");
    EXPECT_THAT(Colonne(tcTitre), ElementsAre("Sexy Boy", "Joga", "La Montagne", "Joga"));
    // The play of the title that disappeared now points to the one that stays.
    EXPECT_EQ(Passages().filter("Sexy Boy").size(), 2);
    // The keys that follow are meant for the grid, whatever took the focus while the grid was held.
    EXPECT_EQ(m_page->focusWidget(), m_grille);
}

TEST_F(PlaylistPage, SortKeysAndLayoutAreKept)
{
    Ouvrir();
    Choisir(tcTitre, 3, 3);
    // The grid starts sorted by artist, so this click reverses that order. The click on the title
    // then makes it the first key and leaves the artist, still reversed, as the second: the two
    // "Joga" come out as Zaz, Björk.
    CliquerEntete(tcArtiste_Artiste);
    CliquerEntete(tcTitre);
    EXPECT_THAT(Colonne(tcArtiste_Artiste), ElementsAre("Zaz", "Björk", "Jean Ferrat", "Air", "Air"));
    // The selection follows its title, "La Montagne", from row 3 to row 2.
    EXPECT_THAT(m_grille->LignesChoisies(), ElementsAre(2));

    m_grille->horizontalHeader()->moveSection(2, 0);
    m_grille->setColumnWidth(int(tcTitre), 222);
    Bibliotheque.Enregistrer();
    // Columns are saved from left to right as number*width/sort key. Here column 2 comes first,
    // 222 wide, as first key, and column 1 carries -2: second key, descending.
    EXPECT_TRUE(Bibliotheque.Reglages.Colonnes.Valeur().startsWith("2*222/1\\0*70/20\\1*150/-2\\3*150/3\\"));

    Ouvrir({});
    EXPECT_THAT(Colonne(tcArtiste_Artiste), ElementsAre("Zaz", "Björk", "Jean Ferrat", "Air", "Air"));
    // The column that used to be the first now starts where the moved one, 222 wide, ends.
    EXPECT_EQ(m_grille->columnViewportPosition(int(tcTraite)), 222);
}

TEST_F(PlaylistPage, TheMenuFitsTheColumnAndTheSelection)
{
    Ouvrir();
    EXPECT_EQ(Menu(tcArtiste_Artiste, 0, 0), "7 10 9 6 - 5 8 - 3 4");
    EXPECT_EQ(Menu(tcDuree, 0, 1), "2 6 - 5 - 3");
    EXPECT_EQ(Menu(tcAuteur, 2, 1), "1 0 12 6 - 5 - 3");
    // Row 4 lies outside the selection made just above, so there is no menu for it.
    EXPECT_FALSE(MenuDe(*m_grille, 4, int(tcAuteur)));

    QTest::keyClick(m_grille, Qt::Key_C, Qt::ControlModifier);
    // Copied in the order of the grid, although the selection went upwards from row 2 to row 1.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Air - Sexy Boy\r\nBjörk - Joga");
}

TEST_F(PlaylistPage, TheOtherRowsOfASelectionStandApartWhereTheyWouldTakeTheEndsValue)
{
    Ouvrir();
    // Reads the colour actually painted, three pixels in from the cell's left edge and at half its
    // height.
    const auto fond = [this](int ligne, TTypeColumn colonne) {
        const QRect cellule = m_grille->visualRect(m_grille->model()->index(ligne, int(colonne)));
        return m_grille->viewport()->grab().toImage().pixelColor(cellule.left() + 3, cellule.center().y());
    };
    const struct
    {
        TTypeColumn Colonne;
        // Strength of the yellow on the selected rows other than the end: 65 in columns where they
        // can take the end's value, 100 elsewhere. The end itself is at full strength, and a
        // neighbouring column at 35.
        int AutresLignes;
        TTypeColumn Voisine;
    } cas[] = {{tcArtiste_Artiste, 65, tcTitre},
               {tcMarque, 65, tcCompositeur},
               {tcArtiste_Nom, 100, tcArtiste_Prenom},
               {tcDuree, 100, tcIntro_Timing}};
    for (const auto& [colonne, autresLignes, voisine] : cas) {
        Choisir(colonne, 1, 3);
        EXPECT_EQ(fond(2, colonne), JauneSelection(autresLignes)) << int(colonne);
        EXPECT_EQ(fond(3, colonne), JauneSelection());
        EXPECT_EQ(fond(2, voisine), JauneSelection(35));
        EXPECT_EQ(fond(0, colonne), QColor(255, 255, 225));
    }
}

TEST_F(PlaylistPage, TheProgressTakesTheDiscButtonsPlaceWhileAnOperationRuns)
{
    Ouvrir();
    m_utilisateur.Repondra(QMessageBox::Yes);
    Menu(tcDuree, 0, 4);
    // Triggered directly, as Commander would wait for the end of the operation and the progress
    // would be gone by then.
    Trouver<QAction>(*m_page, "MenuPlaylist_Item2")->trigger();
    EXPECT_TRUE(Trouver(*m_page, "Progression")->isVisible());
    EXPECT_TRUE(Trouver(*m_page, "Playlist_CD")->isHidden());
    Capturer(*m_page, "playlist-operation");
    Finir();
    EXPECT_FALSE(Trouver(*m_page, "Playlist_CD")->isHidden());
}

TEST_F(PlaylistPage, TheEndOfTheSelectionGivesItsValueToTheRest)
{
    Ouvrir();
    Editer(1, tcMarque, "R&S");
    m_utilisateur.Repondra(QMessageBox::Yes);
    // The selection goes from row 3 up to row 1, so the value comes from row 1. The ampersand is
    // doubled in the caption because Qt takes a single one for a shortcut mark; the question below
    // shows it once.
    EXPECT_EQ(Commander(tcMarque, 3, 1, 1), "Copier la donnée \"R&&S\" dans toute la sélection");
    EXPECT_EQ(m_utilisateur.Messages.value(0), "Souhaitez-vous dupliquer la donnée \"R&S\" à toute la sélection ?");
    EXPECT_THAT(Colonne(tcMarque), ElementsAre("", "R&S", "R&S", "R&S", ""));
    EXPECT_THAT(m_grille->LignesChoisies(), ElementsAre(1, 2, 3));

    Cliquer(*m_page, "Playlist_IgnorerAvertissementCheckBox");
    // Item 0 gives the artist of the end row, Zaz, to rows 2 to 4. Björk's "Joga" thereby becomes
    // a duplicate of Zaz's and is merged with it, without a question now that the box is ticked.
    Commander(tcTitre, 2, 4, 0);
    EXPECT_THAT(Titres(), ElementsAre("Air|Playground", "Air|Sexy Boy", "Zaz|Joga", "Zaz|La Montagne"));
    // Turns Zaz's "Joga" into Air's "Sexy Boy", which merges them; "La Montagne" then moves up to
    // row 2, where the next command deletes it.
    Commander(tcTitre, 2, 1, 1);
    Commander(tcTitre, 2, 2, 4);
    EXPECT_THAT(Titres(), ElementsAre("Air|Playground", "Air|Sexy Boy"));
    // The first three plays have all become "Sexy Boy" and are folded into the earliest. The play
    // of the deleted title stays as a separator, and the entries are numbered again from 1.
    EXPECT_THAT(Passages(), ElementsAre("1|10:00:00|Sexy Boy", "2|10:05:00|Playground", "3|10:06:40|"));
}

TEST_F(PlaylistPage, ATitleAiredDuringTheQuestionIsNotDeletedInPlaceOfAnother)
{
    Ouvrir();
    Choisir(tcTitre, 1, 2);
    const TUtilisateurLent lent([&] {
        Historique.MettreAJourHistorique("Alizée - Lolita", Maintenant());
        Historique.MettreAJourHistorique("Abba - SOS", Maintenant());
        Finir();
        // Abba sorts above Air, and Alizée between Air and Björk, so the chosen titles move from
        // rows 1 and 2 to 2 and 4. The deletion must follow the titles and not the row numbers.
        EXPECT_THAT(m_grille->LignesChoisies(), ElementsAre(2, 4));
    });
    QTest::keyClick(m_grille, Qt::Key_Delete);
    Finir();
    EXPECT_THAT(Colonne(tcTitre), ElementsAre("SOS", "Playground", "Lolita", "La Montagne", "Joga"));
}

TEST_F(PlaylistPage, FailuresAreShownAndChangeNothing)
{
    Ouvrir();
    // Makes each update of an artist fail in the database itself, which reaches both the menu
    // command and the cell editor.
    Base.ExecuterScript("CREATE TRIGGER panne BEFORE UPDATE ON diffusion_playlist_artistes"
                        " BEGIN SELECT RAISE(ABORT, 'disque plein'); END");
    Commander(tcArtiste_Artiste, 3, 3, 10);
    Editer(3, tcArtiste_Nom, "Ferrat");
    ASSERT_EQ(m_utilisateur.Messages.filter("disque plein").size(), 2);
    EXPECT_TRUE(m_utilisateur.Messages[0].startsWith("Erreur durant la maintenance !"));
    EXPECT_THAT(Colonne(tcArtiste_Nom), Each(""));
}

TEST_F(PlaylistPage, EmptyingAsksTwiceAndStopsWhenTheCopyFails)
{
    Ouvrir();
    Cliquer(*m_page, "Playlist_IgnorerAvertissementCheckBox");
    // One answer is enough here: the copy fails after the first question, so the second is not
    // asked. The box ticked above does not silence the first.
    m_utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(*m_page, "Playlist_Vider");
    EXPECT_EQ(m_utilisateur.Messages.size(), 1);

    m_sauvegardeReussit = true;
    m_utilisateur.Repondra(QMessageBox::Yes);
    m_utilisateur.Repondra(QMessageBox::Yes);
    // Deleting the whole selection takes the same road as the button, with its two questions, in
    // spite of the ticked box.
    QTest::keyClick(m_grille, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_grille, Qt::Key_Delete);
    Finir();
    EXPECT_THAT(Titres() + Artistes() + Passages(), IsEmpty());
    EXPECT_TRUE(m_grille->isHidden() && Trouver(*m_page, "PlaylistVisible_Label")->isVisible());
}

TEST_F(PlaylistPage, AddsTitlesByHandFromAnEmptyLibraryOn)
{
    Ouvrir({});
    Saisir(*m_page, "Playlist_Edit", "Nina");
    Cliquer(*m_page, "Playlist_Ajouter");
    Taper("Nina");
    Cliquer(*m_page, "Playlist_Ajouter");
    // Return with nothing typed keeps the proposed title. Its eight letters are not known in
    // advance, hence the pattern below.
    Taper("");
    const QStringList titres = Titres();
    ASSERT_THAT(titres, ElementsAre("Nina|Nina", _));
    EXPECT_THAT(titres[1].toStdString(), MatchesRegex("Nina\\|Titre \\([A-Z]{8}\\)"));
}

TEST_F(PlaylistPage, TakesWhatTheAnalysisWindowHandsOver)
{
    Ouvrir({});
    Cliquer(*m_page, "Playlist_CD");
    auto* fiche = m_page->findChild<TFicheISRC*>();
    // The window is closed first: its signals must still reach the page.
    fiche->reject();
    // The library is still empty, so there is no row to copy to and the first message says so.
    emit fiche->CopieDemandee({.Artiste = "A", .Titre = "un"});
    emit fiche->AjoutDemande({{.Artiste = "A", .Titre = "un"}, {.Artiste = "B", .Titre = "deux"}});
    Finir();
    emit fiche->CopieDemandee({.Artiste = "B", .Titre = "deux"});
    // A track without names gives only its length, 65 seconds, to the current row and leaves the
    // clipboard with the names copied just before.
    emit fiche->CopieDemandee({.Duree = 65});

    EXPECT_THAT(Colonne(tcDuree), ElementsAre("00:01:05", "00:00:00"));
    EXPECT_THAT(m_utilisateur.Messages, ElementsAre("Aucun titre dans la playlist.", _));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "B - deux");
}

TEST_F(PlaylistPage, DroppedFilesBecomeTitles)
{
    Ouvrir({"Air - Sexy Boy"});
    FabriquerSon(Dossier.filePath("Jingle.WAV"), 1.5);
    SortieDe("lame", {"--quiet", "--tv", "TCOM=Dunckel", "--tv", "TOPE=Godin", Dossier.filePath("Jingle.WAV"),
                      Dossier.filePath("Air - Sexy Boy.mp3")});
    QList<QUrl> adresses;
    // The missing ogg file still becomes a title, with length 0, from its name alone. "Vide -
    // .mp3" has no title and Notes.txt is no sound, so neither adds a row; Air's file completes
    // the title already there.
    for (const char* nom : {"Jingle.WAV", "Air - Sexy Boy.mp3", "Muet - Absent.ogg", "Vide - .mp3", "Notes.txt"})
        adresses << QUrl::fromLocalFile(Dossier.filePath(nom));
    QMimeData donnees;
    donnees.setUrls(adresses);

    // Shift asks for a move, but the drop must end as a copy, since a move would invite the source
    // to remove the files. The entry event has to come first: Qt delivers a drop only to a widget
    // that accepted the drag.
    QDragEnterEvent entree({300, 200}, Qt::CopyAction | Qt::MoveAction, &donnees, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent depot({300, 200}, Qt::CopyAction | Qt::MoveAction, &donnees, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(m_page->windowHandle(), &entree);
    QApplication::sendEvent(m_page->windowHandle(), &depot);
    Finir();
    EXPECT_EQ(depot.dropAction(), Qt::CopyAction);
    EXPECT_THAT(Titres("duree, auteur, compositeur"),
                ElementsAre("*|Jingle|2||", "Air|Sexy Boy|2|Godin|Dunckel", "Muet|Absent|0||"));
    EXPECT_EQ(m_grille->TitreCourant()->Titre, "Sexy Boy");
}

TEST_F(PlaylistPage, AnIconsBalloonTellsWhoNeedsTheColumn)
{
    Ouvrir();
    auto* entete = m_page->findChild<TEntetePlaylist*>();
    const auto survoler = [&](QPoint point) {
        QMouseEvent mouvement(QEvent::MouseMove, point, entete->mapToGlobal(point), Qt::NoButton, {}, {});
        QApplication::sendEvent(entete->viewport(), &mouvement);
    };
    const auto* bulle = entete->findChild<TBulleInfo*>();
    survoler(entete->ZoneIcone(int(tcTitre)).center());
    // The balloon may take a moment to appear, hence the wait; leaving the icon must hide it at
    // once.
    ASSERT_TRUE(Attendre([&] { return bulle->isVisible(); }));
    survoler({1, 1});
    EXPECT_FALSE(bulle->isVisible());
    EXPECT_EQ(TexteDeclarations(tcTitre), "Champ obligatoire (SACEM, SCPP, SPPF)");
    EXPECT_EQ(TexteDeclarations(tcAuteur), "Champ facultatif (SACEM, SCPP)");

    Cliquer(*m_page, "Playlist_Infobulles");
    // With the balloons switched off, the header no longer has an icon area for the column.
    EXPECT_FALSE(entete->ZoneIcone(int(tcTitre)).isValid());
}
