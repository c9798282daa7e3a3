/*
 * Drives the whole main window as a user would, on a test database in a temporary folder. The
 * fixture builds the services and the window, and a second call to its Ouvrir stands for the next
 * start of the program: whatever was not stored by then is lost. Tests click, type and answer
 * dialogs whose replies were queued beforehand, then look at the screen, the settings or the
 * files. The last ones walk through all pages for help topics, stray texts and cut controls.
 */
#include "core/database/configuration.h"
#include "core/files/files.h"
#include "core/files/ini_file.h"
#include "core/language/language_file.h"
#include "core/language/texts.h"
#include "core/time/clock.h"
#include "platform/shortcuts.h"
#include "platform/special_folders.h"
#include "shell/startup/installation.h"
#include "shell/window/main_window.h"
#include "shell/window/update_notice.h"
#include "shell/window/window_state.h"

#include "support/support.h"
#include "support/test_station.h"
#include "support/ui/pages.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace {

// The order of the members matters: they are destroyed in reverse, so the window goes before the
// services and the installation it refers to.
struct MainWindow : testing::Test, TStationEssai
{
    TUtilisateur Utilisateur;
    TInstallation Installation{Dossier.path()};
    std::optional<TServicesProgramme> Services;
    std::optional<TFicheTarvolen> Fiche;
    std::optional<TFinalization> Fin;

    MainWindow()
    {
        // The language file has to be in place before it is loaded, and the language loaded before
        // the window takes its texts from it.
        Installation.RenouvelerFichierLangue(false, Dossier.path());
        Installation.ChargerLangue();
        Ouvrir();
    }
    // Texts are shared by the whole test program, so the tests that follow must find French again.
    ~MainWindow() override { Installation.AppliquerLangue(LangueFrancaise); }

    // Starts the program's window afresh from what the database holds.
    void Ouvrir()
    {
        // The old window refers to the services and must be gone before emplace destroys them.
        Fiche.reset();
        Services.emplace(Base, TParametresIni{});
        // Stored settings have to be read before the window is built, since it shows them.
        Services->Horloge.Charger();
        Fiche.emplace(*Services, Installation);
        // Keeps the last request to end, so that a test can tell whether one came and of what
        // kind.
        QObject::connect(&*Fiche, &TFicheTarvolen::FinDemandee, [this](const TFinalization& fin) { Fin = fin; });
    }

    TClasseur& Onglets() { return *Trouver<TClasseur>(*Fiche, "ClasseurPrincipal"); }
};

} // namespace

TEST_F(MainWindow, KeepsItsTabsAndItsLanguageForTheNextStart)
{
    ASSERT_EQ(Onglets().count(), 12);
    // Tab 1 is hidden by default. It still counts among the twelve, so indexes refer to all tabs
    // and not to those in view.
    EXPECT_FALSE(Onglets().isTabVisible(1));
    Onglets().setCurrentIndex(11);
    Onglets().tabBar()->moveTab(11, 0);
    Trouver<QComboBox>(*Fiche, "ListeLangues")->setCurrentText("English");
    EXPECT_EQ(Onglets().tabText(0), "Settings");
    // An ampersand marks a shortcut key in many Qt texts, but the window title has to show it as
    // typed.
    Saisir(*Fiche, "Options_NomRadio", "R&B");
    // Stores the settings at once, since the window opened below reads them back from the
    // database.
    Services->Horloge.EnregistrerParametres();

    Installation.ChargerLangue();
    Ouvrir();
    EXPECT_EQ(Installation.Langue(), "English");
    EXPECT_EQ(Onglets().currentIndex(), 0);
    EXPECT_EQ(PageAideContextuelle(Onglets()), "presentation-parametrage.htm");
    EXPECT_TRUE(Fiche->windowTitle().endsWith(" - R&B"));
}

