/*
 * Sets each listed field in an ID3v1 tag built for the file, then saves it there, turning an audio
 * error on saving into a warning.
 */
#include "shows/recording/recorded_file.h"

#include "core/audio/source.h"

#include <QDebug>

void EcrireTagsMP3(const QString& fichier, const TListIDMP3& liste)
{
    TEtiquetteId3v1 etiquette(fichier);
    for (const auto& [champ, valeur] : liste)
        etiquette.Modifier(champ, valeur);
    try {
        etiquette.Enregistrer(fichier);
    } catch (const EAudio& erreur) {
        qWarning() << "No tag for" << fichier << ':' << erreur.what();
    }
}
