#pragma once

#include "core/time/clock_changes.h"

#include <QString>

#include <optional>

class TSqliteBase;

/// The true instant (Unix time) of a reading just taken of the clock.
qint64 InstantPresent(TDateTime maintenant);

/// The polls of `statistiques` between two readings, as they aired. The table stores wall readings, which come twice
/// in the hour repeated in autumn: its rows are read in the order in which they were written (their rowid), which is
/// the order of the polls, and each is given the true instant of its poll.
class TFenetreReleves
{
public:
    /// Both bounds are included, each taken on its later pass where it names two instants. Without `debut`, from the
    /// first row.
    TFenetreReleves(std::optional<TDateTime> debut, TDateTime fin);
    /// Between two true instants (Unix time), both included.
    static TFenetreReleves Entre(std::optional<qint64> debutUTC, qint64 finUTC);
    /// Every row.
    TFenetreReleves() = default;

    /// The readings of the bounds.
    std::optional<TDateTime> Debut() const;
    std::optional<TDateTime> Fin() const;

    /// The readings to select, `date BETWEEN ? AND ?`, widened to whole repeated hours so that the first row read
    /// tells its pass.
    TDateTime DebutLecture() const { return m_debutLecture; }
    TDateTime FinLecture() const { return m_finLecture; }
    /// What to read them from: the table, read in the order of its rows where the selection takes a good part of it,
    /// since the index of dates would then bring them in another order, to be sorted again at length.
    QString Table(TSqliteBase& base) const;

    /// Takes the rows selected, in order of rowid: the true instant of the row's poll, or nothing when that lies
    /// outside the window.
    std::optional<qint64> Instant(TDateTime date);

private:
    TFenetreReleves(std::optional<qint64> debutUTC, std::optional<qint64> finUTC);

    std::optional<qint64> m_debut;
    std::optional<qint64> m_fin;
    TDateTime m_debutLecture = TDateTime::min();
    TDateTime m_finLecture = TDateTime::max();
    TSuiteHoraire m_suite;
};
