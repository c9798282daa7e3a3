#pragma once

#include "core/time/clock_changes.h"

#include <vector>

/// Whether the clock ever shows this reading: those of the hour skipped in spring never come.
bool LectureExiste(TDateTime date);

/// Follows the beats of a schedule that acts on the minutes of the wall clock, so that each minute's actions run
/// once: on the first pass of a minute that the clock shows twice in autumn, and on the first beat after the hour
/// that it skips in spring. Fed with every beat, in order.
class TMinutesMurales
{
public:
    /// Takes the beat's reading; the questions below are about it.
    void Suivre(TDateTime maintenant);

    /// The minutes whose actions belong to this beat, earliest first: its own minute, led in the first minute after
    /// the clock jumped forward by the minutes that it skipped; none on a second pass.
    std::vector<TDateTime> MinutesTenues() const;
    /// Whether the clock shows this beat's minute for the second time.
    bool SecondPassage() const { return m_secondPassage; }
    /// The minutes that begin from `de` to `a` of real time after the beat, each on its first pass only, earliest
    /// first.
    std::vector<TDateTime> MinutesAVenir(std::chrono::seconds de, std::chrono::seconds a) const;

private:
    TSuiteHoraire m_suite;
    TDateTime m_maintenant{};
    qint64 m_instant = 0;
    bool m_secondPassage = false;
};
