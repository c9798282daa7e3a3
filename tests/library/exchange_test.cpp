/*
 * Checks the export of titles and play history to a SQLite file and its import into another
 * station. The first fixture exports a remote station to a file and imports that file into the
 * station under test, so a test can alter it in between. The second drives the same work through
 * the page and its service, with message box answers queued in advance. Plays are stored as
 * wall-clock dates, so on the night the clock goes back, the row order tells the two passes of the
 * repeated hour apart.
 */
#include "library/exchange/exchange.h"
#include "library/ui/exchange_page.h"

#include "library/library_fixture.h"
#include "support/ui/pages.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QTest>

#include <filesystem>

using namespace testing;

namespace {

constexpr TPlaylistIEModeSet Tout = PIE_TitlesDataFull | PIE_HistoryData;

/// Exports from `m_ailleurs` and imports into the station of the test.
class Exchange : public Test, protected TBibliothequeEssai
{
protected:
    // The remote plays start at 10:00:00 and come 100 seconds apart, the third without a title.
    // 'Loin' tells imported data from local data, and only 'quatre' is marked, for the export of
    // marked titles.
    Exchange()
    {
        m_ailleurs.Diffuser({"A - un", "L'autre - deux", "", "trois", "A - quatre"});
        m_ailleurs.Base.Execute("UPDATE diffusion_playlist_titres SET auteur = 'Loin', traite = (titre = 'quatre')");
        m_ailleurs.Base.Execute("UPDATE diffusion_playlist_artistes SET nom = 'Loin'");
    }

    void Exporter(TPlaylistIEModeSet mode) { ExporterPlaylist(m_ailleurs.Base.DatabaseName(), {m_fichier, mode}); }
    void Alterer(const QString& sql) { TSqliteBase(m_fichier).ExecuterScript(sql); }

    // value() throws when the file is refused, so tests that expect a refusal call
    // ExaminerFichierImport themselves.
    void Importer(const TDemandeEchange& demande, bool ecraser = false, TSuiviPlaylist suivi = TSuiviPlaylist())
    {
        ImporterPlaylist(Base, ExaminerFichierImport(demande).value(), ecraser, suivi);
    }

    // Titles read artist|title|title data|artist data, and plays number|time|title.
    QStringList Contenu() { return Titres("auteur, nom") + Artistes() + Passages(); }

    TBibliothequeEssai m_ailleurs;
    const QString m_fichier = Dossier.filePath("neuf/export.db");
};

class ExchangePage : public Exchange
{
protected:
    // A failed ASSERT leaves only this method, and the calling test goes on.
    void Terminer()
    {
        ASSERT_TRUE(Attendre([&] { return !m_echange.EnCours() && !Bibliotheque.Occupee(); }));
    }

    TServiceEchange m_echange{Contexte, Bibliotheque, Historique};
    TPageImportExport m_page{m_echange};
    TUtilisateur m_utilisateur;
};

} // namespace

TEST_F(Exchange, ReplacesThePeriodAndKeepsWhatSurroundsIt)
{
    // The file covers 10:00:00 to 10:06:40. The local plays of 10:00:30 and 10:02:10 fall inside
    // and must go; those of 09:00:00 and 11:00:00 must stay.
    Diffuser({"Ici - avant"}, Le("2026-03-02 09:00:00"));
    Diffuser({"A - un", "Ici - pendant"}, Le("2026-03-02 10:00:30"));
    Diffuser({"Ici - après"}, Le("2026-03-02 11:00:00"));
    Exporter(Tout);
    const QStringList index = Lignes("SELECT name FROM sqlite_master WHERE type = 'index'");

    Importer({m_fichier, Tout});
    EXPECT_THAT(Passages(), ElementsAre("1|09:00:00|avant", "2|10:00:00|un", "3|10:01:40|deux", "4|10:03:20|",
                                        "5|10:05:00|trois", "6|10:06:40|quatre", "7|11:00:00|après"));
    // Without overwriting, 'un' keeps its blank local data. 'quatre' is new and brings its own,
    // but its artist A was already here and stays blank. 'deux' and its artist are both new, so
    // both carry 'Loin'.
    EXPECT_THAT(Titres("auteur, nom"), IsSupersetOf({"A|un||", "A|quatre|Loin|", "L'autre|deux|Loin|Loin"}));
    EXPECT_EQ(Lignes("SELECT name FROM sqlite_master WHERE type = 'index'"), index);

    const QStringList passages = Passages();
    // Importing the same file again must not double a play. With overwriting on, 'un' now takes
    // the remote data. 'pendant' is still among the seven titles although its play was replaced.
    Importer({m_fichier, Tout}, true);
    EXPECT_EQ(Passages(), passages);
    EXPECT_THAT(Titres("auteur, nom"), AllOf(SizeIs(7), Contains("A|un|Loin|Loin")));
}

