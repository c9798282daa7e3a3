/*
 * Drives the advertising pages through their widgets, found by object name, and checks the outcome
 * in the widgets, the settings, the files and the database. The tests share a fixture with three
 * campaigns, two advertisers and the same break yesterday and tomorrow, stored before the services
 * start and the page is built. Answers to dialogs are given to Utilisateur before the click that
 * asks for them. Calculations end later, so the tests wait with Attendre before they read a
 * changed tree.
 */
#include "advertising/ui/advertising_page.h"
#include "advertising/ui/tree_view.h"
#include "components/page.h"

#include "advertising_fixture.h"
#include "support/ui/pages.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QTest>

using namespace std::chrono;

namespace {

struct AdvertisingPages : TPublicitesEssai
{
    const TDateTime Demain = DebutJour(Maintenant()) + days{1};
    // Both are at midnight: on a Wednesday, Demain is Thursday 00:00 and Hier is Tuesday 00:00, so
    // their breaks at 9 are past and future whatever the hour of the run.
    const TDateTime Hier = Demain - days{2};
    TUtilisateur Utilisateur;
    std::unique_ptr<TPagePublicites> Page;

    AdvertisingPages()
    {
        // The tests rely on the numbers that this order gives: campaigns 1 Soldes, 2 Galette and 3
        // Jeu, with advertisers 1 and 2. Campaign 3 has advertiser 0, which has no row, so its
        // spots carry an empty advertiser name. In the breaks below, Soldes has rank 1, Jeu 2 and
        // Galette 3.
        Campagne("Soldes d'hiver", Annonceur("Garage Martin"), 12, "/offline/share");
        Campagne("Galette des rois", Annonceur("Boulangerie Petit"), 8);
        Campagne("Jeu du matin", 0);
        Ecran(Hier + 9h, {1, 3, 2}, 42);
        Ecran(Demain + 9h, {1, 3, 2});
        Demarrer();
        Page = std::make_unique<TPagePublicites>(Publicites);
        EXPECT_TRUE(Attendre([&] { return Publicites.Plan.Arbre() && Publicites.Historique.Arbre(); }));
    }

    void Montrer(const QString& page)
    {
        AfficherOnglets(Trouver(*Page, page));
        Capturer(*Page, page);
    }
    void Taper(const QString& liste, const QString& texte) { Trouver<QComboBox>(*Page, liste)->setEditText(texte); }
    bool Actif(const QString& nom) { return Trouver(*Page, nom)->isEnabled(); }

    static QModelIndex Ligne(const TArbreEcrans* arbre, const QString& texte)
    {
        const QAbstractItemModel* modele = arbre->model();
        // Takes the first row, at any depth, whose text contains the words; without one, value(0)
        // gives an invalid index, which the tests can wait on with isValid.
        return modele->match(modele->index(0, 0), Qt::DisplayRole, texte, 1, Qt::MatchContains | Qt::MatchRecursive)
            .value(0);
    }
};

} // namespace

TEST_F(AdvertisingPages, TheGenericNameCountsOnlyOnceItIsTyped)
{
    // A file of the user with the name that the generic name "s" would give a spot. If each
    // keystroke counted, typing "spot" would pass through "s" and could replace it.
    Deposer(Dossier.filePath("out/s_1.mp3"), "the user's");
    Cliquer(*Page, "PubConfig_Mode2");
    Reglages.RepertoireDestination.Definir(Dossier.filePath("out"));
    Cliquer(*Page, "Pub_Outil");
    for (const char* nom : {"s", "sp", "spot "})
        Saisir(*Page, "PubConfig_NomGenerique", nom);
    // Ends the typing, which is when the name counts. The blank after "spot" is not kept, as the
    // file expected is spot_99.mp3.
    emit Trouver<QLineEdit>(*Page, "PubConfig_NomGenerique")->editingFinished();
    ASSERT_TRUE(Attendre([&] { return !Publicites.Configuration.FichiersEnMouvement(); }));
    EXPECT_EQ(ContenuDe(Dossier.filePath("out/s_1.mp3")), "the user's");
    EXPECT_TRUE(QFile::exists(Dossier.filePath("out/spot_99.mp3")));

    for (const int minute : {30, 5}) {
        Trouver<QSpinBox>(*Page, "PubConfig_Minute")->setValue(minute);
        Cliquer(*Page, "PubConfig_Minutes_Ajouter");
    }
    // The counter still shows 5, which has just been added, so adding is off. Removing then takes
    // out 5 and leaves 30.
    EXPECT_FALSE(Actif("PubConfig_Minutes_Ajouter"));
    Montrer("PagePubConfiguration");
    Cliquer(*Page, "PubConfig_Minutes_Retirer");
    EXPECT_EQ(Reglages.Minutes.Valeur(), "30");
}

