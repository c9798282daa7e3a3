#pragma once

#include "library/cd/cd_infos.h"

#include <functional>

/// What is known of one track of a CD, or of one file of a folder.
struct TPisteAnalysee
{
    /// 0 for a file.
    int Numero = 0;
    QString Artiste;
    QString Titre;
    /// In seconds; 0 when unknown.
    int Duree = 0;
    /// Twelve characters without dashes, or none.
    QString ISRC;
    QString Reference_Catalogue;
    QString Auteur;
    QString Compositeur;

    // Where the sound is.
    QString Fichier;
    TToc Secteurs;
};

/// A new row, or more about an earlier one.
struct TTrouvaille
{
    int Ligne = 0;
    TPisteAnalysee Piste;
    // The progress of a CD's analysis.
    int NoOperation = 0;
    int NbOperations = 0;
};

using TSuiviAnalyse = std::function<void(const TTrouvaille&)>;

/// Reports the lengths, then the texts, then the ISRCs, which are slow to read. An unreadable disc reports nothing.
void AnalyserCD(TLecteurCD& lecteur, const TSuiviAnalyse& signaler, const std::stop_token& arret);

/// Reports each audio file: artist and title from its name, length from its sound, credits from its tag.
void AnalyserDossier(const QString& dossier, const TSuiviAnalyse& signaler, const std::stop_token& arret);
