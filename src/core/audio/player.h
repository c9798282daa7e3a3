#pragma once

#include "core/audio/source.h"

#include <atomic>
#include <thread>

/// Plays one sound on a chosen output. The device is held, and a thread runs, only while it plays.
class TLecteurAudio
{
public:
    /// Stopped, at the start of the sound.
    explicit TLecteurAudio(std::unique_ptr<TSourceAudio> source);

    TDureeAudio Duree() const { return m_duree; }
    /// Of what is being heard.
    TDureeAudio Position() const { return m_position; }
    /// Turns false by itself at the end of the sound, and when the source or the device fails.
    bool EnLecture() const { return m_enLecture; }

    /// Goes on from the position. While playing, moves the sound to that output.
    void Lire(const TPeripheriqueAudio& sortie);
    void Suspendre();
    void Positionner(TDureeAudio position);

private:
    void Jouer(const std::stop_token& arret);

    const std::unique_ptr<TSourceAudio> m_source;
    const TDureeAudio m_duree;
    TPeripheriqueAudio m_sortie;
    std::atomic<TDureeAudio> m_position{};
    std::atomic<bool> m_enLecture = false;
    std::jthread m_fil;
};
