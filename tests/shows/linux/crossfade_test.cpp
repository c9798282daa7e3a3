/*
 * Runs the crossfade page against real files in a temporary folder and a private sound server. The
 * overlap in seconds lives in the file name, after a tilde, so the tests type or listen their way
 * to a value and then read the folder back. Ouvrir must come first, since it creates the page and
 * the table that the other helpers use, and files must be in place before it is called.
 */
#include "shows/crossfade/crossfade.h"
#include "shows/ui/crossfade_page.h"

#include "support/language.h"
#include "support/linux/sound_server.h"
#include "support/linux/sounds.h"
#include "support/test_station.h"
#include "support/ui/pages.h"

#include <QComboBox>
#include <QSlider>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace testing;

namespace {

class Crossfade : public Test
{
protected:
    /// Shows the page on the folder as it now is.
    void Ouvrir()
    {
        // Safe to build the page only once the folder is set, as the wait at the end is for the
        // analysis of that folder; the tests read rows by position right after it.
        m_service.Charger();
        m_service.Reglages.Repertoire.Definir(m_dossier.path());
        m_page = std::make_unique<TPageOverlapping>(m_service);
        m_grille = Trouver<QTableView>(*m_page, "Overlap_Liste");
        m_page->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
        ASSERT_TRUE(Attendre([&] { return !m_service.AnalyseEnCours(); }));
    }

    /// Clicks the row's name, types, and ends with Enter.
    void Taper(int ligne, const QString& texte)
    {
        const QPoint nom = m_grille->visualRect(m_grille->model()->index(ligne, 0)).center();
        QTest::mouseClick(m_grille->viewport(), Qt::LeftButton, {}, nom);
        m_grille->setFocus();
        // The focused widget is asked for again at each key, because the first key can open a cell
        // editor that takes the focus from the table.
        for (const QChar touche : texte + u'\r')
            QTest::keyClick(m_page->focusWidget(), touche.toLatin1());
        QTest::qWait(20);
    }

    QString AttendreLeSon()
    {
        // EXPECT rather than ASSERT, which would need a void function. The button's enabled state
        // is the sign that a sound is loaded.
        EXPECT_TRUE(Attendre([&] { return Trouver(*m_page, "Overlap_Bouton2")->isEnabled(); }));
        return TexteDe(*m_page, "Overlap_BarreInfoTitre") + u' ' + TexteDe(*m_page, "Overlap_BarreInfo");
    }

    QStringList SurLeDisque() const { return QDir(m_dossier.path()).entryList(QDir::Files); }

    TServeurSonPrive m_son;
    const QTemporaryDir m_dossier;
    TStationEssai m_station;
    TChevauchements m_service{m_station.Contexte};
    TUtilisateur m_utilisateur;
    // Declared after the service it refers to, so it is destroyed first. m_grille is only a
    // borrowed pointer into this page.
    std::unique_ptr<TPageOverlapping> m_page;
    QTableView* m_grille = nullptr;
};

TEST_F(Crossfade, TypedValuesRenameFilesButNeverOverwrite)
{
    // Each file holds its own name, so its content later tells whether another file was moved over
    // it. Five are listed: notes.txt and the empty MP3 are left out.
    for (const char* nom : {"a=b.MP3", "B~2.ogg", "b~4.50.wav", "c.mp3", "c~7.mp3", "notes.txt"})
        Deposer(m_dossier.filePath(nom), nom);
    Deposer(m_dossier.filePath("empty.mp3"), {});
    Ouvrir();
    ASSERT_THAT(m_service.Fichiers(), SizeIs(5));
    EXPECT_EQ(m_grille->model()->index(0, 0).data().toString(), "a=b.MP3");
    EXPECT_EQ(m_grille->model()->index(2, 1).data().toString(), "4.5");

    Taper(0, "3,20");
    Taper(1, "12.345");
    Taper(2, "");
    EXPECT_THAT(m_utilisateur.Messages, IsEmpty());
    Taper(3, "7");
    ASSERT_TRUE(Attendre([&] { return !m_utilisateur.Messages.isEmpty(); }));

    // "3,20" becomes ~3.2, "12.345" leaves B without a suffix, and the empty entry leaves 4.50
    // written as 4.5. Typing 7 for c.mp3 would give c~7.mp3, which exists, so that rename is
    // refused with a message.
    EXPECT_THAT(m_utilisateur.Messages, ElementsAre(u"Impossible de renommer le fichier \"c.mp3\"."_s));
    EXPECT_THAT(SurLeDisque(), UnorderedElementsAre("a=b~3.2.MP3", "B.ogg", "b~4.5.wav", "c.mp3", "c~7.mp3",
                                                    "notes.txt", "empty.mp3"));
    EXPECT_EQ(ContenuDe(m_dossier.filePath("c~7.mp3")), "c~7.mp3");
}

TEST_F(Crossfade, ThePreviewIsHeardOnTheChosenOutputAndGivesTheOverlap)
{
    FabriquerSon(m_dossier.filePath("Les Ondes - Nocturne.wav"), 200.4);
    FabriquerSon(m_dossier.filePath("Solo - Prélude~0.8.mp3"), 2.5);
    Ouvrir();
    const QAbstractItemModel* liste = m_grille->model();
    const auto entetes = [&] {
        return liste->headerData(0, Qt::Horizontal).toString() + u'|' + liste->headerData(1, Qt::Horizontal).toString();
    };
    EXPECT_EQ(entetes(), "Titre|Secondes");
    {
        const TLangueEssai espagnol("Español");
        EXPECT_EQ(entetes(), "Titre|Segundos");
    }

    QTest::keyClick(m_grille, Qt::Key_Space);
    // The sound lasts 200.4 s, shown rounded up as 3:21, and the preview starts about ten seconds
    // before the end.
    EXPECT_EQ(AttendreLeSon(), "Les Ondes - Nocturne 3:11 / 3:21");
    Trouver<QSlider>(*m_page, "Overlap_Barre")->setValue(196);
    Cliquer(*m_page, "Overlap_Bouton6");
    // The overlap is what remains after the slider: 200.4 - 196 = 4.4 s.
    EXPECT_EQ(AttendreLeSon(), "Les Ondes - Nocturne~4.4 3:16 / 3:21");
    EXPECT_THAT(SurLeDisque(), Contains("Les Ondes - Nocturne~4.4.wav"));
    Capturer(*m_page, "crossfade");

    QTest::keyClick(Trouver(*m_page, "Overlap_Peripherique"), Qt::Key_Down);
    EXPECT_EQ(m_service.Reglages.Peripherique.Valeur(), "Casque");
    const auto studio = OuvrirEntreeAudio(PeripheriquesCapture().at(0), {44100, 1});
    const auto casque = OuvrirEntreeAudio(PeripheriquesCapture().at(1), {44100, 1});
    Cliquer(*m_page, "Overlap_Bouton1");
    AttendreLeSon();
    Cliquer(*m_page, "Overlap_Bouton2");
    EXPECT_EQ(AttendreLeSon(), "Solo - Prélude~0.8 0:00 / 0:03");
    // The 880 Hz tone must reach the chosen output alone; a pitch of 0 on the other one stands for
    // silence.
    EXPECT_NEAR(HauteurDe(casque->Lire(1s)), 880, 10);
    EXPECT_EQ(HauteurDe(studio->Lire(1s)), 0);

    m_grille->selectRow(0);
    EXPECT_FALSE(Trouver(*m_page, "Overlap_Bouton2")->isEnabled());
}

} // namespace
