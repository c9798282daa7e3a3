#include "core/audio/audio_file.h"
#include "core/audio/player.h"
#include "core/audio/recorder.h"

#include "support/linux/sound_server.h"
#include "support/linux/sounds.h"
#include "support/support.h"

#include <QScopeGuard>

#include <future>
#include <ranges>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace testing;

namespace {

/// The first channel, from the source's position to its end.
std::vector<qint16> LireLeReste(TSourceAudio& source)
{
    std::vector<qint16> voie;
    for (auto bloc = source.Lire(); !bloc.empty(); bloc = source.Lire())
        for (size_t i = 0; i < bloc.size(); i += source.Format().Canaux)
            voie.push_back(bloc[i]);
    return voie;
}

/// Reads the input until what it has captured meets the condition: a read brings only what has reached us so far.
std::vector<qint16> LireJusqua(TEntreeAudio& entree, const std::function<bool(std::span<const qint16>)>& assez)
{
    std::vector<qint16> capte;
    EXPECT_TRUE(Attendre([&] {
        const std::vector<qint16> suite = entree.Lire(50ms);
        capte.insert(capte.end(), suite.begin(), suite.end());
        return assez(capte);
    }));
    return capte;
}

/// A mono capture at 44100 Hz that holds a sound, and a tenth of a second of silence after it.
bool SonEntendu(std::span<const qint16> capte)
{
    const auto fin = std::ranges::find_if(capte | std::views::reverse, [](qint16 e) { return std::abs(e) > 2000; });
    return fin != capte.rend() && std::distance(capte.rbegin(), fin) >= 4410;
}

TEST(AudioFile, EveryFormatIsMeasuredAndReadFromAnyPoint)
{
    const QTemporaryDir dossier;
    const std::pair<QString, QString> cas[] = {
        {u"é ♪.mp3"_s, u"-ac 2"_s}, {u"headerless.mp3"_s, u"-q:a 2 -write_xing 0"_s},
        {u"a.mp2"_s, u"-ac 2"_s},   {u"a.ogg"_s, u"-ac 2"_s},
        {u"a.wav"_s, u"-ac 2"_s},   {u"a.aiff"_s, u"-c:a pcm_s24be"_s},
        {u"a.wma"_s, u"-ac 2"_s},   {u"cut from a stream.ogg"_s, u"-output_ts_offset 100"_s},
    };
    for (const auto& [nom, options] : cas) {
        SCOPED_TRACE(nom.toStdString());
        const QString fichier = dossier.filePath(nom);
        FabriquerSon(fichier, 4.5, options.split(u' '));
        EXPECT_EQ(DureeAudio(fichier), 5);

        const auto source = OuvrirFichierAudio(fichier);
        ASSERT_TRUE(source);
        EXPECT_NEAR(source->Duree().count(), 4.5, 0.07);
        source->Positionner(3.6s);
        const auto fin = LireLeReste(*source);
        EXPECT_NEAR(fin.size() / 44100.0, 0.9, 0.07);
        EXPECT_NEAR(HauteurDe(fin), 880, 5);
        source->Positionner(0s);
        EXPECT_NEAR(LireLeReste(*source).size() / 44100.0, 4.5, 0.07);
    }
}

TEST(AudioFile, AnMp3LastsNoMoreThanTheSoundItsEncoderWasGiven)
{
    const QTemporaryDir dossier;
    const std::pair<QString, QString> cas[] = {
        {u"stereo.mp3"_s, u"-ac 2"_s},
        {u"mono at 22050 Hz.mp3"_s, u"-ac 1 -ar 22050"_s},
        {u"at 8000 Hz.mp3"_s, u"-ar 8000 -b:a 32k"_s},
        {u"vbr.mp3"_s, u"-q:a 4"_s},
    };
    for (const auto& [nom, options] : cas) {
        SCOPED_TRACE(nom.toStdString());
        const QString fichier = dossier.filePath(nom);
        FabriquerSon(fichier, 3, options.split(u' '));
        EXPECT_NEAR(LireInfosAudio(fichier).value().Duree.count(), 3, 1e-9);
        EXPECT_EQ(DureeAudio(fichier), 3);
    }

    // The station's other files come from the encoder itself.
    FabriquerSon(dossier.filePath(u"sound.wav"_s), 3);
    for (const QString& options : {u""_s, u"-V 2"_s}) {
        const QString fichier = dossier.filePath(u"lame %1.mp3"_s.arg(options));
        SortieDe(u"lame"_s, QStringList{u"--quiet"_s} << options.split(u' ', Qt::SkipEmptyParts)
                                                      << dossier.filePath(u"sound.wav"_s) << fichier);
        EXPECT_NEAR(LireInfosAudio(fichier).value().Duree.count(), 3, 1e-9) << options.toStdString();
    }
}

TEST(AudioFile, WhatIsNotASoundIsRefused)
{
    const QTemporaryDir dossier;
    FabriquerSon(dossier.filePath(u"real.wav"_s), 2);
    Deposer(dossier.filePath(u"text.mp3"_s), "Not a sound");
    Deposer(dossier.filePath(u"playlist.mp3"_s), "ffconcat version 1.0\nfile real.wav\n");
    for (const QString& nom : {u"text.mp3"_s, u"playlist.mp3"_s, u"missing.mp3"_s}) {
        EXPECT_EQ(DureeAudio(dossier.filePath(nom)), 0);
        EXPECT_FALSE(OuvrirFichierAudio(dossier.filePath(nom)));
    }
}

class SoundCard : public Test
{
protected:
    ~SoundCard() override { m_arret.request_stop(); }

