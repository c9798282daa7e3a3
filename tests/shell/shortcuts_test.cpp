#include "platform/shortcuts.h"
#include "platform/special_folders.h"
#include "shell/options/shortcuts.h"

#include "support/support.h"

#include <QTemporaryDir>

namespace {

/// A folder put first on the PATH for the test's length.
struct CheminPrive
{
    QTemporaryDir Dossier;
    QByteArray Ancien = qgetenv("PATH");

    CheminPrive() { qputenv("PATH", QFile::encodeName(Dossier.path()) + ':' + Ancien); }
    ~CheminPrive() { qputenv("PATH", Ancien); }

    /// The command that the program's name in lower case stands for on the PATH.
    QString Commande() const
    {
        return Dossier.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower());
    }
};

} // namespace

TEST(Shortcuts, AFirstStartGoesThroughTheProgramsLinkOnThePathOnlyWhenItLeadsToThisVeryProgram)
{
    const QString programme = QCoreApplication::applicationFilePath();
    const struct
    {
        const char* Cas;
        std::function<void(const QString& commande)> Preparer;
        bool ParLeLien;
    } cas[] = {
        {"a link to this program", [&](const QString& commande) { QFile::link(programme, commande); }, true},
        {"a link to another program", [](const QString& commande) { QFile::link("/bin/sh", commande); }, false},
        {"a copy of this program", [&](const QString& commande) { QFile::copy(programme, commande); }, false},
        {"nothing", [](const QString&) {}, false},
    };
    for (const auto& [nom, preparer, parLeLien] : cas) {
        SCOPED_TRACE(nom);
        const CheminPrive chemin;
        preparer(chemin.Commande());
        for (const GenreDossier genre : {GenreDossier::Demarrage, GenreDossier::Programmes})
            QDir(ChercherDossierSpecial(genre)).removeRecursively();

        CreerRaccourcisInitiaux();

        const QString attendu = parLeLien ? chemin.Commande() : programme;
        const QString demarrage = ChercherDossierSpecial(GenreDossier::Demarrage) + "/Tarvolen" + ExtensionRaccourci();
        EXPECT_EQ(CibleRaccourci(demarrage), attendu);
        // The option finds the shortcut that it has written.
        EXPECT_TRUE(TRaccourcis().AuDemarrage.Valeur());
    }
}
