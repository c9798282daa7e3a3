#include "library/history/history_maintenance.h"

#include "core/database/database.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 Separateur = -1;

struct TDeplacement
{
    qint64 Ancien;
    qint64 Nouveau;
};

/// The rows whose id is not their rank, last first.
std::vector<TDeplacement> LignesMalNumerotees(TSqliteBase& base)
{
    qint64 rang = base.Entier(u"SELECT COUNT(*) FROM diffusion_historique"_s).value_or(0);
    const bool idsPositifs = base.Entier(u"SELECT MIN(id) FROM diffusion_historique"_s).value_or(1) >= 1;

    std::vector<TDeplacement> lignes;
    for (auto ids = base.Prepare(u"SELECT id FROM diffusion_historique ORDER BY id DESC"_s); ids.Step(); --rang) {
        if (const qint64 id = ids.Column_Int64(0); id != rang)
            lignes.push_back({id, rang});
        else if (idsPositifs)
            break; // There is no room for a gap below this row.
    }
    return lignes;
}

std::vector<qint64> Repetitions(TSqliteBase& base)
{
    std::vector<qint64> ids;
    qint64 precedent = Separateur;
    for (auto lignes = base.Prepare(u"SELECT titre_id, id FROM diffusion_historique ORDER BY id"_s); lignes.Step();) {
        const qint64 titre = lignes.Column_Int64(0);
        if (titre == precedent) ids.push_back(lignes.Column_Int64(1));
        precedent = titre;
    }
    return ids;
}

} // namespace

void RenumeroterHistorique(TSqliteBase& base)
{
    TLot lot{base};
    const std::vector<TDeplacement> lignes = LignesMalNumerotees(base);

    // Row by row, so that other threads' reads get their turn, and in the order that finds every new id free.
    // Rows only move up in a history that holds ids below 1.
    auto deplacer = base.Prepare(u"UPDATE diffusion_historique SET id = ? WHERE id = ?"_s);
    for (auto ligne = lignes.rbegin(); ligne != lignes.rend(); ++ligne) {
        if (ligne->Nouveau < ligne->Ancien) deplacer.Executer(ligne->Nouveau, ligne->Ancien);
    }
    for (const TDeplacement& ligne : lignes) {
        if (ligne.Nouveau > ligne.Ancien) deplacer.Executer(ligne.Nouveau, ligne.Ancien);
    }
    lot.Valider();
}

void NettoyerHistorique(TSqliteBase& base)
{
    TLot lot{base};
    auto supprimer = base.Prepare(u"DELETE FROM diffusion_historique WHERE id = ?"_s);
    for (const qint64 id : Repetitions(base))
        supprimer.Executer(id);
    RenumeroterHistorique(base);
    lot.Valider();
}
