/*
 * Works the audience page as a user would: controls are found by name, clicked or typed into, and
 * the result is read from the page, the database or the files. Utilisateur answers the message and
 * file boxes and records the messages, so an answer must be set before the click that leads to its
 * question. Calculations and archives outlast the click that starts them, which is why the tests
 * wait for a control to be enabled again, a message or a file before they check anything.
 */
#include "audience_fixture.h"

#include "audience/ui/audience_page.h"
#include "components/page.h"
#include "support/ui/pages.h"

#include <QFileSystemModel>
#include <QTest>
#include <QTreeView>

using testing::ElementsAre;

namespace {

class AudiencePages : public TEssaiAudience
{
protected:
    void Choisir(const QString& liste, int index) { Trouver<QComboBox>(Page, liste)->setCurrentIndex(index); }
    bool Actif(const QString& nom) { return Trouver(Page, nom)->isEnabled(); }

    /// Clicks, and gives the text of the last of the boxes that follow.
    QString Lancer(const QString& bouton, int boites = 1)
    {
        // Emptied first, so that the size counts the boxes of this click alone. If too few appear,
        // value() returns an empty text instead of reading past the end.
        Utilisateur.Messages.clear();
        Cliquer(Page, bouton);
        EXPECT_TRUE(Attendre([&] { return Utilisateur.Messages.size() == boites; }));
        return Utilisateur.Messages.value(boites - 1);
    }

    // Selects the folder in the tree through its file system model. The archive button stays
    // disabled until a folder has been chosen.
    void ChoisirDossierArchives(const QString& dossier)
    {
        auto* arbre = Trouver<QTreeView>(Page, u"Serveurs_ArchivesRepertoire"_s);
        AfficherOnglets(arbre);
        Page.show();
        arbre->setCurrentIndex(static_cast<QFileSystemModel*>(arbre->model())->index(dossier));
    }

