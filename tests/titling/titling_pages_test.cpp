/*
 * Drives the titling and messages pages as a user would, finding widgets by object name, then
 * checks what reached the database or the screen. Edits in a form are stored when its validation
 * button is clicked. Questions and warnings go to Utilisateur, which keeps the messages and
 * supplies prepared answers.
 */
#include "titling_fixture.h"

#include "audience/alerts.h"
#include "components/page.h"
#include "shows/messages/messages.h"
#include "shows/podcasts/podcast_service.h"
#include "shows/recording/capture.h"
#include "shows/recording/show_recorder.h"
#include "shows/ui/messages_page.h"
#include "support/servers/stand_in.h"
#include "support/ui/pages.h"
#include "titling/ui/titling_page.h"

#include <QListWidget>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace {

// Page is declared last because members are built in order and it takes references to those above
// it. The base constructor has already run its loading loop by the time these services are built.
struct TitlingPagesTest : TTitrageEssai
{
    void Choisir(const QString& liste, int index) { Trouver<QComboBox>(Page, liste)->setCurrentIndex(index); }
    bool Actif(const QString& nom) { return Trouver(Page, nom)->isEnabled(); }

    TServiceAlertes Alertes{Contexte};
    TServicePodcasts Podcasts{Contexte, Alertes};
    TCaptureAudio Capture{Contexte};
    TEnregistreurEmissions Enregistreur{Contexte, Emissions, Capture, Podcasts};
    TUtilisateur Utilisateur;
    TPageTitrage Page{Titrage, Emissions, Enregistreur};
};

TEST_F(TitlingPagesTest, TheDefaultSourceKeepsItsMarkThroughAChangeOfType)
{
    Cliquer(Page, "Source_Ajouter");
    Choisir("Source_Type", 1);
    // The leading space must be gone from the stored address.
    Saisir(Page, "Source_PHPURL", " https://radio/titre.txt");
    EXPECT_FALSE(Actif("Source_PHPURLTest"));
    Trouver<QSpinBox>(Page, "Source_PHPDelai")->setValue(25);
    Cliquer(Page, "Source_Valider");
    // The third column is the default mark. It is -1 although the form never set it, since the
    // first source receives it when added and saving the new type must not clear it.
    EXPECT_THAT(Lignes("SELECT * FROM titrage_sources"),
                ElementsAre("1|Source 1|-1|1|https://radio/titre.txt|/|1|Current Song:|25"));

    // Going to another type and back must not empty the address field.
    Choisir("Source_Type", 2);
    Choisir("Source_Type", 1);
    EXPECT_EQ(TexteDe(Page, "Source_PHPURL"), "https://radio/titre.txt");
    // A name made of spaces counts as empty. The list of messages also shows that the earlier save
    // raised none.
    Saisir(Page, "Source_Nom", " ");
    Cliquer(Page, "Source_Valider");
    EXPECT_THAT(Utilisateur.Messages, ElementsAre(Texte(Msg::DonneesVides)));
}

