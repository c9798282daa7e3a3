/*
 * Maps wall-clock readings to true instants and back through a table, kept per zone and year, of
 * the stretches of time under one offset. A reading is tried under each stretch's offset, and the
 * instants that land inside their own stretch are the ones it names: one, two in a repeated hour,
 * none in a skipped one. The period, duration and step-back functions all build on that look-up
 * and its inverse. TSuiteHoraire adds memory of the previous row, so its readings must be given in
 * order.
 */
#include "core/time/clock_changes.h"

#include <QDateTime>
#include <QMutex>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <map>

using namespace std::chrono;

namespace {

// A stretch of true time under one offset: [Debut, Fin).
struct TTroncon
{
    qint64 Debut;
    qint64 Fin;
    int Decalage;
};

constexpr qint64 JourSecondes = 86400;

// The system's zone, which a station (or a test) may change while the program runs. A TZ that names a zone is taken
// on every system, as Linux takes it; Windows itself would ignore it. Without TZ, asking for the zone reads files,
// which a year's declaration would do a million times: that answer is kept for a second.
QByteArray ZoneDuSysteme()
{
    // These statics have no lock of their own: the caller, TronconsDeLAnnee, holds its mutex
    // during the call.
    static QByteArray variable;
    static QByteArray zone;
    // A steady clock times the refresh, so a change of the wall clock cannot stretch or shorten
    // the second.
    static std::optional<std::chrono::steady_clock::time_point> lue;

    const QByteArray tz = qgetenv("TZ");
    const auto maintenant = std::chrono::steady_clock::now();
    if (!lue || tz != variable || (tz.isEmpty() && maintenant - *lue > std::chrono::seconds{1})) {
        variable = tz;
        zone = !tz.isEmpty() && QTimeZone::isTimeZoneIdAvailable(tz) ? tz : QTimeZone::systemTimeZoneId();
        lue = maintenant;
    }
    return zone;
}

// The offsets of the system zone over a year of readings, with a day on each side.
// An entry, once filled, never changes and never moves: its callers keep a reference to it.
const std::vector<TTroncon>& TronconsDeLAnnee(int annee)
{
    static QMutex verrou;
    static std::map<std::pair<QByteArray, int>, std::vector<TTroncon>> cache;

    const QMutexLocker garde(&verrou);
    const QByteArray zone = ZoneDuSysteme();
    // An empty vector marks an entry not yet filled, since filling always adds at least one
    // stretch. Map nodes stay in place when others are inserted, which keeps earlier references
    // valid.
    auto& troncons = cache[{zone, annee}];
    if (!troncons.empty()) return troncons;

    const QTimeZone fuseau = QTimeZone::isTimeZoneIdAvailable(zone) ? QTimeZone(zone) : QTimeZone::systemTimeZone();
    // The bounds are UTC while callers choose the year from a reading, or from an instant taken as
    // one. The margin covers the hours between the two around New Year.
    const qint64 debut = QDateTime(QDate(annee, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch() - 2 * JourSecondes;
    const qint64 fin = QDateTime(QDate(annee + 1, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch() + 2 * JourSecondes;
    const auto decalageA = [&fuseau](qint64 instant) {
        return fuseau.offsetFromUtc(QDateTime::fromSecsSinceEpoch(instant, Qt::UTC));
    };

    qint64 borne = debut;
    int decalage = decalageA(debut);
    if (fuseau.hasTransitions()) {
        const auto changements = fuseau.transitions(QDateTime::fromSecsSinceEpoch(debut + 1, Qt::UTC),
                                                    QDateTime::fromSecsSinceEpoch(fin, Qt::UTC));
        for (const auto& changement : changements) {
            const qint64 instant = changement.atUtc.toSecsSinceEpoch();
            // A transition that leaves the total offset unchanged opens no stretch, so
            // neighbouring stretches always differ in offset.
            if (changement.offsetFromUtc == decalage || instant <= borne) continue;
            troncons.push_back({borne, instant, decalage});
            borne = instant;
            decalage = changement.offsetFromUtc;
        }
    }
    troncons.push_back({borne, fin, decalage});
    return troncons;
}

const std::vector<TTroncon>& TronconsAutourDe(TDateTime date)
{
    return TronconsDeLAnnee(JourDe(date).year());
}

} // namespace

std::vector<TChangementHeure> ChangementsHeure(TDateTime debut, TDateTime fin)
{
    std::vector<TChangementHeure> changements;
    for (int annee = JourDe(debut).year(); annee <= JourDe(fin).year(); ++annee) {
        const auto& troncons = TronconsDeLAnnee(annee);
        for (size_t i = 1; i < troncons.size(); ++i) {
            const qint64 instant = troncons[i].Debut;
            // With +2 h giving way to +1 h at 01:00 UTC, the two readings are 03:00 and 02:00;
            // with +1 h giving way to +2 h, they are 02:00 and 03:00.
            const TChangementHeure changement{instant, UnixVersDate(instant + troncons[i - 1].Decalage),
                                              UnixVersDate(instant + troncons[i].Decalage)};
            if (std::max(changement.AvantChangement, changement.ApresChangement) < debut ||
                std::min(changement.AvantChangement, changement.ApresChangement) > fin)
                continue;
            // The margins of two successive years overlap, so a change near New Year is found in
            // both tables. Requiring a later instant keeps it once and the list in ascending
            // order.
            if (changements.empty() || changements.back().InstantUTC < instant) changements.push_back(changement);
        }
    }
    return changements;
}

TInstants InstantsDe(TDateTime date)
{
    // Called for every row of a year's statistics: no allocation here.
    const qint64 lecture = date.time_since_epoch().count();
    std::optional<qint64> premier;
    std::optional<qint64> second;
    const auto& troncons = TronconsAutourDe(date);
    for (const TTroncon& troncon : troncons) {
        // When +2 h gives way to +1 h at 01:00 UTC, 02:30 gives 00:30 UTC in the first stretch and
        // 01:30 UTC in the second, and both are kept.
        const qint64 instant = lecture - troncon.Decalage;
        if (instant < troncon.Debut || instant >= troncon.Fin) continue;
        if (!premier)
            premier = instant;
        else if (instant < *premier)
            second = std::exchange(premier, instant);
        else
            second = instant;
    }
    // When +1 h gives way to +2 h at 01:00 UTC, 02:30 gives 01:30 UTC, past the end of the first
    // stretch, and 00:30 UTC, before the start of the second. Searching from the end finds the
    // first stretch, hence 01:30 UTC.
    if (!premier) {
        // The skipped hour: the offset that held just before it.
        const auto avant = std::find_if(troncons.rbegin(), troncons.rend(), [lecture](const TTroncon& troncon) {
            return lecture - troncon.Decalage >= troncon.Debut;
        });
        return {lecture - (avant != troncons.rend() ? avant->Decalage : troncons.front().Decalage), {}};
    }
    return {*premier, second};
}

qint64 InstantLu(TDateTime date, qint64 present)
{
    // A beat is read a moment after its instant, and a test's reading may be any distance from now.
    constexpr qint64 Tolerance = 60;
    const TInstants instants = InstantsDe(date);
    return instants.Second && std::abs(*instants.Second - present) <= Tolerance ? *instants.Second : instants.Premier;
}

TDateTime DerniereLectureVenue(TDateTime maintenant, qint64 present)
{
    // The two differ only when the reading is on its second pass near `present`. Subtracting a
    // second from the change's old-offset reading of 03:00 then gives 02:59:59.
    if (InstantLu(maintenant, present) == InstantsDe(maintenant).Premier) return maintenant;
    for (const TChangementHeure& changement : ChangementsHeure(maintenant, maintenant))
        if (changement.Recul()) return changement.AvantChangement - std::chrono::seconds{1};
    return maintenant;
}

TDateTime LocaleDe(qint64 instantUTC)
{
    // The instant is taken as a reading only to choose the year's table; the stretches themselves
    // are compared in true time.
    const TDateTime approche = UnixVersDate(instantUTC);
    for (const TTroncon& troncon : TronconsAutourDe(approche))
        if (instantUTC >= troncon.Debut && instantUTC < troncon.Fin) return UnixVersDate(instantUTC + troncon.Decalage);
    return approche;
}

std::optional<qint64> ChangementSaute(TDateTime date)
{
    const TInstants instants = InstantsDe(date);
    // A skipped reading does not survive the round trip: 02:30 gives 01:30 UTC, which the clock
    // shows as 03:30. A reading with two instants is a repeated one, so it is ruled out first.
    if (instants.Second || LocaleDe(instants.Premier) == date) return std::nullopt;
    for (const TChangementHeure& changement : ChangementsHeure(date, date))
        if (!changement.Recul()) return changement.InstantUTC;
    return std::nullopt;
}

qint64 PremierInstant(TDateTime date)
{
    // For a skipped 02:30 this gives the change at 01:00 UTC, not the 01:30 UTC of InstantsDe.
    return ChangementSaute(date).value_or(InstantsDe(date).Premier);
}

std::pair<qint64, qint64> PeriodeReelle(TDateTime debut, TDateTime fin)
{
    // The two extreme values pass through as raw counts, before any look-up by year.
    const auto sansBorne = [](TDateTime date) { return date == TDateTime::min() || date == TDateTime::max(); };
    const auto premier = [&](TDateTime date) -> qint64 {
        return sansBorne(date) ? date.time_since_epoch().count() : PremierInstant(date);
    };
    const auto dernier = [&](TDateTime date) -> qint64 {
        if (sansBorne(date)) return date.time_since_epoch().count();
        // An end at a skipped 02:30 becomes 00:59:59 UTC, the last second before the change. If
        // both bounds lie in the same skipped hour, the start is therefore one second after the
        // end: an empty period.
        if (const std::optional<qint64> changement = ChangementSaute(date)) return *changement - 1;
        const TInstants instants = InstantsDe(date);
        return instants.Second.value_or(instants.Premier);
    };
    return {premier(debut), dernier(fin)};
}

seconds DureeReelle(TDateTime debut, TDateTime fin)
{
    const TInstants depart = InstantsDe(debut);
    const TInstants arrivee = InstantsDe(fin);
    std::optional<qint64> plusCourte;
    // Up to four pairs of passes are compared. In the repeated hour, 02:50 then 02:10 gives 20
    // minutes, from 00:50 UTC to 01:10 UTC; the other pairs are negative or longer.
    for (const std::optional<qint64> de : {std::optional<qint64>(depart.Premier), depart.Second})
        for (const std::optional<qint64> a : {std::optional<qint64>(arrivee.Premier), arrivee.Second})
            if (de && a && *a >= *de && (!plusCourte || *a - *de < *plusCourte)) plusCourte = *a - *de;
    return plusCourte ? seconds{*plusCourte} : fin - debut;
}

TDateTime ReculReel(TDateTime date, seconds duree)
{
    const TInstants instants = InstantsDe(date);
    // One hour before a repeated 02:30 is 02:30 again: 01:30 UTC less an hour is 00:30 UTC, its
    // first pass.
    return LocaleDe(instants.Second.value_or(instants.Premier) - duree.count());
}

qint64 TSuiteHoraire::Instant(TDateTime date)
{
    const qint64 lecture = date.time_since_epoch().count();
    // Inside the kept range the offset is known, so a subtraction is enough. The previous instant
    // is still updated, because the next repeated reading is judged against it.
    if (m_plage && lecture >= m_plage->Debut && lecture < m_plage->Fin) {
        m_precedent = lecture - m_plage->Decalage;
        return *m_precedent;
    }
    const TInstants instants = InstantsDe(date);
    qint64 instant = instants.Premier;
    // After 02:50 at 00:50 UTC, a reading of 02:10 has its first pass at 00:10 UTC, already
    // behind, so it takes 01:10 UTC. The comparison is strict: the same reading given twice stays
    // on its first pass.
    if (instants.Second && m_precedent && *m_precedent > instants.Premier) instant = *instants.Second;
    m_precedent = instant;
    // In a repeated or skipped hour this clears the range, so the next reading gets the full
    // look-up.
    m_plage = PlageUnivoque(date);
    return instant;
}

std::optional<TSuiteHoraire::TPlage> TSuiteHoraire::PlageUnivoque(TDateTime date)
{
    const qint64 lecture = date.time_since_epoch().count();
    const auto& troncons = TronconsAutourDe(date);
    for (size_t i = 0; i < troncons.size(); ++i) {
        const TTroncon& troncon = troncons[i];
        qint64 debut = troncon.Debut + troncon.Decalage;
        // When the clock goes back from 03:00 to 02:00, the earlier range ends at 02:00 and the
        // later one starts at 03:00, leaving the repeated hour in neither. A skipped hour also
        // lies outside both, as no stretch shows it.
        qint64 fin = troncon.Fin + troncon.Decalage;
        // The readings that a neighbour names too are those of the repeated hour.
        if (i > 0) debut = std::max(debut, troncons[i - 1].Fin + troncons[i - 1].Decalage);
        if (i + 1 < troncons.size()) fin = std::min(fin, troncons[i + 1].Debut + troncons[i + 1].Decalage);
        if (lecture >= debut && lecture < fin) return TPlage{debut, fin, troncon.Decalage};
    }
    return std::nullopt;
}
