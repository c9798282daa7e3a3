/*
 * Checks message boxes, the opening of addresses, files and folders, the path pickers and the code
 * viewer. Most tests create a TUtilisateur, which supplies the next choice through Choisira and
 * collects what was opened, proposed or reported, so it must be alive before the call under test.
 * Two message box tests do without it and inspect the real modal QMessageBox from a timer started
 * beforehand. Expected values come from tables, with one row per turn of a loop.
 */
#include "components/dialogs/code_viewer.h"
#include "components/dialogs/opening.h"
#include "components/page.h"
#include "support/language.h"
#include "support/ui/pages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

// The expected answer is the one that commits to least: Annuler where the box has it, otherwise
// Non, and OK where there is nothing else.
TEST(MessageBox, ClosingItGivesTheMostCautiousAnswer)
{
    const TUtilisateur utilisateur;
    for (const auto& [boutons, reponse] : {std::pair{TBoutonsDialogue::OK, TReponseDialogue::OK},
                                           {TBoutonsDialogue::OKAnnuler, TReponseDialogue::Annuler},
                                           {TBoutonsDialogue::OuiNon, TReponseDialogue::Non},
                                           {TBoutonsDialogue::OuiNonAnnuler, TReponseDialogue::Annuler}})
        EXPECT_EQ(AfficherDialogue("?", TGenreDialogue::Confirmation, boutons), reponse);
}

TEST(MessageBox, TitlesAndButtonsFollowTheLanguage)
{
    for (const auto& [langue, genre, titre, oui, non, annuler] :
         {std::tuple{LangueFrancaise, TGenreDialogue::Erreur, "Erreur", "&Oui", "&Non", "Annuler"},
          {u"English"_s, TGenreDialogue::Erreur, "Error", "&Yes", "&No", "Cancel"},
          {u"Español"_s, TGenreDialogue::Avertissement, "Advertencia", "&Sí", "&No", "Cancelar"},
          {u"English"_s, TGenreDialogue::Confirmation, "Confirmation", "&Yes", "&No", "Cancel"},
          {u"Español"_s, TGenreDialogue::Information, "Información", "&Sí", "&No", "Cancelar"}}) {
        const TLangueEssai essai(langue);
        QStringList vus;
        // The call below blocks until the box is closed, so the timer has to be started first; it
        // fires inside the box's own event loop. Capturing by reference holds because vus outlives
        // that call.
        QTimer::singleShot(0, [&] {
            auto* ouverte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(ouverte);
            vus << ouverte->windowTitle();
            for (const QMessageBox::StandardButton bouton : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                vus << ouverte->button(bouton)->text();
            ouverte->close();
        });
        AfficherDialogue("?", genre, TBoutonsDialogue::OuiNonAnnuler);
        // If the timer never found the box, vus is empty and this fails as well.
        EXPECT_THAT(vus, ElementsAre(titre, oui, non, annuler)) << qPrintable(langue);
    }
}

namespace {

/// The height of a text laid out at that width, broken between words, and inside a word only where it is wider
/// than the line: the least a label needs to show it whole.
qreal HauteurCoupee(const QString& texte, const QFont& police, int largeur)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal hauteur = 0;
    // QTextLayout does not break lines at '\n', so the paragraphs are laid out one by one. An
    // empty paragraph still yields one line: "a\n\nb" counts three line heights.
    for (const QString& paragraphe : texte.split(u'\n')) {
        QTextLayout mise(paragraphe, police);
        mise.setTextOption(option);
        mise.beginLayout();
        for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
            // The width decides how much text the line takes, so it must be set before the height
            // is read and before the next line is created.
            ligne.setLineWidth(largeur);
            hauteur += ligne.height();
        }
        mise.endLayout();
    }
    return hauteur;
}

} // namespace

