/*
 * Reads, writes, copies and deletes files, and words the failures for the user. Writing and
 * copying both go through Remplacer, which prepares the new content in a temporary file and swaps
 * it in at the end. Failures there and in reading are thrown as EFichier, whose text comes from
 * RaisonFichier; the deletions return false instead.
 */
#include "core/files/files.h"

#include "core/language/punctuation.h"
#include "core/language/texts.h"
#include "platform/permissions.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

void Exiger(bool reussi, const QFileDevice& fichier)
{
    if (!reussi) throw EFichier(fichier);
}

QString RaisonLisible(const QString& chemin, std::optional<Msg> cause, const QString& systeme)
{
    // Once a clearer wording replaces the system's own text, that text is kept in the log.
    if (!cause) return systeme;
    qWarning("%s: %s", qUtf8Printable(QDir::toNativeSeparators(chemin)), qUtf8Printable(systeme));
    return Texte(*cause);
}

template <typename TEcriture>
void Remplacer(const QString& chemin, AccesFichier acces, TEcriture ecrire)
{
    const bool prive = acces == AccesFichier::ProprietaireSeul;
    // QSaveFile writes to a temporary file until commit(). An exception before that, from `ecrire`
    // for instance, discards it and leaves the former file untouched.
    QSaveFile fichier(chemin);
    Exiger(fichier.open(QIODevice::WriteOnly), fichier);
    // Closed before the first byte is in it. A file system without permissions is no reason to lose the data.
    if (prive) fichier.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ecrire(fichier);
    // commit() alone overlooks a disk that fills up on the last buffer.
    Exiger(fichier.flush() && fichier.commit(), fichier);
    if (prive) ReserverAuProprietaire(chemin);
}

} // namespace

EFichier::EFichier(const QString& chemin, const QString& raison)
    : EErreur(SujetEtCause(QDir::toNativeSeparators(chemin), raison))
{
}

EFichier::EFichier(const QFileDevice& fichier) : EFichier(fichier.fileName(), RaisonFichier(fichier)) {}

EFichier::EFichier(const QString& chemin, std::error_code erreur) : EFichier(chemin, RaisonFichier(chemin, erreur)) {}

QString RaisonFichier(const QFileDevice& fichier)
{
    // Qt tells a full disk apart when not a byte went; a write cut short on the last ones it leaves without an error.
    constexpr qint64 PresqueRien = 64 * 1024;
    // A failed write, or a failure without an error code, counts as a full disk when under 64 KiB
    // are free: 10 KiB does, 1 GiB does not. Other errors are never explained by the space left.
    const auto plein = [&] {
        if (fichier.error() == QFileDevice::ResourceError) return true;
        if (fichier.error() != QFileDevice::NoError && fichier.error() != QFileDevice::WriteError) return false;
        const QStorageInfo disque(QFileInfo(fichier.fileName()).absolutePath());
        return disque.isValid() && disque.bytesAvailable() < PresqueRien;
    };
    std::optional<Msg> cause;
    if (plein())
        cause = Msg::RaisonDisquePlein;
    else if (QFileInfo(fichier.fileName()).isDir())
        cause = Msg::RaisonPasUnFichier;
    return RaisonLisible(fichier.fileName(), cause, fichier.errorString());
}

QString RaisonFichier(const QString& chemin, std::error_code erreur)
{
    std::optional<Msg> cause;
    if (erreur == std::errc::no_space_on_device)
        cause = Msg::RaisonDisquePlein;
    else if (erreur == std::errc::is_a_directory)
        cause = Msg::RaisonPasUnFichier;
    return RaisonLisible(chemin, cause, QString::fromLocal8Bit(erreur.message()));
}

QByteArray LireFichier(const QString& chemin)
{
    QFile fichier(chemin);
    Exiger(fichier.open(QIODevice::ReadOnly), fichier);
    QByteArray octets = fichier.readAll();
    // readAll() returns what it got even when it fails midway, so only error() tells a cut file
    // from a whole one.
    Exiger(fichier.error() == QFile::NoError, fichier);
    return octets;
}

void EcrireFichier(const QString& chemin, QByteArrayView octets, AccesFichier acces)
{
    Remplacer(chemin, acces, [&](QSaveFile& fichier) {
        Exiger(fichier.write(octets.data(), octets.size()) == octets.size(), fichier);
    });
}

void CopierFichier(const QString& source, const QString& destination, AccesFichier acces)
{
    QFile original(source);
    Exiger(original.open(QIODevice::ReadOnly), original);
    Remplacer(destination, acces, [&](QSaveFile& copie) {
        QByteArray bloc(1 << 20, Qt::Uninitialized);
        // read() gives 0 at the end, which stops the loop, and -1 on failure, which enters it and
        // is thrown by the next line. Blocks of 1 MiB keep a large file out of memory.
        while (const qint64 lus = original.read(bloc.data(), bloc.size())) {
            Exiger(lus > 0, original);
            Exiger(copie.write(bloc.constData(), lus) == lus, copie);
        }
        // Closed before Remplacer commits, which matters if both names are one file and the system
        // refuses to replace an open one.
        original.close();
    });
}

bool SupprimerFichier(const QString& chemin)
{
    if (chemin.isEmpty() || QFile::remove(chemin)) return true;
    const QFileInfo fichier(chemin);
    // Links are tested before exists(), which follows them and would report a broken link as
    // already gone.
    if (fichier.isSymLink() || fichier.isDir()) return false;
    if (!fichier.exists()) return true;
    // A read-only file is made writable and tried once more. One that was already writable failed
    // for another reason, so the result is false.
    return !fichier.isWritable() && QFile::setPermissions(chemin, fichier.permissions() | QFile::WriteUser) &&
           QFile::remove(chemin);
}

bool SupprimerDossier(const QString& dossier)
{
    // An empty name would mean the working folder, and a trailing slash would hide a link.
    if (dossier.isEmpty()) return false;
    const QFileInfo racine(QDir::cleanPath(dossier));
    if (!racine.isDir() || racine.isRoot()) return false;
    // A link or junction is removed itself, and what it points to is not entered. Some systems
    // remove a link to a folder as a file, others as a folder, hence the two tries on the next
    // line.
    if (racine.isJunction()) return QDir().rmdir(racine.filePath());
    if (racine.isSymbolicLink()) return QFile::remove(racine.filePath()) || QDir().rmdir(racine.filePath());

    // Hidden and system entries are included, since one left behind would make the final rmdir
    // fail.
    const auto tout = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entree : QDir(dossier).entryInfoList(tout, QDir::NoSort)) {
        // A shortcut to a folder passes for a folder, but it is a file to delete.
        if (entree.isDir() && !entree.isShortcut())
            SupprimerDossier(entree.filePath());
        else
            SupprimerFichier(entree.filePath());
    }
    // Failures on the entries are not collected: anything that remains keeps the folder from being
    // removed, and the result is false.
    return QDir().rmdir(racine.filePath());
}

qint64 TailleFichier(const QString& chemin)
{
    // A missing file counts as 0, so Telecharger treats it like an empty reply.
    return QFileInfo(chemin).size();
}

std::optional<TDateTime> DateFichier(const QString& chemin)
{
    const QDateTime date = QFileInfo(chemin).lastModified();
    return date.isValid() ? std::optional(ComposerDate(date.date(), date.time())) : std::nullopt;
}

bool MemeFichier(const QString& a, const QString& b)
{
    std::error_code erreur;
    // With the error code nothing is thrown, and a path that cannot be examined gives false.
    return std::filesystem::equivalent(a.toStdU16String(), b.toStdU16String(), erreur);
}
