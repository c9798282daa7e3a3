#pragma once

#include "core/audio/source.h"

#include <QProcess>

struct TFormatMp3
{
    int Canaux = 2;
    int Frequence = 48000;
    /// Constant, in kbit/s.
    int Debit = 320;

    bool operator==(const TFormatMp3&) const = default;
};

/// The `lame` program, fed through a pipe. Its calls wait, so it belongs to a worker thread.
/// A missing, dead or stuck encoder throws EAudio.
class TEncodeurMp3
{
public:
    /// The samples come at `frequenceSource`, with the format's number of channels.
    TEncodeurMp3(const QString& fichier, int frequenceSource, TFormatMp3 format);
    /// Keeps what was written so far playable when the caller leaves on an error.
    ~TEncodeurMp3();

    void Ecrire(std::span<const qint16> echantillons);
    /// Returns once the file is complete.
    void Terminer();

private:
    bool AttendreLaFin();
    [[noreturn]] void Echouer();

    QProcess m_processus;
};
