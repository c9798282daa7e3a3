#include "library/reports/declarations/declared_plays.h"

#include "core/database/database.h"

#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::seconds DureeMinimum{3};

std::vector<TTitreDeclare> LireTitres(TSqliteBase& base, const std::vector<qint64>& ids)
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

} // namespace

TPeriodeDeclaree LirePeriodeDeclaree(TSqliteBase& base, TDateTime debut, TDateTime fin)
{
    struct TLigne
    {
        TDateTime Date;
        std::chrono::seconds Duree;
        qint64 Titre;
    };
    std::vector<TLigne> lignes;
    std::vector<qint64> ids;

    // The title on air has no following row: its duration reads as 0.
    auto historique = base.Prepare(uR"(
        SELECT H.date, S.date - H.date, H.titre_id
        FROM diffusion_historique AS H LEFT JOIN diffusion_historique AS S ON S.id = H.id + 1
        WHERE H.date BETWEEN ? AND ? AND +H.titre_id > 0 ORDER BY H.date, H.id)"_s,
                                   debut, fin);
    while (historique.Step()) {
        const TLigne ligne{historique.Column_Date(0), std::chrono::seconds{historique.Column_Int64(1)},
                           historique.Column_Int64(2)};
        ids.push_back(ligne.Titre);
        if (ligne.Duree >= DureeMinimum) lignes.push_back(ligne);
    }
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());

    TPeriodeDeclaree periode;
    periode.Titres = LireTitres(base, ids);

    std::unordered_map<qint64, const TTitreDeclare*> declares;
    for (const TTitreDeclare& titre : periode.Titres) {
        if (titre.AvecArtiste) declares.emplace(titre.ID, &titre);
    }
    for (const TLigne& ligne : lignes) {
        if (const auto titre = declares.find(ligne.Titre); titre != declares.end())
            periode.Diffusions.push_back({ligne.Date, ligne.Duree, titre->second});
    }
    return periode;
}