TEST_F(Exchange, APeriodWithOnePlayBringsThatPlayAlone)
{
    Exporter(Tout);
    // The period holds 'deux' at 10:01:40 and the blank play of 10:03:20, but a blank play that
    // ends the period is not brought in. The title and artist of 'deux' come along although the
    // mode asks for history alone, because the play refers to them.
    Importer({m_fichier, PIE_HistoryData, Le("2026-03-02 10:01:00"), Le("2026-03-02 10:04:00")});
    EXPECT_THAT(Contenu(), ElementsAre("L'autre|deux|Loin|Loin", "L'autre", "1|10:01:40|deux"));

    // This play falls on the very second of 'trois' in the file. The local one stays and 'trois'
    // is left out, while 'quatre' is still added.
    Diffuser({"Ici - même seconde"}, Le("2026-03-02 10:05:00"));
    Importer({m_fichier, PIE_HistoryData, Le("2026-03-02 10:04:00"), Le("2026-03-02 12:00:00")});
    EXPECT_THAT(Passages(), ElementsAre("1|10:01:40|deux", "2|10:05:00|même seconde", "3|10:06:40|quatre"));
}

// The replaced span is measured in real time. In spring, 01:40 to 03:05 lasts 25 minutes, and the
// local plays of 01:45 and 03:00 go. In autumn the file runs from 02:40 to 02:55 of the first
// pass, so 02:42 and 02:50 go, but 02:41 and 02:47 of the second pass stay although the clock puts
// them in the same span. The blank last play bounds the period and is not itself imported.
TEST_F(Exchange, ReplacesOnlyThePlaysOfThePeriodAsTheyAiredOnTheNightsTheClockChanges)
{
    const struct
    {
        const char* Jour;
        std::vector<std::pair<const char*, QString>> Ailleurs, Ici;
        std::vector<const char*> Attendus;
    } nuits[] = {
        // The file has the hour before the change; the station aired on either side.
        {"2027-03-28",
         {{"01:40:00", "F - a"}, {"01:52:00", "F - b"}, {"03:02:00", "F - c"}, {"03:05:00", ""}},
         {{"01:30:00", "S - avant"}, {"01:45:00", "S - 1"}, {"03:00:00", "S - 2"}, {"03:10:00", "S - après"}},
         {"01:30:00|avant", "01:40:00|a", "01:52:00|b", "03:02:00|c", "03:10:00|après"}},
        // The file has part of the first pass of the repeated hour; the station aired through both.
        {"2027-10-31",
         {{"02:40:00", "F - a"}, {"02:45:00", "F - b"}, {"02:52:00", "F - c"}, {"02:55:00", ""}},
         {{"02:30:00", "S - avant"},
          {"02:42:00", "S - 1"},
          {"02:50:00", "S - 2"},
          {"02:41:00", "S - second 1"},
          {"02:47:00", "S - second 2"}},
         {"02:30:00|avant", "02:40:00|a", "02:45:00|b", "02:52:00|c", "02:41:00|second 1", "02:47:00|second 2"}},
    };
    const TFuseauEssai paris{"Europe/Paris"};
    for (const auto& [jour, ailleurs, ici, attendus] : nuits) {
        SCOPED_TRACE(jour);
        // Rows go in by the order given, and that order counts: 02:41 written after 02:50 is what
        // makes it a play of the second pass.
        const auto ecrire = [jour](TBibliothequeEssai& station, const auto& lignes) {
            station.Base.Execute("DELETE FROM diffusion_historique");
            for (const auto& [heure, titre] : lignes)
                station.Diffuser({titre}, Le(QByteArray(jour).append(' ').append(heure).constData()));
        };
        ecrire(m_ailleurs, ailleurs);
        ecrire(*this, ici);
        Exporter(Tout);
        Importer({m_fichier, PIE_HistoryData});

        QStringList passages;
        for (const QString& passage : Passages())
            passages << passage.section('|', 1);
        EXPECT_THAT(passages, ElementsAreArray(attendus));
        QFile::remove(m_fichier);
    }
}