    // Declared before Page, so it exists when the page is built and is still there when the page
    // is destroyed.
    TUtilisateur Utilisateur;
    TPageAudience Page{Alertes, Surveillance, Statistiques, Courbes, Archives};
};

TEST_F(AudiencePages, AServerIsAddedEditedAndDeleted)
{
    Cliquer(Page, u"Serveurs_Ajouter"_s);
    EXPECT_EQ(TexteDe(Page, u"Serveurs_Adresse"_s), "Serveur 1");
    EXPECT_FALSE(Actif(u"Serveurs_AdresseTest"_s) || Actif(u"Serveurs_Montage"_s));

    Saisir(Page, u"Serveurs_Adresse"_s, u" "_s);
    EXPECT_EQ(Lancer(u"Serveurs_Valider"_s), Texte(Msg::DonneesVides));

    // The spaces around the address are dropped and 007 is stored as the number 7, as the row
    // below shows.
    Saisir(Page, u"Serveurs_Adresse"_s, u" radio:8000 "_s);
    Choisir(u"Serveurs_Type"_s, 1);
    Saisir(Page, u"Serveurs_Montage"_s, u"007"_s);
    Choisir(u"Serveurs_Type"_s, 3);
    Cliquer(Page, u"Serveurs_Valider"_s);
    EXPECT_THAT(Lignes(u"SELECT adresse, type, montage, actif FROM serveurs"_s), ElementsAre("radio:8000|3|7|-1"));
    Saisir(Page, u"Serveurs_Montage"_s, u"12a"_s);
    auto* type = Trouver<QComboBox>(Page, u"Serveurs_Type"_s);
    // Choosing the entry that is already current makes QComboBox emit activated but not
    // currentIndexChanged, and setCurrentIndex would emit neither, so the choice is made in the
    // real popup. 12a is not a number and must turn into 0.
    type->showPopup();
    QTest::keyClick(type->view(), Qt::Key_Return);
    EXPECT_EQ(TexteDe(Page, u"Serveurs_Montage"_s), "0") << "Shoutcast 2 chosen again";

    // The graphs show the server about to be deleted, so their selection has to fall back to the
    // total.
    Choisir(u"Serveurs_SelectionServeurGraphiques"_s, 1);
    Utilisateur.Repondra(QMessageBox::Yes);
    EXPECT_EQ(Lancer(u"Serveurs_Supprimer"_s), Texte(Msg::QuestionSupprimerServeur));
    EXPECT_EQ(TexteDe(Page, u"Serveurs_SelectionServeurGraphiques"_s), "Audience totale");
}

TEST_F(AudiencePages, TheMaintenanceNamesTheServerThatItReallyPurges)
{
    Ajouter({.IPPort = u"Paris"_s});
    Ajouter({.IPPort = u"Lyon"_s});
    for (const int serveur : {1, 2})
        Noter(Le("2026-05-01"), serveur, Coupe);
    Choisir(u"Serveurs_SelectionServeurJournal"_s, 1);
    // Removing Paris moves Lyon up one place in the list. The label and the purge must stay with
    // Lyon, whose rows carry the id 2, and not follow the old position.
    Surveillance.SupprimerServeur(0);
    EXPECT_EQ(TexteDe(Page, u"Serveurs_LabelMaintenanceInfo"_s), "Ceci concerne uniquement le serveur \"Lyon\".");

    Utilisateur.Repondra(QMessageBox::No);
    Lancer(u"Serveurs_BaseVider"_s);
    Utilisateur.Repondra(QMessageBox::Yes);
    // Two boxes, the question and the report. That rows were still there to purge shows that the
    // No before deleted nothing.
    EXPECT_EQ(Lancer(u"Serveurs_BaseVider"_s, 2), Texte(Msg::OperationTerminee));
    // The row left is that of Paris, kept although its server is gone.
    EXPECT_THAT(Lignes(u"SELECT serveur_id FROM statistiques"_s), ElementsAre("1"));
    // With nothing left to purge the question is skipped, so a single box appears.
    EXPECT_EQ(Lancer(u"Serveurs_BaseVider"_s), Texte(Msg::AucuneDonneeATraiter));

    // A failed poll, state 2, gives the remaining server a count of tests for the second kind of
    // maintenance to reset.
    Recevoir("2;;", Maintenant());
    Cliquer(Page, u"Serveurs_Maintenance2"_s);
    Utilisateur.Repondra(QMessageBox::Yes);
    Lancer(u"Serveurs_BaseVider"_s, 2);
    EXPECT_THAT(Lignes(u"SELECT tests FROM serveurs"_s), ElementsAre("0"));
    EXPECT_EQ(Surveillance.ListeServeurs()[0].UpTime, std::nullopt);
}

TEST_F(AudiencePages, AFailedQueryIsShownAndTheControlsComeBack)
{
    Ajouter({.IPPort = u"a"_s});
    Noter(Maintenant() - 1h, 1, 7);
    const QAbstractItemModel* cumul = Trouver<QTableView>(Page, u"GrilleCumul"_s)->model();
    Choisir(u"Serveur_SelectionDureeStats"_s, 1);
    // The list is disabled while the calculation runs, so its return marks the end, whether the
    // query succeeded or failed.
    ASSERT_TRUE(Attendre([&] { return Actif(u"Serveur_SelectionDureeStats"_s); }));
    EXPECT_EQ(cumul->index(0, 3).data().toString(), "7");
    AfficherOnglets(Trouver(Page, u"Serveur_LabelCalcul"_s));
    Capturer(Page, u"statistics"_s);

    Base.Execute(u"DROP TABLE statistiques"_s);
    Cliquer(Page, u"Serveurs_Recalculer"_s);
    ASSERT_TRUE(Attendre([&] { return Actif(u"Serveur_SelectionDureeStats"_s); }));
    // The 7 of the earlier calculation must not remain beside the error.
    EXPECT_EQ(cumul->index(0, 3).data().toString(), "");
    EXPECT_TRUE(TexteDe(Page, u"Serveur_LabelCalcul"_s).contains(u"no such table"));

    // Needed for the last of the three buttons, which is disabled without a folder.
    ChoisirDossierArchives(Dossier.path());
    for (const char* bouton : {"Serveurs_GenererJournal", "Serveurs_BaseVider", "Serveurs_BaseArchiver"}) {
        EXPECT_TRUE(Lancer(bouton).contains(u"no such table")) << bouton;
        EXPECT_TRUE(Actif(bouton)) << bouton;
    }
    Courbes.Demarrer();
    // Updating is possible again after the failure, but there is no graph that could be saved.
    ASSERT_TRUE(Attendre([&] { return Actif(u"Serveurs_Graphique1Update"_s); }));
    EXPECT_FALSE(Actif(u"Serveurs_Graphique1Save"_s));
}

TEST_F(AudiencePages, ALongJournalIsShownWholeAndSavedAsAnsi)
{
    Ajouter({.Pseudo = u"Été"_s, .IPPort = u"a"_s});
    // 900 polls one minute apart, with state 2 for even numbers and 3 for odd ones: 450 failures,
    // each cut off from the next by a good poll.
    Base.Execute(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 900) "
                 "INSERT INTO statistiques SELECT i * 60, 1, 2 + i % 2, 0 FROM n"_s);
    Cliquer(Page, u"Serveurs_GenererJournal"_s);
    ASSERT_TRUE(Attendre([&] { return TexteDe(Page, u"Serveurs_Journal"_s).contains(u"Dernier"); }));

