/*
 * Drives the reports page through its named widgets and checks the log, the boxes, the settings
 * and the files that come of it. The fixture builds the service on the station's context and the
 * page on the service, and reads what the user was told from Utilisateur. Reports and name
 * searches go on after a click returns, so the tests wait with Attendre for their outcome, while
 * refusals are read at once. The last test leaves the page aside and runs the name search thread
 * alone.
 */
#include "fixture.h"
#include "library/reports/reports.h"
#include "library/ui/reports/reports_page.h"
#include "support/ui/pages.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSemaphore>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace testing;

namespace {

class ReportPages : public TEssaiRapports
{
protected:
    ReportPages()
    {
        Rapports.Charger();
        Reglages.Debut.Definir(Le("2014-02-01"));
        Reglages.Fin.Definir(Le("2014-02-28"));
        QObject::connect(&Page, &TPageRapports::ParametresDemandes, [this] { ++ParametresDemandes; });
    }

    void PreparerSACEM()
    {
        Contexte.Radio.Nom.Definir(u"Radio Été"_s);
        // The slash is dropped and the letters are raised: with the period in February 2014, the
        // archives are named AB_1402 and a letter.
        Reglages.DeclarantSACEM.Definir(u"a/b"_s);
        Reglages.RepertoireSACEM.Definir(Dossier.path());
        Trouver<QTabWidget>(Page, "ClasseurRapports")->setCurrentIndex(1);
    }

    void Onglet(TTypeRapportGlobal type)
    {
        // The enum value is used as the tab index, so the tabs must stand in the order of the
        // enum.
        Trouver<QTabWidget>(Page, "ClasseurRapportsGeneraux")->setCurrentIndex(static_cast<int>(type));
    }

    bool Actif(const char* nom) { return Trouver(Page, nom)->isEnabled(); }
    // Most tests do not show the page, and isVisible() would then be false for its children;
    // isHidden() tells just whether the widget itself was hidden.
    bool Visible(const char* nom) { return !Trouver(Page, nom)->isHidden(); }
    QString Journal() { return TexteDe(Page, "RapportGlobal_Log"); }
    bool JournalFinitPar(const char* texte)
    {
        // Both conditions are needed: the button comes back when the run is over, and the text
        // tells how it ended.
        return Attendre([&] { return Actif("RapportGlobal_Generer") && Journal().endsWith(texte); });
    }

    QStringList Artistes()
    {
        QStringList noms;
        const auto* liste = Trouver<QComboBox>(Page, "RapportArtiste_Artistes");
        for (int i = 0; i < liste->count(); ++i)
            noms << liste->itemText(i);
        return noms;
    }