TEST_F(MainWindow, EmptyingTheDatabaseGoesOnOnlyAfterASuccessfulCopy)
{
    // Replies are used up in the order in which they were queued, so these follow the dialogs: a
    // confirmation, the file for the copy and two messages.
    Utilisateur.Repondra(QMessageBox::Yes);
    Utilisateur.Choisira(Dossier.filePath("copie.db"));
    Utilisateur.Repondra(QMessageBox::Ok);
    Utilisateur.Repondra(QMessageBox::Ok);
    Cliquer(*Fiche, "Options_Vider");

    ASSERT_TRUE(Attendre([&] { return Fin.has_value(); }));
    // Reading a version from the copy proves that it is a complete database and not just a file
    // that was created.
    EXPECT_EQ(LireVersionBase(Dossier.filePath("copie.db")), "5");
    EXPECT_EQ(Fin->Mode, TFinalization::TMode::Relancer);
    // The replacement is only noted here and takes place at the restart. "*" stands where the
    // snapshot test finds the path of a file.
    EXPECT_EQ(Installation.Remplacement(), "*");
}

TEST_F(MainWindow, TheDatabaseIsNeverExportedOverItself)
{
    QString erreur;
    // The detour through "/./" makes the text of the path differ from the database's own, so
    // comparing the two texts would not be enough.
    Services->Sauvegardes.Exporter(Dossier.path() + "/./Tarvolen.db", [&](const auto& fin) { erreur = fin.Erreur; });
    EXPECT_NE(erreur, "");
}

TEST_F(MainWindow, ASnapshotIsTakenThenOfferedForTheNextStart)
{
    Cliquer(*Fiche, "Instantane_Nouveau");
    // The button is enabled only once there is a snapshot to restore, so it tells when the copy is
    // done.
    ASSERT_TRUE(Attendre([&] { return Trouver(*Fiche, "Instantane_Restaurer")->isEnabled(); }));

    Utilisateur.Repondra(QMessageBox::Cancel);
    Cliquer(*Fiche, "Instantane_Restaurer");
    EXPECT_FALSE(Fin);

    // "No" answers the first question without giving up, unlike the Cancel above: the restoring
    // goes on and the program asks to end.
    Utilisateur.Repondra(QMessageBox::No);
    Utilisateur.Repondra(QMessageBox::Ok);
    Cliquer(*Fiche, "Instantane_Restaurer");
    EXPECT_TRUE(Fin);
    EXPECT_EQ(Installation.Remplacement(), Dossier.filePath("Tarvolen (2).db"));
}

TEST_F(MainWindow, TheStartUpShortcutFollowsItsOption)
{
    const QDir demarrage(ChercherDossierSpecial(GenreDossier::Demarrage));
    // A shortcut of the same name that leads elsewhere must be neither overwritten nor deleted, so
    // this program's own takes the name with "(2)".
    Deposer(demarrage.filePath("Tarvolen" + ExtensionRaccourci()), "another installation's");

    Cliquer(*Fiche, "Options_Option1");
    EXPECT_TRUE(demarrage.exists("Tarvolen (2)" + ExtensionRaccourci()));
    Ouvrir();
    EXPECT_TRUE(Trouver<QAction>(*Fiche, "Lancer")->isChecked());
    Trouver<QAction>(*Fiche, "Lancer")->trigger();
    // Switching the option off removes this program's shortcut and leaves the other.
    EXPECT_THAT(demarrage.entryList(QDir::Files), ElementsAre("Tarvolen" + ExtensionRaccourci()));
}

TEST_F(MainWindow, TheTitleComesBackWhenTheUpdateNoticeStopsBlinking)
{
    const QString titre = Fiche->windowTitle();
    auto* avis = Trouver<TAvisMiseAJour>(*Fiche, "LabelMiseAJour");
    avis->Annoncer("9.0.0.0");
    ASSERT_TRUE(Attendre([&] { return Fiche->windowTitle() != titre; }));

    // An empty version ends the notice. The title has to return at once, in whichever phase of the
    // blinking this falls.
    avis->Annoncer({});
    EXPECT_EQ(Fiche->windowTitle(), titre);
    EXPECT_TRUE(avis->isHidden());
}