TEST_F(AdvertisingPages, CampaignsAndAdvertisersAreEditedByName)
{
    Taper("ListeCampagnes", "soldes D'HIVER");
    EXPECT_EQ(TexteDe(*Page, "ListeAnnonceurs"), "Garage Martin");
    Saisir(*Page, "PubCampagnesAnnonceurs_Login", " martin ");
    Montrer("PagePubCampagnes");

    // A name that no campaign bears turns the sources off, yet campaign 1 is still the one that
    // Renommer changes. The new name reaches its spots of both days, so DISTINCT leaves one row.
    Taper("ListeCampagnes", "Pneus");
    EXPECT_FALSE(Actif("PubCampagnes_Sources"));
    Cliquer(*Page, "PubCampagnes_Renommer");
    EXPECT_EQ(Lignes("SELECT DISTINCT nom_campagne, nom_annonceur FROM pub_diffusions WHERE id_campagne = 1"),
              QStringList{"Pneus|Garage Martin"});

    Taper("ListeCampagnes", "Avril");
    Cliquer(*Page, "PubCampagnes_Ajouter");
    Taper("ListeAnnonceurs", "Fleuriste");
    Cliquer(*Page, "PubCampagnesAnnonceurs_Ajouter");
    // Garage Martin was given this login as " martin ", so the notice shows that case and outer
    // blanks do not make two logins different.
    Saisir(*Page, "PubCampagnesAnnonceurs_Login", "MARTIN");
    EXPECT_FALSE(Trouver(*Page, "PubCampagnesAnnonceurs_LoginInfos")->isHidden());
    Trouver<QDateEdit>(*Page, "PubCampagnesPeriode_Date1")->setDate({2200, 1, 1});
    Publicites.Campagnes.Enregistrer();
    // Avril, added while campaign 1 was shown, has the same source folder but not its quantity of
    // 12. Moving its start to 2200 took the end along, hence the 1 in its last column.
    EXPECT_EQ(Lignes("SELECT nom, repertoire_source, id_annonceur, diffusion_quantite, periode_debut = periode_fin "
                     "FROM pub_campagnes WHERE id IN (1, 4)"),
              (QStringList{"Pneus|/offline/share|1|12|0", "Avril|/offline/share|3|0|1"}));

    Utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(*Page, "PubCampagnes_Supprimer");
    EXPECT_EQ(TexteDe(*Page, "ListeCampagnes"), "Galette des rois");
    Utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(*Page, "PubCampagnesAnnonceurs_Supprimer");
    EXPECT_EQ(TexteDe(*Page, "ListeAnnonceurs"), "* Autopromotion *");
    EXPECT_FALSE(Actif("PubCampagnesDiffusions_Quantite"));
    // In order of date, yesterday's spot keeps the name of the deleted advertiser and tomorrow's
    // loses it.
    EXPECT_EQ(Lignes("SELECT nom_annonceur FROM pub_diffusions WHERE id_campagne = 2 ORDER BY date"),
              (QStringList{"Boulangerie Petit", ""}));
}

TEST_F(AdvertisingPages, ANameLongerThanItsListShowsFromItsFirstLetter)
{
    Page->resize(1000, 620);
    Page->show();
    Taper("ListeAnnonceurs", "Garage Martin & Fils, carrosserie et peinture");
    Cliquer(*Page, "PubCampagnesAnnonceurs_Renommer");
    // Going to Galette first changes the advertiser shown, so coming back to Soldes has to write
    // the long name again.
    for (const char* campagne : {"Galette des rois", "Soldes d'hiver"}) {
        Taper("ListeCampagnes", campagne);
        const QLineEdit* saisie = Trouver<QComboBox>(*Page, "ListeAnnonceurs")->lineEdit();
        EXPECT_EQ(saisie->cursorPosition(), 0) << saisie->text().toStdString();
        EXPECT_EQ(Trouver(*Page, "ListeAnnonceurs")->toolTip(), saisie->text());
    }
    EXPECT_LT(Trouver<QComboBox>(*Page, "ListeAnnonceurs")->width(),
              QFontMetrics(Page->font()).horizontalAdvance(TexteDe(*Page, "ListeAnnonceurs")));
    // Dropped down, the list shows every name whole.
    auto* liste = Trouver<QComboBox>(*Page, "ListeAnnonceurs");
    liste->showPopup();
    const QAbstractItemView* vue = liste->view();
    for (int rang = 0; rang < liste->count(); ++rang)
        EXPECT_GE(vue->viewport()->width(), vue->fontMetrics().horizontalAdvance(liste->itemText(rang)))
            << liste->itemText(rang).toStdString();
    liste->hidePopup();

    // Chosen in the list, a name shows from its first letter too.
    liste->setFocus();
    // From row 0, each Down key goes one row further, so the loop visits the others; the last
    // check makes sure that the long name was among them.
    liste->setCurrentIndex(0);
    QStringList choisis;
    for (int rang = 1; rang < liste->count(); ++rang) {
        QTest::keyClick(liste, Qt::Key_Down);
        choisis << liste->currentText();
        EXPECT_EQ(liste->lineEdit()->cursorPosition(), 0) << liste->currentText().toStdString();
    }
    EXPECT_THAT(choisis, testing::Contains("Garage Martin & Fils, carrosserie et peinture"));
}

