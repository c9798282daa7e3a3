#pragma once

#include "core/settings/setting.h"

/// The values are those of the table.
enum class EtatPodcast { Echec = -1, EnCours = 0, EnAttente = 1 };

/// A file to be sent to the station's FTP server at a planned time.
struct TPodcast
{
    qint64 IDBase = -1;
    EtatPodcast Etat = EtatPodcast::EnAttente;
    TDateTime Date{};
    QString Nom; ///< The local file.
    QString Repertoire_FTP;
    QString Nom_FTP;

    QString NomCourt() const;
    /// Absolute; an empty remote name stands for the local one.
    QString CheminDistant() const;
    /// The state, or the planned time of a podcast that waits.
    QString Statut() const;

    bool operator==(const TPodcast&) const = default;
};

/// What new podcasts of one kind start from.
struct TDefautsPodcast
{
    TDefautsPodcast(TGroupeReglages& groupe, const QString& prefixe);

    /// `nom`, made web-compatible when that is asked for.
    QString NomDistant(const QString& nom) const;
    /// The first time strictly after the minute of `date` at which the clock shows the fixed hour.
    TDateTime HeureFixeApres(TDateTime date) const;

    TReglageBooleen CompatibleWeb;
    TReglageBooleen HeureFixe;
    TReglageDate Heure;
    TReglageTexte Repertoire;
};

/// Lower case, without accents, blanks or low punctuation. The backslashes of a date pattern stay.
QString NomCompatibleWeb(const QString& nom);