    void Enregistrer(const QString& peripherique, TFormatMp3 format = {})
    {
        m_enregistrement = std::async(std::launch::async, EnregistrerMp3, peripherique, format, m_fichier,
                                      m_arret.get_token(), std::function<void()>());
    }

    bool AttendreOctets(qint64 taille)
    {
        return Attendre([&] { return QFileInfo(m_fichier).size() > taille; });
    }

    TServeurSonPrive m_serveur;
    const QTemporaryDir m_dossier;
    const QString m_fichier = m_dossier.filePath(u"-show \"é\".mp3"_s);
    std::stop_source m_arret;
    std::future<void> m_enregistrement;
};

TEST_F(SoundCard, ASoundPlaysToItsEndOnTheChosenOutputOnly)
{
    const auto entrees = PeripheriquesCapture();
    ASSERT_THAT(entrees, ElementsAre(Field(&TPeripheriqueAudio::Nom, u"Studio - loopback"_s),
                                     Field(&TPeripheriqueAudio::Nom, u"Casque - loopback"_s)));
    const auto studio = OuvrirEntreeAudio(entrees[0], {44100, 1});
    const auto casque = OuvrirEntreeAudio(entrees[1], {44100, 1});
    FabriquerSon(m_fichier, 30);

    TLecteurAudio lecteur(OuvrirFichierAudio(m_fichier));
    lecteur.Positionner(29.2s);
    lecteur.Lire(PeripheriquesLecture().at(1));
    ASSERT_TRUE(Attendre([&] { return !lecteur.EnLecture(); }));

    EXPECT_EQ(lecteur.Position(), lecteur.Duree());
    const std::vector<qint16> entendu = LireJusqua(*casque, SonEntendu);
    EXPECT_NEAR(HauteurDe(entendu), 880, 10);
    // Opened first, the other output's monitor has heard the same moments once it holds as many samples.
    EXPECT_EQ(HauteurDe(LireJusqua(*studio, [&](auto capte) { return capte.size() >= entendu.size(); })), 0);
}

TEST_F(SoundCard, PlaybackKeepsItsPlaceThroughAPauseAndALostOutput)
{
    FabriquerSon(m_fichier, 120);
    TLecteurAudio lecteur(OuvrirFichierAudio(m_fichier));
    lecteur.Lire(PeripheriquesLecture().at(0));
    lecteur.Positionner(10s);
    ASSERT_TRUE(Attendre([&] { return lecteur.Position() > 10.2s; }));
    lecteur.Suspendre();
    EXPECT_FALSE(lecteur.EnLecture());

    const TDureeAudio pause = lecteur.Position();
    lecteur.Lire(PeripheriquesLecture().at(0));
    ASSERT_TRUE(Attendre([&] { return lecteur.Position() > pause; }));
    m_serveur.Debrancher(u"Studio"_s);
    ASSERT_TRUE(Attendre([&] { return !lecteur.EnLecture(); }));
    EXPECT_LT(lecteur.Position(), lecteur.Duree());
}

TEST_F(SoundCard, ThePlayerNeverWaitsForASoundThatHangs)
{
    struct TSonBloque : TSourceAudio
    {
        TFormatAudio Format() const override { return {44100, 2}; }
        TDureeAudio Duree() const override { return 60s; }
        void Positionner(TDureeAudio) override {}
        std::vector<qint16> Lire() override
        {
            Atteint.set_value();
            Libere.wait();
            return {};
        }
        std::promise<void> Atteint;
        std::future<void> Libere;
    };
    std::promise<void> liberation;
    auto son = std::make_unique<TSonBloque>();
    son->Libere = liberation.get_future();
    const std::future<void> atteint = son->Atteint.get_future();

    TLecteurAudio lecteur(std::move(son));
    lecteur.Lire(PeripheriquesLecture().at(0));
    ASSERT_EQ(atteint.wait_for(60s), std::future_status::ready);
    lecteur.Positionner(10s);
    lecteur.Suspendre();
    EXPECT_EQ(lecteur.Position(), 10s);
}

TEST_F(SoundCard, TwoCardsOfOneModelHaveTwoNames)
{
    SortieDe("pactl",
             {"load-module", "module-null-sink", "sink_name=Studio2", "sink_properties=device.description=Studio"});
    EXPECT_EQ(PeripheriquesLecture().at(2).Nom, "2- Studio");
    EXPECT_EQ(PeripheriquesCapture().at(2).Nom, "2- Studio - loopback");
}

TEST_F(SoundCard, AStereoCardIsRecordedInMonoAtTheRightPitch)
{
    m_serveur.JouerSinus(u"Casque"_s, 1000);
    Enregistrer(u"CASQUE - loopback"_s, {1, 32000, 96});
    ASSERT_TRUE(AttendreOctets(12'000));
    m_arret.request_stop();
    m_enregistrement.get();

    EXPECT_EQ(SonderSon(m_fichier, u"stream=sample_rate,channels,bit_rate"_s), u"32000\n1\n96000"_s);
    EXPECT_NEAR(HauteurDe(EchantillonsDe(m_fichier)), 1000, 5);
    const auto infos = LireInfosAudio(m_fichier).value();
    EXPECT_EQ(infos.Format, (TFormatAudio{32000, 1}));
    EXPECT_EQ(infos.Debit, 96);
}

TEST_F(SoundCard, ALostCardFailsTheRecordingAndKeepsItsBeginning)
{
    Enregistrer(u"Studio - loopback"_s);
    ASSERT_TRUE(AttendreOctets(20'000));
    m_serveur.Debrancher(u"Studio"_s);
    EXPECT_THROW(m_enregistrement.get(), std::runtime_error);
    EXPECT_GE(DureeAudio(m_fichier), 1);

    m_serveur.Arreter();
    EXPECT_THAT(PeripheriquesCapture(), IsEmpty());
    EXPECT_THROW(EnregistrerMp3({}, {}, m_fichier, {}), EAudio);
}

TEST_F(SoundCard, AMissingOrDyingEncoderIsAnError)
{
    EXPECT_THROW(EnregistrerMp3({}, {}, m_dossier.filePath(u"no folder/a.mp3"_s), {}), EAudio);
    EXPECT_THROW(EnregistrerMp3({}, {}, u"/dev/full"_s, {}), EAudio);

    // One in the current folder is not even looked at.
    const QString temoin = m_dossier.filePath(u"ran"_s);
    Deposer(m_dossier.filePath(u"lame"_s), "#!/bin/sh\n: > " + temoin.toUtf8());
    QFile::setPermissions(m_dossier.filePath(u"lame"_s), QFile::ReadOwner | QFile::ExeOwner);
    const auto retablir = qScopeGuard([chemin = qgetenv("PATH"), courant = QDir::currentPath()] {
        qputenv("PATH", chemin);
        QDir::setCurrent(courant);
    });
    QDir::setCurrent(m_dossier.path());
    qputenv("PATH", ".:");
    EXPECT_THROW(EnregistrerMp3({}, {}, m_fichier, {}), EAudio);
    EXPECT_FALSE(QFile::exists(temoin));
}

} // namespace