TEST_F(Exchange, ExportsThePeriodAsItAiredThroughTheRepeatedHour)
{
    const TFuseauEssai paris{"Europe/Paris"};
    m_ailleurs.Base.Execute("DELETE FROM diffusion_historique");
    for (const auto& [heure, titre] : {std::pair{"01:50:00", "A - avant"},
                                       {"02:51:00", "A - été"},
                                       {"02:57:00", "A - bascule"},
                                       {"02:00:00", "A - hiver"},
                                       {"03:10:00", "A - après"}})
        m_ailleurs.Diffuser({titre}, Le(QByteArray("2027-10-31 ").append(heure).constData()));

    // ResserrerPeriode narrows the request in place to the first and last plays it finds. These
    // are 02:51:00 in summer time and 02:00:00 in winter time, so Fin reads earlier than Debut
    // although it comes nine minutes later.
    TDemandeEchange demande{m_fichier, Tout, Le("2027-10-31 02:00:00"), Le("2027-10-31 02:59:59")};
    EXPECT_EQ(ResserrerPeriode(m_ailleurs.Base, demande).value_or(QString()).count(u'\n'), 2);
    EXPECT_EQ(demande.Debut, Le("2027-10-31 02:51:00"));
    EXPECT_EQ(demande.Fin, Le("2027-10-31 02:00:00"));
    ExporterPlaylist(m_ailleurs.Base.DatabaseName(), demande);
    // The dates hold wall-clock seconds, so 'unixepoch' gives back the local time without any
    // conversion.
    EXPECT_THAT(LignesDe(TSqliteBase(m_fichier).Prepare("SELECT time(date, 'unixepoch') FROM diffusion_historique")),
                ElementsAre("02:51:00", "02:57:00", "02:00:00"));
}

// The direct export of a period and its import from a file of the whole day must give the same
// plays. The bounds are 90 minutes apart in real time, though only 30 on the clock.
TEST_F(Exchange, APeriodWithBothBoundsInTheRepeatedHourEndsAtTheTruePlaysOfEitherPass)
{
    const TFuseauEssai paris{"Europe/Paris"};
    const auto a = [](const char* heure) { return Le(QByteArray("2027-10-31 ").append(heure).constData()); };
    // From 02:10 of summer time to 02:40 of winter time: whatever the first pass aired after 02:40 is in it, and so
    // is whatever the second pass aired before 02:10.
    const struct
    {
        const char* Cas;
        std::vector<std::pair<const char*, const char*>> Historique;
        QStringList Passages;
    } cas[] = {
        {"a show on air from the first pass's 02:50 to 03:10",
         {{"01:50:00", "A - avant"}, {"02:20:00", "A - un"}, {"02:50:00", "A - deux"}, {"03:10:00", "A - après"}},
         {"02:20:00", "02:50:00"}},
        {"a title from the first pass's 02:45 to the second pass's 02:05",
         {{"01:50:00", "A - avant"},
          {"02:45:00", "A - un"},
          {"02:05:00", "A - deux"},
          {"02:30:00", "A - trois"},
          {"03:10:00", "A - après"}},
         {"02:45:00", "02:05:00", "02:30:00"}},
        {"a title of the first pass's 02:50 alone",
         {{"01:50:00", "A - avant"}, {"02:50:00", "A - un"}, {"03:10:00", "A - après"}},
         {"02:50:00"}},
    };
    for (const auto& [nom, historique, passages] : cas) {
        SCOPED_TRACE(nom);
        m_ailleurs.Base.Execute("DELETE FROM diffusion_historique");
        for (const auto& [heure, titre] : historique)
            m_ailleurs.Diffuser({titre}, a(heure));
        const QString jour = Dossier.filePath("jour.db");
        QFile::remove(jour);
        ExporterPlaylist(m_ailleurs.Base.DatabaseName(), {jour, Tout});

        TDemandeEchange exportation{m_fichier, Tout, a("02:10:00"), a("02:40:00")};
        EXPECT_TRUE(ResserrerPeriode(m_ailleurs.Base, exportation));
        QFile::remove(m_fichier);
        ExporterPlaylist(m_ailleurs.Base.DatabaseName(), exportation);
        // Rows without a title are left out here, and below by their empty third field, so both
        // routes are compared on titled plays alone.
        EXPECT_EQ(LignesDe(TSqliteBase(m_fichier).Prepare(
                      "SELECT time(date, 'unixepoch') FROM diffusion_historique WHERE titre_id > 0 ORDER BY id")),
                  passages);

        Base.Execute("DELETE FROM diffusion_historique");
        Importer({jour, PIE_HistoryData, a("02:10:00"), a("02:40:00")});
        QStringList importes;
        for (const QString& passage : Passages())
            if (!passage.section('|', 2).isEmpty()) importes << passage.section('|', 1, 1);
        EXPECT_EQ(importes, passages);
    }
}

