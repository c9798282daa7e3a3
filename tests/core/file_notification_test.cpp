/*
 * Makes real changes on disk and waits for the watcher's signal after each one. The first test
 * takes one file through its whole life. The second adds another watcher as a witness, so that
 * silence from the first means something.
 */
#include "core/files/file_notification.h"
#include "core/files/files.h"
#include "support/support.h"

#include <QSignalSpy>
#include <QTemporaryDir>

TEST(FileNotification, FollowsAFileThroughCreationWritesReplacementAndDeletion)
{
    const QTemporaryDir dossier;
    const QString fichier = dossier.filePath("plus tard/titre.txt");
    TATFileNotification veille;
    QSignalSpy changements(&veille, &TATFileNotification::Change);
    veille.Surveiller(fichier);

    // The steps depend on their order: neither the file nor its parent folder exists when watching
    // begins. Each write also gives the file a new length.
    const std::function<void()> etapes[] = {[&] { Deposer(fichier, "a"); }, [&] { Deposer(fichier, "bb"); },
                                            [&] { EcrireFichier(fichier, "ccc"); }, [&] { Deposer(fichier, "dddd"); },
                                            [&] { QFile::remove(fichier); }};
    for (const auto& etape : etapes) {
        changements.clear();
        etape();
        ASSERT_TRUE(Attendre([&] { return !changements.isEmpty(); })) << &etape - etapes;
    }
}

TEST(FileNotification, IgnoresOtherFilesAndTheOneItHasLeft)
{
    const QTemporaryDir dossier;
    TATFileNotification veille;
    TATFileNotification temoin;
    const QSignalSpy changements(&veille, &TATFileNotification::Change);
    QSignalSpy vus(&temoin, &TATFileNotification::Change);
    veille.Surveiller(dossier.filePath("ancien.txt"));
    veille.Surveiller(dossier.filePath("nouveau.txt"));
    temoin.Surveiller(dossier.filePath("ancien.txt"));

    for (const char* contenu : {"a", "bb"}) {
        vus.clear();
        Deposer(dossier.filePath("ancien.txt"), contenu);
        // Once the witness has reported the write, the event has had its chance to reach the other
        // watcher too.
        ASSERT_TRUE(Attendre([&] { return !vus.isEmpty(); }));
    }
    EXPECT_TRUE(changements.isEmpty());
}
