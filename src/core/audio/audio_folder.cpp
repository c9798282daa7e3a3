/*
 * Recognises audio files by the end of their names and lists those directly inside one folder,
 * leaving subfolders out.
 */
#include "core/audio/audio_folder.h"

#include <QDirIterator>

namespace {

// The dot belongs to each entry, so a name that merely ends in the same letters does not match.
constexpr QStringView ExtensionsAudio[] = {u".mp3", u".mp2", u".mp1", u".ogg", u".wav", u".aiff", u".wma"};

} // namespace

bool EstFichierAudio(QStringView fichier)
{
    return std::ranges::any_of(ExtensionsAudio,
                               [&](QStringView extension) { return fichier.endsWith(extension, Qt::CaseInsensitive); });
}

QStringList ListerFichiersAudio(const QString& dossier, const std::stop_token& arret)
{
    // An empty name would stand for the current folder.
    if (dossier.isEmpty()) return {};

    QStringList fichiers;
    // A stop request ends the walk early, and what was found so far is still sorted and returned.
    for (QDirIterator entrees(dossier, QDir::Files | QDir::Hidden); entrees.hasNext() && !arret.stop_requested();) {
        const QFileInfo entree = entrees.nextFileInfo();
        if (EstFichierAudio(entree.filePath()) && entree.size() > 0) fichiers << entree.filePath();
    }
    fichiers.sort(Qt::CaseInsensitive);
    return fichiers;
}
