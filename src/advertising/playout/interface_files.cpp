/*
 * Names, writes and deletes the files that the playout software reads: either one playlist, or
 * numbered files between an intro and a final one. The configuration's methods turn its settings
 * into paths, and DeplacerInterface uses them to clear the former place and fill the new one.
 * Nothing is kept between calls: the result depends on the configurations passed in and on what
 * the disk holds. A write that fails with EFichier is logged and reported as false, so the files
 * after it still get their turn.
 */
#include "advertising/playout/interface_files.h"

#include "core/files/file_names.h"
#include "core/files/files.h"
#include "core/text/text.h"
#include "platform/paths.h"

#include <QDebug>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

/// An ID3v2.3 tag with a genre, then five empty frames of MPEG-1 layer III: 128 kbit/s, 44.1 kHz, mono.
QByteArray SonBlanc()
{
    QByteArray son = "ID3\3\0\0\0\0\0\x10TCON\0\0\0\6\0\0\0Other"_ba;
    // At this rate a frame is 417.96 bytes long: all but the first carry a padding byte.
    son += "\xFF\xFB\x90\xC4"_ba.leftJustified(417, '\0');
    // 417 + 4 × 418 = 2089 bytes, against 2089.8 for five exact frames.
    son += "\xFF\xFB\x92\xC4"_ba.leftJustified(418, '\0').repeated(4);
    return son;
}

bool Tenter(const std::function<void()>& ecriture)
{
    try {
        ecriture();
        return true;
    } catch (const EFichier& erreur) {
        qWarning() << "A playout file was not replaced:" << MessageDe(erreur);
        return false;
    }
}

void RetirerInterface(TConfigGeneralePublicites config)
{
    // An empty QDir path means the current directory, where the numbered names would otherwise be
    // deleted.
    if (config.Destination.isEmpty()) return;
    // Raised on a copy, so that files numbered above the former maximum go too.
    config.Maximum = MaximumSpots;
    for (const QString& fichier : config.EstPlaylist() ? QStringList{config.Destination} : config.FichiersNumerotes())
        SupprimerFichier(fichier);
}

} // namespace

QString TConfigGeneralePublicites::Repertoire() const
{
    return EstPlaylist() && !Destination.isEmpty() ? QFileInfo{Destination}.path() : Destination;
}

bool TConfigGeneralePublicites::Utilise(const QString& source) const
{
    return !source.isEmpty() && !MemeChemin(source, Repertoire());
}

QString TConfigGeneralePublicites::Fichier(int numero) const
{
    return QDir{Destination}.filePath(NomFichierPublicite(Destination_Masque, numero));
}

QStringList TConfigGeneralePublicites::FichiersNumerotes() const
{
    QStringList fichiers{Fichier(NumeroIntro)};
    for (int numero = 1; numero <= Maximum; ++numero)
        fichiers << Fichier(numero);
    return fichiers << Fichier(NumeroFinal);
}

bool TConfigGeneralePublicites::MemesFichiers(const TConfigGeneralePublicites& autre) const
{
    if (Typ != autre.Typ) return false;
    // Fichier(1) stands for the folder and the mask together: an empty mask and pub_ both give
    // pub_1.mp3, so going from one to the other moves nothing. Maximum plays no part.
    return EstPlaylist() ? MemeChemin(Destination, autre.Destination) : MemeChemin(Fichier(1), autre.Fichier(1));
}

QString NomFichierPublicite(const QString& masque, int numero)
{
    QString nom = Rogner(masque);
    if (nom.isEmpty()) nom = u"pub_"_s;

    // Only a mark before the first dot counts. For number 3, spot?.wav gives spot3.wav here, and
    // spot.wav gives spot_3.wav by the other branch.
    const qsizetype place = nom.section(u'.', 0, 0).indexOf(u'?');
    if (place >= 0) {
        nom = RetirerCaracteresInterdits(nom.replace(place, 1, QString::number(numero)));
    } else {
        nom = RetirerCaracteresInterdits(nom);
        const qsizetype point = nom.contains(u'.') ? nom.lastIndexOf(u'.') : nom.size();
        nom.insert(point, (nom.left(point).endsWith(u'_') ? u"%1"_s : u"_%1"_s).arg(numero));
    }
    return nom.contains(u'.') ? nom : nom + u".mp3"_s;
}

QStringList ConstruirePlaylist(bool m3u, const QStringList& fichiers)
{
    QStringList lignes;
    for (const QString& fichier : fichiers)
        lignes << (m3u ? QString{} : u"File%1="_s.arg(lignes.size())) + QDir::toNativeSeparators(fichier);
    if (m3u) return lignes;
    return QStringList{u"[Playlist]"_s} << lignes << u"NumberOfEntries=%1"_s.arg(fichiers.size()) << u"NextIndex=0"_s;
}

bool AdmisEnPlaylist(const QString& fichier)
{
    // A line break would cut one entry in two, and a name that the system's encoding cannot hold
    // comes back changed from the round trip.
    return !fichier.contains(u'\n') && !fichier.contains(u'\r') &&
           QFile::decodeName(QFile::encodeName(fichier)) == fichier;
}

bool EcrirePlaylist(const QString& playlist, const QStringList& fichiers)
{
    if (!CheminValide(playlist)) return false;
    const QStringList lignes = ConstruirePlaylist(playlist.endsWith(u".m3u", Qt::CaseInsensitive), fichiers);
    // The playout software hands these lines to the system as they are, so they are encoded as file names.
    return Tenter([&] { EcrireFichier(playlist, QFile::encodeName(lignes.join(u"\r\n"))); });
}

bool PlacerFichier(const QString& source, const QString& destination)
{
    return Tenter([&] { CopierFichier(source, destination); });
}

bool EcrireFichierBlanc(const QString& fichier)
{
    return Tenter([&] { EcrireFichier(fichier, SonBlanc()); });
}

void RetirerSpotsEnTrop(const TConfigGeneralePublicites& config)
{
    for (int numero = config.Maximum + 1; numero <= MaximumSpots; ++numero)
        SupprimerFichier(config.Fichier(numero));
}

void DeplacerInterface(const TConfigGeneralePublicites& ancienne, const TConfigGeneralePublicites& nouvelle, bool vider)
{
    const bool deplacee = !ancienne.MemesFichiers(nouvelle);
    // Done before the new folder is checked, so the former files go even when that folder does not
    // exist.
    if (deplacee) RetirerInterface(ancienne);
    if (!QFileInfo{nouvelle.Repertoire()}.isDir()) return;

    if (nouvelle.EstPlaylist()) {
        // A playlist that stays in place keeps its entries through a mere change of Maximum or
        // Repartition.
        if (vider || deplacee || !QFileInfo::exists(nouvelle.Destination)) EcrirePlaylist(nouvelle.Destination, {});
        return;
    }
    for (const QString& fichier : nouvelle.FichiersNumerotes()) {
        // Files already there keep their sound even with `vider`, which matters only to a
        // playlist.
        if (!QFileInfo::exists(fichier)) EcrireFichierBlanc(fichier);
    }
    RetirerSpotsEnTrop(nouvelle);
}