    // The name is given without an extension, so .log must be added. The file differs from the
    // text shown in its Latin-1 encoding and its CRLF line ends.
    Utilisateur.Choisira(Dossier.filePath(u"incidents"_s));
    Cliquer(Page, u"Serveurs_EnregistrerJournal"_s);
    EXPECT_EQ(ContenuDe(Dossier.filePath(u"incidents.log"_s)),
              TexteDe(Page, u"Serveurs_Journal"_s).toLatin1().replace("\n", "\r\n"));
}

TEST_F(AudiencePages, APeriodIsArchivedAndAGraphExported)
{
    const QTemporaryDir archives;
    // The only poll of the three days archived below; the days before and after it must still get
    // their pictures.
    Noter(Le("2026-05-02 10:00:00"), 1, 5);
    EXPECT_FALSE(Actif(u"Serveurs_BaseArchiver"_s));
    ChoisirDossierArchives(archives.path());
    EXPECT_EQ(Lancer(u"Serveurs_BaseArchiver"_s), Texte(Msg::AucuneDonneeATraiter));

    Archives.Reglages.Debut.Definir(Le("2026-05-01"));
    Archives.Reglages.Fin.Definir(Le("2026-05-03"));
    Choisir(u"Serveurs_StockageType"_s, 1);
    Utilisateur.Repondra(QMessageBox::Yes);
    EXPECT_EQ(Lancer(u"Serveurs_BaseArchiver"_s, 2), Texte(Msg::EnregistrementTermine));
    EXPECT_EQ(Utilisateur.Messages[0], "Souhaitez-vous sauvegarder au format PNG toutes les données du "
                                       "01/05/2026 (00:00) au 03/05/2026 (23:59) ?");
    EXPECT_THAT(QDir(archives.path()).entryList(QDir::Files),
                ElementsAre("Tarvolen 01-05-2026.png", "Tarvolen 02-05-2026.png", "Tarvolen 03-05-2026.png"));

    Archives.Reglages.Nom.Definir(u"bloqué"_s);
    Archives.Reglages.Format.Definir(FormatAudience::Csv);
    // A folder that already bears the name of the file makes the writing fail, whatever the rights
    // of the user running the tests.
    QDir(archives.path()).mkdir(u"bloqué.csv"_s);
    Utilisateur.Repondra(QMessageBox::Yes);
    EXPECT_TRUE(Lancer(u"Serveurs_BaseArchiver"_s, 2).startsWith(Texte(Msg::ErreurEnregistrement)));

    // The format set for the archives also decides that of a graph saved by hand, down to the
    // extension. A BMP file begins with BM.
    Archives.Reglages.Format.Definir(FormatAudience::Bmp);
    Utilisateur.Choisira(archives.filePath(u"export"_s));
    Cliquer(Page, u"Serveurs_Graphique1Save"_s);
    EXPECT_TRUE(Attendre([&] { return ContenuDe(archives.filePath(u"export.bmp"_s)).startsWith("BM"); }));
}

