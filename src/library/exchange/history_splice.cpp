#include "library/exchange/history_splice.h"

#include "library/history/history_maintenance.h"

using namespace Qt::StringLiterals;

namespace {

/// Removes and returns the rows from the first one dated after `debut`: whatever is inserted must get its id before
/// theirs.
std::vector<TLigneHistorique> RetirerLaSuite(TSqliteBase& base, TDateTime debut, const TContexteFil& fil)
{
    // A statement holds the connection while it runs.
    constexpr qint64 Tranche = 2000;

    auto premiere = base.Prepare(u"SELECT id FROM diffusion_historique WHERE +date > ? ORDER BY id LIMIT 1"_s, debut);
    if (!premiere.Step()) return {};
    const qint64 premier = premiere.Column_Int64(0);
    std::vector<TLigneHistorique> suite = LireLignesHistorique(base.Prepare(
        u"SELECT date, titre_id, auditeurs FROM diffusion_historique WHERE id >= ? ORDER BY id"_s, premier));

    auto supprimer = base.Prepare(u"DELETE FROM diffusion_historique WHERE id IN"
                                  " (SELECT id FROM diffusion_historique WHERE id >= ? LIMIT ?)"_s);
    while (supprimer.Executer(premier, Tranche) > 0)
        fil.ControlerArret();
    return suite;
}

} // namespace

std::vector<TLigneHistorique> LireLignesHistorique(TSqliteRequete requete)
{
    std::vector<TLigneHistorique> lignes;
    while (requete.Step())
        lignes.push_back({requete.Column_Date(0), requete.Column_Int(1), requete.Column_Int(2)});
    return lignes;
}

void RemplacerPassages(TSqliteBase& base, std::vector<TLigneHistorique> passages, TDateTime debut, TDateTime fin,
                       TSuiviPlaylist& suivi)
{
    suivi.Commencer(passages.size(), Msg::ImportationHistorique);
    if (base.Entier(u"SELECT 1 FROM diffusion_historique WHERE date = ?"_s, debut))
        std::erase_if(passages, [&](const TLigneHistorique& passage) { return passage.Date == debut; });
    const std::vector<TLigneHistorique> suite = RetirerLaSuite(base, debut, suivi.Fil());

    auto inserer = base.Prepare(u"INSERT INTO diffusion_historique (date, titre_id, auditeurs) VALUES (?, ?, ?)"_s);
    std::optional<int> precedent;
    const auto ajouter = [&](const TLigneHistorique& ligne) {
        suivi.Fil().ControlerArret();
        // Left to the clean-up, each repetition would have all the rows after it renumbered.
        if (std::exchange(precedent, ligne.Titre) != ligne.Titre)
            inserer.Executer(ligne.Date, ligne.Titre, ligne.Auditeurs);
    };

    // Earlier dates come among the later rows when the clock has been put back.
    for (const TLigneHistorique& ligne : suite)
        if (ligne.Date <= debut) ajouter(ligne);
    for (const TLigneHistorique& passage : passages) {
        ajouter(passage);
        suivi.Avancer();
    }
    for (const TLigneHistorique& ligne : suite)
        if (ligne.Date > fin) ajouter(ligne);
    NettoyerHistorique(base);
}
