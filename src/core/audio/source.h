#pragma once

#include "core/error.h"
#include "platform/audio_devices.h"

#include <functional>

class EAudio : public EErreur
{
public:
    using EErreur::EErreur;
};

/// A place in a sound, or a length of sound.
using TDureeAudio = std::chrono::duration<double>;

/// A sound that can be read from any point. It serves one thread at a time and throws EAudio when it cannot be read.
class TSourceAudio
{
public:
    virtual ~TSourceAudio() = default;

    virtual TFormatAudio Format() const = 0;
    virtual TDureeAudio Duree() const = 0;
    virtual void Positionner(TDureeAudio position) = 0;
    /// The next frames; none at the end.
    virtual std::vector<qint16> Lire() = 0;
};

/// Opens a sound, on any thread; gives null when it cannot.
using TOuvertureAudio = std::function<std::unique_ptr<TSourceAudio>()>;
