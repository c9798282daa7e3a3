/*
 * Reports the tracks of a disc or the audio files of a folder through a callback, one line at a
 * time, until a stop is asked. A disc goes through three passes over the same line numbers, so a
 * line can be reported up to three times, the last time with its ISRC. A folder takes one pass,
 * with titles and artists drawn from the file names.
 */
#include "library/cd/analysis.h"

#include "core/audio/audio_file.h"
#include "core/audio/audio_folder.h"
#include "core/audio/id3.h"
#include "core/text/text.h"
#include "shows/crossfade/overlap_name.h"

#include <QFileInfo>

void AnalyserCD(TLecteurCD& lecteur, const TSuiviAnalyse& signaler, const std::stop_token& arret)
{
    TCDInfos disque(lecteur);
    if (!disque.ReadDriveInfos()) return;

    const auto nombre = static_cast<int>(disque.Tracks.size());
    // Reads the disc object at the time of the call, so each pass reports what it holds by then.
    const auto signalerPiste = [&](int ligne, int operation, const QString& isrc = {}) {
        const TCDTrackItem& piste = disque.Tracks[ligne];
        signaler({ligne,
                  {.Numero = piste.TrackNumber,
                   .Artiste = piste.Performer,
                   .Titre = piste.Title,
                   .Duree = piste.Duration(),
                   .ISRC = isrc,
                   .Reference_Catalogue = disque.UPC,
                   .Auteur = piste.SongWriter,
                   .Compositeur = piste.Composer,
                   .Secteurs = piste.TOC},
                  operation,
                  nombre + 2});
    };

    for (int ligne = 0; ligne < nombre; ++ligne)
        signalerPiste(ligne, 1);
    // The first pass only copies what is already in memory, so a stop is looked for after it.
    if (arret.stop_requested()) return;

    disque.ReadCDText();
    for (int ligne = 0; ligne < nombre && !arret.stop_requested(); ++ligne)
        signalerPiste(ligne, 2);

    // Each track is a step of its own here: with 10 tracks the operations run from 3 to 12, and
    // the total given is 10 + 2 = 12.
    for (int ligne = 0; ligne < nombre && !arret.stop_requested(); ++ligne)
        signalerPiste(ligne, 3 + ligne, disque.GetISRC(disque.Tracks[ligne], arret));
}

void AnalyserDossier(const QString& dossier, const TSuiviAnalyse& signaler, const std::stop_token& arret)
{
    int ligne = 0;
    for (const QString& fichier : ListerFichiersAudio(dossier, arret)) {
        if (arret.stop_requested()) return;
        const TDecoupeTitre nom = DecouperTitre(NomFichierChevauchement(QFileInfo(fichier).completeBaseName()));
        // Skipped without taking a number, so the lines stay consecutive.
        if (nom.Titre.isEmpty() && nom.Artiste.isEmpty()) continue;
        const TTextesId3v2 credits = LireTextesId3v2(fichier);
        signaler({ligne++,
                  {.Artiste = nom.Artiste,
                   .Titre = nom.Titre,
                   .Duree = DureeAudio(fichier),
                   .Auteur = credits.Auteur(),
                   .Compositeur = credits.Compositeur,
                   .Fichier = fichier}});
    }
}
