#pragma once

#include "core/audio/source.h"

#include <QIODevice>

#include <optional>

/// The length of sound that an MP3 encoder's info tag gives: its frames, less the encoder's delay at the start and
/// its padding at the end. Nothing when the file does not start with such a tag. Reads from the device's start.
std::optional<TDureeAudio> DureeEtiquetteInfoMp3(QIODevice& fichier);
