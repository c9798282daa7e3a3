#include "audience/graphs/day_curves.h"

#include "audience/monitoring/server.h"
#include "core/text/text.h"

#include <span>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto PlusLongTrouComble = 10min - 1s;
constexpr int RayonLissage = 9;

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

TListe Lisser(const TListe& valeurs)
{
    TListe lisses = valeurs;
    for (int minute = 1; minute < MinutesParCourbe - 1; ++minute) {
        if (valeurs[minute] == 0) continue;
        lisses[minute] = MoyenneNonNulle({valeurs.begin() + std::max(minute - RayonLissage, 0),
                                          valeurs.begin() + std::min(minute + RayonLissage + 1, MinutesParCourbe)});
    }
    return lisses;
}

/// Takes the rows of a day in order. Those of one date add up; a later poll replaces an earlier one of its minute.
class TTraceur
{
public:
    explicit TTraceur(TDateTime jour) : m_precedent(jour) {}

    void Ajouter(TDateTime date, qint64 auditeurs)
    {
        const int minute = MinuteDuJour(date);
        if (date != m_precedent) {
            const int avant = MinuteDuJour(m_precedent);
            if (date - m_precedent <= PlusLongTrouComble)
                std::fill(m_valeurs.begin() + avant, m_valeurs.begin() + minute, m_valeurs[avant]);
            m_precedent = date;
            m_valeurs[minute] = 0;
        }
        m_valeurs[minute] = BornerAuditeurs(m_valeurs[minute] + auditeurs);
    }

    TCourbeAudience Courbe(bool lisse) const
    {
        return {lisse ? Lisser(m_valeurs) : m_valeurs, std::ranges::max(m_valeurs), MoyenneNonNulle(m_valeurs)};
    }

private:
    TListe m_valeurs{};
    TDateTime m_precedent;
};

} // namespace

TInfosGraphique CalculerCourbes(TSqliteBase& base, TDateTime jour, const TOptionsCourbes& options)
{
    jour = DebutJour(jour);
    TTraceur total(jour);
    TTraceur serveur(jour);
    auto ligne =
        base.Prepare(u"SELECT date, serveur_id, auditeurs FROM statistiques WHERE date BETWEEN ? AND ? ORDER BY date"_s,
                     jour, FinJour(jour));
    while (ligne.Step()) {
        const TDateTime date = ligne.Column_Date(0);
        const int auditeurs = ligne.Column_Int(2);
        if (options.AvecTotal()) total.Ajouter(date, auditeurs);
        if (ligne.Column_Int(1) == options.IDServeur) serveur.Ajouter(date, auditeurs);
    }
    return {jour, options, total.Courbe(options.Lisse), serveur.Courbe(options.Lisse)};
}
