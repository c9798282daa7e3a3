#include "platform/audio_devices.h"

#include "platform/windows/win32.h"

#include <QThread>

#include <audioclient.h>
#include <mmdeviceapi.h>
#include <wrl/client.h>

#include <cstring>
#include <stdexcept>

using namespace std::chrono_literals;
using Microsoft::WRL::ComPtr;

namespace {

using THorlogeStable = std::chrono::steady_clock;
using TDureeSysteme = std::chrono::duration<REFERENCE_TIME, std::ratio<1, 10'000'000>>;

/// The device property "friendly name".
constexpr PROPERTYKEY CleNom{{0xa45c254e, 0xdf1c, 0x4efd, {0x80, 0x20, 0x67, 0xd1, 0x46, 0xa8, 0x50, 0xe0}}, 14};

void Verifier(HRESULT resultat)
{
    if (FAILED(resultat))
        throw std::runtime_error("WASAPI: error 0x" +
                                 QByteArray::number(static_cast<uint>(resultat), 16).toStdString());
}

ComPtr<IMMDeviceEnumerator> Enumerateur()
{
    ComPtr<IMMDeviceEnumerator> enumerateur;
    Verifier(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, IID_PPV_ARGS(&enumerateur)));
    return enumerateur;
}

ComPtr<IAudioClient> ClientDe(IMMDevice& appareil)
{
    ComPtr<IAudioClient> client;
    Verifier(appareil.Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, &client));
    return client;
}

TPeripheriqueAudio Decrire(IMMDevice& appareil)
{
    TPeripheriqueAudio peripherique;

    LPWSTR identifiant = nullptr;
    Verifier(appareil.GetId(&identifiant));
    peripherique.Identifiant = QString::fromWCharArray(identifiant);
    CoTaskMemFree(identifiant);

    ComPtr<IPropertyStore> proprietes;
    Verifier(appareil.OpenPropertyStore(STGM_READ, &proprietes));
    PROPVARIANT nom{};
    Verifier(proprietes->GetValue(CleNom, &nom));
    peripherique.Nom = nom.vt == VT_LPWSTR ? QString::fromWCharArray(nom.pwszVal) : peripherique.Identifiant;
    PropVariantClear(&nom);

    WAVEFORMATEX* format = nullptr;
    Verifier(ClientDe(appareil)->GetMixFormat(&format));
    peripherique.Frequence = static_cast<int>(format->nSamplesPerSec);
    CoTaskMemFree(format);
    return peripherique;
}

std::vector<TPeripheriqueAudio> Inventorier(EDataFlow sens)
{
    const TSessionCom session;
    ComPtr<IMMDeviceCollection> appareils;
    UINT nombre = 0;
    try {
        Verifier(Enumerateur()->EnumAudioEndpoints(sens, DEVICE_STATE_ACTIVE, &appareils));
        Verifier(appareils->GetCount(&nombre));
    } catch (const std::runtime_error&) {
        return {};
    }

    std::vector<TPeripheriqueAudio> peripheriques;
    for (UINT i = 0; i < nombre; ++i) {
        try {
            ComPtr<IMMDevice> appareil;
            Verifier(appareils->Item(i, &appareil));
            peripheriques.push_back(Decrire(*appareil.Get()));
        } catch (const std::runtime_error&) {
            // A device that cannot describe itself could not be opened either.
        }
    }
    return peripheriques;
}

bool Attendre(const auto& condition, std::chrono::milliseconds attente)
{
    const auto limite = THorlogeStable::now() + attente;
    while (!condition()) {
        if (THorlogeStable::now() >= limite) return false;
        QThread::msleep(10);
    }
    return true;
}

/// A started stream in shared mode.
class TFluxSon
{
protected:
    TFluxSon(const QString& identifiant, TFormatAudio format, EDataFlow sens, TDureeSysteme tampon) : m_format(format)
    {
        ComPtr<IMMDevice> appareil;
        Verifier(Enumerateur()->GetDevice(identifiant.toStdWString().c_str(), &appareil));
        ComPtr<IMMEndpoint> extremite;
        Verifier(appareil.As(&extremite));
        EDataFlow sensAppareil = sens;
        Verifier(extremite->GetDataFlow(&sensAppareil));
        m_boucle = sens != sensAppareil;

        const auto trame = static_cast<WORD>(format.Canaux * sizeof(qint16));
        const auto frequence = static_cast<DWORD>(format.Frequence);
        const WAVEFORMATEX pcm{
            WAVE_FORMAT_PCM, static_cast<WORD>(format.Canaux), frequence, frequence * trame, trame, 16};
        const DWORD options = AUDCLNT_STREAMFLAGS_AUTOCONVERTPCM | AUDCLNT_STREAMFLAGS_SRC_DEFAULT_QUALITY |
                              (m_boucle ? AUDCLNT_STREAMFLAGS_LOOPBACK : 0);
        m_client = ClientDe(*appareil.Get());
        Verifier(m_client->Initialize(AUDCLNT_SHAREMODE_SHARED, options, tampon.count(), 0, &pcm, nullptr));
        Verifier(m_client->Start());
    }

