#include "library/reports/declarations/declared_plays.h"

#include "core/database/database.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::seconds DureeMinimum{3};

std::vector<TTitreDeclare> LireTitres(TSqliteBase& base, const QList<qint64>& ids)
{
    auto ligne = base.Prepare(uR"(
        SELECT titre, genre, support, auteur, compositeur, marque, isrc, reference_commerciale, code_barre, rondelle,
               piste, interpretes_presents, artiste <> '*', artiste, nom, prenom
        FROM diffusion_playlist_titres AS T LEFT JOIN diffusion_playlist_artistes AS A ON A.id = T.artiste_id
        WHERE T.id = ?)"_s);

    std::vector<TTitreDeclare> titres;
    titres.reserve(ids.size());
    for (const qint64 id : ids) {
        if (!ligne.Lier(id).Step()) continue;
        titres.push_back({
            .ID = id,
            .Titre = ligne.Column_Str(0),
            .Genre = ligne.Column_Str(1),
            .Support = ligne.Column_Str(2),
            .Auteur = ligne.Column_Str(3),
            .Compositeur = ligne.Column_Str(4),
            .Marque = ligne.Column_Str(5),
            .ISRC = ligne.Column_Str(6),
            .ReferenceCommerciale = ligne.Column_Str(7),
            .CodeBarre = ligne.Column_Str(8),
            .Rondelle = ligne.Column_Str(9),
            .Piste = ligne.Column_Str(10),
            .InterpretesPresents = ligne.Column_Bool(11),
            .AvecArtiste = ligne.Column_Bool(12),
            .Artiste = ligne.Column_Str(13),
            .Nom = ligne.Column_Str(14),
            .Prenom = ligne.Column_Str(15),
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
    int Rang = 0;
};

/// Reads the table straight through, which is several times faster than joining each row to the next.
std::vector<TPassage> LirePassages(TSqliteBase& base, TDateTime debut, TDateTime fin)
{
    auto bornes =
        base.Prepare(u"SELECT MIN(id), MAX(id) FROM diffusion_historique WHERE date BETWEEN ? AND ?"_s, debut, fin);
    bornes.Step();
    auto ligne = base.Prepare(u"SELECT date, titre_id FROM diffusion_historique WHERE id BETWEEN ? AND ? ORDER BY id"_s,
                              bornes.Column_Int64(0), bornes.Column_Int64(1) + 1);

    std::vector<TPassage> passages;
    for (bool aClore = false; ligne.Step();) {
        const TPassage passage{ligne.Column_Date(0), {}, ligne.Column_Int64(1)};
        if (aClore) passages.back().Duree = passage.Date - passages.back().Date;
        aClore = passage.Titre > 0 && passage.Date >= debut && passage.Date <= fin;
        if (aClore) passages.push_back(passage);
    }
    // Dates go back when the clock does.
    if (!std::ranges::is_sorted(passages, {}, &TPassage::Date)) std::ranges::stable_sort(passages, {}, &TPassage::Date);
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