TEST_F(AdvertisingPages, DeletingAnAdvertiserLeavesThePlanAsItIs)
{
    Taper("ListeCampagnes", "Galette des rois");
    // If a calculation were already running, the check after the deletion could not tell what had
    // started it.
    ASSERT_FALSE(Publicites.Plan.EnCalcul());
    Utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(*Page, "PubCampagnesAnnonceurs_Supprimer");
    EXPECT_EQ(TexteDe(*Page, "PubCampagnesDiffusions_Quantite"), "0");
    Publicites.Campagnes.Enregistrer();
    EXPECT_FALSE(Publicites.Plan.EnCalcul());
    EXPECT_EQ(Lignes("SELECT id_annonceur FROM pub_campagnes WHERE id = 2"), QStringList{"0"});
}

TEST_F(AdvertisingPages, ADeletedAdvertiserKeepsItsNameOnBreaksThatHavePassed)
{
    // A past break with the default count of one not aired: its spot must keep the name because of
    // its date, even without listeners.
    Ecran(Hier + 10h, {2});
    Taper("ListeCampagnes", "Galette des rois");
    Utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(*Page, "PubCampagnesAnnonceurs_Supprimer");
    EXPECT_EQ(Lignes("SELECT nom_annonceur FROM pub_diffusions WHERE id_campagne = 2 ORDER BY date"),
              (QStringList{"Boulangerie Petit", "Boulangerie Petit", ""}));
}

TEST_F(AdvertisingPages, ThePlanKeepsItsViewWhileSpotsMove)
{
    auto* arbre = Trouver<TArbreEcrans>(*Page, "Publicites_Programmation");
    Base.Execute("UPDATE pub_diffusions SET erreur = 1 WHERE id_campagne = 2");
    Cliquer(*Page, "Publicites_Programmation_Expand");
    arbre->setCurrentIndex(Ligne(arbre, "Soldes"));
    // Soldes has rank 1, so it cannot go up. Moving it down gives it rank 2, and the wait ends
    // when the tree shows that.
    EXPECT_FALSE(Trouver<QAction>(*arbre, "MenuItemPublicites_Monter")->isEnabled());
    Trouver<QAction>(*arbre, "MenuItemPublicites_Descendre")->trigger();
    ASSERT_TRUE(Attendre([&] { return Ligne(arbre, "Spot n°2 Soldes").isValid(); }));
    EXPECT_TRUE(arbre->isExpanded(arbre->currentIndex().parent()));
    Cliquer(*Page, "Publicites_Programmation_Expand");
    Montrer("PagePubProgrammation");

    Utilisateur.Choisira(Dossier.filePath("plan.txt"));
    Trouver<QAction>(*arbre, "MenuItemPublicites_Exporter")->trigger();
    // section drops the first line, up to the first CRLF. What remains is the break with the
    // selected spot, without its other spots.
    EXPECT_EQ(QString::fromLatin1(ContenuDe(Dossier.filePath("plan.txt"))).section("\r\n", 1),
              "\tEcran n°1 en diffusion à 09:00\r\n\t\tSpot n°2 Soldes d'hiver (Garage Martin)");

    emit arbre->doubleClicked(arbre->currentIndex());
    EXPECT_EQ(TexteDe(*Page, "ListeCampagnes"), "Soldes d'hiver");
}

