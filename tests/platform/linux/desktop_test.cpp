/*
 * Checks on Linux that a shortcut gives back the target it was made for, whatever characters the
 * path holds, and that paths are told valid, equal or on a network.
 */
#include "platform/paths.h"
#include "platform/shortcuts.h"
#include "support/support.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TEST(Shortcuts, AnyPathSurvivesAndAFailedSaveIsReported)
{
    const QTemporaryDir dossier;
    const QString nom = dossier.filePath(u"autostart/Tarvolen"_s);
    const QString fichier = nom + ExtensionRaccourci();
    for (const QString& cible : {u"/opt/Tarvolen"_s, uR"(/opt/100% "été" $HOME\x/Tarvolen)"_s}) {
        ASSERT_TRUE(CreerRaccourci(cible, nom, u"Radio\nExec=evil"_s, {u"/P"_s}));
        EXPECT_EQ(CibleRaccourci(fichier), cible);
    }
    // Once the program is gone, the session and the menu skip the entry: TryExec is a plain value, not a command.
    EXPECT_THAT(ContenuDe(fichier).toStdString(),
                testing::AllOf(testing::HasSubstr(R"(Exec="/opt/100%% \\"été\\" \\$HOME\\\\x/Tarvolen" /P)"),
                               testing::HasSubstr("\nTryExec=/opt/100% \"été\" $HOME\\\\x/Tarvolen\n")));
    // The folder asked for here is the shortcut just written. A file cannot hold another, so the
    // save has to fail.
    EXPECT_FALSE(CreerRaccourci(u"/opt/Tarvolen"_s, fichier + u"/Tarvolen"_s, {}));
}

TEST(Paths, AreAbsoluteAndComparedWithCase)
{
    // Spaces around the path are ignored and a wildcard may stand in the file name, but a path
    // must start at the root and name a file.
    EXPECT_TRUE(CheminValide(u" /music/a*.mp3 "_s));
    EXPECT_FALSE(CheminValide(u"music/a.mp3"_s));
    EXPECT_FALSE(CheminValide(u"/music/"_s));
    EXPECT_TRUE(MemeChemin(u"/a/./b/"_s, u"/a/b"_s));
    EXPECT_FALSE(MemeChemin(u"/a"_s, u"/A"_s));
    EXPECT_FALSE(EstCheminReseau(u"/proc/version"_s));
}
