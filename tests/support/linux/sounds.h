#pragma once

#include <QStringList>

#include <span>
#include <vector>

/// Makes a 44.1 kHz file with `ffmpeg`, in the format of its extension: 440 Hz, then 880 Hz for the last second.
void FabriquerSon(const QString& fichier, double secondes, const QStringList& options = {});

/// What `ffprobe` says of the entries, such as "stream=sample_rate,channels": the values, one on each line.
QString SonderSon(const QString& fichier, const QString& entrees);

/// The file as `ffmpeg` decodes it, in mono at 44.1 kHz.
std::vector<qint16> EchantillonsDe(const QString& fichier);

/// The pitch in Hz of a mono sine wave at 44.1 kHz, silences left out; 0 when nothing sounds.
double HauteurDe(std::span<const qint16> echantillons);
