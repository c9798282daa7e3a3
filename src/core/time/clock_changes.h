#pragma once

#include "core/time/clock.h"

#include <QtGlobal>

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

// The station stores readings of its wall clock. Twice a year the clock changes: in spring an hour of readings
// never comes, in autumn an hour of readings comes twice. These helpers give the true instants and lengths behind
// such readings, from the changes of the system's time zone.

/// One change of the station clock's offset.
struct TChangementHeure
{
    /// The first true second (Unix time) under the new offset.
    qint64 InstantUTC = 0;
    /// The reading that the clock would show at that instant under the old offset (03:00 in autumn, 02:00 in spring)...
    TDateTime AvantChangement;
    /// ... and the one that it shows (02:00 in autumn, 03:00 in spring).
    TDateTime ApresChangement;

    /// The clock goes back: the readings from ApresChangement up to AvantChangement come twice.
    bool Recul() const { return ApresChangement < AvantChangement; }
};

/// The changes whose readings fall between two readings, bounds included.
std::vector<TChangementHeure> ChangementsHeure(TDateTime debut, TDateTime fin);

/// The true instants (Unix time) that a reading names, the earlier first: two in the hour repeated in autumn; in the
/// hour skipped in spring, which never comes, the one that the offset before the change gives.
struct TInstants
{
    qint64 Premier = 0;
    std::optional<qint64> Second;
};
TInstants InstantsDe(TDateTime date);

/// The true instant (Unix time) of the change whose skipped hour holds this reading, which the clock never shows.
std::optional<qint64> ChangementSaute(TDateTime date);
/// The true instant at which the clock first shows this reading or a later one: a reading of the hour skipped in
/// spring stands for the change.
qint64 PremierInstant(TDateTime date);

/// The true instant of a reading that the clock showed at about the true instant `present`, such as the system clock's
/// now: the pass that the offset in force at `present` gives. A reading that the clock does not show then names its
/// first instant.
qint64 InstantLu(TDateTime date, qint64 present);

/// The latest reading whose first pass has come at the true instant `present`, when the clock shows `maintenant`: on
/// the second pass of the hour repeated in autumn, the last reading of that hour; otherwise `maintenant`.
TDateTime DerniereLectureVenue(TDateTime maintenant, qint64 present);

/// The true instants (Unix time) of a period given by two readings, both ends included: all that its readings can
/// name, from the first pass of `debut` to the later pass of `fin`. A bound in the hour skipped in spring stands for
/// the change itself: the period starts at the change, or ends just before it. TDateTime::min() and max() stand for no
/// bound.
std::pair<qint64, qint64> PeriodeReelle(TDateTime debut, TDateTime fin);

/// The reading that the clock shows at a true instant.
TDateTime LocaleDe(qint64 instantUTC);

/// The real time from `debut` to `fin`, two readings taken in that order: the shortest length that is not negative
/// once the changes of time are accounted for. Where none explains a later reading that is earlier, as when the clock
/// was put back by hand, the plain difference of the readings, negative.
std::chrono::seconds DureeReelle(TDateTime debut, TDateTime fin);

/// The reading `duree` of real time before `date` (taken on its later pass when it names two instants).
TDateTime ReculReel(TDateTime date, std::chrono::seconds duree);

/// Gives readings taken in airing order (history ids, the order in which polls were written) their true instants:
/// a reading of the repeated hour falls on its second pass once the readings before it have passed its first.
class TSuiteHoraire
{
public:
    TSuiteHoraire() = default;
    /// Starts after a known true instant, such as that of the row before the first one read.
    explicit TSuiteHoraire(qint64 precedentUTC) : m_precedent(precedentUTC) {}

    /// The true instant of the next reading.
    qint64 Instant(TDateTime date);
    /// The instant of the last reading given.
    std::optional<qint64> Precedent() const { return m_precedent; }

private:
    /// Readings [Debut, Fin) that each name one instant, under one offset: a year's rows read without a look-up.
    struct TPlage
    {
        qint64 Debut = 0;
        qint64 Fin = 0;
        int Decalage = 0;
    };
    static std::optional<TPlage> PlageUnivoque(TDateTime date);

    std::optional<qint64> m_precedent;
    std::optional<TPlage> m_plage;
};
