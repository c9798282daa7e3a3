#pragma once

#include "core/audio/id3.h"

#include <functional>
#include <vector>

struct TIDMP3
{
    TChampId3v1 Champ;
    QString Valeur;
};
using TListIDMP3 = std::vector<TIDMP3>;

/// Writes the fields into the file's ID3v1 tag. A recording is good without its tag, so a failure is only logged.
void EcrireTagsMP3(const QString& fichier, const TListIDMP3& liste);

/// The path itself, or else the first of "name (2).mp3", "name (3).mp3"... that is not `pris`.
QString PremierNomLibre(const QString& fichier, const std::function<bool(const QString&)>& pris);
