#pragma once

#include "core/audio/source.h"

#include <optional>

struct TInfosAudio
{
    TFormatAudio Format;
    /// In kbit/s.
    int Debit = 0;
    TDureeAudio Duree{};
};

/// Needs no sound card and runs on any thread. Nothing when the file is not a sound that can be decoded.
std::optional<TInfosAudio> LireInfosAudio(const QString& fichier);

/// The length rounded up to whole seconds; 0 when the file cannot be decoded.
int DureeAudio(const QString& fichier);

/// The file decoded to one or two channels at its own rate; null when it cannot be decoded.
std::unique_ptr<TSourceAudio> OuvrirFichierAudio(const QString& fichier);
