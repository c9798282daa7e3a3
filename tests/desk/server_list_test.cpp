/*
 * Tests the presenter's server list through its INI file: what is saved, how odd or damaged
 * content is read, and how the preferred server is chosen. The tests write to the file behind the
 * list's back or open a second list on it, so that values must really pass through the disk.
 */
#include "core/error.h"
#include "desk/server_list.h"
#include "support/support.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

struct ServerList : testing::Test
{
    QTemporaryDir dossier;
    // The folder "new" does not exist yet, so the first save has to create it.
    QString chemin = dossier.filePath(u"new/Tarvodesk.ini"_s);
    TListeServeursAnimateur liste{chemin};
};

} // namespace

TEST_F(ServerList, KeepsAServerWithoutItsPasswordInClear)
{
    const TServeurAnimateur serveur{u"[::1]:8000"_s, TGenreServeur::Icecast, u"/été"_s, u"admin"_s, u" sésame "_s, 9s};
    liste.Enregistrer(serveur, false);
    EXPECT_EQ(TListeServeursAnimateur(chemin).Lire(serveur.Adresse), serveur);

    const QByteArray fichier = ContenuDe(chemin);
    EXPECT_TRUE(fichier.startsWith("\xEF\xBB\xBF"));
    const QByteArray stocke = QRegularExpression(u"MotDePasse=([0-9A-F]+)\r"_s).match(fichier).captured(1).toLatin1();
    ASSERT_FALSE(stocke.isEmpty());
    // "same" is the plain ASCII part of the password, so the check holds however é is encoded.
    EXPECT_FALSE(QByteArray::fromHex(stocke).contains("same"));

    // An odd digit count, a missing byte, characters that are not hexadecimal and a short value
    // must each cost the password alone: the server itself is still found.
    for (const QByteArray& abime : {stocke.chopped(1), stocke.chopped(2), stocke + "zz", "0102"_ba}) {
        Deposer(chemin, QByteArray(fichier).replace(stocke, abime));
        EXPECT_EQ(liste.Lire(serveur.Adresse)->MotDePasse, u""_s) << abime.toStdString();
    }
}

TEST_F(ServerList, ReadsAFileEditedByHand)
{
    // Out-of-range numbers are pulled back: 600 seconds becomes 60, 1 becomes 2, and Genre 7
    // becomes the last kind. Section names match in any case, and a preferred server that is not
    // listed gives way to the first address.
    Deposer(chemin, "[Tarvodesk]\nPrefere=gone\n[Serveur b]\nGenre=7\nDelai=600\n[SERVEUR C]\nGenre=-1\nDelai=1\n"
                    "[serveur a]\n[Other]\n");
    liste.ChargerListe();
    EXPECT_THAT(liste.Adresses(), ElementsAre(u"a"_s, u"b"_s, u"C"_s));
    EXPECT_EQ(liste.AdressePreferee(), u"a"_s);
    EXPECT_EQ(liste.Lire(u"a"_s), TServeurAnimateur{u"a"_s});
    EXPECT_EQ(liste.Lire(u"b"_s),
              (TServeurAnimateur{.Adresse = u"b"_s, .Genre = TGenreServeur::Steamcast, .Delai = 60s}));
    EXPECT_EQ(liste.Lire(u"c"_s), (TServeurAnimateur{.Adresse = u"c"_s, .Delai = 2s}));
    EXPECT_EQ(liste.Lire(u"gone"_s), std::nullopt);
}

TEST_F(ServerList, ThePreferredServerChangesOnlyWhenAnotherIsMarkedOrItGoes)
{
    for (const QString& adresse : {u"m"_s, u"z"_s, u"a"_s})
        liste.Ajouter(adresse);
    liste.Enregistrer({u"m"_s}, false);
    EXPECT_EQ(liste.AdressePreferee(), u"m"_s);
    liste.Enregistrer({u"z"_s}, true);
    EXPECT_EQ(liste.AdressePreferee(), u"z"_s);
    liste.Supprimer(u"z"_s);
    // The choice falls to the first address in sorted order, not back to m.
    EXPECT_EQ(liste.AdressePreferee(), u"a"_s);
    EXPECT_FALSE(ContenuDe(chemin).contains("Prefere"));
}

TEST_F(ServerList, AFailedWriteIsAnErrorAndListsNothing)
{
    // A plain file under the folder's name makes it impossible to create the INI file inside.
    Deposer(dossier.filePath(u"new"_s), "a file in the folder's place");
    EXPECT_THROW(liste.Ajouter(u"a"_s), EErreur);
    EXPECT_TRUE(liste.Adresses().isEmpty());
}