// On this night 02:30 does not exist, as the clock goes from 02:00 to 03:00. As a start it must
// let in the play of 03:00:00, and as an end it must stop before it. Reading it as 03:30 would
// lose 03:00 and 03:10 in the first case and add them in the second.
TEST_F(Exchange, ABoundInTheSkippedSpringHourStandsForTheChangeInTheExportAndTheImport)
{
    const TFuseauEssai paris{"Europe/Paris"};
    const auto a = [](const char* heure) { return Le(QByteArray("2027-03-28 ").append(heure).constData()); };
    m_ailleurs.Base.Execute("DELETE FROM diffusion_historique");
    for (const auto& [heure, titre] : {std::pair{"01:40:00", "A - a"},
                                       {"01:50:00", "A - b"},
                                       {"03:00:00", "A - c"},
                                       {"03:10:00", "A - d"},
                                       {"03:30:00", "A - e"}})
        m_ailleurs.Diffuser({titre}, a(heure));
    ExporterPlaylist(m_ailleurs.Base.DatabaseName(), {Dossier.filePath("jour.db"), Tout});

    const struct
    {
        const char *Debut, *Fin;
        QStringList Passages;
    } cas[] = {
        {"02:30:00", "03:20:00", {"03:00:00", "03:10:00"}},
        {"01:00:00", "02:30:00", {"01:40:00", "01:50:00"}},
    };
    const auto heures = [](const QStringList& passages) {
        QStringList resultat;
        for (const QString& passage : passages)
            resultat << passage.section('|', 1, 1);
        return resultat;
    };
    for (const auto& [debut, fin, passages] : cas) {
        SCOPED_TRACE((QByteArray(debut) + " - " + fin).constData());
        TDemandeEchange exportation{m_fichier, Tout, a(debut), a(fin)};
        EXPECT_TRUE(ResserrerPeriode(m_ailleurs.Base, exportation));
        ExporterPlaylist(m_ailleurs.Base.DatabaseName(), exportation);
        EXPECT_EQ(LignesDe(TSqliteBase(m_fichier).Prepare(
                      "SELECT time(date, 'unixepoch') FROM diffusion_historique ORDER BY id")),
                  passages);

        Base.Execute("DELETE FROM diffusion_historique");
        Importer({Dossier.filePath("jour.db"), PIE_HistoryData, a(debut), a(fin)});
        EXPECT_EQ(heures(Passages()), passages);
    }
}

TEST_F(Exchange, AFileCarriesOnlyWhatWasAskedFor)
{
    // Both bounds count: 'deux' at 10:01:40 and 'trois' at 10:05:00 make two titles, and the blank
    // play between them adds none.
    ExporterPlaylist(m_ailleurs.Base.DatabaseName(),
                     {m_fichier, PIE_HistoryData, Le("2026-03-02 10:01:40"), Le("2026-03-02 10:05:00")});
    EXPECT_EQ(ExaminerFichierImport({m_fichier, Tout}).value().NbTitres, 2);

    // This file has no history, and the examination says so when the request asks for it. The
    // import still goes through with the one marked title and its artist.
    Exporter(PIE_TitlesDataMarked);
    EXPECT_TRUE(ExaminerFichierImport({m_fichier, Tout}).value().HistoriqueAbsent);
    Importer({m_fichier, PIE_TitlesDataMarked | PIE_HistoryData});
    EXPECT_THAT(Contenu(), ElementsAre("A|quatre|Loin|Loin", "A"));
}

