/*
 * Runs exports, examinations and imports on the worker `m_fil`, and keeps the library held from
 * the launch until the end handler releases it. `Demande` turns the page's choices into the
 * request that the other methods take. An import goes in two steps: `Examiner` reads the file and
 * emits `FichierExamine`, then `Importer` takes the description it gave.
 */
#include "library/exchange/exchange.h"

#include "core/files/files.h"
#include "library/history/play_history.h"
#include "library/titles/library.h"
#include "platform/paths.h"

using enum TMiseAJourBDDPlaylist;

TServiceEchange::TServiceEchange(TContexteStation& station, TServiceBibliotheque& bibliotheque,
                                 TServiceHistorique& historique)
    : TService(station), m_bibliotheque(bibliotheque), m_historique(historique)
{
    connect(&bibliotheque, &TServiceBibliotheque::EtatChange, this, &TServiceEchange::EtatChange);
}

TDemandeEchange TServiceEchange::Demande() const
{
    // Titles left out with history kept gives `PIE_HistoryData` alone; marked titles with history
    // gives both flags. For a full history the request keeps its own default bounds, and the dates
    // of the settings are ignored.
    TDemandeEchange demande{.FileName = Reglages.Fichier.ValeurRognee()};
    if (Reglages.Titres.Valeur())
        demande.ModeIE = Reglages.TitresComplets.Valeur() ? PIE_TitlesDataFull : PIE_TitlesDataMarked;
    demande.ModeIE.setFlag(PIE_HistoryData, Reglages.Historique.Valeur());
    if (!Reglages.HistoriqueComplet.Valeur()) {
        demande.Debut = Reglages.Debut.Valeur();
        demande.Fin = Reglages.Fin.Valeur();
    }
    return demande;
}

bool TServiceEchange::PeutImporter() const
{
    const TDemandeEchange demande = Demande();
    // With neither titles nor history chosen, `ModeIE` is zero and there is nothing to carry.
    return !m_bibliotheque.Occupee() && demande.ModeIE && CheminValide(demande.FileName);
}

bool TServiceEchange::PeutExporter() const
{
    return PeutImporter() && m_bibliotheque.Table().rowCount() > 0;
}

bool TServiceEchange::EstLaBase(const QString& fichier) const
{
    return MemeFichier(fichier, m_station.Base.DatabaseName());
}

// Launches `corps` on the worker, then calls `fin` with its result. Each `fin` must call
// `MettreAJourGrillePlaylist` to end the hold that `tMAJ_Debut` begins, whatever the result. It
// runs before `Echec` is emitted, so the library has been released by the time a failure is
// announced. An interruption is not reported as a failure.
template <class TCorps, class TFin>
void TServiceEchange::Operer(TCorps corps, TFin fin)
{
    m_fil.Lancer(std::move(corps), [this, fin = std::move(fin)](const auto& resultat) {
        fin(resultat);
        if (!resultat && !resultat.Interrompu) emit Echec(resultat.Erreur);
    });
    m_bibliotheque.MettreAJourGrillePlaylist(tMAJ_Debut);
}

void TServiceEchange::Exporter(const TDemandeEchange& demande)
{
    if (m_bibliotheque.Occupee()) return;
    // The worker gets the database's path rather than the station's connection, because
    // `ExporterPlaylist` opens one of its own.
    Operer([base = m_station.Base.DatabaseName(), demande](const TContexteFil&) { ExporterPlaylist(base, demande); },
           [this](const TResultat<void>&) { m_bibliotheque.MettreAJourGrillePlaylist(tMAJ_Inchangee); });
}

void TServiceEchange::Examiner(const TDemandeEchange& demande)
{
    if (m_bibliotheque.Occupee()) return;
    Operer([demande](const TContexteFil& fil) { return ExaminerFichierImport(demande, fil.Arret()); },
           [this](const TResultat<std::optional<TFichierImport>>& fichier) {
               // The release comes before the signal, since `Importer` returns at once while the
               // library is occupied. The emitted optional may itself be empty, when the file is
               // not an export.
               m_bibliotheque.MettreAJourGrillePlaylist(tMAJ_Inchangee);
               if (fichier && !fichier.Interrompu) emit FichierExamine(*fichier);
           });
}

void TServiceEchange::Importer(const TFichierImport& fichier, bool ecraser)
{
    if (m_bibliotheque.Occupee()) return;
    // Only from here on: a question left open must not cost the station its plays.
    m_historique.DefinirImportationEnCours(true);
    // Unlike an export, the import works on the station's own database object, captured by
    // reference.
    Operer(
        [this, &base = m_station.Base, fichier, ecraser](const TContexteFil& fil) {
            TSuiviPlaylist suivi(fil,
                                 [this](const TProgressionPlaylist& progression) { emit Progression(progression); });
            ImporterPlaylist(base, fichier, ecraser, suivi);
        },
        [this](const TResultat<void>& resultat) {
            // Cleared on failure as well as on success, to match the call made before the launch.
            // Only a result without error ends with `tMAJ_Fin`.
            m_historique.DefinirImportationEnCours(false);
            m_bibliotheque.MettreAJourGrillePlaylist(resultat ? tMAJ_Fin : tMAJ_Inchangee);
        });
}
