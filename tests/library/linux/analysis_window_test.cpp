/*
 * Drives the analysis window with simulated clicks and keys, then reads back its grid, the stored
 * settings and the signals it emits. The fixture feeds the service a fake disc instead of a drive,
 * while the folder test makes sound files of its own. An analysis goes on after the click that
 * starts it, so a test waits for its end before reading the rows, except where it looks at a
 * running one on purpose.
 */
#include "core/database/configuration.h"
#include "library/ui/analysis_window.h"
#include "shows/crossfade/crossfade.h"

#include "library/fake_disc.h"
#include "support/linux/sound_server.h"
#include "support/linux/sounds.h"
#include "support/test_station.h"
#include "support/ui/pages.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace testing;

namespace {

class AnalysisWindow : public Test
{
protected:
    AnalysisWindow()
    {
        m_chevauchements.Charger();
        m_analyse.Charger();
        m_chevauchements.Reglages.Peripherique.Definir("Casque");
        // Only the first width is usable: the second is not a number and the others are missing.
        // The first test expects 100 to survive and the rest to be stored as 190, 190, 120 and
        // four times 150.
        m_analyse.Reglages.Largeurs.Definir("100|x|");
        m_fiche = std::make_unique<TFicheISRC>(m_analyse, nullptr);
        m_grille = Trouver<QTableView>(*m_fiche, "ISRC_GrilleInfos");
        m_fiche->open();
    }

    bool AttendreLaFin()
    {
        return Attendre([&] { return !m_analyse.EnCours(); });
    }

    QString Ligne(int ligne) const
    {
        QStringList cellules;
        for (int colonne = 0; colonne < m_grille->model()->columnCount(); ++colonne)
            cellules << m_grille->model()->index(ligne, colonne).data().toString();
        return cellules.join(u'|');
    }