TEST_F(Exchange, AFailedExportLeavesTheEarlierFile)
{
    Deposer(m_fichier, "ancien");
    // Without this table the export cannot finish, so it may not touch the target file before its
    // own work has succeeded.
    m_ailleurs.Base.Execute("DROP TABLE diffusion_playlist_artistes");
    EXPECT_THROW(Exporter(Tout), ESqlite);
    EXPECT_EQ(ContenuDe(m_fichier), "ancien");
}

TEST_F(Exchange, AcceptsOnlyRealTablesOfAKnownVersion)
{
    const std::pair<QString, bool> cas[] = {
        {"UPDATE version SET version = '0.9'", true},
        {"UPDATE version SET version = '1.0.0.7'", true},
        {"UPDATE version SET version = '1.1'", false},
        {"UPDATE version SET version = 'un'", false},
        {"DROP TABLE version", false},
        {"ALTER TABLE diffusion_playlist_titres RENAME TO t; CREATE VIEW diffusion_playlist_titres AS SELECT * FROM t",
         false},
    };
    for (const auto& [sql, admis] : cas) {
        Exporter(Tout);
        Alterer(sql);
        EXPECT_EQ(ExaminerFichierImport({m_fichier, Tout}).has_value(), admis) << sql.toStdString();
    }
    Deposer(m_fichier, QByteArray(2000, 'x'));
    EXPECT_FALSE(ExaminerFichierImport({m_fichier, Tout}));
}

TEST_F(Exchange, AFailedOrStoppedImportChangesNothing)
{
    Diffuser({"A - un", "Ici - pendant"}, Le("2026-03-02 10:00:30"));
    const QStringList avant = Contenu();
    Exporter(Tout);

    std::stop_source arret;
    // The stop is asked for from inside the progress callback, once the history phase has reached
    // operation 3. A stop before the start would not show that work already done is undone.
    const auto arreterALaFin = [&](const TProgressionPlaylist& progression) {
        if (progression.Phase == Msg::ImportationHistorique && progression.NoOperation == 3) arret.request_stop();
    };
    EXPECT_THROW(Importer({m_fichier, Tout}, true, TSuiviPlaylist(TContexteFil(arret.get_token()), arreterALaFin)),
                 EInterrompu);
    EXPECT_EQ(Contenu(), avant);

    // The play of 10:05:00 now refers to a title that the file does not have. The import must fail
    // as a whole and leave no transaction open.
    Alterer("DELETE FROM diffusion_playlist_titres WHERE titre = 'trois'");
    EXPECT_THROW(Importer({m_fichier, Tout}, true), EErreur);
    EXPECT_EQ(Contenu(), avant);
    EXPECT_FALSE(Base.InTransaction());
    EXPECT_TRUE(QFile::exists(m_fichier));
}

TEST_F(ExchangePage, ImportsIntoAnEmptyLibraryThenExportsIt)
{
    Exporter(Tout);
    Demarrer();
    m_utilisateur.Choisira(m_fichier);
    Cliquer(m_page, "PlaylistIEFichier_Choisir");
    EXPECT_FALSE(Trouver(m_page, "PlaylistIE_Exporter")->isEnabled());

    // The answers are queued before the click, in the order of the boxes: the first gives the
    // counts, the second the first and last plays.
    m_utilisateur.Repondra(QMessageBox::No);
    m_utilisateur.Repondra(QMessageBox::Ok);
    Cliquer(m_page, "PlaylistIE_Importer");
    Terminer();
    ASSERT_EQ(m_utilisateur.Messages.size(), 2);
    EXPECT_TRUE(m_utilisateur.Messages[0].contains("3 artiste(s) et 4 titre(s)"));
    EXPECT_TRUE(m_utilisateur.Messages[1].endsWith(
        " - Lundi 02/03/2026 10:00:00 : un - A\n - ...\n - Lundi 02/03/2026 10:06:40 : quatre - A"));
    EXPECT_EQ(Passages(), m_ailleurs.Passages());
    EXPECT_EQ(Bibliotheque.Table().rowCount(), 4);

    // Removed so that the count below can come only from the new export, not from the file
    // imported earlier.
    QFile::remove(m_fichier);
    m_utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(m_page, "PlaylistIE_Exporter");
    Terminer();
    EXPECT_EQ(ExaminerFichierImport({m_fichier, Tout}).value().NbTitres, 4);
}

