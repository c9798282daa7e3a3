/*
 * Measures two parts of the shows that must hold under load: a recording made while all cores are
 * busy, and the listing of a crossfade folder with many files. The recording captures a pure tone
 * from a private sound server, so that lost sound can be detected by calculation in the decoded
 * file. The folder is filled with tiny files, then given to the service while its page is on
 * screen.
 */
#include "frame/bench.h"

#include "core/audio/recorder.h"
#include "core/files/files.h"
#include "shows/crossfade/crossfade.h"
#include "shows/ui/crossfade_page.h"
#include "support/linux/sound_server.h"
#include "support/linux/sounds.h"
#include "support/test_station.h"

#include <QElapsedTimer>

#include <cmath>
#include <future>
#include <numbers>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int Frequence = 44100;
/// A prime, so that no lost block holds a whole number of periods.
constexpr int Hauteur = 997;

/// The samples that do not follow from the two before them, as those of an unbroken sine wave do.
int Ruptures(std::span<const qint16> onde)
{
    // For a sine wave, each sample equals this factor times the previous one, minus the one before
    // that, whatever the volume or phase. At 997 Hz the factor is about 1.98.
    const double facteur = 2 * std::cos(2 * std::numbers::pi * Hauteur / Frequence);
    int ruptures = 0;
    // The margin of 300, on a 16-bit scale, absorbs rounding and MP3 losses. One cut can count
    // twice, since the two samples after it both look back across it.
    for (size_t i = 2; i < onde.size(); ++i)
        ruptures += std::abs(facteur * onde[i - 1] - onde[i - 2] - onde[i]) > 300;
    return ruptures;
}

void MesurerEnregistrement(TBanc& banc)
{
    TServeurSonPrive serveur;
    serveur.JouerSinus(u"Casque"_s, Hauteur);
    const QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"show.mp3"_s);

    std::stop_source arret;
    auto enregistrement =
        std::async(std::launch::async, EnregistrerMp3, u"Casque - loopback"_s, TFormatMp3{2, Frequence, 320}, fichier,
                   arret.get_token(), std::function<void()>());
    Patienter([&] { return QFile::exists(fichier); }, u"The recording did not start"_s);
    // Started once the file exists, when the recording is already under way, so the elapsed time
    // does not exceed what should have been recorded.
    QElapsedTimer chrono;
    chrono.start();

    std::vector<std::jthread> charge;
    // Two spinning threads per core, 16 on eight cores, so the recorder has to compete for its
    // turn.
    for (unsigned coeur = 0; coeur < 2 * std::thread::hardware_concurrency(); ++coeur)
        charge.emplace_back([](const std::stop_token& fin) {
            while (!fin.stop_requested()) {
            }
        });
    std::this_thread::sleep_for(Selon(3s, 1s));
    // Read after the load threads have started, so that their own memory is not taken for growth
    // of the recorder.
    const double memoire = LireRessources().MemoireMo;
    std::this_thread::sleep_for(Selon(15s, 1s));
    const double croissance = LireRessources().MemoireMo - memoire;
    const double ecoule = double(chrono.elapsed()) / 1000;
    arret.request_stop();
    // Waits for the file to be finished, and rethrows here anything the recorder threw.
    enregistrement.get();
    charge.clear();

    // A quarter of a second is cut from each end for the tone check, which therefore needs at
    // least half a second of sound.
    const auto onde = EchantillonsDe(fichier);
    // The encoder rounds off both ends.
    const auto milieu = std::span(onde).subspan(Frequence / 4, onde.size() - Frequence / 2);
    banc.AuPlus(u"Recording, all cores busy: memory growth"_s, croissance, 0.5, u"MB"_s);
    banc.AuPlus(u"Recording, all cores busy: breaks in the tone"_s, Ruptures(milieu), 0);
    banc.AuMoins(u"Recording, all cores busy: length"_s, double(onde.size()) / Frequence, ecoule - 0.2, u"s"_s);
}

void MesurerChevauchements(TBanc& banc)
{
    const size_t Fichiers = Selon(20'000, 200);
    const QTemporaryDir dossier;
    for (size_t i = 0; i < Fichiers; ++i) {
        // The number `i` keeps the names distinct: 10 gives "Artiste 10 - Titre~1.mp3".
        QFile fichier(dossier.filePath(u"Artiste %1 - Titre~%2.mp3"_s.arg(i).arg(i % 9)));
        if (!fichier.open(QIODevice::WriteOnly) || !fichier.putChar('x'))
            throw EFichier(fichier.fileName(), fichier.errorString());
    }

    TStationEssai station;
    TChevauchements chevauchements(station.Contexte);
    TPageOverlapping page(chevauchements);
    page.show();
    QCoreApplication::processEvents();
    banc.Reactif(u"Crossfade folder of %1 files"_s.arg(EnClair(Fichiers)),
                 SurveillerInterface([&] { chevauchements.Reglages.Repertoire.Definir(dossier.path()); },
                                     [&] { return chevauchements.Fichiers().size() == Fichiers; }));
}

const TSujetBanc Enregistrement("shows", MesurerEnregistrement);
const TSujetBanc Chevauchements("shows", MesurerChevauchements);

} // namespace
