/*
 * Tests the history page against plays written to the database, from the rows it shows to the
 * files and the web page it publishes. The fixture airs a few titles, opens the page and waits;
 * each test then acts on the widgets and lets pending writes and reads finish before it looks at
 * the grid or the tables. Published files are queried with XPath, and a local PHP server runs the
 * script that receives the posts.
 */
#include "core/files/zip.h"
#include "core/network/http.h"
#include "core/time/dates.h"
#include "library/history/history_browser.h"
#include "library/history/publication.h"
#include "library/ui/history_page.h"

#include "library/grid_user.h"
#include "library/library_fixture.h"
#include "support/servers/php.h"

#include <QHeaderView>

using namespace std::chrono_literals;
using namespace testing;

namespace {

class HistoryPage : public Test, protected TBibliothequeEssai
{
protected:
    HistoryPage()
    {
        // This play is 31 hours old, so it stays out of the grid until a test asks for two days.
        // The five entries below start one hour ago and are 100 seconds apart.
        Diffuser({"Hier - vieux"}, m_debut - 30h);
        Diffuser({"Air - un", "Björk - deux", "", "R&B - <b>I <3 \"%1\"</b>", "Air - quatre"}, m_debut);
        m_page.resize(1100, 500);
        m_page.show();
        m_consultation.Demarrer();
        Relire();
    }

    void Relire()
    {
        // Both services must be idle: a play still being written, or a reading still under way,
        // would leave the grid with its former rows.
        ASSERT_TRUE(Attendre([&] { return !Historique.EcritureEnCours() && !m_consultation.EnCours(); }));
    }

    void Publier()
    {
        Cliquer(m_page, "Playlist_EnregistrementMAJ");
        EXPECT_FALSE(Trouver(m_page, "Playlist_EnregistrementMAJ")->isEnabled());
        ASSERT_TRUE(Attendre([&] { return Trouver(m_page, "Playlist_EnregistrementMAJ")->isEnabled(); }));
    }

    /// Also proves the file well-formed.
    static QString Extraire(const QString& fichier, const QString& xpath)
    {
        return SortieDe("xmllint", {"--nonet", "--xpath", xpath, fichier}).trimmed();
    }

    const TDateTime m_debut = Maintenant() - 1h;
    TServiceConsultation m_consultation{Contexte, Historique, Bibliotheque};
    // Holds on to the day count of m_consultation, which must therefore be declared first.
    TServicePublication m_publication{Contexte, m_consultation.Reglages.Jours};
    TPageHistorique m_page{m_consultation, m_publication, Historique, {}};
    QTableView& m_grille = *Trouver<QTableView>(m_page, "Playlist_Historique");
    TUtilisateur m_utilisateur;
};

} // namespace

TEST_F(HistoryPage, ShowsTheChosenDaysAndEachNewPlay)
{
    Historique.MettreAJourHistorique("Neuf - cinq", Maintenant());
    Relire();
    EXPECT_THAT(ColonneDe(m_grille, 0), ElementsAre("Neuf", "Air", "R&B", "Björk", "Air"));

    m_consultation.Reglages.Jours.Definir(2);
    Relire();
    EXPECT_EQ(ColonneDe(m_grille, 0).last(), "Hier");
    EXPECT_EQ(TexteDe(m_page, "Playlist_Historique_GroupeEnregistrement"),
              "Enregistrement HTML/XML (Nombre de jours : 2)");

    Diffuser({"Avant - a", "Dedans - b"}, Le("2020-04-30 23:59:00"));
    // The second title lands on 3 May at 00:00:00 exactly (23:58:20 plus 100 seconds), and "Avant"
    // above on 30 April at 23:59:00. Two days ending on 2 May must leave out both and keep the
    // plays just inside the bounds.
    Diffuser({"Dedans - c", "Après - d"}, Le("2020-05-02 23:58:20"));
    Trouver(m_page, "Playlist_Historique_Affichage2Date")->setProperty("date", QDate(2020, 5, 2));
    Relire();
    EXPECT_THAT(ColonneDe(m_grille, 2), ElementsAre("Samedi 02/05/20 23:58:20", "Vendredi 01/05/20 00:00:40"));
}

