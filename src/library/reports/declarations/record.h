#pragma once

#include "library/reports/general/run.h"

#include <QString>

#include <initializer_list>

enum class TFormatChamp {
    /// Padded with spaces and cut on the right.
    Alpha,
    /// The same, with its Roman numbers in digits.
    Romain,
    /// Padded with zeros and cut on the left.
    Numerique,
};

/// One field of a fixed-width record. Whatever no field covers is blank.
struct TChampFixe
{
    int Position;
    int Largeur;
    TFormatChamp Format;
    QString Valeur;
    /// The name under which a value that is too long is reported; without one it is cut silently.
    QString NomChamp;
};

/// A record of a declaration: ASCII, normalised, of a fixed length.
class TEnregistrementFixe
{
public:
    /// `nomTitre` is the title that the warnings name.
    TEnregistrementFixe(int longueur, TSuiviRapport& suivi, QString nomTitre = {});

    TEnregistrementFixe& Ecrire(std::initializer_list<TChampFixe> champs);
    /// A numeric field, for the few that change at every play: it allocates nothing, and may be written again.
    TEnregistrementFixe& EcrireNombre(int position, int largeur, qint64 nombre);
    const QByteArray& Octets() const { return m_octets; }

private:
    void EcrireChamp(const TChampFixe& champ);

    QByteArray m_octets;
    TSuiviRapport& m_suivi;
    QString m_nomTitre;
};
