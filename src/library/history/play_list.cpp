#include "library/history/play_list.h"

#include "library/titles/title_store.h"

using namespace Qt::StringLiterals;

std::vector<TPassage> LirePassages(TSqliteBase& base, TDateTime debut, TDateTime fin)
{
    enum { Date = NombreChampsLigneTitre, Duree, Auditeurs };
    auto lignes = base.Prepare(
        u"SELECT %1, H.date, S.date - H.date,"
        " CASE WHEN H.auditeurs > 0 THEN H.auditeurs WHEN S.auditeurs > 0 THEN S.auditeurs END"
        " FROM diffusion_historique AS H LEFT JOIN diffusion_historique AS S ON S.id = H.id + 1"
        " LEFT JOIN diffusion_playlist_titres AS T ON T.id = H.titre_id"
        " LEFT JOIN diffusion_playlist_artistes AS A ON A.id = T.artiste_id"
        " WHERE H.date >= ? AND H.date < ? AND +H.titre_id > 0 ORDER BY H.date DESC, H.id DESC"_s.arg(ChampsLigneTitre),
        debut, fin);

    std::vector<TPassage> passages;
    while (lignes.Step()) {
        TPassage& passage = passages.emplace_back(TPassage{lignes.Column_Date(Date), LireLigneTitre(lignes)});
        if (!lignes.Column_IsNull(Duree)) passage.Duree = std::chrono::seconds{lignes.Column_Int64(Duree)};
        if (!lignes.Column_IsNull(Auditeurs)) passage.Auditeurs = lignes.Column_Int(Auditeurs);
    }
    return passages;
}

std::vector<TPassage> LireDerniersPassages(TSqliteBase& base, int jours, TDateTime maintenant)
{
    return LirePassages(base, maintenant - std::chrono::days{jours}, maintenant + std::chrono::seconds{1});
}

bool HistoriqueContientUnPassage(TSqliteBase& base)
{
    return base.Entier(u"SELECT 1 FROM diffusion_historique WHERE titre_id > 0 LIMIT 1"_s).has_value();
}

void EffacerPassages(TSqliteBase& base, TDateTime debut, TDateTime fin)
{
    base.Execute(u"UPDATE diffusion_historique SET titre_id = -1 WHERE date BETWEEN ? AND ?"_s, debut, fin);
}

void EffacerToutLHistorique(TSqliteBase& base)
{
    base.Execute(u"DELETE FROM diffusion_historique"_s);
}
