/*
 * Copies samples from a capture device into an MP3 encoder until a stop is requested or the device
 * stays silent for too long.
 */
#include "core/audio/recorder.h"

#include "core/language/texts.h"

#include <QDeadlineTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// Even a silent input delivers samples; one that delivers none for so long is dead.
constexpr auto DelaiMutisme = 30s;

TPeripheriqueAudio ChoisirEntree(const QString& nom)
{
    const auto entrees = PeripheriquesCapture();
    if (entrees.empty()) throw EAudio(Texte(Msg::AucunPeripheriqueCapture));
    const auto nommee = std::ranges::find_if(
        entrees, [&](const TPeripheriqueAudio& entree) { return entree.Nom.compare(nom, Qt::CaseInsensitive) == 0; });
    // Names are compared without regard to case, and the first match wins when several devices
    // share one.
    return nommee == entrees.end() ? entrees.front() : *nommee;
}

} // namespace

void EnregistrerMp3(const QString& peripherique, TFormatMp3 format, const QString& fichier,
                    const std::stop_token& arret, const std::function<void()>& enRoute)
{
    const TPeripheriqueAudio appareil = ChoisirEntree(peripherique);
    // Capture and encoder are given the same rate, the device's own; the channel count comes from
    // the requested format.
    const auto entree = OuvrirEntreeAudio(appareil, {appareil.Frequence, format.Canaux});
    TEncodeurMp3 encodeur(fichier, appareil.Frequence, format);
    if (enRoute) enRoute();

    QDeadlineTimer mutisme(DelaiMutisme);
    while (!arret.stop_requested()) {
        const auto echantillons = entree->Lire(100ms);
        // An empty read leaves the countdown running: samples at 29 s move the deadline to 59 s.
        if (!echantillons.empty()) mutisme.setRemainingTime(DelaiMutisme);
        if (mutisme.hasExpired()) throw EAudio(Texte(Msg::PeripheriqueCaptureMuet));
        encodeur.Ecrire(echantillons);
    }
    // Picks up, without waiting, what arrived after the loop's last read, before the file is
    // finished.
    encodeur.Ecrire(entree->Lire(0ms));
    encodeur.Terminer();
}
