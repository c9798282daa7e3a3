#pragma once

#include <QStringList>

#include <stop_token>

/// By its extension alone, in any case: mp3, mp2, mp1, ogg, wav, aiff or wma.
bool EstFichierAudio(QStringView fichier);

/// The paths of the folder's audio files that are not empty, sorted without regard to case.
QStringList ListerFichiersAudio(const QString& dossier, const std::stop_token& arret = {});