    // Reglages refers into Rapports and Page is built on it, so Rapports must be declared before
    // them.
    TServiceRapports Rapports{Contexte};
    TReglagesRapports& Reglages = Rapports.Reglages;
    TPageRapports Page{Rapports};
    TUtilisateur Utilisateur;
    int ParametresDemandes = 0;
};

TEST_F(ReportPages, ADeclarationIsStartedStoppedAndRunToItsEnd)
{
    PreparerSACEM();
    Diffuser(Titre(u"Zoé"_s, u"L'été"_s), 100);
    Diffuser(-1, 0);
    {
        // The run cannot get past the cleaning of the history meanwhile.
        const TLot lot{Base};
        Cliquer(Page, "RapportGlobal_Generer");
        EXPECT_FALSE(Actif("RapportGlobal_Generer"));
        EXPECT_TRUE(Visible("RapportGlobal_Progression"));
        EXPECT_FALSE(Visible("RapportGlobal_Enregistrer"));
        Capturer(Page, "reports-running");
        Cliquer(Page, "RapportGlobal_Stop");
        EXPECT_FALSE(Actif("RapportGlobal_Stop"));
    }
    // Waited for outside the block, since the run cannot end while `lot` is alive.
    ASSERT_TRUE(JournalFinitPar("Compilation annulée."));
    EXPECT_THAT(Utilisateur.Messages, IsEmpty());
    EXPECT_FALSE(Visible("RapportGlobal_Stop"));

    // Two runs over the same period: the second takes the letter b instead of overwriting the
    // first archive.
    for (int i = 0; i < 2; ++i) {
        Cliquer(Page, "RapportGlobal_Generer");
        ASSERT_TRUE(JournalFinitPar("mais il y a des avertissements."));
    }
    EXPECT_THAT(QDir{Dossier.path()}.entryList({u"*.zip"_s}), ElementsAre("AB_1402a.zip", "AB_1402b.zip"));
    EXPECT_EQ(Trouver<QProgressBar>(Page, "RapportGlobal_Progression")->value(), 500);
    // The heading appears once after three runs, so the log is emptied when a run starts.
    EXPECT_THAT(Journal().split(u'\n'),
                ElementsAre("Rapport de diffusion SACEM...", "",
                            "(Avertissement) - Le champ \"Nom\" du titre \"L'été\" n'est pas renseigné.",
                            Truly([](const QString& ligne) { return ligne.startsWith(u"(Conseil) - Veillez"); }), "",
                            _));
    // One box for each completed run; the stopped one gave none.
    EXPECT_THAT(Utilisateur.Messages, SizeIs(2));
    Capturer(Page, "reports-sacem");

    const QString journal = Dossier.filePath(u"journal.log"_s);
    Utilisateur.Choisira(journal);
    Cliquer(Page, "RapportGlobal_Enregistrer");
    // The log is saved in Latin-1 with CRLF line ends, the last line included.
    EXPECT_EQ(ContenuDe(journal), Journal().append(u'\n').replace(u'\n', u"\r\n"_s).toLatin1());
    Cliquer(Page, "RapportGlobal_Vider");
    EXPECT_FALSE(Actif("RapportGlobal_Enregistrer"));
}

TEST_F(ReportPages, APeriodWithNothingToDeclareSucceedsWithoutAFileOrABox)
{
    PreparerSACEM();
    Diffuser(Titre(u"Zoé"_s, u"Jingle"_s), 2);
    Diffuser(-1, 0);
    Cliquer(Page, "RapportGlobal_Generer");
    // The verdict follows the heading directly, so no warning or hint was logged between them.
    ASSERT_TRUE(JournalFinitPar("...\n\nCompilation réussie.")) << Journal().toStdString();
    EXPECT_THAT(Utilisateur.Messages, IsEmpty());
    EXPECT_THAT(QDir{Dossier.path()}.entryList({u"*.zip"_s}), IsEmpty());
}

TEST_F(ReportPages, WhatCouldNotBeDoneIsNeverCalledASuccess)
{
    PreparerSACEM();
    Diffuser(Titre(u"Zoé"_s, u"L'été"_s, {{"genre", ""}}), 100);
    Cliquer(Page, "RapportGlobal_Generer");
    ASSERT_TRUE(JournalFinitPar(
        "(Erreur) - Le champ \"Genre\" du titre \"L'été\" doit être renseigné.\n\nCompilation annulée."));

    const QString lienMort = Dossier.filePath(u"journal.log"_s);
    // The link's target lies in a folder that does not exist, so opening it for writing fails
    // although the folder of the link is writable.
    ASSERT_TRUE(QFile::link(Dossier.filePath(u"gone/journal.log"_s), lienMort));
    Utilisateur.Choisira(lienMort);
    Cliquer(Page, "RapportGlobal_Enregistrer");

    // Takes the 26 letters, which leaves none for the next archive of that month.
    for (char lettre = 'a'; lettre <= 'z'; ++lettre)
        Deposer(Dossier.filePath(u"AB_1402%1.zip"_s.arg(lettre)), "handed in");
    Cliquer(Page, "RapportGlobal_Generer");

    // Read without waiting: the lack of a free letter is told during the click. The first message
    // shows that a run ended by an error raises a box, unlike one stopped by the user.
    ASSERT_THAT(Utilisateur.Messages, SizeIs(3));
    EXPECT_EQ(Utilisateur.Messages[0], Texte(Msg::ErreurRapport));
    EXPECT_TRUE(Utilisateur.Messages[1].startsWith(Texte(Msg::ErreurEnregistrement)));
    EXPECT_EQ(Utilisateur.Messages[2], Texte(Msg::LettresSacemEpuisees));

    Cliquer(Page, "SACEM_Ordonnancement_Automatique");
    Trouver<QComboBox>(Page, "SACEM_Ordonnancement")->setCurrentIndex(2);
    // The letter now comes from the combo box: index 2 gives c, and the archive already there
    // under that name does not prevent it.
    EXPECT_EQ(std::get<0>(Rapports.PreparerRapportGlobal(TTypeRapportGlobal::rgSACEM, {})).Fichier,
              Dossier.filePath(u"AB_1402c.zip"_s));
}

TEST_F(ReportPages, SaysWhatIsMissingBeforeAnythingStarts)
{
    const auto refus = [this](TTypeRapportGlobal type) {
        Onglet(type);
        Cliquer(Page, "RapportGlobal_Generer");
        // Emptying the list lets each call return its own messages alone; two boxes would be
        // joined by a bar and match neither text.
        return std::exchange(Utilisateur.Messages, {}).join(u'|');
    };
    EXPECT_EQ(refus(TTypeRapportGlobal::rgSPPF), Texte(Msg::PreciserDestination));
    EXPECT_EQ(refus(TTypeRapportGlobal::rgSCPP), Texte(Msg::PreciserNomRadio));
    // Of the two refusals so far, one has asked for the station's settings to be opened.
    EXPECT_EQ(ParametresDemandes, 1);

    Contexte.Radio.Nom.Definir(u"Radio"_s);
    // Nothing in this code can be kept, so it counts as missing.
    Saisir(Page, "SCPP_CodeDeclarant", u"?!"_s);
    EXPECT_EQ(refus(TTypeRapportGlobal::rgSCPP), Texte(Msg::PreciserCodeDeclarant));
    Saisir(Page, "SACEM_CodeDeclarant", u"AB"_s);
    EXPECT_EQ(refus(TTypeRapportGlobal::rgSACEM), Texte(Msg::PreciserDestination));

    Utilisateur.Choisira(Dossier.filePath(u"stats"_s));
    Cliquer(Page, "Personnalise_FichierChoisir");
    // The chosen name had no extension; .csv was added.
    EXPECT_EQ(Reglages.FichierPerso.Valeur(), Dossier.filePath(u"stats.csv"_s));
    // No file is queued for this second choice, and the refusal that follows shows that the
    // earlier destination is gone.
    Cliquer(Page, "Personnalise_FichierChoisir");
    EXPECT_EQ(refus(TTypeRapportGlobal::rgNone), Texte(Msg::PreciserDestination));
    EXPECT_EQ(Journal(), u""_s);
}

TEST_F(ReportPages, InputsKeepWithinTheirLimits)
{
    // The period starts as 1 to 28 February. An end set to 15 January pulls the start back to that
    // day, and a start set to 1 June pushes the end forward, so the start is not left after the
    // end.
    Trouver<QDateEdit>(Page, "RapportGlobal_Date2")->setDate({2014, 1, 15});
    EXPECT_EQ(Trouver<QDateEdit>(Page, "RapportGlobal_Date1")->date(), QDate(2014, 1, 15));
    Trouver<QDateEdit>(Page, "RapportGlobal_Date1")->setDate({2014, 6, 1});
    EXPECT_EQ(Reglages.Fin.Valeur(), Le("2014-06-01"));

    auto* commentaire = Trouver<QPlainTextEdit>(Page, "SCPP_Commentaire");
    commentaire->setPlainText(QString{198, u'a'});
    // setPlainText() leaves the cursor at the start, so the insertion goes in front. With 198
    // characters there is room for two up to the limit of 200: "bc" is kept and "de" is cut, not
    // the end of the older text.
    commentaire->insertPlainText(u"bcde"_s);
    EXPECT_EQ(Reglages.CommentaireSCPP.Valeur(), u"bc"_s + QString(198, u'a'));
}

TEST_F(ReportPages, SortKeysMoveByButtonKeyAndDrag)
{
    PreparerSACEM();
    Onglet(TTypeRapportGlobal::rgNone);
    // Shown so that the rows are laid out, since the drag aims at their rectangles.
    Page.show();
    auto* liste = Trouver<QListWidget>(Page, "Playlist_RapportPerso_ClassementListe");
    const auto touche = [&](int code, Qt::KeyboardModifier modificateur) {
        // Sent straight to the list, which spares the test from depending on window focus.
        QKeyEvent evenement{QEvent::KeyPress, code, modificateur};
        QApplication::sendEvent(liste, &evenement);
    };
    const auto souris = [&](QEvent::Type type, int rang) {
        // `rang` is a place in the list at the time of the call, not an item: rows change places
        // during a drag.
        const QPointF point = liste->visualItemRect(liste->item(rang)).center();
        QMouseEvent evenement{type, point, point, Qt::LeftButton, Qt::LeftButton, {}};
        QApplication::sendEvent(liste->viewport(), &evenement);
    };

    EXPECT_FALSE(Actif("Playlist_RapportPerso_ClassementHaut"));
    // The first row has nowhere to go up. From 01234, the button then gives 10234 and the key
    // 12034.
    touche(Qt::Key_Up, Qt::ShiftModifier);
    Cliquer(Page, "Playlist_RapportPerso_ClassementBas");
    touche(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Reglages.Classement.Valeur(), u"12034"_s);

    // Picks up key 4 in the last row: over row 3 the order becomes 12043, over row 0 it becomes
    // 41203, and the selection follows the moved row.
    souris(QEvent::MouseButtonPress, 4);
    souris(QEvent::MouseMove, 3);
    souris(QEvent::MouseMove, 0);
    EXPECT_EQ(Reglages.Classement.Valeur(), u"41203"_s);
    EXPECT_EQ(liste->currentItem()->text(), u"Auditeurs"_s);
    Capturer(Page, "reports-custom");

    // Another grouping has its own set of keys and starts from its own order: 4 was ahead of 2 and
    // 3, and is now behind them.
    Cliquer(Page, "Playlist_RapportPerso_Regroupement3");
    EXPECT_EQ(Reglages.Classement.Valeur(), u"5234"_s);
    EXPECT_EQ(liste->count(), 4);
}

TEST_F(ReportPages, AnArtistWhoseNameBeginsManyOthersGetsAReport)
{
    for (int i = 10; i < 35; ++i)
        Titre(u"Ma%1"_s.arg(i), u"T"_s);
    Diffuser(Titre(u"M"_s, u"Qui de nous deux"_s), 100);
    Diffuser(-1, 0);

    Page.MontrerArtiste(u"ma1"_s);
    // The search ignores case: "ma1" finds Ma10 to Ma19.
    ASSERT_TRUE(Attendre([&] { return Artistes().size() == 10; }));
    EXPECT_FALSE(Actif("RapportArtiste_Generer"));
    // The name of the titles without an artist is none: the names found stay.
    Page.MontrerArtiste(u"*"_s);
    EXPECT_FALSE(Rapports.FilRechercheArtistes.EnCours());
    QCoreApplication::processEvents();
    EXPECT_THAT(Artistes(), SizeIs(10));
    // "Ma" begins 25 names and is none of them, so the list is left empty. "m " begins even more,
    // but without its space it is the whole name of an artist, which is enough to allow the
    // report. The setting keeps the text as typed.
    Page.MontrerArtiste(u"Ma"_s);
    ASSERT_TRUE(Attendre([&] { return Artistes().isEmpty(); }));
    Page.MontrerArtiste(u"m "_s);
    ASSERT_TRUE(Attendre([&] { return Actif("RapportArtiste_Generer"); }));
    EXPECT_EQ(Reglages.Artiste.Valeur(), u"m "_s);
    Capturer(Page, "reports-artist");

    // Answers are queued before the click, because the boxes open while it is handled. Cancel here
    // leads to the settings instead of a report.
    Utilisateur.Repondra(QMessageBox::Cancel);
    Cliquer(Page, "RapportArtiste_Generer");
    EXPECT_EQ(ParametresDemandes, 1);

    const QString fichier = Dossier.filePath(u"M.pdf"_s);
    Utilisateur.Repondra(QMessageBox::Ok);
    Utilisateur.Choisira(fichier);
    Utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(Page, "RapportArtiste_Generer");
    EXPECT_FALSE(Actif("RapportArtiste_Generer"));
    ASSERT_TRUE(Attendre([&] { return !Utilisateur.Ouverts.isEmpty(); }));
    EXPECT_TRUE(Utilisateur.FichiersProposes.value(0).endsWith(u"M.pdf"));
    // Rank 1, one play, 100 seconds shown as 00:01:40, no listeners.
    EXPECT_TRUE(PagesPdf(fichier).first().contains(u"1 Qui de nous deux 1 00:01:40 0"));

    // The artist chosen on the page no longer exists, so the report fails and the failure must
    // come back as a box.
    Base.Execute(u"DELETE FROM diffusion_playlist_artistes"_s);
    Utilisateur.Repondra(QMessageBox::Ok);
    Utilisateur.Choisira(Dossier.filePath(u"gone.pdf"_s));
    Cliquer(Page, "RapportArtiste_Generer");
    EXPECT_TRUE(Attendre([&] { return Utilisateur.Messages.last() == Texte(Msg::ErreurRapport); }));
}

TEST_F(ReportPages, ClickingALabelOrAnEditOfTheArtistsPeriodChoosesIt)
{
    const QWidget* periode = Trouver(Page, "RapportArtiste_Option2Periode");
    QList<QWidget*> cibles;
    for (QLabel* etiquette : periode->findChildren<QLabel*>())
        cibles << etiquette;
    // The labels are found by type, so this count notices one added or removed before the loop
    // relies on them.
    ASSERT_THAT(cibles, SizeIs(4));
    for (const char* saisie : {"Date1", "Heure1", "Date2", "Heure2"})
        cibles << Trouver(Page, "RapportArtiste_Option2_"_L1 + QLatin1StringView(saisie));
    for (QWidget* cible : cibles) {
        // Set back before each click, so that each target has to change the choice by itself.
        Reglages.HistoriqueComplet.Definir(true);
        QTest::mouseClick(cible, Qt::LeftButton);
        EXPECT_FALSE(Reglages.HistoriqueComplet.Valeur()) << cible->objectName().toStdString();
        EXPECT_TRUE(Trouver<QRadioButton>(Page, "RapportArtiste_Option2_Radio")->isChecked());
    }
}

TEST(NameSearch, KeepsAPrefixTypedDuringASearchAndSurvivesAnError)
{
    // Declared before `recherche` and so destroyed after it, as its function uses them.
    QSemaphore commencee, liberee;
    TThreadRechercheArtisteAnnonceur recherche{[&](const QString& prefixe, int) {
        // Other prefixes are answered with themselves, which shows the exact text the search was
        // given.
        if (prefixe != u"slow") return QStringList{prefixe};
        commencee.release();
        liberee.acquire();
        throw EErreur(u"database is locked"_s);
    }};
    QStringList trouves;
    QObject::connect(&recherche, &TThreadRechercheArtisteAnnonceur::Trouves,
                     [&](QStringList noms) { trouves += noms; });

    recherche.Reset(u"slow"_s);
    // Waits until the first search is inside the function, so that " next " surely arrives during
    // it. Once released, that search throws and yields no names; the thread then goes on with the
    // waiting prefix, trimmed.
    commencee.acquire();
    recherche.Reset(u" next "_s);
    liberee.release();
    ASSERT_TRUE(Attendre([&] { return !trouves.isEmpty(); }));
    EXPECT_THAT(trouves, ElementsAre("next"));
}

} // namespace
