#pragma once

#include <QSaveFile>

/// The text file of a report. It appears under its name only once validated. Every failure throws EFichier.
class TSortieRapport
{
public:
    explicit TSortieRapport(const QString& fichier);

    void Ecrire(const QByteArray& octets);
    void Valider();

private:
    void Controler(bool reussi) const;

    QSaveFile m_fichier;
};

/// A report starts with this, so that a failed run leaves no older file that could be handed in for it.
/// Throws EFichier.
void EffacerAncienRapport(const QString& fichier);

/// A file is named, and its folder exists.
bool DestinationRapportValide(const QString& fichier);
