/*
 * Finds the folders the program works in, takes over data from an older installation and makes
 * numbered file names. The usual data folder's path ends with a checksum of the program folder,
 * which keeps installations apart. RepertoireDonnees computes it once and keeps it in a variable
 * shared under a mutex, which DefinirRepertoireDonnees can set instead; FichierDonnees builds on
 * whichever is current. ReprendreDonneesAnciennes reads the command line, derives the older data
 * folder with the same checksum and copies its content.
 */
#include "core/files/folders.h"

#include "core/crypto/digests.h"
#include "core/files/files.h"
#include "core/language/language_file.h"
#include "core/product.h"
#include "core/text/text.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDirIterator>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

constexpr auto ToutesEntrees = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

std::mutex VerrouRepertoire;
QString Repertoire;

void CopierDonnees(const QDir& source, const QDir& cible)
{
    QDir().mkpath(cible.path());
    // A folder comes before its own content, so its copy exists by the time its files are copied.
    for (QDirIterator parcours(source.path(), ToutesEntrees, QDirIterator::Subdirectories); parcours.hasNext();) {
        const QFileInfo entree = parcours.nextFileInfo();
        const QString copie = cible.filePath(source.relativeFilePath(entree.filePath()));
        // Caught per entry, so that one unreadable file does not stop the others.
        try {
            if (entree.isDir()) QDir().mkpath(copie);
            if (entree.isFile()) CopierFichier(entree.filePath(), copie, AccesFichier::ProprietaireSeul);
        } catch (const EFichier& erreur) {
            qWarning("Older data not taken over: %s", erreur.what());
        }
    }
}

} // namespace

QString AvecBarreFinale(const QString& dossier)
{
    const QString chemin = QDir::fromNativeSeparators(dossier);
    return chemin.isEmpty() || chemin.endsWith(u'/') ? chemin : chemin + u'/';
}

QString DossierSpecial(GenreDossier genre)
{
    const QString dossier = ChercherDossierSpecial(genre);
    if (dossier.isEmpty()) throw EErreur(TexteEtAnglais(Msg::DossierSystemeIntrouvable));
    return AvecBarreFinale(dossier);
}

QString DossierProgramme()
{
    return AvecBarreFinale(CheminLong(QCoreApplication::applicationDirPath()));
}

QString RepertoireDonnees()
{
    const std::scoped_lock verrou(VerrouRepertoire);
    // CalculerRepertoireDonnees runs with the lock held and so must not call RepertoireDonnees,
    // since one thread cannot lock a std::mutex twice.
    if (Repertoire.isEmpty()) Repertoire = CalculerRepertoireDonnees(DossierProgramme());
    return Repertoire;
}

void DefinirRepertoireDonnees(const QString& dossier)
{
    const std::scoped_lock verrou(VerrouRepertoire);
    Repertoire = AvecBarreFinale(dossier);
}

QString FichierDonnees(QStringView extension)
{
    return RepertoireDonnees() +
           QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().append(extension);
}

// Existing folders are named after the path as the system spells it.
QString CrcChemin(const QString& chemin)
{
    // Case and separators are evened out first, but a final separator still counts, so the callers
    // here pass paths that end with one.
    return Hexa8(Crc32Texte(Majuscules(QDir::toNativeSeparators(Rogner(chemin)))));
}

QString CalculerRepertoireDonnees(const QString& dossierProgramme)
{
    // No slash follows %1, as DossierSpecial already ends with one.
    return u"%1%2/%3/%4/"_s.arg(DossierSpecial(GenreDossier::DonneesCommunes), Produit::Editeur, Produit::Nom,
                                CrcChemin(dossierProgramme));
}

QString AncienRepertoireDonnees(const QString& dossierProgramme)
{
    return u"%1%2/%3/"_s.arg(DossierSpecial(GenreDossier::DonneesUtilisateur), Produit::Nom,
                             CrcChemin(dossierProgramme));
}

QString LireDossierAncien(const QStringList& arguments)
{
    constexpr QStringView option = u"/ancien=";
    QString dossier;
    for (const QString& argument : arguments)
        if (argument.startsWith(option, Qt::CaseInsensitive)) dossier = Rogner(argument.sliced(option.size()));
    return AvecBarreFinale(QFileInfo(dossier).isDir() ? CheminLong(dossier) : dossier);
}

bool ReprendreDonneesAnciennes(const QStringList& arguments)
{
    const QString ancien = LireDossierAncien(arguments);
    if (ancien.isEmpty() || !arguments.contains(u"/reprise", Qt::CaseInsensitive)) return true;
    const QDir source(AncienRepertoireDonnees(ancien));
    const QDir cible(RepertoireDonnees());
    if (!source.exists() || source.isEmpty(ToutesEntrees) || MemeChemin(source.path(), cible.path())) return false;
    try {
        // A data folder already in use is left as it is, and the answer is still true.
        if (cible.isEmpty(ToutesEntrees)) CopierDonnees(source, cible);
    } catch (const EErreur& erreur) {
        qWarning("Older data not taken over: %s", erreur.what());
    }
    return true;
}

QString NomBaseNumerotee(const QString& cheminBase, int numero)
{
    // A dot starts the extension only when it comes after the last slash: "a.b/song" becomes
    // "a.b/song (2)".
    const qsizetype point = cheminBase.lastIndexOf(u'.');
    const qsizetype position = point > cheminBase.lastIndexOf(u'/') ? point : cheminBase.size();
    return QString(cheminBase).insert(position, u" (%1)"_s.arg(numero));
}

QString PremierNomLibre(const QString& fichier, const std::function<bool(const QString&)>& pris)
{
    QString essai = fichier;
    // Each try numbers the original name, not the previous try, so "(2) (3)" never piles up.
    for (int rang = 2; pris(essai); ++rang)
        essai = NomBaseNumerotee(fichier, rang);
    return essai;
}
