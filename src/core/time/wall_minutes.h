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
    /// Takes the beat's reading; the questions below are about it. The first beat learns which pass it is on from
    /// `present`, the true instant of the system clock; each later one from the beats before it.
    void Suivre(TDateTime maintenant, qint64 present = InstantSysteme());

    /// The minutes whose actions belong to this beat, earliest first: its own minute, led in the first minute after
    /// the clock jumped forward by the minutes that it skipped; none on a second pass.
    std::vector<TDateTime> MinutesTenues() const;
    /// The beat's true instant (Unix time).
    qint64 Instant() const { return m_instant; }
    /// Whether the clock shows this beat's minute for the second time.
    bool SecondPassage() const { return m_secondPassage; }
    /// The minutes that begin from `de` to `a` of real time after the beat, each on its first pass only, earliest
    /// first.
    std::vector<TDateTime> MinutesAVenir(std::chrono::seconds de, std::chrono::seconds a) const;

    /// A minute of the clock as it comes in real time.
    struct TMinuteReelle
    {
        TDateTime Lecture;
        qint64 Instant = 0;
        bool SecondPassage = false;
    };
    /// The minutes that begin from `de` to `a` of real time after the beat (before it, when negative), on either
    /// pass, earliest first.
    std::vector<TMinuteReelle> MinutesReelles(std::chrono::seconds de, std::chrono::seconds a) const;

private:
    TSuiteHoraire m_suite;
    TDateTime m_maintenant{};
    qint64 m_instant = 0;
    bool m_secondPassage = false;
};
