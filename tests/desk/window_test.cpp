/*
 * Plays a user at the presenter window: typing addresses, pressing buttons and reading back the
 * fields, the state panel and the saved list. Simulated servers give each address a distinct
 * state, which shows which one the window is following.
 */
#include "desk/window_fixture.h"
#include "support/servers/stand_in.h"

using namespace Qt::StringLiterals;

TEST_F(PresenterWindow, AddsEditsAndRemovesServers)
{
    const TServeurSimule premier(TReponseSimulee::Http("<STREAMSTATUS>0<"));
    const TServeurSimule second(TReponseSimulee::Http("<STREAMSTATUS>1<"));
    auto* adresse = Trouver<QComboBox>(fiche, "Adresse");
    auto* genre = Trouver<QComboBox>(fiche, "Genre");
    const auto actif = [&](const char* nom) { return Trouver(fiche, nom)->isEnabled(); };
    fiche.Demarrer();
    EXPECT_FALSE(actif("Ajouter") || actif("Supprimer") || actif("Genre") || actif("Valider"));

    // Spaces typed around the colon must be dropped, or the address would not match the server's.
    TaperAdresse(premier.Hote().replace(u':', u" : "_s));
    EXPECT_EQ(adresse->currentText(), premier.Hote());
    EXPECT_TRUE(Affiche(u"Serveur non enregistré"_s));
    QTest::keyClick(adresse, Qt::Key_Return);
    EXPECT_TRUE(Affiche(u"OFFLINE"_s));
    // A lone server is already the preferred one and nothing has been edited, so there is nothing
    // to mark or validate.
    EXPECT_FALSE(actif("Ajouter") || actif("Montage") || actif("Prefere") || actif("Valider"));

    TaperAdresse(second.Hote());
    Cliquer(fiche, "Ajouter");
    genre->setCurrentIndex(1);
    EXPECT_EQ(TexteDe(fiche, "LabelMontage"), u"Numéro de flux (SID) :"_s);
    Saisir(fiche, "Montage", u" 2 "_s);
    Cliquer(fiche, "Prefere");
    Cliquer(fiche, "Valider");
    EXPECT_TRUE(Affiche(u"STAND BY"_s));
    EXPECT_EQ(liste.AdressePreferee(), second.Hote());

    // A change that was not validated goes with the choice of another server.
    genre->setCurrentIndex(0);
    EXPECT_EQ(TexteDe(fiche, "Montage"), u""_s);
    // The ports decide which address is listed first, so the key is picked to reach the other of
    // the two.
    QTest::keyClick(adresse, adresse->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_TRUE(Affiche(u"OFFLINE"_s));
    Cliquer(fiche, "Supprimer");
    EXPECT_EQ(adresse->currentText(), second.Hote());
    // The saved 2 is back, trimmed, and the unvalidated change of kind has left no trace.
    EXPECT_EQ(TexteDe(fiche, "Montage"), u"2"_s);
    EXPECT_FALSE(actif("Valider"));

    Cliquer(fiche, "Supprimer");
    EXPECT_TRUE(Affiche({}));
    EXPECT_EQ(adresse->currentText(), u""_s);
}

TEST_F(PresenterWindow, SaysWhenTheSettingsCannotBeSaved)
{
    const TUtilisateur utilisateur;
    fiche.Demarrer();
    // A folder in the place of the INI file makes the save fail.
    QDir().mkdir(chemin);
    TaperAdresse(u"127.0.0.1:1"_s);
    Cliquer(fiche, "Ajouter");
    EXPECT_THAT(utilisateur.Messages, testing::SizeIs(1));
    EXPECT_TRUE(Affiche(u"Serveur non enregistré"_s));
}

TEST_F(PresenterWindow, ALongAddressShowsFromItsFirstLetterAndWholeInTheList)
{
    auto* adresse = Trouver<QComboBox>(fiche, "Adresse");
    // The widths compared below need a window that has been laid out.
    fiche.show();
    fiche.Demarrer();
    for (const QString& hote :
         {u"studio-principal-de-la-station.example.org:8000"_s, u"studio-principal-de-la-station.example.org:8010"_s}) {
        TaperAdresse(hote);
        Cliquer(fiche, "Ajouter");
    }
    QTest::keyClick(adresse, adresse->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    // Were the address to fit in the box, a cursor at 0 would prove nothing about which end is
    // visible.
    ASSERT_LT(adresse->width(), adresse->fontMetrics().horizontalAdvance(adresse->currentText()));
    EXPECT_EQ(adresse->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(adresse->toolTip(), adresse->currentText());

    adresse->showPopup();
    for (int rang = 0; rang < adresse->count(); ++rang)
        EXPECT_GE(adresse->view()->viewport()->width(),
                  adresse->view()->fontMetrics().horizontalAdvance(adresse->itemText(rang)));
    adresse->hidePopup();
}