    ~TFluxSon() { m_client->Stop(); }

    const TSessionCom m_session;
    const TFormatAudio m_format;
    bool m_boucle = false;
    ComPtr<IAudioClient> m_client;
};

class TEntreeWasapi : public TEntreeAudio, TFluxSon
{
public:
    TEntreeWasapi(const QString& identifiant, TFormatAudio format) : TFluxSon(identifiant, format, eCapture, 2s)
    {
        Verifier(m_client->GetService(IID_PPV_ARGS(&m_capture)));
    }

    std::vector<qint16> Lire(std::chrono::milliseconds attente) override
    {
        if (!Attendre([this] { return PaquetPret(); }, attente)) return SilenceEcoule();

        std::vector<qint16> echantillons;
        while (PaquetPret()) {
            BYTE* donnees = nullptr;
            UINT32 trames = 0;
            DWORD etat = 0;
            Verifier(m_capture->GetBuffer(&donnees, &trames, &etat, nullptr, nullptr));
            const size_t debut = echantillons.size();
            const size_t nombre = size_t{trames} * m_format.Canaux;
            echantillons.resize(debut + nombre);
            if (!(etat & AUDCLNT_BUFFERFLAGS_SILENT))
                std::memcpy(echantillons.data() + debut, donnees, nombre * sizeof(qint16));
            Verifier(m_capture->ReleaseBuffer(trames));
        }
        m_servi = THorlogeStable::now();
        return echantillons;
    }

private:
    bool PaquetPret()
    {
        UINT32 trames = 0;
        Verifier(m_capture->GetNextPacketSize(&trames));
        return trames > 0;
    }

    /// An output on which nothing plays delivers no packet at all, which would shorten the recording.
    std::vector<qint16> SilenceEcoule()
    {
        const auto ecoule = std::chrono::floor<std::chrono::milliseconds>(THorlogeStable::now() - m_servi);
        if (!m_boucle || ecoule < 250ms) return {};
        m_servi += ecoule;
        // More than a few seconds means that the machine was asleep.
        const auto duree = std::min<std::chrono::milliseconds>(ecoule, 5s);
        return std::vector<qint16>(duree.count() * m_format.Frequence / 1000 * m_format.Canaux);
    }

    ComPtr<IAudioCaptureClient> m_capture;
    THorlogeStable::time_point m_servi = THorlogeStable::now();
};

class TSortieWasapi : public TSortieAudio, TFluxSon
{
public:
    TSortieWasapi(const QString& identifiant, TFormatAudio format) : TFluxSon(identifiant, format, eRender, 400ms)
    {
        Verifier(m_client->GetService(IID_PPV_ARGS(&m_rendu)));
        Verifier(m_client->GetBufferSize(&m_capacite));
    }

    size_t Ecrire(std::span<const qint16> echantillons, std::chrono::milliseconds attente) override
    {
        if (!Attendre([this] { return EnAttente() < m_capacite; }, attente)) return 0;
        const auto trames =
            std::min(static_cast<UINT32>(echantillons.size() / m_format.Canaux), m_capacite - EnAttente());
        const size_t nombre = size_t{trames} * m_format.Canaux;
        BYTE* donnees = nullptr;
        Verifier(m_rendu->GetBuffer(trames, &donnees));
        std::memcpy(donnees, echantillons.data(), nombre * sizeof(qint16));
        Verifier(m_rendu->ReleaseBuffer(trames, 0));
        m_ecrites += trames;
        return nombre;
    }

    bool Vider(std::chrono::milliseconds attente) override
    {
        return Attendre([this] { return EnAttente() == 0; }, attente);
    }

    qint64 TramesJouees() override { return m_ecrites - EnAttente(); }

private:
    UINT32 EnAttente()
    {
        UINT32 trames = 0;
        Verifier(m_client->GetCurrentPadding(&trames));
        return trames;
    }

    ComPtr<IAudioRenderClient> m_rendu;
    UINT32 m_capacite = 0;
    qint64 m_ecrites = 0;
};

} // namespace

std::vector<TPeripheriqueAudio> PeripheriquesCapture()
{
    std::vector<TPeripheriqueAudio> peripheriques = Inventorier(eCapture);
    for (const TPeripheriqueAudio& sortie : Inventorier(eRender))
        peripheriques.push_back({NomDeBoucle(sortie.Nom), sortie.Identifiant, sortie.Frequence});
    return peripheriques;
}

std::vector<TPeripheriqueAudio> PeripheriquesLecture()
{
    return Inventorier(eRender);
}

std::unique_ptr<TEntreeAudio> OuvrirEntreeAudio(const TPeripheriqueAudio& peripherique, TFormatAudio format)
{
    return std::make_unique<TEntreeWasapi>(peripherique.Identifiant, format);
}

std::unique_ptr<TSortieAudio> OuvrirSortieAudio(const TPeripheriqueAudio& peripherique, TFormatAudio format)
{
    return std::make_unique<TSortieWasapi>(peripherique.Identifiant, format);
}
