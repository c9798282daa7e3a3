#include "audience/monitoring/poll_times.h"

#include "core/database/database.h"

#include <QDateTime>

using namespace std::chrono_literals;

namespace {

/// A bound on its later pass; one in the hour skipped in spring stands for the change, as a period's bounds do.
qint64 DernierInstant(TDateTime date, bool fin)
{
    if (const std::optional<qint64> changement = ChangementSaute(date)) return fin ? *changement - 1 : *changement;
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

qint64 InstantPresent(TDateTime maintenant)
{
    const TInstants instants = InstantsDe(maintenant);
    // In the repeated hour the system clock tells the pass; a reading that it does not show is taken on its later one.
    if (instants.Second && std::abs(QDateTime::currentSecsSinceEpoch() - instants.Premier) <= 60)
        return instants.Premier;
    return instants.Second.value_or(instants.Premier);
}

TFenetreReleves::TFenetreReleves(std::optional<TDateTime> debut, TDateTime fin)
    : TFenetreReleves(debut ? std::optional(DernierInstant(*debut, false)) : std::nullopt, DernierInstant(fin, true))
{
}

TFenetreReleves TFenetreReleves::Entre(std::optional<qint64> debutUTC, qint64 finUTC)
{
    return {debutUTC, std::optional(finUTC)};
}

TFenetreReleves::TFenetreReleves(std::optional<qint64> debutUTC, std::optional<qint64> finUTC)
    : m_debut(debutUTC), m_fin(finUTC)
{
    if (m_debut) {
        m_debutLecture = LocaleDe(*m_debut);
        if (const auto recul = ReculAutourDe(m_debutLecture)) m_debutLecture = recul->ApresChangement - 1s;
    }
    if (m_fin) {
        m_finLecture = LocaleDe(*m_fin);
        if (const auto recul = ReculAutourDe(m_finLecture))
            m_finLecture = std::max(m_finLecture, recul->AvantChangement - 1s);
    }
}

std::optional<TDateTime> TFenetreReleves::Debut() const
{
    return m_debut ? std::optional(LocaleDe(*m_debut)) : std::nullopt;
}

std::optional<TDateTime> TFenetreReleves::Fin() const
{
    return m_fin ? std::optional(LocaleDe(*m_fin)) : std::nullopt;
}

QString TFenetreReleves::Table(TSqliteBase& base) const
{
    using namespace Qt::StringLiterals;
    const std::optional<qint64> premiere = base.Entier(u"SELECT MIN(date) FROM statistiques"_s);
    const std::optional<qint64> derniere = base.Entier(u"SELECT MAX(date) FROM statistiques"_s);
    if (!premiere || !derniere) return u"statistiques"_s;
    const qint64 debut = std::max<qint64>(m_debutLecture.time_since_epoch().count(), *premiere);
    const qint64 fin = std::min<qint64>(m_finLecture.time_since_epoch().count(), *derniere);
    return fin >= debut && (fin - debut) * 4 >= *derniere - *premiere ? u"statistiques NOT INDEXED"_s
                                                                      : u"statistiques"_s;
}

std::optional<qint64> TFenetreReleves::Instant(TDateTime date)
{
    const qint64 instant = m_suite.Instant(date);
    if ((m_debut && instant < *m_debut) || (m_fin && instant > *m_fin)) return std::nullopt;
    return instant;
}
