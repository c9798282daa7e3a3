#pragma once

#include "core/audio/source.h"
#include "core/threads/worker.h"

#include <atomic>

/// Plays one sound on a chosen output. The device is held, and a thread runs, only while it plays.
/// No call waits for the sound or the device: both are let go a moment after the player has stopped.
class TLecteurAudio
{
public:
    /// Stopped, at the start of the sound.
    explicit TLecteurAudio(std::unique_ptr<TSourceAudio> source);

    TDureeAudio Duree() const { return m_duree; }
    /// Of what is being heard.
    TDureeAudio Position() const { return *m_position; }
    /// Turns false by itself at the end of the sound, and when the source or the device fails.
    bool EnLecture() const { return m_fil.EnCours(); }

    /// Goes on from the position. While playing, moves the sound to that output.
    void Lire(const TPeripheriqueAudio& sortie);
    void Suspendre();
    void Positionner(TDureeAudio position);

private:
    struct TSon;

    const TDureeAudio m_duree;
    const std::shared_ptr<TSon> m_son;
    TPeripheriqueAudio m_sortie;
    std::shared_ptr<std::atomic<TDureeAudio>> m_position = std::make_shared<std::atomic<TDureeAudio>>();
    TFilReseau m_fil;
};
