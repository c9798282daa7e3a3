/*
 * Rebuilds a day's listeners per minute from the stored polls. CalculerCourbes sizes the day by
 * its real hours, reads the rows in order, gives each its true instant through TFenetreReleves and
 * feeds one TTraceur for the total and one for the chosen server. A TTraceur sums the rows of a
 * poll, bridges short gaps, and at the end yields the curve with its peak and average.
 */
#include "audience/graphs/day_curves.h"

#include "audience/monitoring/poll_times.h"
#include "audience/monitoring/server.h"
#include "core/text/text.h"

#include <numeric>
#include <span>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Gaps of up to 599 seconds are filled; one of 600 leaves zeros.
constexpr auto PlusLongTrouComble = 10min - 1s;
constexpr int RayonLissage = 9;

// Leaves zeros out of both the sum and the count: 0, 10 and 20 give 15. With zeros alone it
// returns 0 rather than divide by it.
int MoyenneNonNulle(std::span<const int> valeurs)
{
    double somme = 0;
    int nombre = 0;
    for (const int valeur : valeurs) {
        somme += valeur;
        nombre += valeur != 0 ? 1 : 0;
    }
    return nombre == 0 ? 0 : static_cast<int>(Arrondir(somme / nombre));
}

// Averages at most 19 minutes, nine on each side, cut at the ends of the day: minute 1 uses
// minutes 0 to 10. It reads the unsmoothed values, so that no result feeds the next, and leaves
// minutes without listeners at 0.
TListe Lisser(const TListe& valeurs, int minutes)
{
    TListe lisses = valeurs;
    for (int minute = 1; minute < minutes - 1; ++minute) {
        if (valeurs[minute] == 0) continue;
        lisses[minute] = MoyenneNonNulle({valeurs.begin() + std::max(minute - RayonLissage, 0),
                                          valeurs.begin() + std::min(minute + RayonLissage + 1, minutes)});
    }
    return lisses;
}

/// Takes the rows of a day in airing order, with the true instants (Unix time) of their polls. Those of one poll add
/// up; a later poll replaces an earlier one of its minute.
class TTraceur
{
public:
    TTraceur(qint64 debutJour, int minutes) : m_debut(debutJour), m_minutes(minutes), m_precedent(debutJour) {}

    // Instants must not go backwards. Rows of 5 and 7 at 10:00 make 12; a poll at 10:05 copies 12
    // up to minute 604, then starts minute 605 from 0.
    void Ajouter(qint64 instant, qint64 auditeurs)
    {
        const int minute = Minute(instant);
        if (instant != m_precedent) {
            const int avant = Minute(m_precedent);
            if (std::chrono::seconds{instant - m_precedent} <= PlusLongTrouComble)
                std::fill(m_valeurs.begin() + avant, m_valeurs.begin() + minute, m_valeurs[avant]);
            m_precedent = instant;
            m_valeurs[minute] = 0;
        }
        m_valeurs[minute] = BornerAuditeurs(m_valeurs[minute] + auditeurs);
    }

    TCourbeAudience Courbe(bool lisse) const
    {
        return {lisse ? Lisser(m_valeurs, m_minutes) : m_valeurs, std::ranges::max(m_valeurs),
                MoyenneNonNulle(m_valeurs)};
    }

private:
    int Minute(qint64 instant) const
    {
        return static_cast<int>(std::clamp<qint64>((instant - m_debut) / 60, 0, m_minutes - 1));
    }

    TListe m_valeurs{};
    qint64 m_debut;
    int m_minutes;
    qint64 m_precedent;
};

} // namespace

THeuresJour HeuresOrdinaires()
{
    THeuresJour heures(24);
    std::iota(heures.begin(), heures.end(), 0);
    return heures;
}

THeuresJour HeuresDuJour(TDateTime jour)
{
    jour = DebutJour(jour);
    const qint64 debut = InstantsDe(jour).Premier;
    const auto heures = std::chrono::floor<std::chrono::hours>(DureeReelle(jour, jour + std::chrono::days{1}));
    THeuresJour lectures;
    // At least one hour, so that a curve always has minutes.
    for (int heure = 0; heure < std::clamp<int>(heures.count(), 1, MinutesMaxParCourbe / 60); ++heure)
        lectures.push_back(HeureDe(LocaleDe(debut + heure * qint64{3600})).hour());
    return lectures;
}

TInfosGraphique CalculerCourbes(TSqliteBase& base, TDateTime jour, const TOptionsCourbes& options)
{
    jour = DebutJour(jour);
    THeuresJour heures = HeuresDuJour(jour);
    const qint64 debut = InstantsDe(jour).Premier;
    const int minutes = static_cast<int>(heures.size()) * 60;
    TTraceur total(debut, minutes);
    TTraceur serveur(debut, minutes);
    TFenetreReleves fenetre(jour, FinJour(jour));
    // By rowid rather than by date, because the two passes of a repeated hour carry the same
    // readings.
    auto ligne = base.Prepare(
        u"SELECT date, serveur_id, auditeurs FROM statistiques WHERE date BETWEEN ? AND ? ORDER BY rowid"_s,
        fenetre.DebutLecture(), fenetre.FinLecture());
    while (ligne.Step()) {
        const std::optional<qint64> instant = fenetre.Instant(ligne.Column_Date(0));
        if (!instant) continue;
        const int auditeurs = ligne.Column_Int(2);
        if (options.AvecTotal()) total.Ajouter(*instant, auditeurs);
        if (ligne.Column_Int(1) == options.IDServeur) serveur.Ajouter(*instant, auditeurs);
    }
    return {jour, std::move(heures), options, total.Courbe(options.Lisse), serveur.Courbe(options.Lisse)};
}
