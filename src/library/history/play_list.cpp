#include "library/history/play_list.h"

#include "core/time/clock_changes.h"
#include "library/titles/title_store.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// More than any change of time moves the clock by: the rows read around a period give its edges their true instants.
constexpr std::chrono::hours Marge{3};

struct TPassagesLus
{
    /// In airing order.
    std::vector<TPassage> Passages;
    /// The true instant of the newest row read, separators included.
    std::optional<qint64> Dernier;
};

/// The plays whose readings lie around `debut`..`fin`, with their true instants.
TPassagesLus LirePassagesAutour(TSqliteBase& base, TDateTime debut, TDateTime fin)
{
    enum { Id = NombreChampsLigneTitre, Date, Suivant, Auditeurs, Passage };
    // Separators are read too: they tell the clock's course through the night.
    auto lignes = base.Prepare(
        u"SELECT %1, H.id, H.date, S.date,"
        " CASE WHEN H.auditeurs > 0 THEN H.auditeurs WHEN S.auditeurs > 0 THEN S.auditeurs END, H.titre_id > 0"
        " FROM diffusion_historique AS H LEFT JOIN diffusion_historique AS S ON S.id = H.id + 1"
        " LEFT JOIN diffusion_playlist_titres AS T ON T.id = H.titre_id"
        " LEFT JOIN diffusion_playlist_artistes AS A ON A.id = T.artiste_id"
        " WHERE H.date >= ? AND H.date < ? ORDER BY H.id"_s.arg(ChampsLigneTitre),
        debut - Marge, fin + Marge);

    std::vector<TPassage> passages;
    TSuiteHoraire suite;
    // The id of the row that ends the last play kept.
    std::optional<qint64> idFin;
    while (lignes.Step()) {
        const qint64 id = lignes.Column_Int64(Id);
        const TDateTime date = lignes.Column_Date(Date);
        const qint64 instant = suite.Instant(date);
        // Followed through the night, the end of a play is surer than the shortest length between two readings.
        if (std::exchange(idFin, std::nullopt) == id)
            passages.back().Duree = std::chrono::seconds{instant - passages.back().Instant};
        if (!lignes.Column_Bool(Passage)) continue;

        TPassage& passage = passages.emplace_back(TPassage{date, LireLigneTitre(lignes), instant});
        if (!lignes.Column_IsNull(Suivant)) {
            passage.Duree = DureeReelle(date, lignes.Column_Date(Suivant));
            idFin = id + 1;
        }
        if (!lignes.Column_IsNull(Auditeurs)) passage.Auditeurs = lignes.Column_Int(Auditeurs);
    }
    return {std::move(passages), suite.Precedent()};
}

/// The plays from `debut` to just before `fin`, true instants, newest first.
std::vector<TPassage> Garder(std::vector<TPassage> passages, qint64 debut, qint64 fin)
{
    std::erase_if(passages, [&](const TPassage& passage) { return passage.Instant < debut || passage.Instant >= fin; });
    // A clock put back by hand dates plays out of their airing order: the list still goes by date then.
    std::ranges::reverse(passages);
    std::ranges::stable_sort(passages, std::ranges::greater{}, &TPassage::Instant);
    return passages;
}

} // namespace

std::vector<TPassage> LirePassages(TSqliteBase& base, TDateTime debut, TDateTime fin)
{
    return Garder(LirePassagesAutour(base, debut, fin).Passages, InstantsDe(debut).Premier, InstantsDe(fin).Premier);
}

std::vector<TPassage> LireDerniersPassages(TSqliteBase& base, int jours, TDateTime maintenant)
{
    const std::chrono::seconds periode = std::chrono::days{jours};
    TPassagesLus lus = LirePassagesAutour(base, maintenant - periode, maintenant);
    const qint64 instant = InstantDeMaintenant(maintenant, lus.Dernier);
    return Garder(std::move(lus.Passages), instant - periode.count(), instant + 1);
}

qint64 InstantDeMaintenant(TDateTime maintenant, std::optional<qint64> dernier)
{
    const TInstants instants = InstantsDe(maintenant);
    return instants.Second && dernier > instants.Premier ? *instants.Second : instants.Premier;
}

bool HistoriqueContientUnPassage(TSqliteBase& base)
{
    return base.Entier(u"SELECT 1 FROM diffusion_historique WHERE titre_id > 0 LIMIT 1"_s).has_value();
}

void EffacerPassages(TSqliteBase& base, qint64 debut, qint64 fin)
{
    TLot lot{base};
    auto lignes = base.Prepare(u"SELECT id, date FROM diffusion_historique WHERE date BETWEEN ? AND ? ORDER BY id"_s,
                               LocaleDe(debut) - Marge, LocaleDe(fin) + Marge);
    std::vector<qint64> ids;
    TSuiteHoraire suite;
    while (lignes.Step()) {
        const qint64 instant = suite.Instant(lignes.Column_Date(1));
        if (instant >= debut && instant <= fin) ids.push_back(lignes.Column_Int64(0));
    }
    auto effacer = base.Prepare(u"UPDATE diffusion_historique SET titre_id = -1 WHERE id = ?"_s);
    for (const qint64 id : ids)
        effacer.Executer(id);
    lot.Valider();
}

void EffacerToutLHistorique(TSqliteBase& base)
{
    base.Execute(u"DELETE FROM diffusion_historique"_s);
}
