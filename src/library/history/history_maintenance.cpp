#include "library/history/history_maintenance.h"

#include "core/database/database.h"
#include "core/threads/worker.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 Separateur = -1;
constexpr int LignesParTranche = 25'000;
const QString Deplacement = u"UPDATE diffusion_historique SET id = ? WHERE id = ?"_s;

struct TDeplacement
{
    qint64 Ancien;
    qint64 Nouveau;
};

/// Moves fall all over the index of titles: in the usual cache, each would read and write a page.
class TGrandCache
{
public:
    explicit TGrandCache(TSqliteBase& base) : m_base(base), m_habituel(base.Entier(u"PRAGMA cache_size"_s).value_or(0))
    {
        base.ExecuterScript(u"PRAGMA cache_size = -65536"_s);
    }

    ~TGrandCache()
    {
        try {
            m_base.ExecuterScript(u"PRAGMA cache_size = %1"_s.arg(m_habituel));
        } catch (const ESqlite& erreur) {
            qWarning("%s", erreur.what());
        }
    }

    Q_DISABLE_COPY_MOVE(TGrandCache)

private:
    TSqliteBase& m_base;
    const qint64 m_habituel;
};

bool IdsPositifs(TSqliteBase& base)
{
    return base.Entier(u"SELECT MIN(id) FROM diffusion_historique"_s).value_or(1) >= 1;
}

/// The rows whose id is not their rank, last first.
std::vector<TDeplacement> LignesMalNumerotees(TSqliteBase& base)
{
    qint64 rang = base.Entier(u"SELECT COUNT(*) FROM diffusion_historique"_s).value_or(0);
    const bool idsPositifs = IdsPositifs(base);

    std::vector<TDeplacement> lignes;
    for (auto ids = base.Prepare(u"SELECT id FROM diffusion_historique ORDER BY id DESC"_s); ids.Step(); --rang) {
        if (const qint64 id = ids.Column_Int64(0); id != rang)
            lignes.push_back({id, rang});
        else if (idsPositifs)
            break; // There is no room for a gap below this row.
    }
    return lignes;
}

void Deplacer(TSqliteBase& base, const std::vector<TDeplacement>& lignes)
{
    const TGrandCache cache{base};
    // Row by row, so that other threads' reads get their turn, and in the order that finds every new id free.
    // Rows only move up in a history that holds ids below 1.
    auto deplacer = base.Prepare(Deplacement);
    for (auto ligne = lignes.rbegin(); ligne != lignes.rend(); ++ligne) {
        if (ligne->Nouveau < ligne->Ancien) deplacer.Executer(ligne->Nouveau, ligne->Ancien);
    }
    for (const TDeplacement& ligne : lignes) {
        if (ligne.Nouveau > ligne.Ancien) deplacer.Executer(ligne.Nouveau, ligne.Ancien);
    }
}

struct TLigne
{
    qint64 ID;
    qint64 Titre;
};

/// Cleans some of the rows that follow the first `propres`, and returns how many are clean now; nothing at the end.
/// It trusts nothing else from the slice before, since other threads may have written meanwhile.
std::optional<qint64> NettoyerTranche(TSqliteBase& base, qint64 propres)
{
    TLot lot{base};
    std::vector<TLigne> lignes;
    for (auto ligne = base.Prepare(u"SELECT id, titre_id FROM diffusion_historique WHERE id > ? ORDER BY id LIMIT ?"_s,
                                   propres, LignesParTranche);
         ligne.Step();)
        lignes.push_back({ligne.Column_Int64(0), ligne.Column_Int64(1)});

    // Another clean-up under way may have left its gap at this very id.
    qint64 precedent =
        base.Entier(u"SELECT titre_id FROM diffusion_historique WHERE id <= ? ORDER BY id DESC LIMIT 1"_s, propres)
            .value_or(Separateur);
    auto supprimer = base.Prepare(u"DELETE FROM diffusion_historique WHERE id = ?"_s);
    auto deplacer = base.Prepare(Deplacement);
    for (const TGrandCache cache{base}; const TLigne& ligne : lignes) {
        if (std::exchange(precedent, ligne.Titre) == ligne.Titre)
            supprimer.Executer(ligne.ID);
        else if (++propres != ligne.ID)
            deplacer.Executer(propres, ligne.ID);
    }
    lot.Valider();
    return lignes.empty() ? std::nullopt : std::optional{propres};
}

} // namespace

void RenumeroterHistorique(TSqliteBase& base)
{
    TLot lot{base};
    Deplacer(base, LignesMalNumerotees(base));
    lot.Valider();
}

void NettoyerHistorique(TSqliteBase& base)
{
    TLot lot{base};
    NettoyerHistoriqueParTranches(base, {});
    lot.Valider();
}

void NettoyerHistoriqueParTranches(TSqliteBase& base, const TContexteFil& fil)
{
    if (!IdsPositifs(base)) RenumeroterHistorique(base);
    for (std::optional<qint64> propres = 0; propres; propres = NettoyerTranche(base, *propres))
        fil.ControlerArret();
}