    TServeurSonPrive m_son;
    TStationEssai m_station;
    TDisqueFactice m_disque = TDisqueFactice::Album();
    TChevauchements m_chevauchements{m_station.Contexte};
    // The opener copies the fake disc at each call, so a test must change m_disque before it
    // starts an analysis; a later change does not reach the copy in use.
    TAnalyseCD m_analyse{m_station.Contexte,
                         m_chevauchements,
                         {[] { return QStringList{"/dev/sr0"}; },
                          [this](const QString&) { return std::make_unique<TDisqueFactice>(m_disque); }}};
    std::unique_ptr<TFicheISRC> m_fiche;
    QTableView* m_grille = nullptr;
};

TEST_F(AnalysisWindow, ADiscIsShownSortedHeardAndCopied)
{
    Capturer(*m_fiche, "analysis-empty", {450, 455});
    Cliquer(*m_fiche, "ISRC_CD");
    ASSERT_TRUE(AttendreLaFin());
    EXPECT_EQ(Ligne(0), "1|Les Ondes|Été indien|00:03:20|FR-Z03-98-00212|3259130123456|Verlaine|Ravel");
    // The second row repeats the first one's artist.
    EXPECT_EQ(m_grille->model()->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(153, 153, 255));

    const auto casque = OuvrirEntreeAudio(PeripheriquesCapture().at(1), {44100, 1});
    Cliquer(*m_fiche, "ISRC_Bouton5");
    ASSERT_TRUE(Attendre([&] { return TexteDe(*m_fiche, "ISRC_BarreInfo") == "0:00 / 0:02"; }));
    Capturer(*m_fiche, "analysis", {1220, 455});
    QTest::keyClick(m_grille, Qt::Key_Space);
    ASSERT_TRUE(Attendre([&] { return Trouver(*m_fiche, "ISRC_Bouton2")->isEnabled(); }));
    EXPECT_NEAR(HauteurDe(casque->Lire(1s)), 882, 10);

    m_grille->sortByColumn(2, Qt::DescendingOrder);
    EXPECT_EQ(m_grille->currentIndex().row(), 0);
    TPisteAnalysee copiee;
    QObject::connect(m_fiche.get(), &TFicheISRC::CopieDemandee, [&](const TPisteAnalysee& piste) { copiee = piste; });
    Cliquer(*m_fiche, "ISRC_Copier");
    EXPECT_EQ(copiee.Titre, "Interlude");
    EXPECT_EQ(LireConfiguration(m_station.Base, "Fiche ISRC - Largeurs"), "100|190|190|120|150|150|150|150|");
    EXPECT_EQ(LireConfiguration(m_station.Base, "Fiche ISRC - Dossier"), "/dev/sr0");
}

TEST_F(AnalysisWindow, AFolderGivesNamesLengthsAndCredits)
{
    const QTemporaryDir dossier;
    FabriquerSon(dossier.filePath("Solo - Prélude~4,5.mp3"), 2.5,
                 {"-metadata", "TCOM=Fauré", "-metadata", "TOLY=Hugo"});
    FabriquerSon(dossier.filePath("Virgule.wav"), 61);
    Deposer(dossier.filePath("x - Broken.ogg"), "Not a sound");
    Deposer(dossier.filePath("empty.mp3"), {});
    Deposer(dossier.filePath("notes.txt"), "text");

    TUtilisateur utilisateur;
    utilisateur.Choisira(dossier.path());
    Cliquer(*m_fiche, "ISRC_Lecteurs2");
    ASSERT_TRUE(AttendreLaFin());
    // The "~4,5" in the file name is not part of the title, and 2.5 seconds are shown as 3.
    EXPECT_EQ(Ligne(0), "0|Solo|Prélude|00:00:03|?||Hugo|Fauré");
    EXPECT_EQ(Ligne(1), "0|*|Virgule|00:01:01|?|||");
    // A file that cannot be decoded still gets a row, with a zero length. The empty mp3 and the
    // text file get none, hence the three tracks added below.
    EXPECT_EQ(Ligne(2), "0|x|Broken|00:00:00|?|||");

    size_t ajoutees = 0;
    QObject::connect(m_fiche.get(), &TFicheISRC::AjoutDemande, [&](const auto& pistes) { ajoutees = pistes.size(); });
    Cliquer(*m_fiche, "ISRC_Ajouter");
    EXPECT_EQ(ajoutees, 3u);

    m_fiche->open();
    QDir(dossier.path()).removeRecursively();
    QTest::keyClick(m_fiche.get(), Qt::Key_F5);
    ASSERT_TRUE(AttendreLaFin());
    EXPECT_EQ(TexteDe(*m_fiche, "ISRC_Panel"), "Aucune donnée exploitable");
    EXPECT_FALSE(Trouver(*m_fiche, "ISRC_Ajouter")->isEnabled());
}

TEST_F(AnalysisWindow, EscapeLeavesADriveThatHangsAndKeepsWhatWasFound)
{
    const auto blocage = std::make_shared<std::atomic<bool>>(true);
    // wait(true) blocks while the flag is true, so the read hangs until the test releases it. The
    // lambda owns a share of the flag, which can thus outlive the test body.
    m_disque.RefuseLecture = [blocage](int, int) { return blocage->wait(true), true; };
    Cliquer(*m_fiche, "ISRC_CD");
    ASSERT_TRUE(Attendre([&] { return Ligne(3).contains("Finale"); }));
    Capturer(*m_fiche, "analysis-running", {450, 455});

    QTest::keyClick(m_fiche.get(), Qt::Key_Escape);
    ASSERT_TRUE(AttendreLaFin());
    EXPECT_TRUE(m_fiche->isVisible());
    // The names were found before the hang; the ISRC, which the first test shows for this track,
    // is still a question mark.
    EXPECT_EQ(Ligne(0), "1|Les Ondes|Été indien|00:03:20|?|3259130123456|Verlaine|Ravel");
    QTest::keyClick(m_fiche.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_fiche->isVisible());

    *blocage = false;
    // Storing false does not by itself wake a thread blocked in wait(); the notification does.
    blocage->notify_all();
    EXPECT_TRUE(LibererFilsAbandonnes(60s));
}

} // namespace
