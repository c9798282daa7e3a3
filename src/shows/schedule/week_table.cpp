/*
 * Reads and formats the times of day, finds the bounds of an occurrence that runs through
 * midnight, and lays a week of ranges out as one cell per minute. Cells count from Monday 00:00
 * and hold the index of an item, or -1 when free. Lookups then need no range arithmetic, but the
 * table has to be built anew when the items change.
 */
#include "shows/schedule/week_table.h"

#include "core/text/text.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int Libre = -1;
constexpr int DerniereMinute = MinutesParJour - 1;
constexpr int MinutesParSemaine = 7 * MinutesParJour;

int MinuteDeLaSemaine(TDateTime date)
{
    // Wednesday 08:05 is 2 * 1440 + 485 = 3365.
    return IndexJour(date) * MinutesParJour + MinuteDuJour(date);
}

const TProgrammation& PlageDu(const TProgrammation7Jours& semaine, TDateTime date)
{
    return semaine[IndexJour(date)];
}

bool RelieAuLendemain(const TProgrammation7Jours& semaine, TDateTime jour)
{
    const TProgrammation& soir = PlageDu(semaine, jour);
    const TProgrammation& matin = PlageDu(semaine, jour + 24h);
    // 23:59 followed by 00:00 leaves no gap, so the two ranges make one occurrence.
    return soir.Active && soir.Fin == DerniereMinute && matin.Active && matin.Debut == 0;
}

} // namespace

std::optional<int> LireHeure(QString texte)
{
    const qsizetype separateur = texte.remove(u' ').indexOf(u':');
    if (separateur < 0) return std::nullopt;
    // The fallback of -1 falls among the values refused below.
    const int heure = LireEntier(texte.first(separateur), -1);
    const int minute = LireEntier(texte.sliced(separateur + 1), -1);
    if (heure < 0 || heure > 23 || minute < 0 || minute > 59) return std::nullopt;
    return heure * 60 + minute;
}

std::optional<TPlageHoraire> LirePlageHoraire(const QString& texte)
{
    const std::optional<int> debut = LireHeure(texte.section(u'-', 0, 0));
    // Without a dash this part is empty, and the whole range is refused.
    const std::optional<int> fin = LireHeure(texte.section(u'-', 1));
    if (!debut || !fin || *fin < *debut) return std::nullopt;
    return TPlageHoraire{*debut, *fin};
}

QString FormaterMinute(int minute)
{
    if (minute < 0 || minute > DerniereMinute) return {};
    return QString::asprintf("%02d:%02d", minute / 60, minute % 60);
}

QString FormaterPlage(int debut, int fin)
{
    return FormaterMinute(debut) + u" - "_s + FormaterMinute(fin);
}

TDateTime DebutOccurrence(const TProgrammation7Jours& semaine, TDateTime maintenant)
{
    TDateTime jour = DebutJour(maintenant);
    // Six steps at most, or a show that fills the whole week would never end the loop. With Monday
    // 22:00 - 23:59 and Tuesday 00:00 - 02:00, a call on Tuesday at 01:00 gives Monday 22:00.
    for (int pas = 0; pas < 6 && RelieAuLendemain(semaine, jour - 24h); ++pas)
        jour -= 24h;
    return jour + std::chrono::minutes{PlageDu(semaine, jour).Debut};
}

TDateTime FinOccurrence(const TProgrammation7Jours& semaine, TDateTime maintenant)
{
    TDateTime jour = DebutJour(maintenant);
    for (int pas = 0; pas < 6 && RelieAuLendemain(semaine, jour); ++pas)
        jour += 24h;
    // The last minute is included to its last second: an end of 02:00 gives 02:00:59.
    return jour + std::chrono::minutes{PlageDu(semaine, jour).Fin} + 59s;
}

TTableSemaine::TTableSemaine(std::span<const TEvenement* const> elements) : m_minutes(MinutesParSemaine, Libre)
{
    // Goes backwards so that earlier items are written last and win the shared minutes.
    for (int index = static_cast<int>(elements.size()) - 1; index >= 0; --index) {
        for (int jour = 0; jour < 7; ++jour) {
            const TProgrammation& plage = elements[index]->Jour[jour];
            const int debut = std::max(plage.Debut, 0);
            // A day without a range (-1 to -1) becomes 0 to -1 and is skipped.
            const int fin = std::min(plage.Fin, DerniereMinute);
            if (plage.Active && debut <= fin)
                std::fill_n(m_minutes.begin() + jour * MinutesParJour + debut, fin - debut + 1, index);
        }
    }
}

std::optional<int> TTableSemaine::Index(TDateTime date) const
{
    const int index = m_minutes[MinuteDeLaSemaine(date)];
    return index == Libre ? std::nullopt : std::optional(index);
}

std::optional<TDateTime> TTableSemaine::PremiereMinuteTenue(TDateTime depuis) const
{
    const int origine = MinuteDeLaSemaine(depuis);
    // Wraps past Sunday: from Sunday 23:00 (10020), Monday 08:00 (480) is found at 540 minutes, as
    // 10560 % 10080 = 480.
    for (int ecart = 0; ecart < MinutesParSemaine; ++ecart)
        if (m_minutes[(origine + ecart) % MinutesParSemaine] != Libre)
            return std::chrono::floor<std::chrono::minutes>(depuis) + std::chrono::minutes{ecart};
    return std::nullopt;
}

std::vector<TTableSemaine::TCreneau> TTableSemaine::Creneaux(int jour) const
{
    const auto minutes = std::span(m_minutes).subspan(jour * MinutesParJour, MinutesParJour);
    std::vector<TCreneau> creneaux;
    for (int minute = 0; minute < MinutesParJour; ++minute) {
        if (minutes[minute] == Libre) continue;
        // An equal neighbour means a run is already open, so there is a last one to extend. An
        // item interrupted by another gives two runs.
        if (minute > 0 && minutes[minute - 1] == minutes[minute])
            creneaux.back().Plage.Fin = minute;
        else
            creneaux.push_back({{minute, minute}, minutes[minute]});
    }
    return creneaux;
}
