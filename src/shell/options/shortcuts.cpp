#include "shell/options/shortcuts.h"

#include "core/files/files.h"
#include "core/product.h"
#include "platform/paths.h"
#include "platform/shortcuts.h"
#include "platform/special_folders.h"
#include "shell/options/options.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

/// Empty when the system has no such folder.
QString RaccourciDe(const QString& cible, GenreDossier genre)
{
    const QString dossier = ChercherDossierSpecial(genre);
    return dossier.isEmpty() ? QString() : ChercherRaccourci(cible, dossier);
}

QString NotreRaccourci(GenreDossier genre)
{
    return RaccourciDe(QCoreApplication::applicationFilePath(), genre);
}

void Ecrire(const QString& raccourci, GenreDossier genre)
{
    const QStringList arguments = genre == GenreDossier::Demarrage ? QStringList{u"/P"_s} : QStringList{};
    if (raccourci.isEmpty() ||
        !CreerRaccourci(QCoreApplication::applicationFilePath(), raccourci, TServiceOptions::TitreProduit(), arguments))
        qWarning("Cannot write the shortcut %s", qUtf8Printable(raccourci));
}

void Suivre(TReglageBooleen& option, GenreDossier genre)
{
    option.Definir(QFileInfo::exists(NotreRaccourci(genre)));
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
    for (int numero = 2; lieu.exists(nom + ExtensionRaccourci()); ++numero)
        nom = u"%1 (%2)"_s.arg(Produit::Nom).arg(numero);
    return lieu.filePath(nom + ExtensionRaccourci());
}

void CreerRaccourcisInitiaux()
{
    for (const GenreDossier genre : {GenreDossier::Demarrage, GenreDossier::Programmes})
        Ecrire(NotreRaccourci(genre), genre);
}

void ReparerRaccourcis(const QString& dossierAncien)
{
    if (dossierAncien.isEmpty()) return;
    const QString ancien = QDir(dossierAncien).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    for (const GenreDossier genre : {GenreDossier::Demarrage, GenreDossier::Programmes, GenreDossier::Bureau})
        if (const QString raccourci = RaccourciDe(ancien, genre); QFileInfo::exists(raccourci))
            Ecrire(raccourci, genre);
}

TRaccourcis::TRaccourcis()
{
    Suivre(AuDemarrage, GenreDossier::Demarrage);
    Suivre(SurLeBureau, GenreDossier::Bureau);
}
