#include "shows/recording/recorded_file.h"

#include "core/audio/source.h"
#include "core/files/folders.h"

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

QString PremierNomLibre(const QString& fichier, const std::function<bool(const QString&)>& pris)
{
    QString essai = fichier;
    for (int rang = 2; pris(essai); ++rang)
        essai = NomBaseNumerotee(fichier, rang);
    return essai;
}