TEST_F(MainWindow, TheShiftOptionTicksFromItsExplanationToo)
{
    QTest::mouseClick(Trouver(*Fiche, "Options_Option3Label2"), Qt::LeftButton);
    EXPECT_TRUE(Services->Options.Fenetre.ShiftPourQuitter.Valeur());
    QTest::mouseClick(Trouver(*Fiche, "Options_Option3Label2"), Qt::LeftButton);
    EXPECT_FALSE(Services->Options.Fenetre.ShiftPourQuitter.Valeur());
}

TEST_F(MainWindow, AStoredKeyLongerThanItsEditIsNotCut)
{
    const QString cle(64, u'k');
    // QLineEdit cuts a text longer than its maximum length even when the program sets it, so the
    // limit has to give way to a stored key.
    Services->Station.Contexte.Radio.CleScripts.Definir(cle);
    EXPECT_EQ(Trouver<QLineEdit>(*Fiche, "Options_CleScripts")->text(), cle);
}

TEST_F(MainWindow, EveryHelpTopicAndEveryLinkOfTheHelpLeadsToAPage)
{
    // The first is the CD analysis window's.
    QSet<QString> pages{"presentation-diffusion-audio.htm"};
    // Tab widgets may be nested, so every one of them is walked through and AfficherOnglets brings
    // each page into view before its topic is asked for.
    for (TClasseur* classeur : Fiche->findChildren<TClasseur*>()) {
        for (int rang = 0; rang < classeur->count(); ++rang) {
            AfficherOnglets(classeur->widget(rang));
            pages << PageAideContextuelle(Onglets());
        }
    }
    // Guards the check at the end, which would mean little if the walk had found the same few
    // pages everywhere.
    EXPECT_GT(pages.size(), 15);

    const QDir aide{QCoreApplication::applicationDirPath() + "/help"};
    for (const QString& page : aide.entryList({"*.htm"})) {
        const QString texte = QString::fromUtf8(LireFichier(aide.filePath(page)));
        // Stops at "#", so a link to a place within a page counts as that page, and one within the
        // same page is not matched at all.
        for (const QRegularExpressionMatch& lien : QRegularExpression{"href=\"([^\"#]+)"}.globalMatch(texte))
            pages << lien.captured(1);
    }
    for (const QString& page : pages)
        EXPECT_TRUE(aide.exists(page)) << page.toStdString();
}

TEST_F(MainWindow, TheNormalGeometryIsKeptWhileMaximisedAndTheNextStartOpensAtIt)
{
    TReglagesFenetre& fenetre = Services->Options.Fenetre;
    Fiche->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*Fiche));
    // The position includes the frame and the size does not, and the settings are compared on the
    // same terms below.
    const QRect normale(Fiche->pos(), Fiche->size());

    // A window manager resizes the window before it tells that it maximised it, as the platform does here.
    Fiche->windowHandle()->setWindowStates(Qt::WindowMaximized);
    ASSERT_TRUE(Attendre([&] { return Fiche->isMaximized(); }));
    // Leaves time for a late resize to reach the settings, where it would wrongly replace the
    // normal geometry.
    QTest::qWait(500);
    // Without a real change of size, the check of the settings would prove nothing.
    EXPECT_NE(Fiche->size(), normale.size());
    EXPECT_EQ(QRect(fenetre.Gauche.Valeur(), fenetre.Haut.Valeur(), fenetre.Largeur.Valeur(), fenetre.Hauteur.Valeur()),
              normale);
    Services->Horloge.EnregistrerParametres();
    Fiche->hide();

    Ouvrir();
    Fiche->MontrerApplication();
    EXPECT_FALSE(Fiche->isMaximized());
    EXPECT_EQ(Fiche->size(), normale.size());
    Fiche->hide();
}