TEST_F(AdvertisingPages, TheHistoryOfAChosenDayFollowsADeletion)
{
    auto* arbre = Trouver<TArbreEcrans>(*Page, "Publicites_Historique");
    Trouver<QSpinBox>(*Page, "Publicites_Historique_NbJours")->setValue(3);
    Trouver<QDateEdit>(*Page, "Publicites_Historique_Affichage2Date")->setDate(JourDe(Hier));
    ASSERT_TRUE(Attendre([&] { return arbre->model()->rowCount() == 3; }));
    EXPECT_EQ(Ligne(arbre, "09:00").siblingAtColumn(1).data(), "42");
    Cliquer(*Page, "Publicites_Historique_Expand");
    Montrer("PagePubHistorique");

    // Deleting ranks 1 and 2 must bring Galette from 3 to 1, as the spots left are numbered again.
    for (const char* spot : {"Soldes", "Jeu du"})
        arbre->selectionModel()->select(Ligne(arbre, spot), QItemSelectionModel::Select);
    Utilisateur.Repondra(QMessageBox::Yes);
    Trouver<QAction>(*arbre, "MenuItemPublicites_Supprimer")->trigger();
    EXPECT_TRUE(Attendre([&] { return Ligne(arbre, "Spot n°1 Galette").isValid(); }));

    Utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(*Page, "Publicites_Historique_Vider");
    ASSERT_TRUE(Attendre([&] { return !Actif("Publicites_Historique_Vider"); }));
    // The three values left are those of tomorrow's spots: emptying the history does not touch the
    // plan.
    EXPECT_EQ(Spots("auditeurs"), "-2 -2 -2");
}

TEST_F(AdvertisingPages, ClickingALabelOrAPickerOfThePeriodChoosesIt)
{
    TReglagesRapportsPublicites& reglages = Publicites.Rapports.Reglages;
    const std::pair<const char*, TReglagesDetailsPublicites*> pages[] = {
        {"Publicite_RapportAnnonceur", &reglages.DetailsAnnonceur},
        {"Publicite_RapportGlobal", &reglages.DetailsGlobal},
    };
    for (const auto& [prefixe, details] : pages) {
        const QString nom = prefixe;
        QLabel* du = nullptr;
        for (QLabel* etiquette : Trouver(*Page, nom + "_Option2Periode")->findChildren<QLabel*>())
            if (etiquette->text().startsWith(Texte(Msg::PeriodeDu))) du = etiquette;
        ASSERT_TRUE(du) << prefixe;
        for (QWidget* cible : {static_cast<QWidget*>(du), Trouver(*Page, nom + "_Option2_Heure2")}) {
            // Set to true before each click, so that the false expected afterwards has to come
            // from that click.
            details->ParPeriode.Definir(true);
            QTest::mouseClick(cible, Qt::LeftButton);
            EXPECT_FALSE(details->ParPeriode.Valeur()) << prefixe << ' ' << cible->objectName().toStdString();
        }
    }
}

TEST_F(AdvertisingPages, ReportsAndSendingsTellTheirOutcome)
{
    Taper("Publicite_RapportAnnonceur_Annonceurs", "Garage Martin");
    ASSERT_TRUE(Attendre([&] { return Actif("Publicite_RapportAnnonceur_Generer"); }));
    Montrer("PageRapportPubliciteAnnonceur");

    Utilisateur.Choisira(Dossier.filePath("spots.csv"));
    Cliquer(*Page, "Publicite_RapportGlobal_FichierChoisir");
    Montrer("PageRapportPubliciteGlobal");
    Cliquer(*Page, "Publicite_RapportGlobal_Generer");
    ASSERT_TRUE(Attendre([&] { return !Utilisateur.Messages.isEmpty(); }));
    EXPECT_EQ(Utilisateur.Messages.first(), Texte(Msg::RapportCree));

    Cliquer(*Page, "Pub_Outil");
    // Nothing is expected to listen on port 1 of the local machine, so the sending fails without a
    // real server.
    Saisir(*Page, "Publicites_AccesWeb_URL", "http://127.0.0.1:1/phppublicites.php");
    EXPECT_FALSE(Actif("Publicites_AccesWeb_ForcerMAJ"));
    Saisir(*Page, "Publicites_AccesWeb_Cle", "secret");
    Cliquer(*Page, "Publicites_AccesWeb_ForcerMAJ");
    // The button comes back when the sending has ended, so the journal can then be read for its
    // outcome.
    ASSERT_TRUE(Attendre([&] { return Actif("Publicites_AccesWeb_ForcerMAJ"); }));
    EXPECT_TRUE(TexteDe(*Page, "Publicites_AccesWeb_Journal").endsWith("Erreur inconnue."));
    Montrer("PagePubAccesWeb");
}
