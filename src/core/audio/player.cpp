/*
 * Plays a sound on a worker thread, which copies blocks from the source to the output and
 * publishes the position heard through a shared atomic. Lire and Positionner both suspend first,
 * so a new run starts from a counter of its own that carries over the last position.
 */
#include "core/audio/player.h"

#include <QDebug>

#include <mutex>

namespace {

constexpr std::chrono::milliseconds Attente{20};

void Jouer(TSourceAudio& source, const TPeripheriqueAudio& peripherique, std::atomic<TDureeAudio>& position,
           const std::stop_token& arret)
{
    const TDureeAudio depart = position;
    const TDureeAudio duree = source.Duree();
    // A run that starts at the end, such as 60 s into a 60 s sound, returns before the output is
    // opened.
    if (depart >= duree || arret.stop_requested()) return;

    const TFormatAudio format = source.Format();
    source.Positionner(depart);
    const auto sortie = OuvrirSortieAudio(peripherique, format);
    const auto continuer = [&] {
        // Counts the frames played, not those read: starting at 10 s, 22050 frames at 44100 Hz
        // give 10.5 s.
        position = std::min(depart + TDureeAudio{double(sortie->TramesJouees()) / format.Frequence}, duree);
        return !arret.stop_requested();
    };

    for (auto bloc = source.Lire(); !bloc.empty(); bloc = source.Lire()) {
        // Ecrire may take part of a block; the rest is offered again, with the stop request
        // checked before each retry.
        for (std::span<const qint16> reste = bloc; !reste.empty();
             reste = reste.subspan(sortie->Ecrire(reste, Attente)))
            if (!continuer()) return;
    }
    // The source is exhausted but the output may still hold sound, so the position keeps advancing
    // while it drains.
    while (!sortie->Vider(Attente))
        if (!continuer()) return;
    position = duree;
}

} // namespace

/// A stopped worker is not waited for, so the next one takes its turn at the source.
struct TLecteurAudio::TSon
{
    explicit TSon(std::unique_ptr<TSourceAudio> source) : Source(std::move(source)) {}

    const std::unique_ptr<TSourceAudio> Source;
    std::mutex Tour{};
};

TLecteurAudio::TLecteurAudio(std::unique_ptr<TSourceAudio> source)
    : m_duree(source->Duree()), m_son(std::make_shared<TSon>(std::move(source)))
{
}

void TLecteurAudio::Lire(const TPeripheriqueAudio& sortie)
{
    Suspendre();
    m_sortie = sortie;
    // The worker shares ownership of the source and the counter, so both outlive the player if it
    // is destroyed first.
    m_fil.Lancer(
        [son = m_son, sortie, position = m_position](const TContexteFil& fil) {
            const std::scoped_lock tour(son->Tour);
            Jouer(*son->Source, sortie, *position, fil.Arret());
        },
        [](const TResultat<void>& lecture) {
            if (!lecture) qWarning() << "Playback stopped:" << lecture.Erreur;
        });
}

void TLecteurAudio::Suspendre()
{
    m_fil.Annuler();
    // The stopped worker keeps the old counter, where it may still write.
    m_position = std::make_shared<std::atomic<TDureeAudio>>(Position());
}

void TLecteurAudio::Positionner(TDureeAudio position)
{
    // Read before Suspendre cancels the worker, since the answer decides whether to start again.
    const bool reprendre = EnLecture();
    Suspendre();
    *m_position = std::clamp(position, TDureeAudio{}, m_duree);
    if (reprendre) Lire(m_sortie);
}
