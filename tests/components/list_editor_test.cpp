/*
 * Drives a list editor the way a user would: clicking rows, typing, answering questions, adding
 * and deleting. The fixture plays the data owner behind the editor's callbacks, keeping the names
 * in memory, and can be told to fail as a full disk would. Row clicks and button presses go
 * through the editor, which calls back into the fixture, so the tests can compare the stored
 * names, the field's text and the messages shown to the user.
 */
#include "components/controls/list_editor.h"
#include "components/dialogs/message_box.h"
#include "core/error.h"
#include "support/language.h"
#include "support/ui/pages.h"

#include <QTest>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace {

class ListEditor : public testing::Test
{
protected:
    ListEditor()
    {
        editeur.Recharger();
        editeur.show();
    }

    void Ecrire(const QStringList& liste)
    {
        // The throw comes before the assignment, so a failed write leaves the stored names as they
        // were.
        if (disquePlein) throw EErreur("disque plein");
        noms = liste;
    }

    bool Valider(int index)
    {
        // False refuses the edit without an exception. The change is made on a copy, so nothing is
        // altered unless the write succeeds.
        if (nom->text().isEmpty()) return false;
        QStringList liste = noms;
        liste[index] = nom->text();
        Ecrire(liste);
        return true;
    }

    void CliquerLigne(int ligne)
    {
        QListWidget* liste = editeur.Liste();
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(ligne)).center());
        QCoreApplication::processEvents();
    }

    TUtilisateur utilisateur;
    QStringList noms{"R&B", "Jazz"};
    bool disquePlein = false;
    QLineEdit* nom = CreerSaisie("Nom");
    // Declared after the fields it uses: its initialiser reads nom at once, and its callbacks
    // reach the names through this. With two names at the start and a maximum of 3, a single
    // addition reaches the limit.
    TEditeurListe editeur{"Essai",
                          {nom, CreerDate("Date"), CreerListe("Type", {Msg::Ajouter})},
                          {.Lignes = [this] { return noms; },
                           .Afficher = [this](int index) { nom->setText(noms.value(index)); },
                           .Valider = [this](int index) { return Valider(index); },
                           .Ajouter = [this] { Ecrire(noms + QStringList{"Nouveau"}); },
                           .Supprimer = [this](int index) { noms.removeAt(index); },
                           .Maximum = 3}};
};

} // namespace

TEST_F(ListEditor, AsksBeforeLeavingPendingEdits)
{
    // Each case gives the answer, the typed name and the disk state, then whether the edit stays
    // pending and what name is stored. The saving case must come last, because the names carry
    // over from one case to the next and the others expect "R&B".
    const struct
    {
        QMessageBox::StandardButton Reponse;
        QString Saisi;
        bool DisquePlein;
        bool Reste;
        QString Enregistre;
    } cas[] = {{QMessageBox::Cancel, "Soul", false, true, "R&B"},
               {QMessageBox::No, "Soul", false, false, "R&B"},
               {QMessageBox::Yes, "", false, true, "R&B"},
               {QMessageBox::Yes, "Soul", true, true, "R&B"},
               {QMessageBox::Yes, "Soul", false, false, "Soul"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(&c - cas);
        editeur.Recharger(0);
        utilisateur.Messages.clear();
        disquePlein = c.DisquePlein;
        Saisir(editeur, "Nom", c.Saisi);
        utilisateur.Repondra(c.Reponse);
        CliquerLigne(1);

        // A full disk adds a second message, the error, after the question.
        ASSERT_EQ(utilisateur.Messages.size(), c.DisquePlein ? 2 : 1);
        EXPECT_TRUE(utilisateur.Messages.first().contains("\"R&B\""));
        EXPECT_EQ(utilisateur.Messages.last().contains("disque plein"), c.DisquePlein);
        EXPECT_EQ(noms[0], c.Enregistre);
        EXPECT_EQ(editeur.EstModifie(), c.Reste);
        EXPECT_EQ(nom->text(), c.Reste ? c.Saisi : u"Jazz"_s);
        EXPECT_THAT(editeur.Liste()->selectedItems(), ElementsAre(editeur.Liste()->item(c.Reste ? 0 : 1)));
    }
}

TEST_F(ListEditor, OnlyTheUsersEditsArePending)
{
    CliquerLigne(1);
    const TLangueEssai anglais("English");
    EXPECT_FALSE(editeur.EstModifie());

    Saisir(editeur, "Nom", "Soul");
    // Row 1 is already current, so clicking it again drops the typed text and reloads "Jazz"
    // without a question.
    CliquerLigne(1);
    EXPECT_EQ(nom->text(), "Jazz");
    EXPECT_THAT(utilisateur.Messages, testing::IsEmpty());
}

TEST_F(ListEditor, AddsUpToTheLimitAndEmptiesItselfAfterTheLastDeletion)
{
    Cliquer(editeur, "EssaiAjouter");
    EXPECT_EQ(nom->text(), "Nouveau");
    EXPECT_FALSE(Trouver(editeur, "EssaiAjouter")->isEnabled());

    Cliquer(editeur, "EssaiSupprimer");
    EXPECT_EQ(noms.size(), 3) << "closing the question is a No";
    // Deletion starts from the new third row, and the selection falls back to the row before:
    // "Jazz", then "R&B", then an empty field.
    for (const char* suivant : {"Jazz", "R&B", ""}) {
        utilisateur.Repondra(QMessageBox::Yes);
        Cliquer(editeur, "EssaiSupprimer");
        EXPECT_EQ(nom->text(), suivant);
    }
    EXPECT_FALSE(nom->isEnabled());
    EXPECT_FALSE(Trouver(editeur, "EssaiSupprimer")->isEnabled());
    EXPECT_TRUE(Trouver(editeur, "EssaiAjouter")->isEnabled());
}
