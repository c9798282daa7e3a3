/*
 * Ties each beat of a schedule to the minutes of the wall clock across clock changes. Suivre must
 * come first: it sets the reading, the true instant and the pass that the other methods work from.
 * MinutesTenues looks at the beat's own minute, while MinutesReelles walks through real time and
 * MinutesAVenir filters its result.
 */
#include "core/time/wall_minutes.h"

using namespace std::chrono;

bool LectureExiste(TDateTime date)
{
    // A skipped reading cannot survive the trip to an instant and back, since LocaleDe gives only
    // readings that the clock shows.
    return LocaleDe(InstantsDe(date).Premier) == date;
}

void TMinutesMurales::Suivre(TDateTime maintenant, qint64 present)
{
    // A station started during the hour that comes again takes up its second pass, as if it had run through.
    if (!m_suite.Precedent()) m_suite = TSuiteHoraire(InstantLu(maintenant, present) - 1);
    m_maintenant = maintenant;
    m_instant = m_suite.Instant(maintenant);
    m_secondPassage = InstantsDe(maintenant).Second == m_instant;
}

std::vector<TDateTime> TMinutesMurales::MinutesTenues() const
{
    if (m_secondPassage) return {};
    const TDateTime minute = floor<minutes>(m_maintenant);
    std::vector<TDateTime> tenues;
    // For a jump from 02:00 to 03:00, the minute 03:00 yields 02:00 to 02:59, then itself. Nothing
    // is remembered, so a second beat in that minute gets the same list.
    for (const TChangementHeure& changement : ChangementsHeure(minute, minute))
        if (!changement.Recul() && changement.ApresChangement == minute)
            for (TDateTime sautee = changement.AvantChangement; sautee < minute; sautee += 1min)
                tenues.push_back(sautee);
    tenues.push_back(minute);
    return tenues;
}

std::vector<TDateTime> TMinutesMurales::MinutesAVenir(seconds de, seconds a) const
{
    std::vector<TDateTime> aVenir;
    for (const TMinuteReelle& minute : MinutesReelles(de, a))
        if (!minute.SecondPassage) aVenir.push_back(minute.Lecture);
    return aVenir;
}

std::vector<TMinutesMurales::TMinuteReelle> TMinutesMurales::MinutesReelles(seconds de, seconds a) const
{
    std::vector<TMinuteReelle> minutes;
    // Rounds up to a whole minute: from 100 s the first is 120, and 120 stays 120.
    const qint64 premiere = (m_instant + de.count() + 59) / 60 * 60;
    for (qint64 instant = premiere; instant <= m_instant + a.count(); instant += 60) {
        const TDateTime lecture = LocaleDe(instant);
        // Stepping through true instants meets a repeated reading twice; only the earlier instant
        // equals Premier.
        minutes.push_back({lecture, instant, InstantsDe(lecture).Premier != instant});
    }
    return minutes;
}