TEST_F(MainWindow, ThePageShownIsTheOneKeptForTheNextStart)
{
    // The messages tab is hidden while presenters' messages are off.
    const std::pair<int, int> cas[] = {{-3, 0}, {1, 0}, {99, 11}};
    for (const auto& [stockee, montree] : cas) {
        // Deletes before inserting, so that the key has a single row whether or not an earlier
        // round stored one.
        Base.Execute("DELETE FROM configuration WHERE Cle = 'Page ClasseurPrincipal'");
        Base.Execute("INSERT INTO configuration VALUES ('Page ClasseurPrincipal', ?)", QString::number(stockee));
        Ouvrir();
        EXPECT_EQ(Onglets().currentIndex(), montree);
        Services->Horloge.EnregistrerParametres();
        // The default of -100 is none of the expected pages, so a missing row fails the test too.
        EXPECT_EQ(LireConfigurationEntier(Base, "Page ClasseurPrincipal", -100), montree) << stockee;
    }

    // Dragged to the front, the hidden tab gives way to the first one in view.
    for (const auto& [cle, valeur] :
         {std::pair{"Classeur onglet 0", "1"}, {"Classeur onglet 1", "0"}, {"Page ClasseurPrincipal", "0"}}) {
        Base.Execute("DELETE FROM configuration WHERE Cle = ?", cle);
        Base.Execute("INSERT INTO configuration VALUES (?, ?)", cle, valeur);
    }
    Ouvrir();
    ASSERT_FALSE(Onglets().isTabVisible(0));
    EXPECT_EQ(Onglets().currentIndex(), 1);
}

TEST_F(MainWindow, KeysThatFeedNothingChangeNothingOnScreen)
{
    constexpr int Muettes[] = {107, 115, 117, 181, 265, 266, 267, 270, 271, 298, 302, 309,
                               310, 311, 312, 314, 315, 317, 318, 319, 454, 528, 529, 639};
    TFichierIni langues = TFichierIni::Charger(Installation.CheminLangue());
    // Gives each of these keys a text that would be recognised wherever it appeared.
    for (const int cle : Muettes)
        langues.Ecrire(u"Essai", u"STRING%1"_s.arg(cle), u"Muette%1"_s.arg(cle));
    langues.Enregistrer(Installation.CheminLangue(), EncodageIni::Utf16);
    Installation.ChargerLangue();
    Installation.AppliquerLangue("Essai");
    // If the language had not been taken, no marked text could show up and the test would pass for
    // nothing.
    ASSERT_EQ(Installation.Langue(), "Essai");

    // These two messages are not on show in any control, so they are added by hand.
    QStringList textes{Texte(Msg::BaseNonRemplacee), Texte(Msg::LettresSacemEpuisees)};
    // Gathers the texts a control can show. The casts are independent of one another, since each
    // kind of control keeps its text under a different name.
    for (const QWidget* controle : Fiche->findChildren<QWidget*>()) {
        textes << controle->toolTip() << controle->accessibleName();
        if (const auto* libelle = qobject_cast<const QLabel*>(controle)) textes << libelle->text();
        if (const auto* bouton = qobject_cast<const QAbstractButton*>(controle)) textes << bouton->text();
        if (const auto* groupe = qobject_cast<const QGroupBox*>(controle)) textes << groupe->title();
        if (const auto* saisie = qobject_cast<const QLineEdit*>(controle)) textes << saisie->placeholderText();
        if (const auto* liste = qobject_cast<const QComboBox*>(controle))
            for (int rang = 0; rang < liste->count(); ++rang)
                textes << liste->itemText(rang);
        if (const auto* onglets = qobject_cast<const QTabBar*>(controle))
            for (int rang = 0; rang < onglets->count(); ++rang)
                textes << onglets->tabText(rang) << onglets->tabToolTip(rang);
    }
    for (const QAction* action : Fiche->findChildren<QAction*>())
        textes << action->text() << action->toolTip();
    EXPECT_THAT(textes.filter(u"Muette"_s), testing::IsEmpty());
}

