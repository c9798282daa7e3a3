/*
 * Keeps the settings of the capture sources in the station's database and runs a timed sound-card
 * test. Charger fills the sources, DefinirSource changes one and marks it, and Enregistrer writes
 * those marked. A test records on a worker while a one-second timer counts down; ConclureTest is
 * called from both ends and reports when neither is still running.
 */
#include "shows/recording/capture.h"

#include "core/audio/audio_file.h"
#include "core/audio/recorder.h"
#include "core/database/configuration.h"
#include "core/files/folders.h"
#include "shows/recording/recorded_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr int DureeTest = 10;

QString Cle(int source, QStringView suffixe)
{
    // Source 1 with the suffix Canaux gives the key "Enregistrement 1 Canaux".
    return u"Enregistrement %1 %2"_s.arg(source).arg(suffixe);
}

TSourceCapture LireSource(TSqliteBase& base, int numero)
{
    const auto parmi = [&](std::span<const int> choix, QStringView suffixe) {
        const int valeur = LireConfigurationEntier(base, Cle(numero, suffixe), 0);
        // An unlisted value becomes the last choice: with nothing stored, the default 0 is in no
        // list, so the source gets 2 channels, 48000 and 320.
        return std::ranges::count(choix, valeur) ? valeur : choix.back();
    };
    return {LireConfiguration(base, Cle(numero, u"Périphérique"), {}),
            {parmi(std::array{1, 2}, u"Canaux"), parmi(FrequencesCapture, u"Echantillonnage"),
             parmi(DebitsCapture, u"Bitrate")}};
}

void EcrireSource(TSqliteBase& base, int numero, const TSourceCapture& source)
{
    TLot lot(base);
    EcrireConfiguration(base, Cle(numero, u"Périphérique"), source.Peripherique);
    // The systems list each input of a card as a device.
    EcrireConfiguration(base, Cle(numero, u"Entrée"), u""_s);
    EcrireConfigurationEntier(base, Cle(numero, u"Canaux"), source.Format.Canaux);
    EcrireConfigurationEntier(base, Cle(numero, u"Echantillonnage"), source.Format.Frequence);
    EcrireConfigurationEntier(base, Cle(numero, u"Bitrate"), source.Format.Debit);
    lot.Valider();
}

TBilanTestCapture TesterCarteSon(const TSourceCapture& source, const QString& radio, const std::stop_token& arret)
{
    const QDir bureau(DossierSpecial(GenreDossier::Bureau));
    bureau.mkpath(bureau.path());
    const QString nom = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u".mp3"_s;
    const QString fichier =
        PremierNomLibre(bureau.filePath(nom), [](const QString& essai) { return QFile::exists(essai); });

    EnregistrerMp3(source.Peripherique, source.Format, fichier, arret);
    // Tagged only once the encoder has returned, since an ID3v1 tag is the last 128 bytes of a
    // file.
    EcrireTagsMP3(fichier,
                  {{TChampId3v1::Artiste, radio}, {TChampId3v1::Annee, JourDe(Maintenant()).toString(u"yyyy")}});
    const TInfosAudio infos = LireInfosAudio(fichier).value_or(TInfosAudio{});
    return {fichier, source.Format, {infos.Format.Canaux, infos.Format.Frequence, infos.Debit}};
}

} // namespace

TCaptureAudio::TCaptureAudio(TContexteStation& station) : TService(station)
{
    m_horlogeTest.setObjectName("HorlogeTestCarteSon");
    m_horlogeTest.setInterval(std::chrono::seconds{1});
    connect(&m_horlogeTest, &QTimer::timeout, this, &TCaptureAudio::HorlogeTestCarteSonTimer);
}

void TCaptureAudio::Charger()
{
    m_peripheriques.clear();
    for (const TPeripheriqueAudio& peripherique : PeripheriquesCapture())
        m_peripheriques << peripherique.Nom;
    for (int numero = 0; numero < NombreSourcesCapture; ++numero)
        m_sources[numero] = LireSource(m_station.Base, numero);
}

void TCaptureAudio::Enregistrer()
{
    for (int numero = 0; numero < NombreSourcesCapture; ++numero) {
        if (m_aEnregistrer[numero]) EcrireSource(m_station.Base, numero, m_sources[numero]);
        // Cleared after the write, so that an exception leaves the mark up for the next call.
        m_aEnregistrer[numero] = false;
    }
}

void TCaptureAudio::Arreter()
{
    m_horlogeTest.stop();
}

const TSourceCapture& TCaptureAudio::Source(int numero) const
{
    return m_sources[std::clamp(numero, 0, NombreSourcesCapture - 1)];
}

void TCaptureAudio::DefinirSource(int numero, const TSourceCapture& source)
{
    // Unlike Source, which clamps, at() throws on a number out of range, before anything is
    // marked.
    m_sources.at(numero) = source;
    m_aEnregistrer[numero] = true;
    Enregistrer();
}

void TCaptureAudio::LancerTest(const TSourceCapture& source)
{
    const QString radio = m_station.Radio.Nom.Valeur();
    // The worker holds copies of the source and of the radio's name, so later changes to the
    // settings do not reach a running test.
    m_test.Lancer([=](const TContexteFil& fil) { return TesterCarteSon(source, radio, fil.Arret()); },
                  [this](const TResultat<TBilanTestCapture>& bilan) {
                      m_bilan = bilan.Valeur.value_or(TBilanTestCapture{.Erreur = bilan.Erreur});
                      ConclureTest();
                  });
    m_secondes = DureeTest;
    m_horlogeTest.start();
    emit Decompte();
}

void TCaptureAudio::HorlogeTestCarteSonTimer()
{
    --*m_secondes;
    emit Decompte();
    if (m_secondes > 0) return;
    m_horlogeTest.stop();
    // After ten ticks the count goes from 10 to 0 and the recording is asked to stop. It may still
    // be running at the next line, in which case the worker's end callback makes the report.
    m_test.DemanderArret();
    ConclureTest();
}

/// Reports once the countdown and the recording have both ended.
void TCaptureAudio::ConclureTest()
{
    // A capture that fails after two seconds returns here, as the timer still runs; the last tick
    // then reports it.
    if (m_horlogeTest.isActive() || m_test.EnCours()) return;
    m_secondes.reset();
    emit Decompte();
    emit TestTermine(m_bilan);
}