TEST_F(ExchangePage, RefusesTheLiveDatabaseUnderAnotherNameAndReportsFailures)
{
    Diffuser({"A - un"});
    Demarrer();
    const QString autreNom = Dossier.filePath("lien.db");
    // A hard link gives the database a second path, so comparing names would not show that both
    // are the same file. An export there would overwrite the database in use.
    std::filesystem::create_hard_link(Base.DatabaseName().toStdU16String(), autreNom.toStdU16String());
    m_echange.Reglages.Fichier.Definir(autreNom);
    Cliquer(m_page, "PlaylistIE_Exporter");
    m_echange.Reglages.Fichier.Definir(m_fichier);
    Cliquer(m_page, "PlaylistIE_Importer");
    Terminer();
    ASSERT_EQ(m_utilisateur.Messages.size(), 2);
    EXPECT_EQ(m_utilisateur.Messages[0], "Erreur durant l'enregistrement !");
    EXPECT_TRUE(m_utilisateur.Messages[1].startsWith("Erreur durant la maintenance !"));
}

TEST_F(ExchangePage, ClickingALabelOrAnEditOfThePeriodChoosesIt)
{
    const QWidget* periode = Trouver(m_page, "PlaylistIEOption22Periode");
    QLabel* du = nullptr;
    for (QLabel* etiquette : periode->findChildren<QLabel*>())
        if (etiquette->text().startsWith(Texte(Msg::PeriodeDu))) du = etiquette;
    ASSERT_TRUE(du);
    for (QWidget* cible : {static_cast<QWidget*>(du), Trouver(m_page, "PlaylistIEOption22_Heure2")}) {
        // Set back before each click, so that the second target has to change both settings by
        // itself.
        m_echange.Reglages.Historique.Definir(false);
        m_echange.Reglages.HistoriqueComplet.Definir(true);
        QTest::mouseClick(cible, Qt::LeftButton);
        EXPECT_TRUE(m_echange.Reglages.Historique.Valeur()) << cible->objectName().toStdString();
        EXPECT_FALSE(m_echange.Reglages.HistoriqueComplet.Valeur());
    }
}

TEST_F(ExchangePage, EachRunStartsFromTheWholeLibraryAndHistoryAndNoFile)
{
    m_echange.Charger();
    TReglagesEchange& choix = m_echange.Reglages;
    // Each choice is moved away from what a new run must show, so that a value carried over would
    // be noticed.
    for (TReglageBooleen* option : {&choix.Titres, &choix.TitresComplets, &choix.Historique, &choix.HistoriqueComplet})
        option->Definir(false);
    choix.Debut.Definir(Le("2020-05-06"));
    choix.Fin.Definir(Le("2040-01-02"));
    choix.Fichier.Definir(m_fichier);
    m_echange.Enregistrer();

    TServiceEchange suivant{Contexte, Bibliotheque, Historique};
    suivant.Charger();
    EXPECT_EQ(suivant.Demande().ModeIE, Tout);
    EXPECT_EQ(suivant.Demande().FileName, QString());
    EXPECT_NE(suivant.Reglages.Debut.Valeur(), choix.Debut.Valeur());
    EXPECT_NE(suivant.Reglages.Fin.Valeur(), choix.Fin.Valeur());
}

TEST_F(ExchangePage, ChangingThePeriodChoosesItAndKeepsItInOrder)
{
    m_echange.Reglages.Historique.Definir(false);
    // The start would now lie after the end, so the end moves to the same day. The change also
    // turns history back on, hence the mode Tout.
    Trouver<QDateEdit>(m_page, "PlaylistIEOption22_Date1")->setDate({2040, 1, 2});
    EXPECT_EQ(m_echange.Demande().ModeIE, Tout);
    EXPECT_EQ(m_echange.Demande().Fin, Le("2040-01-02"));
    // The other way round, an end set before the start pulls the start back.
    Trouver<QDateEdit>(m_page, "PlaylistIEOption22_Date2")->setDate({2020, 5, 6});
    EXPECT_EQ(m_echange.Demande().Debut, Le("2020-05-06"));
}
