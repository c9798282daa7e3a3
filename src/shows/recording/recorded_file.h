#pragma once

#include "core/audio/id3.h"

#include <vector>

struct TIDMP3
{
    TChampId3v1 Champ;
    QString Valeur;
};
using TListIDMP3 = std::vector<TIDMP3>;

/// Writes the fields into the file's ID3v1 tag. A recording is good without its tag, so a failure is only logged.
void EcrireTagsMP3(const QString& fichier, const TListIDMP3& liste);
