#pragma once

#include "core/audio/mp3_encoder.h"
#include "core/service.h"
#include "core/threads/worker.h"

#include <QTimer>

#include <array>

inline constexpr int NombreSourcesCapture = 2;
inline constexpr std::array FrequencesCapture{22050, 24000, 32000, 44100, 48000};
inline constexpr std::array DebitsCapture{80, 96, 112, 128, 160, 192, 224, 256, 320};

/// Where a show is recorded from, and in what quality.
struct TSourceCapture
{
    QString Peripherique;
    TFormatMp3 Format;
};

struct TBilanTestCapture
{
    /// Empty when nothing could be recorded.
    QString Fichier;
    TFormatMp3 Demande;
    /// Zeros when the file cannot be read.
    TFormatMp3 Obtenu;
    /// Why there is no file.
    QString Erreur{};
};

/// The two capture sources, and the sound-card test. The test has a capture of its own: it never disturbs a show's.
class TCaptureAudio : public TService
{
    Q_OBJECT

public:
    explicit TCaptureAudio(TContexteStation& station);

    void Charger() override;
    void Enregistrer() override;
    void Arreter() override;

    /// The capture devices found at start.
    const QStringList& Peripheriques() const { return m_peripheriques; }

    /// A number out of range stands for the nearest source.
    const TSourceCapture& Source(int numero) const;
    /// Stores the source at once. When that throws, the next save tries again.
    void DefinirSource(int numero, const TSourceCapture& source);

    /// Records ten seconds into a new file on the desktop.
    void LancerTest(const TSourceCapture& source);
    /// Nothing while no test runs.
    std::optional<int> SecondesDeTest() const { return m_secondes; }

signals:
    void Decompte();
    void TestTermine(const TBilanTestCapture& bilan);

private:
    void HorlogeTestCarteSonTimer();
    void ConclureTest();

    QStringList m_peripheriques;
    std::array<TSourceCapture, NombreSourcesCapture> m_sources;
    std::array<bool, NombreSourcesCapture> m_aEnregistrer{};

    QTimer m_horlogeTest{this};
    std::optional<int> m_secondes;
    TBilanTestCapture m_bilan;
    TFilReseau m_test;
};