TEST_F(AudiencePages, ADateTypedOverAnEndOfAPeriodMovesTheOtherOnlyOnceItIsWhole)
{
    // The periods of the statistics and of the archives follow the same rule, so both go through
    // the same steps.
    for (auto [debut, fin, nomDebut, nomFin] :
         {std::tuple{&Statistiques.Reglages.Debut, &Statistiques.Reglages.Fin, u"Serveurs_DateDebutArchiver"_s,
                     u"Serveurs_DateFinArchiver"_s},
          {&Archives.Reglages.Debut, &Archives.Reglages.Fin, u"Serveurs_ArchivesDebut"_s, u"Serveurs_ArchivesFin"_s}}) {
        debut->Definir(Le("2026-12-15"));
        fin->Definir(Le("2026-12-20"));
        AfficherOnglets(Trouver(Page, nomFin));
        Page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Page));
        // From the day of the end, whose first digits make 05/12/2026.
        CliquerEtTaper(Page, nomFin, 0, u"05/01/2027"_s);
        // Leaving the field completes the date. On the way it read 5 December, which lies before
        // the start on 15 December and would have dragged the start back had it been taken at
        // once.
        Trouver(Page, nomFin)->clearFocus();
        EXPECT_EQ(JourDe(debut->Valeur()), QDate(2026, 12, 15)) << nomFin.toStdString();
        EXPECT_EQ(JourDe(fin->Valeur()), QDate(2027, 1, 5)) << nomFin.toStdString();

        // A start later than the end takes the end along: 10 January lies after 5 January, so both
        // become 10 January.
        CliquerEtTaper(Page, nomDebut, 0, u"10/01/2027"_s);
        Trouver(Page, nomDebut)->clearFocus();
        EXPECT_EQ(JourDe(debut->Valeur()), QDate(2027, 1, 10)) << nomDebut.toStdString();
        EXPECT_EQ(JourDe(fin->Valeur()), QDate(2027, 1, 10)) << nomDebut.toStdString();
    }
}

TEST_F(AudiencePages, ACancelledJobGivesTheControlsBackAndClaimsNothing)
{
    Ajouter({.IPPort = u"a"_s});
    Noter(Maintenant(), 1, 7);
    Choisir(u"Serveur_SelectionDureeStats"_s, 5);
    Cliquer(Page, u"Serveurs_StopperCalcul"_s);
    // Checked without waiting: stopping has to give the list back at once.
    EXPECT_TRUE(Actif(u"Serveur_SelectionDureeStats"_s));

    const QTemporaryDir archives;
    ChoisirDossierArchives(archives.path());
    // A period that starts in 1990 keeps the job running long enough to be stopped after its first
    // picture.
    Archives.Reglages.Debut.Definir(Le("1990-01-01"));
    Utilisateur.Repondra(QMessageBox::Yes);
    Lancer(u"Serveurs_BaseArchiver"_s);
    ASSERT_TRUE(Attendre([&] { return !QDir(archives.path()).entryList({u"*.gif"_s}).isEmpty(); }));
    Cliquer(Page, u"Serveurs_BaseArchiverStop"_s);
    ASSERT_TRUE(Attendre([&] { return Actif(u"Serveurs_ArchivesRepertoire"_s); }));

    // The question is the only message; a stopped job must not report that it has finished.
    EXPECT_EQ(Utilisateur.Messages.size(), 1);
    // Looks, among hidden files too, for names that go on after .gif, as those of half-written
    // temporary files would.
    EXPECT_THAT(QDir(archives.path()).entryList(QDir::Files | QDir::Hidden).filter(u".gif."), testing::IsEmpty());
    EXPECT_EQ(TexteDe(Page, u"Serveur_LabelCalcul"_s), "");
}

TEST_F(AudiencePages, TheAlertTurnsToItsSettings)
{
    Ajouter({.IPPort = u"a"_s});
    // With a threshold of one incident, the single failed poll below is enough to raise the alert.
    Surveillance.Reglages.IncidentsAvantAlerte.Definir(1);
    Cliquer(Page, u"Serveurs_Alertes1"_s);
    Recevoir("2;;", Maintenant());
    EXPECT_EQ(Trouver<TClasseur>(Page, u"ClasseurStatistiques"_s)->PageActive(), "PageServeurs");
    EXPECT_FALSE(Trouver<QCheckBox>(Page, u"Serveurs_Alertes1"_s)->isChecked());
}

} // namespace