// The three texts are one far shorter than the title, one that wraps at its spaces, and one whose
// file name has no space to break at. The label has to stay between 120 and 340 pixels wide for
// all of them.
TEST(MessageBox, WrapsALongTextAndIsWiderThanItsTitle)
{
    // The title is drawn in the title bar's font, not the label's, so it is measured with that
    // one.
    const QFontMetrics titre(QApplication::font("QMdiSubWindowTitleBar"));
    const QString nom = u"Sauvegarde_de_la_station_du_29_decembre_avant_demenagement_de_la_regie.db"_s;
    for (const QString& texte : {u"?"_s, u"Un texte assez long pour passer à la ligne avant la fin. "_s.repeated(4),
                                 u"Le fichier "_s + nom + u" est introuvable.\n\n/media/cle/"_s + nom}) {
        // The measures are copied out here because they are compared after the box has closed.
        QSize boite, libelle;
        QRect place;
        int hauteurTexte = 0;
        qreal hauteurCoupee = 0;
        QString donne;
        QTimer::singleShot(0, [&] {
            auto* ouverte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(ouverte);
            // A desktop lays the box out again after it is shown.
            QEvent demande(QEvent::LayoutRequest);
            // sendEvent() delivers at once, so the sizes read next are those of the second layout.
            QCoreApplication::sendEvent(ouverte, &demande);
            const auto* etiquette = ouverte->findChild<QLabel*>(u"qt_msgbox_label"_s);
            boite = ouverte->size();
            libelle = etiquette->size();
            place = etiquette->geometry();
            // The rectangle starts with no height, so what comes back is the height the text
            // needs. TextWordWrap breaks between words and would not count the extra lines of an
            // overlong name; the next measure does.
            hauteurTexte = etiquette->fontMetrics()
                               .boundingRect(QRect(0, 0, libelle.width(), 0), Qt::TextWordWrap, texte)
                               .height();
            // Text is drawn inside the label's contents rectangle, which can be narrower than the
            // label itself.
            hauteurCoupee = HauteurCoupee(texte, etiquette->font(), etiquette->contentsRect().width());
            donne = ouverte->text();
            ouverte->close();
        });
        AfficherDialogue(texte, TGenreDialogue::Avertissement);
        EXPECT_GE(boite.width(), titre.horizontalAdvance(u"Avertissement"_s) + 100) << qPrintable(texte);
        EXPECT_GE(libelle.width(), 120);
        EXPECT_LE(libelle.width(), 340);
        EXPECT_LE(place.right(), boite.width()) << qPrintable(texte);
        EXPECT_GE(libelle.height(), hauteurTexte) << "the text is cut: " << qPrintable(texte);
        EXPECT_GE(libelle.height(), hauteurCoupee) << "a word wider than the box is cut: " << qPrintable(texte);
        // The wrapping must not be obtained by altering the text: inserted breaks would show up
        // here.
        EXPECT_EQ(donne, texte);
    }
}

TEST(Opening, AddressesOpenAsWebAddressesOnly)
{
    for (const auto& [saisi, ouvert] : {std::pair{" https://radio.example/a.php ", "https://radio.example/a.php"},
                                        {"radio.example:8000", "http://radio.example:8000"},
                                        {"mailto:a@radio.example", "mailto:a@radio.example"}}) {
        TUtilisateur utilisateur;
        OuvrirAdresse(saisi);
        EXPECT_THAT(utilisateur.Ouverts, ElementsAre(QUrl(ouvert)));
    }
    // A fresh object starts with an empty list. The space inside the host leaves nothing to open.
    TUtilisateur utilisateur;
    OuvrirAdresse("HTTP://radio example.org");
    EXPECT_TRUE(utilisateur.Ouverts.empty());
    OuvrirAdresse("file:///bin/sh");
    // Each() also accepts an empty list: the file address may be dropped or turned into an http
    // one, but not opened as a file.
    EXPECT_THAT(utilisateur.Ouverts, testing::Each(testing::Property(&QUrl::scheme, "http")));

    TChampAdresse champ("Adresse");
    // The document is joined to the typed address with a single slash, although that address
    // already ends with one.
    champ.AvecDocument("status.xml")->Definir("radio.example/");
    Cliquer(champ, "AdresseTest");
    EXPECT_EQ(utilisateur.Ouverts.last(), QUrl("http://radio.example/status.xml"));
}

TEST(Opening, ASitesButtonOpensOnlyAWebAddress)
{
    TChampAdresse site("Site");
    site.SiteWeb();
    for (const auto& [adresse, ouvrable] : {std::pair{"", false},
                                            {"  radio.example ", true},
                                            {"https://radio.example/a", true},
                                            {"ftp://radio.example", false},
                                            {"file:///etc/passwd", false},
                                            {"http://", false},
                                            {"radio example.org", false},
                                            {"radio.example:8000", true},
                                            {"javascript:alert(1)", false},
                                            {"MAILTO:contact@radio.example", false}}) {
        site.Definir(adresse);
        EXPECT_EQ(Trouver<QAbstractButton>(site, "SiteTest")->isEnabled(), ouvrable) << adresse;
    }
}

