/*
 * Finds, writes and removes the program's shortcuts in the system's special folders. A shortcut is
 * recognised by the target it points to, not by its exact name, so ChercherRaccourci serves both
 * to find an existing one and to name a new one. TRaccourcis ties two check boxes to the presence
 * of those files.
 */
#include "shell/options/shortcuts.h"

#include "core/files/files.h"
#include "core/product.h"
#include "platform/paths.h"
#include "platform/shortcuts.h"
#include "platform/special_folders.h"
#include "shell/options/options.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

/// An installed package puts a link to the program on the PATH, under its name in lower case: shortcuts name that
/// command, as the system's own menu entries do, rather than the folder that the package keeps the program in.
QString CibleProgramme()
{
    const QString programme = QCoreApplication::applicationFilePath();
    const QString commande = QStandardPaths::findExecutable(QFileInfo(programme).fileName().toLower());
    const QFileInfo lien(commande);
    // A command of the same name counts only if it is a link that resolves to this very program;
    // otherwise, or when none is found, the program's own path is the target.
    return lien.isSymLink() && MemeChemin(lien.canonicalFilePath(), programme) ? commande : programme;
}

/// Empty when the system has no such folder.
QString RaccourciDe(const QString& cible, GenreDossier genre)
{
    const QString dossier = ChercherDossierSpecial(genre);
    return dossier.isEmpty() ? QString() : ChercherRaccourci(cible, dossier);
}

QString NotreRaccourci(GenreDossier genre)
{
    return RaccourciDe(CibleProgramme(), genre);
}

bool Ecrire(const QString& raccourci, GenreDossier genre)
{
    // Only the shortcut that starts with the session passes "/P", with which TProgramme shows no
    // splash screen.
    const QStringList arguments = genre == GenreDossier::Demarrage ? QStringList{u"/P"_s} : QStringList{};
    // An empty name, which means that the system has no such folder, counts as a failure to write.
    if (!raccourci.isEmpty() && CreerRaccourci(CibleProgramme(), raccourci, TServiceOptions::TitreProduit(), arguments))
        return true;
    qWarning("Cannot write the shortcut %s", qUtf8Printable(raccourci));
    return false;
}

void Suivre(TReglageBooleen& option, GenreDossier genre)
{
    // Set from the disk before the connection is made, so that reading the state does not rewrite
    // the shortcut.
    option.Definir(QFileInfo::exists(NotreRaccourci(genre)));
    // The name is looked up again at each change, since files may have come or gone in the folder
    // since the last one.
    QObject::connect(&option, &TReglage::Change, &option, [&option, genre] {
        if (option.Valeur())
            Ecrire(NotreRaccourci(genre), genre);
        else
            SupprimerFichier(NotreRaccourci(genre));
    });
}

} // namespace

QString ChercherRaccourci(const QString& cible, const QString& dossier)
{
    const QDir lieu(dossier);
    const QStringList motifs{Produit::Nom + u'*' + ExtensionRaccourci()};
    for (const QString& nom : lieu.entryList(motifs, QDir::Files | QDir::Hidden | QDir::System))
        if (MemeChemin(CibleRaccourci(lieu.filePath(nom)), cible)) return lieu.filePath(nom);

    QString nom = Produit::Nom;
    // The names still taken here belong to files that do not start `cible`, so they are passed
    // over: the plain name, then "(2)", "(3)" and so on until one is free.
    for (int numero = 2; lieu.exists(nom + ExtensionRaccourci()); ++numero)
        nom = u"%1 (%2)"_s.arg(Produit::Nom).arg(numero);
    return lieu.filePath(nom + ExtensionRaccourci());
}

void CreerRaccourcisInitiaux()
{
    // A shortcut that already points to the program is rewritten under its own name, not doubled.
    for (const GenreDossier genre : {GenreDossier::Demarrage, GenreDossier::Programmes})
        Ecrire(NotreRaccourci(genre), genre);
}

bool RetablirRaccourciDemarrage()
{
    return Ecrire(NotreRaccourci(GenreDossier::Demarrage), GenreDossier::Demarrage);
}

void ReparerRaccourcis(const QString& dossierAncien)
{
    if (dossierAncien.isEmpty()) return;
    const QString ancien = QDir(dossierAncien).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // The search is for the old program's path. It returns a free name when it finds nothing, so
    // the test for existence keeps this from adding shortcuts that the user did not have.
    for (const GenreDossier genre : {GenreDossier::Demarrage, GenreDossier::Programmes, GenreDossier::Bureau})
        if (const QString raccourci = RaccourciDe(ancien, genre); QFileInfo::exists(raccourci))
            Ecrire(raccourci, genre);
}

TRaccourcis::TRaccourcis()
{
    Suivre(AuDemarrage, GenreDossier::Demarrage);
    Suivre(SurLeBureau, GenreDossier::Bureau);
}
