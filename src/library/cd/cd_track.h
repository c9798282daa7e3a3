#pragma once

#include "core/audio/source.h"
#include "library/cd/cd_infos.h"

/// The sound of a track. Null without a drive or a disc, and for a data track.
std::unique_ptr<TSourceAudio> OuvrirPisteCD(std::unique_ptr<TLecteurCD> lecteur, TToc secteurs);
