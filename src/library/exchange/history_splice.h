#pragma once

#include "core/database/database.h"
#include "library/titles/progress.h"

#include <limits>
#include <vector>

struct TLigneHistorique
{
    static constexpr int Separateur = -1;

    TDateTime Date;
    int Titre = Separateur;
    int Auditeurs = 0;
    qint64 Id = 0;
    /// The true second (Unix time) at which it was written.
    qint64 Instant = 0;
};

/// The rows whose dates lie around `debut`..`fin`, in the order they were written, with their true instants: enough
/// of them to tell the passes of an hour that the clock repeats apart at both ends.
std::vector<TLigneHistorique> LireLignesAutour(TSqliteBase& base, TDateTime debut, TDateTime fin,
                                               const QString& schema = QStringLiteral("main"));

/// How a query selects the rows that aired in a period of readings, taken as PeriodeReelle() takes it:
/// `date BETWEEN DebutLecture AND FinLecture AND id BETWEEN PremierId AND DernierId`. The dates take in whole passes of
/// an hour that the clock repeats; the ids cut them where the bounds fall.
struct TBornesHistorique
{
    TDateTime DebutLecture = TDateTime::min();
    TDateTime FinLecture = TDateTime::max();
    qint64 PremierId = std::numeric_limits<qint64>::min();
    qint64 DernierId = std::numeric_limits<qint64>::max();
};
TBornesHistorique BornesHistorique(TSqliteBase& base, TDateTime debut, TDateTime fin);

/// Puts `passages` in place of the history from the true instants `debut` to `fin`, and leaves its ids without gaps.
/// A row that the history has at the very instant `debut` is kept in place of theirs. The caller holds the write batch.
void RemplacerPassages(TSqliteBase& base, std::vector<TLigneHistorique> passages, qint64 debut, qint64 fin,
                       TSuiviPlaylist& suivi);