TEST_F(HistoryPage, ColumnsStartAtAThirdOfTheGridAndNeverBelowTheLeastWidth)
{
    TReglagesConsultation& reglages = m_consultation.Reglages;
    for (const int colonne : {0, 1, 2})
        reglages.Largeurs[colonne].Definir(colonne == 1 ? 3 : 0);
    // Showing the page again makes it apply the widths: 0 becomes a third of the grid, 3 is raised
    // to the minimum.
    m_page.hide();
    m_page.show();
    const int tiers = m_grille.width() / 3;
    const int minimum = m_grille.horizontalHeader()->minimumSectionSize();
    EXPECT_EQ(m_grille.columnWidth(0), tiers);
    EXPECT_EQ(m_grille.columnWidth(1), minimum);
    EXPECT_GE(m_grille.columnWidth(2), tiers);
    // What is shown is what is saved.
    EXPECT_EQ(reglages.Largeurs[0].Valeur(), tiers);
    EXPECT_EQ(reglages.Largeurs[1].Valeur(), minimum);
}

TEST_F(HistoryPage, SearchWrapsRoundAndADoubleClickLeadsToTheLibrary)
{
    Saisir(m_page, "Playlist_Historique_Rechercher_Edit", "AIR");
    // The search ignores case and moves on past row 0, so it finds "Air" on row 3 first, then
    // wraps round to row 0.
    for (const int ligne : {3, 0}) {
        Cliquer(m_page, "Playlist_Historique_Rechercher");
        EXPECT_EQ(m_grille.currentIndex().row(), ligne);
    }

    std::vector<std::pair<bool, int>> demandes;
    QObject::connect(&m_page, &TPageHistorique::PlaylistDemandee,
                     [&](bool parTitre, int id) { demandes.emplace_back(parTitre, id); });
    for (int colonne = 0; colonne < 3; ++colonne) {
        CliquerCellule(m_grille, 0, colonne);
        QTest::mouseDClick(m_grille.viewport(), Qt::LeftButton, {}, Viser(m_grille, 0, colonne));
    }
    // Row 0 is "Air - quatre": its artist was the second one stored and its title the fifth,
    // counting "Hier - vieux". The date column asks for nothing.
    EXPECT_THAT(demandes, ElementsAre(Pair(false, 2), Pair(true, 5)));
}

TEST_F(HistoryPage, DeletesTheChosenPlaysThoughAnotherIsAiredDuringTheQuestion)
{
    CliquerCellule(m_grille, 1, 0);
    CliquerCellule(m_grille, 2, 0, Qt::ShiftModifier);
    {
        // The new play arrives while the question is open and pushes the chosen rows from 1 and 2
        // to 2 and 3. Deleting by row number would hit the wrong plays.
        const TUtilisateurLent lent([&] {
            Historique.MettreAJourHistorique("Neuf - cinq", Maintenant());
            Relire();
            EXPECT_EQ(m_grille.currentIndex().data().toString(), "Björk");
        });
        QTest::keyClick(&m_grille, Qt::Key_Delete);
    }
    Relire();
    EXPECT_THAT(ColonneDe(m_grille, 1), ElementsAre("cinq", "quatre", "un"));
    // Six entries from the fixture and the new play make seven: the deleted plays leave the grid,
    // yet the table keeps as many rows.
    EXPECT_EQ(Passages().size(), 7);

    // Emptying asks two questions. No to the first does not stop it; Yes to the second carries it
    // out.
    m_utilisateur.Repondra(QMessageBox::No);
    m_utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(m_page, "Playlist_Historique_Vider");
    Relire();
    EXPECT_THAT(Passages(), IsEmpty());
    EXPECT_TRUE(m_grille.isHidden());
}

