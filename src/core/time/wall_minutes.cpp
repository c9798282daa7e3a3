#include "core/time/wall_minutes.h"

using namespace std::chrono;

bool LectureExiste(TDateTime date)
{
    return LocaleDe(InstantsDe(date).Premier) == date;
}

void TMinutesMurales::Suivre(TDateTime maintenant)
{
    m_maintenant = maintenant;
    m_instant = m_suite.Instant(maintenant);
    m_secondPassage = InstantsDe(maintenant).Second == m_instant;
}

std::vector<TDateTime> TMinutesMurales::MinutesTenues() const
{
    if (m_secondPassage) return {};
    const TDateTime minute = floor<minutes>(m_maintenant);
    std::vector<TDateTime> tenues;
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
    const qint64 premiere = (m_instant + de.count() + 59) / 60 * 60;
    for (qint64 instant = premiere; instant <= m_instant + a.count(); instant += 60) {
        const TDateTime minute = LocaleDe(instant);
        if (InstantsDe(minute).Premier == instant) aVenir.push_back(minute);
    }
    return aVenir;
}