TEST_F(MainWindow, EveryFieldOfOneLineKeepsAPastedLineBreakOffIt)
{
    QStringList surPlusieursLignes;
    for (const QLineEdit* saisie : Fiche->findChildren<QLineEdit*>()) {
        // The date, time and number fields refuse what is not theirs.
        if (saisie->isReadOnly() || qobject_cast<const QAbstractSpinBox*>(saisie->parent())) continue;
        // Declared inside the loop because validate may rewrite its argument, and each field must
        // get the same pasted text.
        QString colle = u"a\r\nb\n"_s;
        int curseur = 4;
        const QValidator* regle = saisie->validator();
        // A field passes if its validator refuses the text or turns it into exactly "a b", with
        // one space for the break and none at the end. A field without a validator fails.
        if (!regle || (regle->validate(colle, curseur) != QValidator::Invalid && colle != "a b"))
            surPlusieursLignes << saisie->objectName() + u'/' + saisie->parent()->objectName();
    }
    EXPECT_THAT(surPlusieursLignes, testing::IsEmpty());
}

TEST_F(MainWindow, AChangeOfLanguageStopsTheJournalOfIncidentsBeingWritten)
{
    Cliquer(*Fiche, "Serveurs_GenererJournal");
    // The disabled button shows that the journal is being written. Were it already finished, the
    // change of language would have nothing to stop.
    ASSERT_FALSE(Trouver(*Fiche, "Serveurs_GenererJournal")->isEnabled());
    Trouver<QComboBox>(*Fiche, "ListeLangues")->setCurrentText("English");
    EXPECT_TRUE(Trouver(*Fiche, "Serveurs_GenererJournal")->isEnabled());
    EXPECT_FALSE(Services->Station.Statistiques.JournalEnCours());
    // Gives a result already on its way the time to arrive, so that the empty text below shows it
    // was dropped.
    QTest::qWait(100);
    EXPECT_EQ(TexteDe(*Fiche, "Serveurs_Journal"), "");
}

TEST_F(MainWindow, TheLanguageFileThatOlderVersionsKeptBesideTheProgramGoesAtTheNextExtraction)
{
    const QTemporaryDir programme;
    const QString ancien = QDir(programme.path()).filePath("Tarvolen.lng");
    Deposer(ancien, "[Deutsch]\nSTRING1=Montag\n");
    Installation.ReprendreFichiers(programme.path());
    // Without a forced renewal nothing is extracted, and the older file has to stay.
    EXPECT_FALSE(Installation.RenouvelerFichierLangue(false, programme.path()));
    EXPECT_TRUE(QFile::exists(ancien));

    // Forces the extraction. The older file goes only now that a new one takes its place.
    EXPECT_TRUE(Installation.RenouvelerFichierLangue(true, programme.path()));
    EXPECT_FALSE(QFile::exists(ancien));
    EXPECT_TRUE(QFile::exists(Installation.CheminLangue()));
}

TEST_F(MainWindow, ABannerThatIsGoneOrNoPictureIsForgotten)
{
    Deposer(Dossier.filePath("banniere.png"), "not a picture");
    // The first file does not exist and the second is no picture, but both must end the same way:
    // the setting is emptied and the page says so.
    for (const QString& fichier : {Dossier.filePath("absente.png"), Dossier.filePath("banniere.png")}) {
        Base.Execute("DELETE FROM configuration WHERE Cle = 'Option Bannière radio'");
        Base.Execute("INSERT INTO configuration VALUES ('Option Bannière radio', ?)", fichier);
        Ouvrir();
        EXPECT_EQ(Services->Station.Contexte.Radio.CheminBanniere.Valeur(), "") << fichier.toStdString();
        EXPECT_EQ(TexteDe(*Fiche, "Options_BanniereRadio"), Texte(Msg::Vide));
    }
}

