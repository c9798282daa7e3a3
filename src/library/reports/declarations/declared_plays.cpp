#include "library/reports/declarations/declared_plays.h"

#include "core/database/database.h"
#include "core/time/clock_changes.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::seconds DureeMinimum{3};

/// `ids` are in order. One pass over the library in that order takes less than half the time of a look-up per title.
std::vector<TTitreDeclare> LireTitres(TSqliteBase& base, const QList<qint64>& ids)
{
    std::vector<TTitreDeclare> titres;
    if (ids.isEmpty()) return titres;
    auto ligne = base.Prepare(uR"(
        SELECT T.id, titre, genre, support, auteur, compositeur, marque, isrc, reference_commerciale, code_barre,
               rondelle, piste, interpretes_presents, artiste <> '*', artiste, nom, prenom
        FROM diffusion_playlist_titres AS T LEFT JOIN diffusion_playlist_artistes AS A ON A.id = T.artiste_id
        WHERE T.id BETWEEN ? AND ? ORDER BY T.id)"_s,
                              ids.front(), ids.back());

    titres.reserve(ids.size());
    for (auto voulu = ids.cbegin(); voulu != ids.cend() && ligne.Step();) {
        const qint64 id = ligne.Column_Int64(0);
        // A title may have gone since it went on air.
        voulu = std::lower_bound(voulu, ids.cend(), id);
        if (voulu == ids.cend() || *voulu != id) continue;
        ++voulu;
        titres.push_back({
            .ID = id,
            .Titre = ligne.Column_Str(1),
            .Genre = ligne.Column_Str(2),
            .Support = ligne.Column_Str(3),
            .Auteur = ligne.Column_Str(4),
            .Compositeur = ligne.Column_Str(5),
            .Marque = ligne.Column_Str(6),
            .ISRC = ligne.Column_Str(7),
            .ReferenceCommerciale = ligne.Column_Str(8),
            .CodeBarre = ligne.Column_Str(9),
            .Rondelle = ligne.Column_Str(10),
            .Piste = ligne.Column_Str(11),
            .InterpretesPresents = ligne.Column_Bool(12),
            .AvecArtiste = ligne.Column_Bool(13),
            .Artiste = ligne.Column_Str(14),
            .Nom = ligne.Column_Str(15),
            .Prenom = ligne.Column_Str(16),
        });
    }
    return titres;
}

struct TPassage
{
    TDateTime Date;
    /// 0 for the title on air, which has no following row.
    std::chrono::seconds Duree;
    qint64 Titre;
    /// The true second at which it aired.
    qint64 Instant = 0;
    int Rang = 0;
};

/// The first and the last id of the period's rows; 0 and 0 when it has none.
std::pair<qint64, qint64> Bornes(TSqliteBase& base, TDateTime debut, TDateTime fin)
{
    // Dates follow ids but for a clock that went back, so two seeks in the index of dates tell roughly what share
    // of the table the period holds. Through the index the whole period is read; from the table's two ends only what
    // lies outside it, several times faster a row, which wins for a year's declaration.
    const qint64 total = base.Entier(u"SELECT MAX(id) FROM diffusion_historique"_s).value_or(0);
    const qint64 debutPeriode =
        base.Entier(u"SELECT id FROM diffusion_historique WHERE date >= ? ORDER BY date LIMIT 1"_s, debut)
            .value_or(total);
    const qint64 finPeriode =
        base.Entier(u"SELECT id FROM diffusion_historique WHERE date <= ? ORDER BY date DESC LIMIT 1"_s, fin)
            .value_or(0);
    if (5 * (finPeriode - debutPeriode) > total) {
        // "+" keeps the index out of each search, which then stops at the first row of the period it meets.
        const auto bout = [&](const char* fonction) {
            return base
                .Entier(u"SELECT %1(id) FROM diffusion_historique WHERE +date BETWEEN ? AND ?"_s.arg(
                            QLatin1StringView(fonction)),
                        debut, fin)
                .value_or(0);
        };
        return {bout("MIN"), bout("MAX")};
    }
    auto bornes =
        base.Prepare(u"SELECT MIN(id), MAX(id) FROM diffusion_historique WHERE date BETWEEN ? AND ?"_s, debut, fin);
    bornes.Step();
    return {bornes.Column_Int64(0), bornes.Column_Int64(1)};
}

/// Reads the table straight through, which is several times faster than joining each row to the next.
std::vector<TPassage> LirePassages(TSqliteBase& base, TDateTime debut, TDateTime fin)
{
    const auto [premier, dernierDeLaPeriode] = Bornes(base, debut, fin);
    // The row after the last one ends it.
    const qint64 dernier = dernierDeLaPeriode + 1;
    auto ligne = base.Prepare(u"SELECT date, titre_id FROM diffusion_historique WHERE id BETWEEN ? AND ? ORDER BY id"_s,
                              premier, dernier);

    std::vector<TPassage> passages;
    passages.reserve(dernier - premier);
    TSuiteHoraire suite;
    for (bool aClore = false; ligne.Step();) {
        const TDateTime date = ligne.Column_Date(0);
        const TPassage passage{date, {}, ligne.Column_Int64(1), suite.Instant(date)};
        if (aClore) passages.back().Duree = std::chrono::seconds{passage.Instant - passages.back().Instant};
        aClore = passage.Titre > 0 && passage.Date >= debut && passage.Date <= fin;
        if (aClore) passages.push_back(passage);
    }
    // Dates go back when the clock does, by hand or in the hour that it repeats; only the first kind airs out of order.
    if (!std::ranges::is_sorted(passages, {}, &TPassage::Instant))
        std::ranges::stable_sort(passages, {}, &TPassage::Instant);
    return passages;
}

} // namespace

TPeriodeDeclaree LirePeriodeDeclaree(TSqliteBase& base, TDateTime debut, TDateTime fin)
{
    // One snapshot: a title merged into another between two of the reads would lose its plays.
    const TLot instantane{base};
    std::vector<TPassage> passages = LirePassages(base, debut, fin);

    // Each play looks its title up once, and keeps a rank for what follows.
    QHash<qint64, int> rangs;
    for (TPassage& passage : passages) {
        auto rang = rangs.constFind(passage.Titre);
        if (rang == rangs.cend()) rang = rangs.insert(passage.Titre, static_cast<int>(rangs.size()));
        passage.Rang = *rang;
    }
    QList<qint64> ids = rangs.keys();
    std::ranges::sort(ids);

    TPeriodeDeclaree periode;
    periode.Titres = LireTitres(base, ids);
    std::vector<std::pair<const TTitreDeclare*, bool>> declares(ids.size());
    for (const TTitreDeclare& titre : periode.Titres) {
        if (titre.AvecArtiste) declares[rangs.value(titre.ID)] = {&titre, titre.EstEmission()};
    }

    periode.Diffusions.reserve(passages.size());
    for (const TPassage& passage : passages) {
        const auto [titre, emission] = declares[passage.Rang];
        if (titre && passage.Duree >= DureeMinimum)
            periode.Diffusions.push_back({passage.Date, passage.Duree, titre, emission});
    }
    return periode;
}
