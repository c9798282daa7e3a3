#pragma once

#include "core/database/database.h"

#include <QFlags>

// An export file is an SQLite database: a table `version`, the artists, the titles and, if asked for, the history.

inline const QString VersionFichierEchange = QStringLiteral("1");

/// What an export or an import carries. The history brings along the titles that it plays.
enum TPlaylistIEMode : quint8 { PIE_TitlesDataFull = 1, PIE_TitlesDataMarked = 2, PIE_HistoryData = 4 };
Q_DECLARE_FLAGS(TPlaylistIEModeSet, TPlaylistIEMode)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPlaylistIEModeSet)

struct TDemandeEchange
{
    QString FileName;
    TPlaylistIEModeSet ModeIE;
    /// The period of the history, both ends included.
    TDateTime Debut = TDateTime::min();
    TDateTime Fin = TDateTime::max();
    /// The true instants (Unix time) of both ends, once the period has been narrowed to the plays of a history, which
    /// tells on which pass of an hour that the clock repeats they aired.
    std::optional<qint64> InstantDebut;
    std::optional<qint64> InstantFin;

    /// The period in true time, [first, last]: without the instants, all that its readings can name.
    std::pair<qint64, qint64> PeriodeReelle() const;
};

/// Narrows the period to its first and its last play in `base`, and returns those two as a list for the user to read.
/// A period without a play stays as it is, and gives nothing.
std::optional<QString> ResserrerPeriode(TSqliteBase& base, TDemandeEchange& demande);

/// Writes the file from one consistent view of the database. An earlier file stays until the new one is complete.
void ExporterPlaylist(const QString& cheminBase, const TDemandeEchange& demande);