namespace {

/// What a station would see cut or off its window on the page in view.
QStringList Coupures(QWidget& fenetre)
{
    QStringList coupures;
    // A line reads: control, text, size wanted > size given. An empty list therefore means that
    // everything fits.
    const auto noter = [&](const QWidget* controle, const QString& texte, int voulu, int donne) {
        coupures << u"%1 \"%2\" %3 > %4"_s.arg(controle->objectName(), texte).arg(voulu).arg(donne);
    };
    for (const QWidget* controle : fenetre.findChildren<QWidget*>()) {
        // Asks about visibility within the window, which leaves out the controls on pages that are
        // not in front.
        if (!controle->isVisibleTo(&fenetre)) continue;
        // A label that gives way to its neighbours ends in an ellipsis, but has room all the same.
        if (const auto* libelle = qobject_cast<const QLabel*>(controle); libelle && !libelle->text().isEmpty()) {
            // The least a label needs is its whole text or, if that is longer, one wide letter and
            // an ellipsis.
            const int debut = std::min(libelle->fontMetrics().horizontalAdvance(libelle->text()),
                                       libelle->fontMetrics().horizontalAdvance(u"M..."_s));
            if (libelle->width() < debut) {
                noter(libelle, libelle->text(), debut, libelle->width());
            } else if (libelle->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) {
                const bool coupe = libelle->wordWrap() ? libelle->heightForWidth(libelle->width()) > libelle->height()
                                                       : libelle->sizeHint().width() > libelle->width();
                if (coupe) noter(libelle, libelle->text(), libelle->sizeHint().width(), libelle->width());
            }
        }
        if (const auto* bouton = qobject_cast<const QAbstractButton*>(controle); bouton && !bouton->text().isEmpty()) {
            // A push button's hint holds a minimum width that its text does not need.
            const int voulu = qobject_cast<const QPushButton*>(bouton)
                                  ? bouton->fontMetrics().horizontalAdvance(QString(bouton->text()).remove(u'&')) +
                                        (bouton->icon().isNull() ? 0 : bouton->iconSize().width() + 4) +
                                        2 * bouton->style()->pixelMetric(QStyle::PM_ButtonMargin)
                                  : bouton->sizeHint().width();
            if (voulu > bouton->width()) noter(bouton, bouton->text(), voulu, bouton->width());
        }
        if (const auto* groupe = qobject_cast<const QGroupBox*>(controle); groupe && !groupe->title().isEmpty()) {
            // The minimum hint of a group box takes in the width of its title, which may exceed
            // what its contents need.
            const int voulu = groupe->minimumSizeHint().width();
            if (voulu > groupe->width()) noter(groupe, groupe->title(), voulu, groupe->width());
        }
        // Only column headings are measured. A header without a model has no texts to ask for.
        if (const auto* entete = qobject_cast<const QHeaderView*>(controle);
            entete && entete->orientation() == Qt::Horizontal && entete->model()) {
            for (int colonne = 0; colonne < entete->count(); ++colonne) {
                if (entete->isSectionHidden(colonne)) continue;
                const QString texte = entete->model()->headerData(colonne, Qt::Horizontal).toString();
                const int voulu = entete->fontMetrics().horizontalAdvance(texte) +
                                  2 * entete->style()->pixelMetric(QStyle::PM_HeaderMargin);
                if (voulu > entete->sectionSize(colonne)) noter(entete, texte, voulu, entete->sectionSize(colonne));
            }
        }
        if (const auto* defilement = qobject_cast<const QScrollArea*>(controle)) {
            // A scroll bar in view means that the contents do not fit, even if no single control
            // is cut.
            if (defilement->horizontalScrollBar()->isVisibleTo(&fenetre))
                noter(defilement, u"horizontal scroll"_s, defilement->widget()->minimumSizeHint().width(),
                      defilement->viewport()->width());
            if (defilement->verticalScrollBar()->isVisibleTo(&fenetre))
                noter(defilement, u"vertical scroll"_s,
                      defilement->widget()->heightForWidth(defilement->viewport()->width()),
                      defilement->viewport()->height());
        }
        // Positions are relative to the parent, so they are mapped to the window before being
        // compared with its area.
        const QRect place(controle->mapTo(&fenetre, QPoint{}), controle->size());
        if (!fenetre.rect().contains(place)) noter(controle, u"off the window"_s, place.right(), fenetre.width());
    }
    return coupures;
}

} // namespace