// Given a file, OuvrirDossier opens the folder that holds it. ElementsAre asks for exactly that
// one opening, so the empty path and OuvrirFichier on the .exe must add nothing.
TEST(Opening, APathNeverStartsAProgram)
{
    const QTemporaryDir dossier;
    TUtilisateur utilisateur;
    Deposer(dossier.filePath("piege.exe"), "MZ");
    OuvrirDossier(dossier.filePath("piege.exe"));
    OuvrirDossier("");
    OuvrirFichier(dossier.filePath("piege.exe"));
    EXPECT_THAT(utilisateur.Ouverts, ElementsAre(QUrl::fromLocalFile(dossier.path())));
}

TEST(Pickers, CancellingKeepsThePathAndSavingAddsTheExtension)
{
    const QTemporaryDir dossier;
    TUtilisateur utilisateur;
    TChampDossier champ("Dossier");
    champ.Definir("/nulle/part");
    // No choice has been prepared yet, so this click stands for a cancelled dialog.
    Cliquer(champ, "Dossier2");
    EXPECT_EQ(champ.Valeur(), "/nulle/part");
    utilisateur.Choisira(dossier.path());
    Cliquer(champ, "Dossier2");
    EXPECT_EQ(champ.Valeur(), dossier.path());

    // "liste" has no extension and gets .xml, as in the proposed "ancienne.xml", even though the
    // Pages filter comes first in the list.
    utilisateur.Choisira(dossier.filePath("liste"));
    EXPECT_EQ(ChoisirFichierAEnregistrer(&champ, {.Filtres = {{u"Pages"_s, "*.html *.htm"}, {u"XML"_s, "*.xml"}}},
                                         dossier.filePath("ancienne.xml")),
              dossier.filePath("liste.xml"));
}

// Both the CRLF line ends and the accented letters must reach the file unchanged.
TEST(CodeViewer, SavesTheTextAsGivenAndReportsAFailure)
{
    const QTemporaryDir dossier;
    TUtilisateur utilisateur;
    QWidget fenetre;
    AfficherCode(&fenetre, "[playlist]\r\nTitle1=Été\r\n", "playlist.pls");
    utilisateur.Choisira(dossier.filePath("a.pls"));
    Cliquer(fenetre, "Enregistrer");
    EXPECT_EQ(ContenuDe(dossier.filePath("a.pls")), "[playlist]\r\nTitle1=Été\r\n");
    EXPECT_THAT(utilisateur.Messages, testing::IsEmpty());

    // a.pls is now a file, so no file can be created beneath it and the saving has to fail.
    utilisateur.Choisira(dossier.filePath("a.pls/b.pls"));
    Cliquer(fenetre, "Enregistrer");
    // value(0) gives an empty string when there is no message, which fails the check rather than
    // reading past the list.
    EXPECT_TRUE(utilisateur.Messages.value(0).startsWith(Texte(Msg::ErreurEnregistrement)));
}

// The proposed name is the last part of the address's path without its query:
// "radio.example/titre.php?a=1" gives "titre.php". An address without a path, or an empty one,
// falls back to the name passed in.
TEST(CodeViewer, ProposesTheNameInTheAddressAndWarnsOfABlankKey)
{
    for (const auto& [adresse, cle, propose] : {std::tuple{"radio.example/titre.php?a=1", "secret", "titre.php"},
                                                {"http://radio.example", "secret", "phpenvoi.php"},
                                                {"", " ", "phpenvoi.php"}}) {
        TUtilisateur utilisateur;
        QWidget fenetre;
        AfficherScript(&fenetre, "phpenvoi.php", cle, adresse);
        // Comparing two booleans checks both directions: the warning must appear for the blank key
        // and stay away for "secret".
        EXPECT_EQ(utilisateur.Messages.contains(Texte(Msg::CleScriptsVide)), QString(cle) == u" "_s);
        Cliquer(fenetre, "Enregistrer");
        // The proposal may come with a folder, so only its file name is compared.
        EXPECT_EQ(QFileInfo(utilisateur.FichiersProposes.value(0)).fileName(), propose);
    }
}
