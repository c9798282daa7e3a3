/*
 * Lists the sound server's devices and opens capture and playback streams on them through
 * PulseAudio's asynchronous interface, made to look synchronous. Each stream, and each listing,
 * has its own TServeurSon, whose loop runs only inside Attendre; requests, callbacks and state
 * changes therefore advance only during a wait, on the calling thread. Conditions given to
 * Attendre call Pret, so that a wait also notices a lost stream. Failures are thrown as
 * std::runtime_error, which Inventorier alone turns into empty lists.
 */
#include "platform/audio_devices.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <pulse/pulseaudio.h>

#include <cstring>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

constexpr auto DelaiReponse = 10s;
// At 44100 Hz in stereo, 50 ms make 8820 bytes and the 400 ms below make 70560.
constexpr pa_usec_t Fragment = 50 * PA_USEC_PER_MSEC;
constexpr pa_usec_t AvanceLecture = 400 * PA_USEC_PER_MSEC;
// In a pa_buffer_attr, this value leaves the choice to the server.
constexpr uint32_t ParDefaut = UINT32_MAX;

// Puts the release function into the deleter's type, so that the smart pointer need not store a
// function pointer.
template <auto Liberer>
using TLiberation = decltype([](auto* objet) { Liberer(objet); });

void FermerContexte(pa_context* contexte)
{
    pa_context_disconnect(contexte);
    pa_context_unref(contexte);
}

// A connected stream is also referenced by its context, so dropping our reference alone would not
// end it.
void FermerFlux(pa_stream* flux)
{
    pa_stream_disconnect(flux);
    pa_stream_unref(flux);
}

using TOperation = std::unique_ptr<pa_operation, TLiberation<pa_operation_unref>>;

