#include "core/audio/player.h"

#include <QDebug>

namespace {

constexpr std::chrono::milliseconds Attente{20};

} // namespace

TLecteurAudio::TLecteurAudio(std::unique_ptr<TSourceAudio> source)
    : m_source(std::move(source)), m_duree(m_source->Duree())
{
}

void TLecteurAudio::Lire(const TPeripheriqueAudio& sortie)
{
    Suspendre();
    m_sortie = sortie;
    m_enLecture = true;
    m_fil = std::jthread([this](const std::stop_token& arret) {
        try {
            if (Position() < m_duree) Jouer(arret);
        } catch (const std::exception& erreur) {
            qWarning() << "Playback stopped:" << erreur.what();
        }
        m_enLecture = false;
    });
}

void TLecteurAudio::Suspendre()
{
    m_fil = {};
}

void TLecteurAudio::Positionner(TDureeAudio position)
{
    const bool reprendre = EnLecture();
    Suspendre();
    m_position = std::clamp(position, TDureeAudio{}, m_duree);
    if (reprendre) Lire(m_sortie);
}

void TLecteurAudio::Jouer(const std::stop_token& arret)
{
    const TDureeAudio depart = m_position;
    const TFormatAudio format = m_source->Format();
    m_source->Positionner(depart);
    const auto sortie = OuvrirSortieAudio(m_sortie, format);
    const auto continuer = [&] {
        m_position = std::min(depart + TDureeAudio{double(sortie->TramesJouees()) / format.Frequence}, m_duree);
        return !arret.stop_requested();
    };

    for (auto bloc = m_source->Lire(); !bloc.empty(); bloc = m_source->Lire()) {
        for (std::span<const qint16> reste = bloc; !reste.empty();
             reste = reste.subspan(sortie->Ecrire(reste, Attente)))
            if (!continuer()) return;
    }
    while (!sortie->Vider(Attente))
        if (!continuer()) return;
    m_position = m_duree;
}
