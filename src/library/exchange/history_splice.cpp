#include "library/exchange/history_splice.h"

#include "core/time/clock_changes.h"
#include "library/history/history_maintenance.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// More than any change of time moves the clock by.
constexpr std::chrono::hours Marge{3};

TDateTime Decaler(TDateTime date, std::chrono::seconds decalage)
{
    if (decalage < decalage.zero() && date < TDateTime::min() - decalage) return TDateTime::min();
    if (decalage > decalage.zero() && date > TDateTime::max() - decalage) return TDateTime::max();
    return date + decalage;
}

/// The rows of a query on the date, the title's id, the listeners and the id, in the order they were written.
std::vector<TLigneHistorique> LireLignes(TSqliteRequete requete, TSuiteHoraire suite = {})
{
    std::vector<TLigneHistorique> lignes;
    while (requete.Step()) {
        const TDateTime date = requete.Column_Date(0);
        lignes.push_back(
            {date, requete.Column_Int(1), requete.Column_Int(2), requete.Column_Int64(3), suite.Instant(date)});
    }
    return lignes;
}

/// Removes and returns the rows from the first one dated near or after `debut`: whatever is inserted must get its id
/// before theirs.
std::vector<TLigneHistorique> RetirerLaSuite(TSqliteBase& base, TDateTime debut, const TContexteFil& fil)
{
    // A statement holds the connection while it runs.
    constexpr qint64 Tranche = 2000;

    auto premiere = base.Prepare(u"SELECT id FROM diffusion_historique WHERE +date > ? ORDER BY id LIMIT 1"_s,
                                 Decaler(debut, -Marge));
    if (!premiere.Step()) return {};
    const qint64 premier = premiere.Column_Int64(0);
    TSuiteHoraire horaire;
    if (const auto avant = base.Entier(u"SELECT date FROM diffusion_historique WHERE id = ?"_s, premier - 1))
        horaire = TSuiteHoraire{InstantsDe(UnixVersDate(*avant)).Premier};
    std::vector<TLigneHistorique> suite = LireLignes(
        base.Prepare(u"SELECT date, titre_id, auditeurs, id FROM diffusion_historique WHERE id >= ? ORDER BY id"_s,
                     premier),
        horaire);

    auto supprimer = base.Prepare(u"DELETE FROM diffusion_historique WHERE id IN"
                                  " (SELECT id FROM diffusion_historique WHERE id >= ? LIMIT ?)"_s);
    while (supprimer.Executer(premier, Tranche) > 0)
        fil.ControlerArret();
    return suite;
}

} // namespace

std::vector<TLigneHistorique> LireLignesAutour(TSqliteBase& base, TDateTime debut, TDateTime fin, const QString& schema)
{
    return LireLignes(base.Prepare(u"SELECT date, titre_id, auditeurs, id FROM %1.diffusion_historique"
                                   " WHERE date BETWEEN ? AND ? ORDER BY id"_s.arg(schema),
                                   Decaler(debut, -Marge), Decaler(fin, Marge)));
}

TBornesHistorique BornesHistorique(TSqliteBase& base, TDateTime debut, TDateTime fin)
{
    const auto [premier, dernier] = PeriodeReelle(debut, fin);
    // Every row dated within the margin of a bound is read around it: those that aired before the period's first
    // instant, or after its last, lie on the far side of the ids kept.
    TBornesHistorique bornes;
    if (debut != TDateTime::min()) {
        bornes.DebutLecture = Decaler(debut, -Marge);
        const std::vector<TLigneHistorique> autour = LireLignesAutour(base, debut, debut);
        const auto entree = std::ranges::find_if(autour, [&](const auto& ligne) { return ligne.Instant >= premier; });
        if (entree != autour.end())
            bornes.PremierId = entree->Id;
        else if (!autour.empty())
            bornes.PremierId = autour.back().Id + 1;
    }
    if (fin != TDateTime::max()) {
        bornes.FinLecture = Decaler(fin, Marge);
        const std::vector<TLigneHistorique> autour = LireLignesAutour(base, fin, fin);
        const auto sortie = std::ranges::find_if(autour, [&](const auto& ligne) { return ligne.Instant > dernier; });
        if (sortie != autour.end()) bornes.DernierId = sortie->Id - 1;
    }
    return bornes;
}

void RemplacerPassages(TSqliteBase& base, std::vector<TLigneHistorique> passages, qint64 debut, qint64 fin,
                       TSuiviPlaylist& suivi)
{
    suivi.Commencer(passages.size(), Msg::ImportationHistorique);
    const std::vector<TLigneHistorique> suite = RetirerLaSuite(base, LocaleDe(debut), suivi.Fil());
    const auto aLInstant = [debut](const TLigneHistorique& ligne) { return ligne.Instant == debut; };
    if (std::ranges::any_of(suite, aLInstant)) std::erase_if(passages, aLInstant);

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
        if (ligne.Instant <= debut) ajouter(ligne);
    for (const TLigneHistorique& passage : passages) {
        ajouter(passage);
        suivi.Avancer();
    }
    for (const TLigneHistorique& ligne : suite)
        if (ligne.Instant > fin) ajouter(ligne);
    NettoyerHistorique(base);
}