TEST_F(MainWindow, EveryPageFitsAScreenOf1024By768InEveryLanguage)
{
    // Names as long as stations give them.
    for (const char* requete :
         {"INSERT INTO titrage_sources VALUES (1, 'Régie principale du studio de la rédaction', -1, 0, "
          "'/srv/regie/titre.txt', '/', 1, '', 1)",
          "INSERT INTO titrage_serveurs VALUES (1, '127.0.0.1:8000', 1, 'admin', '', '/live', 0, -1)",
          "INSERT INTO serveurs (pseudo, adresse, type, login, passe, montage) "
          "VALUES ('Icecast principal de la station', '127.0.0.1:8000', 1, 'admin', '', '/live')",
          "INSERT INTO diffusion_playlist_artistes VALUES (1, 'Orchestre philharmonique de Radio France', '', '')",
          "INSERT INTO diffusion_playlist_titres (titre, artiste_id, duree) VALUES ('Symphonie n° 9 en mi mineur', 1, "
          "2520)",
          "INSERT INTO pub_annonceurs VALUES (1, 'Garage Martin & Fils, carrosserie et peinture', '', '', '', -1)",
          "INSERT INTO pub_campagnes VALUES (1, 'Soldes d''hiver du garage', '/srv/pub', 1, -1, 127, 1024, 30, 0, 0, "
          "4e9, '')",
          "INSERT INTO telechargements (source, login, passe, repertoire, nom, heure, jours) VALUES "
          "('ftp://127.0.0.1:2121/archives/redaction/journaux-du-matin/"
          "journal-de-la-redaction-du-lundi-matin-edition-speciale.mp3', 'redaction', '', '/srv/journaux/', 'Journal', "
          "480, 127)"})
        Base.Execute(requete);
    // Kept apart from the list above because it needs a date as parameter. It refers to title 1,
    // which the list has just inserted.
    Base.Execute("INSERT INTO diffusion_historique (date, titre_id, auditeurs) VALUES (?, 1, 12)", Maintenant());
    // This refers to an object inside Services, which Ouvrir replaces below, so it must not be
    // used after that call.
    TServiceEmissions& emissions = Services->Station.Emissions;
    emissions.Ajouter("La matinale de la rédaction");
    emissions.Programmer(0, 0, true, "8:00 - 8:59");
    // The programme has to be in the database before Ouvrir, since the new services know only what
    // was stored.
    emissions.Enregistrer();
    Ouvrir();
    // What a window manager leaves of a screen of 1024 x 768 inside its frame and above its task bar.
    const QSize ecran{1014, 713};
    Fiche->resize(ecran);
    Fiche->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*Fiche));
    for (const QString& langue : {u"Français"_s, u"English"_s, u"Español"_s}) {
        Installation.AppliquerLangue(langue);
        for (TClasseur* classeur : Fiche->findChildren<TClasseur*>()) {
            for (int rang = 0; rang < classeur->count(); ++rang) {
                QWidget* page = classeur->widget(rang);
                // A page that holds tabs of its own is skipped: its inner pages each get their
                // turn and show the outer page around them.
                if (page->findChild<TClasseur*>()) continue;
                classeur->setCurrentIndex(rang);
                AfficherOnglets(classeur);
                // Laying out one widget can post further requests for its neighbours, so one pass
                // over the events may not settle the page.
                for (int tour = 0; tour < 10; ++tour)
                    QCoreApplication::processEvents();
                // Two letters of the language and the page's name, such as "En-" and so on, keep
                // the pictures of the three languages apart.
                const QString nom = langue.left(2) + u'-' + page->objectName();
                Capturer(*Fiche, nom, ecran);
                // EXPECT rather than ASSERT, so that one run reports all the pages that do not
                // fit, in all three languages.
                EXPECT_THAT(Coupures(*Fiche), testing::IsEmpty()) << nom.toStdString();
            }
        }
    }
}