TEST_F(HistoryPage, PublishesAFileInTheFormatOfItsExtension)
{
    // The only entry without a title is the separator aired just after "deux". Its 12 listeners
    // are expected on "deux" in the XML, as a play's audience is read from the entry that follows
    // it.
    Base.Execute("UPDATE diffusion_historique SET auditeurs = 12 WHERE titre_id = -1");
    Base.Execute("UPDATE diffusion_playlist_titres SET piste = 4, genre = 'XYZ' WHERE titre = 'deux'");
    Contexte.Radio.Nom.Definir(" Radio <Plus> ");
    const QString xml = Dossier.filePath("liste.XML"), html = Dossier.filePath("liste.html");
    Cliquer(m_page, "Playlist_Enregistrement1");
    EXPECT_FALSE(m_publication.PeutPublier());
    for (const QString& fichier : {xml, html}) {
        m_publication.Reglages.Fichier.Definir(fichier);
        Publier();
    }

    // Entries run from the newest to the oldest and leave out the separator. The newest has no end
    // yet, so its duration is present but empty and its audience is -1; "deux", the third, lasts
    // the 100 seconds up to the separator.
    const std::pair<QString, QString> attendus[] = {
        {"count(/Tarvolen/playlist/entry)", "4"},
        {"string(/Tarvolen/radio/name)", "Radio <Plus>"},
        {"concat(count(//entry[1]/@duration), //entry[1]/@duration, '|', //entry[1]/listeners)", "1|-1"},
        {"concat(//entry[3]/@duration, '|', //entry[3]/listeners)", "100|12"},
        {"string(//entry[4]/@start)", QString::number(LocalVersUTC(m_debut))},
        {"concat(count(//disk_number), //entry[3]//track, //entry[3]//genre/@typ, //entry[3]//genre)", "14XYZ"},
    };
    for (const auto& [xpath, valeur] : attendus)
        EXPECT_EQ(Extraire(xml, xpath), valeur);
    // The first table row is the heading, so the third is the second newest play. Its tags must
    // come out as text, and its %1 must not be taken for a placeholder.
    EXPECT_EQ(Extraire(html, "string(//*[local-name() = 'tr'][3]/*[2])"), "<b>I <3 \"%1\"</b>");
}

TEST_F(HistoryPage, TheScriptShowsWhatIsPostedAndKeepsItAgainstBadPosts)
{
    const TServeurPhp php;
    const QString url = php.Installer("phpplaylist.php", "secret");
    Contexte.Radio.CleScripts.Definir("secret");
    Cliquer(m_page, "Playlist_Enregistrement2");
    Saisir(m_page, "Playlist_EnregistrementURL", url);
    Publier();

    const QByteArray page = TIDHttp().Lire(url).Corps;
    Deposer(Dossier.filePath("page.html"), page);
    EXPECT_EQ(Extraire(Dossier.filePath("page.html"), "count(//*[local-name() = 'tr'])"), "5");
    // The script drops the <b> tags but keeps "<3", which is not a tag, in escaped form.
    EXPECT_TRUE(page.contains("<td>R&amp;B</td>") && page.contains("<td>I &lt;3 &quot;%1&quot;</td>"));

    const auto poster = [&](const QString& cle, const QByteArray& archive) {
        TFormulaire formulaire;
        formulaire.AjouterChamp("key", cle);
        formulaire.AjouterFichier("historique", "historique.zip", archive, "application/zip");
        TIDHttp().PosterTexte(url, formulaire);
    };
    // A wrong key raises no error for the sender, unlike the bad archives below; the page must
    // stay the same in both cases.
    poster("faux", AjouterAuZip("<Tarvolen><playlist/></Tarvolen>", "historique.xml"));
    for (const QByteArray& archive :
         {QByteArray("pas un zip"), AjouterAuZip("<Tarvolen><playlist>", "historique.xml"),
          AjouterAuZip("<!DOCTYPE a [<!ENTITY x SYSTEM '/etc/passwd'>]><a><playlist>&x;</playlist></a>", "h.xml")})
        EXPECT_THROW(poster("secret", archive), EReseau);
    EXPECT_EQ(TIDHttp().Lire(url).Corps, page);
    EXPECT_EQ(php.Avertissements(), "");
}

TEST(Publication, WarnsOnceAboutAnOlderScript)
{
    TStationEssai station;
    station.Base.Execute("INSERT INTO configuration VALUES ('Historique URL', 'http://radio.example/p.php')");
    QStringList avertissements;
    // Each turn stands for a start of the program on the same database, so the second service must
    // find out there that the warning was already given.
    for (int demarrage = 0; demarrage < 2; ++demarrage) {
        const TReglagesConsultation consultation;
        TServicePublication publication(station.Contexte, consultation.Jours);
        QObject::connect(&publication, &TService::Avertir, [&](const QString& texte) { avertissements << texte; });
        publication.Charger();
        publication.Demarrer();
    }
    EXPECT_THAT(avertissements, ElementsAre("Vous devez mettre à jour le script d'historique de playlist sur votre "
                                            "serveur.\n\nhttp://radio.example/p.php"));
}
