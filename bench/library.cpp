/*
 * Measures the title library against a large generated station: the memory of the whole program,
 * the grid that lists the titles, then the operations that run in the background. The three
 * measures share one station and their order matters, because the later ones write to it. Speeds
 * are mostly judged against a reference timed on the same machine, such as a bare read of the same
 * rows, rather than against fixed durations. Background work is started through the services while
 * the interface thread is watched.
 */
#include "library/titles/library.h"
#include "frame/bench.h"
#include "frame/large_station.h"
#include "library/exchange/exchange.h"
#include "library/history/play_history.h"
#include "shows/schedule/shows.h"

#include "support/linux/program.h"
#include "support/support.h"

#include <numeric>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using enum TTypeColumn;
using enum TTypeMiseAJourBDDPlaylist;

namespace {

// Returns the ids 1 to `nombre`: 3 gives {1, 2, 3}, and 0 gives an empty list.
std::vector<int> PremiersTitres(int nombre)
{
    std::vector<int> ids(nombre);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

// The reference for the grid: the same kind of row is read and parsed, then dropped, so the
// difference is the cost of ordering and keeping the rows.
void LireSansRienGarder(TSqliteBase& base)
{
    auto lignes =
        base.Prepare(u"SELECT %1 FROM diffusion_playlist_titres AS T"
                     " LEFT JOIN diffusion_playlist_artistes AS A ON A.id = T.artiste_id"_s.arg(ChampsLigneTitre));
    while (lignes.Step())
        LireLigneTitre(lignes);
}

void MesurerGrille(TBanc& banc, TSqliteBase& base)
{
    const std::unique_ptr<TSqliteBase> lecture = base.OuvrirLecture();
    TValeurs disposition = LireColonnesPlaylist({});
    TTablePlaylist table;
    TDureeBanc chargement = TDureeBanc::max();
    for (int essai = 0; essai < 3; ++essai) {
        // Emptied outside the timed part, so that each try fills an empty grid and does not pay
        // for freeing the previous rows.
        table.Remplacer({});
        chargement = std::min(
            chargement, Chronometrer([&] { table.Remplacer(OuvrirPlaylist(*lecture, OrdrePlaylist(disposition))); }));
    }
    banc.Comparer(u"loading the grid"_s, chargement, u"bare read"_s,
                  Chronometrer([&] { LireSansRienGarder(*lecture); }, 3), 3);

    TDureeBanc pireTri{};
    // The layout is carried from one column to the next, not reset, and only the slowest sort is
    // kept.
    for (int colonne = 0; colonne < NombreColonnesVisibles; ++colonne) {
        Prioriser(disposition, {static_cast<TTypeColumn>(colonne), Qt::DescendingOrder});
        pireTri = std::max(pireTri, Chronometrer([&] { table.Trier(OrdrePlaylist(disposition)); }));
    }
    banc.Comparer(u"slowest sort"_s, pireTri, u"loading the grid"_s, chargement, 1);

    banc.Lineaire(u"copying a value to all titles"_s, TGrandeStation::Taille().Titres, [&](int nombre) {
        TSuiviPlaylist suivi;
        return Chronometrer([&] {
            ExecuterMaintenance(base, {BDD_CopierDonnee, PremiersTitres(nombre), tcMarque, 1}, suivi);
        });
    });
}

void MesurerOperations(TBanc& banc, TSqliteBase& base)
{
    TContexteStation contexte{base};
    TServiceEmissions emissions(contexte);
    TServiceHistorique historique(contexte, emissions);
    TServiceBibliotheque bibliotheque(contexte, historique);
    TServiceEchange echange(contexte, bibliotheque, historique);
    // A failed operation also ends, and quickly; aborting keeps it from being timed as a good
    // result.
    const auto echouer = [](const QString& raison) { qFatal("%s", qUtf8Printable(raison)); };
    QObject::connect(&bibliotheque, &TServiceBibliotheque::MaintenanceEchouee, echouer);
    QObject::connect(&echange, &TServiceEchange::Echec, echouer);
    // Chains the import to the examination, so the "import" measure below covers both. `value()`
    // throws if no file was found.
    QObject::connect(&echange, &TServiceEchange::FichierExamine,
                     [&](const std::optional<TFichierImport>& fichier) { echange.Importer(fichier.value(), true); });

    const auto surveiller = [&](const QString& nom, const std::function<void()>& lancer) {
        banc.Reactif(nom, SurveillerInterface(lancer, [&] { return !bibliotheque.Occupee(); }));
    };
    const QTemporaryDir dossier;
    // The import reads back what the export wrote, so the two share this request and must run in
    // that order.
    const TDemandeEchange tout{dossier.filePath(u"export.db"_s), PIE_TitlesDataFull | PIE_HistoryData};

    surveiller(u"start"_s, [&] { bibliotheque.Demarrer(); });
    surveiller(u"all durations"_s, [&] {
        bibliotheque.MaintenancePlaylist({BDD_Calculer, PremiersTitres(TGrandeStation::Taille().Titres)});
    });
    surveiller(u"export"_s, [&] { echange.Exporter(tout); });
    surveiller(u"import"_s, [&] { echange.Examiner(tout); });
    // Comes last, since the calculation and the export above work on the full list of titles.
    surveiller(u"deleting ten titles"_s, [&] {
        bibliotheque.MaintenancePlaylist({BDD_Supprimer, PremiersTitres(10)});
    });
}

void MesurerMemoire(TBanc& banc, const TSqliteBase& base)
{
    TProgrammeEssai programme;
    TSqliteBase& copie = programme.Base();
    copie.Execute(u"ATTACH DATABASE ? AS grande"_s, base.DatabaseName());
    // Artists, then titles, then history: each table comes before the one whose rows refer to it.
    // `SELECT *` needs the same column order in both databases.
    for (const QString& table :
         {u"diffusion_playlist_artistes"_s, u"diffusion_playlist_titres"_s, u"diffusion_historique"_s})
        copie.Execute(u"INSERT INTO main.%1 SELECT * FROM grande.%1"_s.arg(table));
    copie.Execute(u"DETACH DATABASE grande"_s);

    // Started only now, so that the program finds the copied rows when it loads.
    programme.Demarrer();
    // Nothing outside the program tells when its grid is full.
    std::ignore = Attendre([] { return false; }, Selon(10s, 1s));
    banc.AuPlus(u"the whole program"_s, LireRessources(programme.Processus()).PicMemoireMo, 250, u"MB"_s);
}

const TSujetBanc Sujet("library", [](TBanc& banc) {
    TGrandeStation station;
    // Runs first, while the station is still as generated: the next two measures change a value in
    // its titles, then delete ten of them.
    MesurerMemoire(banc, station.Base());
    MesurerGrille(banc, station.Base());
    MesurerOperations(banc, station.Base());
});

} // namespace