/// A connection to the sound server. Its loop turns only while the owner waits, so nothing needs a lock.
class TServeurSon
{
public:
    TServeurSon()
    {
        if (m_boucle)
            m_contexte.reset(pa_context_new(pa_mainloop_get_api(m_boucle.get()),
                                            qUtf8Printable(QCoreApplication::applicationName())));
        // A loop that could not be created ends here too, since the context then stays null.
        if (!m_contexte) throw std::runtime_error("PulseAudio: no client context");
        Verifier(pa_context_connect(Contexte(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0);
        // The connect call only begins the exchange; requests are accepted once the context is
        // ready.
        Exiger([this] { return pa_context_get_state(Contexte()) == PA_CONTEXT_READY; });
    }

    pa_context* Contexte() const { return m_contexte.get(); }

    void Verifier(bool succes) const
    {
        if (!succes) throw std::runtime_error(std::string("PulseAudio: ") + pa_strerror(pa_context_errno(Contexte())));
    }

    /// Handles what has already arrived, then waits for the condition.
    bool Attendre(const auto& condition, std::chrono::milliseconds attente)
    {
        // Does not block: it turns the loop until nothing more is pending, so that even a wait of
        // zero sees fresh data.
        while (pa_mainloop_iterate(m_boucle.get(), 0, nullptr) > 0) {
        }
        for (const QDeadlineTimer limite(attente);;) {
            // Checked at every turn and before the condition, so a lost connection throws instead
            // of looking like a timeout.
            Verifier(PA_CONTEXT_IS_GOOD(pa_context_get_state(Contexte())));
            if (condition()) return true;
            if (limite.hasExpired()) return false;
            // The loop counts in microseconds: 250 ms left become 250000. After the poll, the
            // condition is tested once more before the deadline is.
            Verifier(pa_mainloop_prepare(m_boucle.get(), static_cast<int>(limite.remainingTime()) * 1000) >= 0 &&
                     pa_mainloop_poll(m_boucle.get()) >= 0 && pa_mainloop_dispatch(m_boucle.get()) >= 0);
        }
    }

    void Exiger(const auto& condition)
    {
        if (!Attendre(condition, DelaiReponse)) throw std::runtime_error("PulseAudio: the server does not answer");
    }

    // Takes ownership of the request. A null one means that it could not be sent, and throws. The
    // callbacks run during the wait, so what they fill is complete on return.
    void Executer(pa_operation* demande)
    {
        const TOperation operation(demande);
        Verifier(demande != nullptr);
        Exiger([demande] { return pa_operation_get_state(demande) != PA_OPERATION_RUNNING; });
    }

private:
    // Declared before the context so that it is destroyed after it: the context uses the loop's
    // interface to the end.
    std::unique_ptr<pa_mainloop, TLiberation<pa_mainloop_free>> m_boucle{pa_mainloop_new()};
    std::unique_ptr<pa_context, TLiberation<FermerContexte>> m_contexte;
};

/// A stream pinned to its device: left to itself, the server would move it to another one when that is unplugged.
class TFluxSon
{
protected:
    TFluxSon(const char* nom, TFormatAudio format)
        : m_format{PA_SAMPLE_S16NE, static_cast<uint32_t>(format.Frequence), static_cast<uint8_t>(format.Canaux)},
          m_flux(pa_stream_new(m_serveur.Contexte(), nom, &m_format, nullptr))
    {
        // The library returns null for a format it refuses, such as one without channels.
        m_serveur.Verifier(m_flux != nullptr);
    }

    // Adjusting the latency lets the server tune the device itself to the buffer lengths asked for
    // below.
    static pa_stream_flags_t Options(int autres = 0)
    {
        return static_cast<pa_stream_flags_t>(PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY | autres);
    }

    uint32_t Octets(pa_usec_t duree) const { return static_cast<uint32_t>(pa_usec_to_bytes(duree, &m_format)); }

    // False while the stream is still connecting. Throws once it has failed or ended, as when its
    // device is unplugged.
    bool Pret()
    {
        const pa_stream_state_t etat = pa_stream_get_state(m_flux.get());
        m_serveur.Verifier(PA_STREAM_IS_GOOD(etat));
        return etat == PA_STREAM_READY;
    }

    // The order matters: the stream is built from the two members above it and is released before
    // its server.
    TServeurSon m_serveur;
    const pa_sample_spec m_format;
    const std::unique_ptr<pa_stream, TLiberation<FermerFlux>> m_flux;
};

// Captures by emptying the server's fragments into one vector at each call.
class TEntreePulse : public TEntreeAudio, TFluxSon
{
public:
    TEntreePulse(const QString& source, TFormatAudio format) : TFluxSon("Capture", format)
    {
        // The default length is the server's largest, some twenty seconds: a busy machine loses nothing.
        const pa_buffer_attr tampon{ParDefaut, ParDefaut, ParDefaut, ParDefaut, Octets(Fragment)};
        m_serveur.Verifier(pa_stream_connect_record(m_flux.get(), qUtf8Printable(source), &tampon, Options()) >= 0);
        m_serveur.Exiger([this] { return Pret(); });
    }

    std::vector<qint16> Lire(std::chrono::milliseconds attente) override
    {
        // The result can be ignored: after a timeout the first peek finds nothing, and the vector
        // returned is empty.
        m_serveur.Attendre([this] { return Pret() && pa_stream_readable_size(m_flux.get()) > 0; }, attente);
        std::vector<qint16> echantillons;
        for (;;) {
            const void* donnees = nullptr;
            size_t octets = 0;
            m_serveur.Verifier(pa_stream_peek(m_flux.get(), &donnees, &octets) >= 0);
            // Zero bytes mean an empty buffer, which must not be dropped. A hole has a length but
            // no data, and must be.
            if (octets == 0) return echantillons;
            const size_t debut = echantillons.size();
            echantillons.resize(debut + octets / sizeof(qint16));
            // A hole in the stream comes without data, and stays silent.
            if (donnees) std::memcpy(&echantillons[debut], donnees, octets);
            pa_stream_drop(m_flux.get());
        }
    }
};

class TSortiePulse : public TSortieAudio, TFluxSon
{
public:
    TSortiePulse(const QString& sortie, TFormatAudio format) : TFluxSon("Preview", format)
    {
        // Aims at 400 ms queued ahead, with requests for at least 50 ms at a time, so that the
        // server does not ask for tiny pieces.
        const pa_buffer_attr tampon{ParDefaut, Octets(AvanceLecture), ParDefaut, Octets(Fragment), ParDefaut};
        // TramesJouees relies on these: the server's clock reports come by themselves, and the
        // time is estimated in between.
        const auto options = Options(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        m_serveur.Verifier(
            pa_stream_connect_playback(m_flux.get(), qUtf8Printable(sortie), &tampon, options, nullptr, nullptr) >= 0);
        m_serveur.Exiger([this] { return Pret(); });
    }

    size_t Ecrire(std::span<const qint16> echantillons, std::chrono::milliseconds attente) override
    {
        if (!m_serveur.Attendre([this] { return Pret() && pa_stream_writable_size(m_flux.get()) > 0; }, attente))
            return 0;
        size_t octets = std::min(echantillons.size_bytes(), pa_stream_writable_size(m_flux.get()));
        // Keeps whole frames only. Five stereo samples are 10 bytes; 8 are written, and 4 samples
        // reported as taken.
        octets -= octets % pa_frame_size(&m_format);
        // With no release callback the library copies the samples, so the caller may reuse its
        // buffer at once.
        m_serveur.Verifier(pa_stream_write(m_flux.get(), echantillons.data(), octets, nullptr, 0, PA_SEEK_RELATIVE) >=
                           0);
        return octets / sizeof(qint16);
    }

    bool Vider(std::chrono::milliseconds attente) override
    {
        // The drain is requested once. Later calls go on waiting for the same one, so a caller may
        // wait in short steps.
        if (!m_vidage) m_vidage.reset(pa_stream_drain(m_flux.get(), nullptr, nullptr));
        m_serveur.Verifier(m_vidage != nullptr);
        return m_serveur.Attendre(
            [this] { return Pret() && pa_operation_get_state(m_vidage.get()) != PA_OPERATION_RUNNING; }, attente);
    }

    qint64 TramesJouees() override
    {
        pa_usec_t temps = 0; // Stays 0 until the server's first report.
        pa_stream_get_time(m_flux.get(), &temps);
        // Multiplying first keeps the fraction of a second: 1500000 µs at 44100 Hz give 66150
        // frames.
        return static_cast<qint64>(temps * m_format.rate / PA_USEC_PER_SEC);
    }

private:
    TOperation m_vidage;
};

// Filled by the two callbacks below. Loopbacks are kept apart so that they can be listed after the
// real inputs.
struct TInventaire
{
    std::vector<TPeripheriqueAudio> Entrees;
    std::vector<TPeripheriqueAudio> Boucles;
    std::vector<TPeripheriqueAudio> Sorties;
};

void NoterSource(pa_context*, const pa_source_info* source, int, void* inventaire)
{
    // A null entry marks the end of the list. Monitors are skipped because NoterSortie records
    // them under their output's name.
    if (!source || source->monitor_of_sink != PA_INVALID_INDEX) return;
    static_cast<TInventaire*>(inventaire)
        ->Entrees.push_back({source->description, source->name, static_cast<int>(source->sample_spec.rate)});
}

void NoterSortie(pa_context*, const pa_sink_info* sortie, int, void* donnees)
{
    if (!sortie) return;
    auto& inventaire = *static_cast<TInventaire*>(donnees);
    const auto frequence = static_cast<int>(sortie->sample_spec.rate);
    inventaire.Sorties.push_back({sortie->description, sortie->name, frequence});
    inventaire.Boucles.push_back({NomDeBoucle(sortie->description), sortie->monitor_source_name, frequence});
}

/// Two cards of one model bear one name, and devices are chosen by name. The order of their identifiers outlasts a
/// restart.
std::vector<TPeripheriqueAudio> Distinguer(const std::vector<TPeripheriqueAudio>& peripheriques)
{
    std::vector<TPeripheriqueAudio> distincts = peripheriques;
    for (TPeripheriqueAudio& distinct : distincts) {
        // Counts in the untouched list, as names already changed in the copy would no longer
        // match. Three cards named "USB" become "USB", "2- USB" and "3- USB", in the order of
        // their identifiers.
        const auto precedents = std::ranges::count_if(peripheriques, [&](const TPeripheriqueAudio& autre) {
            return autre.Nom == distinct.Nom && autre.Identifiant < distinct.Identifiant;
        });
        if (precedents > 0) distinct.Nom.prepend(QString::number(precedents + 1) + QStringLiteral("- "));
    }
    return distincts;
}

TInventaire Inventorier()
{
    TInventaire inventaire;
    try {
        TServeurSon serveur;
        serveur.Executer(pa_context_get_source_info_list(serveur.Contexte(), NoterSource, &inventaire));
        serveur.Executer(pa_context_get_sink_info_list(serveur.Contexte(), NoterSortie, &inventaire));
    } catch (const std::runtime_error&) {
        // Not the inventory, which may be half filled when the server goes away between the two
        // requests.
        return {};
    }
    return inventaire;
}

} // namespace

std::vector<TPeripheriqueAudio> PeripheriquesCapture()
{
    TInventaire inventaire = Inventorier();
    inventaire.Entrees.insert(inventaire.Entrees.end(), inventaire.Boucles.begin(), inventaire.Boucles.end());
    // Numbered after the joining, so that inputs and loopbacks of one name are told apart too.
    return Distinguer(inventaire.Entrees);
}

std::vector<TPeripheriqueAudio> PeripheriquesLecture()
{
    return Distinguer(Inventorier().Sorties);
}

std::unique_ptr<TEntreeAudio> OuvrirEntreeAudio(const TPeripheriqueAudio& peripherique, TFormatAudio format)
{
    // The name served for choosing; the server knows the device by its identifier.
    return std::make_unique<TEntreePulse>(peripherique.Identifiant, format);
}

std::unique_ptr<TSortieAudio> OuvrirSortieAudio(const TPeripheriqueAudio& peripherique, TFormatAudio format)
{
    return std::make_unique<TSortiePulse>(peripherique.Identifiant, format);
}
