#include "audience/monitoring/poll_times.h"

using namespace std::chrono_literals;

namespace {

qint64 DernierInstant(TDateTime date)
{
    const TInstants instants = InstantsDe(date);
    return instants.Second.value_or(instants.Premier);
}

/// The repeated hour that a reading falls in, if any.
std::optional<TChangementHeure> ReculAutourDe(TDateTime date)
{
    if (!InstantsDe(date).Second) return std::nullopt;
    for (const TChangementHeure& changement : ChangementsHeure(date, date))
        if (changement.Recul()) return changement;
    return std::nullopt;
}

} // namespace

TFenetreReleves::TFenetreReleves(std::optional<TDateTime> debut, TDateTime fin)
    : m_fin(DernierInstant(fin)), m_finLecture(fin)
{
    if (debut) {
        m_debut = DernierInstant(*debut);
        m_debutLecture = LocaleDe(*m_debut);
        if (const auto recul = ReculAutourDe(m_debutLecture)) m_debutLecture = recul->ApresChangement - 1s;
    }
    if (const auto recul = ReculAutourDe(fin)) m_finLecture = std::max(fin, recul->AvantChangement - 1s);
}

std::optional<qint64> TFenetreReleves::Instant(TDateTime date)
{
    const qint64 instant = m_suite.Instant(date);
    if ((m_debut && instant < *m_debut) || (m_fin && instant > *m_fin)) return std::nullopt;
    return instant;
}