TEST_F(TitlingPagesTest, TheOffsetTestFillsItsField)
{
    // The mount lies at position 24,999, which gives the offset 14,760.
    TServeurSimule serveur(TReponseSimulee::Http(QByteArray(24'999, ' ') + "/radio"));
    Cliquer(Page, "Source_Ajouter");
    Choisir("Source_Type", 3);
    EXPECT_FALSE(Actif("Source_IceCastOffsetTest"));
    Saisir(Page, "Source_IceCastURL", serveur.Url());
    // Saving adds the missing slash to the mount and replaces the empty tag with "Current Song:".
    Saisir(Page, "Source_IceCastMontage", "radio");
    Saisir(Page, "Source_IceCastTag", "");
    Cliquer(Page, "Source_IceCastOffsetTest");
    // The test runs in the background and its button is disabled until the result is in. Saving
    // sooner would store the former offset.
    ASSERT_TRUE(Attendre([&] { return Actif("Source_IceCastOffsetTest"); }));
    Cliquer(Page, "Source_Valider");
    EXPECT_THAT(Lignes("SELECT montage, offset, tag FROM titrage_sources"), ElementsAre("/radio|14760|Current Song:"));
}

TEST_F(TitlingPagesTest, FiltersAndServersAreEditedInTheirLists)
{
    Cliquer(Page, "TitreAjouter");
    // The trailing space is kept, unlike in an address, because it narrows the search: "pub " is
    // not found in "public".
    Saisir(Page, "TitreAvant", "pub ");
    Cliquer(Page, "TitreRemplaceOccurrence");
    // Ignoring a title leaves nothing to replace, so this clears the occurrence option just ticked
    // and it is stored as 0.
    Cliquer(Page, "TitreIgnorer");
    EXPECT_FALSE(Actif("TitreApres"));
    Cliquer(Page, "TitreValider");
    EXPECT_THAT(Lignes("SELECT avant, type, occurrence FROM titrage_modifications"), ElementsAre("pub |1|0"));

    EXPECT_FALSE(Actif("TitreMiseAJour"));
    // Seven servers are the limit, after which the button to add one is disabled. The last one
    // added stays selected, so the edits below go to id 7.
    for (int rang = 0; rang < 7; ++rang)
        Cliquer(Page, "ServeurAjouter");
    EXPECT_FALSE(Actif("ServeurAjouter"));
    EXPECT_TRUE(Actif("TitreMiseAJour"));
    EXPECT_FALSE(Actif("ServeurMontage"));
    // This type uses the mount field for an identifier, and stores 0 when nothing was typed.
    Choisir("ServeurType", 3);
    EXPECT_EQ(TexteDe(Page, "ServeurMontageLabel"), "Identifiant :");
    Cliquer(Page, "ServeurValider");
    EXPECT_THAT(Lignes("SELECT adresse, type, montage FROM titrage_serveurs WHERE id = 7"),
                ElementsAre("Serveur 7|3|0"));
}

TEST_F(TitlingPagesTest, ShowsAreAddedScheduledRenamedAndDeletedByName)
{
    const auto nommer = [&](const QString& nom) { Trouver<QComboBox>(Page, "EmissionListe")->setEditText(nom); };
    // A name such as "#1" is refused, so the button stays disabled.
    nommer("#1");
    EXPECT_FALSE(Actif("EmissionAjouter"));
    for (const char* nom : {" Matin ", "Aube"}) {
        nommer(nom);
        Cliquer(Page, "EmissionAjouter");
        Cliquer(Page, "EmissionCheckMardi");
        Saisir(Page, "EmissionEditMardi", "8:00-9:00");
    }
    // Both shows claim the same hour on Tuesday, and the label names the one that already holds
    // it.
    EXPECT_TRUE(TexteDe(Page, "EmissionLabelInfo").endsWith("\"Matin\""));

    AjouterSource({.Nom = "Plateau"});
    // Typing a known name selects its show whatever the case, and its hours come back in their
    // normalised form.
    nommer("MATIN");
    EXPECT_EQ(TexteDe(Page, "EmissionEditMardi"), "08:00 - 09:00");
    Choisir("EmissionSourceTitrage", 1);
    Cliquer(Page, "EmissionCheckPublicites");
    // No show has this name, so the schedule is disabled, but the last show selected is remembered
    // and is the one renamed.
    nommer("Matinale");
    EXPECT_FALSE(Actif("EmissionEditMardi"));
    Cliquer(Page, "EmissionRenommer");
    EXPECT_THAT(Lignes("SELECT message, source_titrage, pub_desactivee FROM emissions"),
                ElementsAre("Matinale|1|-1", "Aube|-1|0"));
    EXPECT_TRUE(TexteDe(Page, "EmissionPlanning").contains("08:00 - 09:00 : Matinale"));

    for (const char* suivante : {"Aube", ""}) {
        // The answer must be ready before the click, which asks for confirmation before it
        // returns.
        Utilisateur.Repondra(QMessageBox::Yes);
        Cliquer(Page, "EmissionSupprimer");
        EXPECT_EQ(TexteDe(Page, "EmissionListe"), suivante);
    }
    EXPECT_FALSE(Actif("EmissionEditMardi"));
    EXPECT_THAT(Lignes("SELECT id FROM emissions"), ElementsAre());
}

TEST_F(TitlingPagesTest, TheMessagesTabShowsTheCurrentMessageAndLeavesItsEditorAlone)
{
    // This service is created after the fixture's loading loop, so the test loads it by hand.
    TServiceMessages messages{Contexte};
    messages.Charger();
    // The two texts differ just by case, so confusing them would show. The second is scheduled all
    // week, while the editor starts on the first and must stay there when the tick changes the
    // current message.
    messages.Ajouter("bonjour");
    messages.Ajouter("Bonjour");
    for (int jour = 0; jour < 7; ++jour)
        messages.Programmer(1, jour, true, "00:00 - 23:59");

    TPageMessages page(messages);
    EXPECT_EQ(TexteDe(page, "ListeEvenements"), "bonjour");
    page.show();
    messages.Battre(Heure);
    EXPECT_EQ(TexteDe(page, "ListeEvenements"), "bonjour");
    EXPECT_EQ(TexteDe(page, "MessageEnCours"), "Bonjour");
}

} // namespace
