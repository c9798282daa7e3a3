/*
 * Runs the installed station under Wine, from the player's title to what leaves the machine.
 * PreparerStation writes the settings and the database before the program starts. A simulated
 * player then supplies a title, which must reach a real Icecast server and a serial port, while a
 * tone from a private sound server is recorded as MP3. Last, the station is asked to quit and the
 * recording is examined.
 */
#include "core/crypto/scrambling.h"
#include "core/database/configuration.h"
#include "core/database/opening.h"
#include "core/files/files.h"
#include "core/files/ini_file.h"
#include "shows/recording/capture.h"
#include "shows/schedule/shows.h"
#include "support/linux/sound_server.h"
#include "support/linux/sounds.h"
#include "support/servers/icecast.h"
#include "titling/engine/title_choice.h"
#include "wine/packages.h"
#include "wine/player.h"

using namespace Qt::StringLiterals;

namespace {

using WindowsStation = TEssaiWindows;

/// A show that is always on air, recorded in mono from the first capture device.
void EnregistrerEnContinu(TSqliteBase& base)
{
    // These services live just for this function, so none of them still uses the base when the
    // caller closes it.
    TContexteStation station{base};
    TServiceEmissions emissions(station);
    TCaptureAudio capture(station);
    for (TService* service : station.Services)
        service->Charger();

    emissions.Ajouter("Antenne");
    for (int jour = 0; jour < 7; ++jour)
        emissions.Programmer(0, jour, true, "0:00 - 23:59");
    emissions.Enregistrer();
    emissions.DefinirCaptation(1, {.Enregistrer = true, .Repertoire = uR"(C:\Émissions)"_s, .Nom = "Antenne"});
    // One channel at 44,100 Hz and 96 kbit/s, the same figures that are read back from the
    // finished MP3.
    capture.DefinirSource(0, {{}, {1, 44100, 96}});
}

void PreparerStation(const QString& dossier, const TServeurIcecast& icecast)
{
    QDir().mkpath(dossier);
    // The key has to be set before BrouillerMotDePasse is called below, and saved in the settings
    // file so that the station can recover the password with it.
    DefinirCleBrouillage(NouvelleCleBrouillage());
    TFichierIni ini = TFichierIni::Charger(dossier + "Tarvolen.ini");
    ini.Ecrire(u"Général"_s, u"Clé de brouillage"_s, CleBrouillage());
    ini.Enregistrer(dossier + "Tarvolen.ini");

    auto base = OuvrirBase(dossier + "Tarvolen.db").Base;
    EcrireConfiguration(*base, u"Source"_s, uR"(C:\Titres\CurrentSongWithTags.txt)"_s);
    // The show's name gives way to the title after the shortest delay.
    EcrireConfigurationEntier(*base, u"Emission prioritaire"_s, static_cast<int>(ModeTitrage::EmissionAuChangement));
    EcrireConfigurationEntier(*base, u"Source délai"_s, 10);
    // COM9 has to agree with the port number that the test passes to PortSerie.
    EcrireConfiguration(*base, u"RDS"_s, u"[General]\nNombre=1\n[Diffuseur 1]\nActif=1\nPort=COM9"_s);
    base->Execute("INSERT INTO titrage_serveurs (adresse, type, login, passe, montage) VALUES (?, 1, ?, ?, ?)",
                  icecast.Hote(), icecast.Login, BrouillerMotDePasse(icecast.Passe), icecast.MontageParDefaut);
    EnregistrerEnContinu(*base);
    // The base is closed here, before the station opens the same file from its own process.
    FermerBase(std::move(base));
}

} // namespace

TEST_F(WindowsStation, SendsThePlayersTitleToIcecastAndRdsWhileItRecords)
{
    TServeurIcecast icecast;
    icecast.DemarrerSource();
    TServeurSonPrive son;
    son.JouerSinus("Studio", 1000);
    // Processes inherit these variables when they start, so they are set before anything is
    // launched. The monitor of "Studio" makes the capture device hear the tone played there.
    m_machine->DefinirVariable(u"PULSE_SERVER"_s, qEnvironmentVariable("PULSE_SERVER"));
    m_machine->DefinirVariable(u"PULSE_SOURCE"_s, u"Studio.monitor"_s);
    Deballer();
    PreparerStation(DossierDonnees(), icecast);
    // The folder named as C:\Émissions in the recording settings.
    QDir().mkpath(m_machine->DisqueC(u"Émissions"_s));
    TFauxZara lecteur(*m_machine);

    // Only now that the player keeps the machine running: its start clears the ports.
    const QString port = m_machine->PortSerie(9);
    const QString recuEnSerie = m_machine->DisqueC(u"serial"_s);
    TProcessusPrive cable;
    // With "-u" the bytes go one way, from the pseudo-terminal that stands for the port to a file
    // the test can read.
    cable.Lancer("socat", {"-u", "PTY,rawer,link=" + port, "CREATE:" + recuEnSerie});
    // The link must exist before the station tries to open its port.
    ASSERT_TRUE(Attendre([&] { return QFile::exists(port); }));

    m_machine->Lancer(Installe(u"Tarvolink.exe"_s));
    QProcess& station = m_machine->Lancer(Installe(u"Tarvolen.exe"_s), {u"/M"_s});
    m_machine->AttendreFenetre(u"^Tarvolen .*[0-9]"_s);
    lecteur.Afficher(u"Zoé - L'été~3.5"_s, {});
    // The duration "~3.5" is cut off on the way. Icecast keeps the accents, while the RDS text
    // comes in capitals without them.
    EXPECT_TRUE(Attendre([&] { return icecast.Titre() == u"Zoé - L'été"; })) << icecast.Titre().toStdString();
    EXPECT_TRUE(Attendre([&] { return ContenuDe(recuEnSerie).contains("PS_TEXT=ZOE - L'ETE\r\n"); }))
        << ContenuDe(recuEnSerie).toStdString();
    const QString enregistrement = m_machine->DisqueC(u"Émissions/Antenne.mp3"_s);
    // At 96 kbit/s, or 12,000 bytes a second, this is about five seconds of sound.
    EXPECT_TRUE(Attendre([&] { return TailleFichier(enregistrement) > 60'000; }));

    // Quitting asks before it cuts a recording short; "/Q" waits for the answer, and then for the end.
    QProcess& demande = m_machine->Lancer(Installe(u"Tarvolen.exe"_s), {u"/Q"_s});
    const QString question = m_machine->AttendreFenetre(u"^Confirm"_s);
    m_machine->Capturer(u"on-air"_s);
    // The focus must have reached the question before Return is pressed, hence "--sync".
    m_machine->SurEcran(u"xdotool"_s, {u"windowfocus"_s, u"--sync"_s, question, u"key"_s, u"Return"_s});
    // The recording is complete once the station has ended, so the checks on the file come after
    // this.
    ASSERT_TRUE(FinitBien(station));
    EXPECT_TRUE(FinitBien(demande));

    EXPECT_EQ(SonderSon(enregistrement, "stream=sample_rate,channels,bit_rate"), "44100\n1\n96000");
    // The right format could still hold silence or another sound. Finding the 1000 Hz tone shows
    // that the capture took what "Studio" played.
    EXPECT_NEAR(HauteurDe(EchantillonsDe(enregistrement)), 1000, 50);
}
