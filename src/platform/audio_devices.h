#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <span>
#include <vector>

// The sound cards. Samples are interleaved 16-bit integers, which the system converts from or to the card's format.
// A stream is opened, used and closed by one thread. It throws std::runtime_error when its device fails or goes away.

struct TFormatAudio
{
    int Frequence = 0;
    int Canaux = 0;

    bool operator==(const TFormatAudio&) const = default;
};

struct TPeripheriqueAudio
{
    /// As shown and stored. A capture device that hears an output bears that output's name and " - loopback".
    QString Nom;
    QString Identifiant;
    /// The rate at which the device itself runs.
    int Frequence = 0;
};

inline QString NomDeBoucle(const QString& sortie)
{
    return sortie + QStringLiteral(" - loopback");
}

/// Both lists are empty when the system has no sound service.
std::vector<TPeripheriqueAudio> PeripheriquesCapture();
std::vector<TPeripheriqueAudio> PeripheriquesLecture();

class TEntreeAudio
{
public:
    virtual ~TEntreeAudio() = default;

    /// What of the capture has reached the program since the last call, after waiting at most `attente` for
    /// something; the sound server may still hold more. Silence is samples too.
    virtual std::vector<qint16> Lire(std::chrono::milliseconds attente) = 0;
};

class TSortieAudio
{
public:
    virtual ~TSortieAudio() = default;

    /// Takes as many whole frames as fit, after waiting at most `attente` for room. Returns the samples taken.
    virtual size_t Ecrire(std::span<const qint16> echantillons, std::chrono::milliseconds attente) = 0;
    /// Says that nothing more will be written, waits at most `attente`, and tells whether everything has been heard.
    virtual bool Vider(std::chrono::milliseconds attente) = 0;
    virtual qint64 TramesJouees() = 0;
};

std::unique_ptr<TEntreeAudio> OuvrirEntreeAudio(const TPeripheriqueAudio& peripherique, TFormatAudio format);
std::unique_ptr<TSortieAudio> OuvrirSortieAudio(const TPeripheriqueAudio& peripherique, TFormatAudio format);
