#pragma once

#include "platform/cd_drive.h"

// The multimedia commands that the analysis and the player send. Each gives an empty answer when the drive refuses.

constexpr int SecteursParSeconde = 75;
constexpr int TailleSecteurAudio = 2352;
constexpr int TailleSousCanal = 96;

enum class TTableCD : quint8 { Pistes = 0, Textes = 5 };

/// Whether a readable disc is in the drive.
bool DisquePret(TLecteurCD& lecteur);

/// A table of the disc's lead-in, without its header.
QByteArray SendReadTOC(TLecteurCD& lecteur, TTableCD table);

/// Whole sectors, each followed by its raw sub-channels when asked; all of them or nothing.
QByteArray ReadRawSectors(TLecteurCD& lecteur, int debut, int nombre, bool avecSousCanal);

/// The 13 digits of the disc's catalogue number (UPC/EAN).
QString LireNumeroCatalogue(TLecteurCD& lecteur);
