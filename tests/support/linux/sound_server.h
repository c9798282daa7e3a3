#pragma once

#include "support/servers/server.h"

/// A PulseAudio of this process's own, which its children use too. It has two outputs that lead nowhere,
/// "Studio" (48 kHz, stereo) and "Casque" (44.1 kHz, stereo), and their loopback devices.
class TServeurSonPrive
{
public:
    TServeurSonPrive();

    /// Plays a sine wave on the output until the server ends.
    void JouerSinus(const QString& sortie, int hauteur);
    /// As if the card were pulled out.
    void Debrancher(const QString& sortie);
    /// Puts the card back, silent.
    void Rebrancher(const QString& sortie);
    void Arreter() { m_serveur.Arreter(); }

private:
    QTemporaryDir m_dossier;
    TProcessusPrive m_serveur;
};
