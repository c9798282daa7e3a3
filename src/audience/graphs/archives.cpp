/*
 * Produces audience files in three ways: an archive over a period, the export of one graph, and
 * the regular upload of recent days to a script. Each has its own worker, so a long archive does
 * not hold up an upload. The requests are built from the settings before the worker starts and are
 * copied into it, and the results come back as signals or log lines. Battre decides when an upload
 * is due, from the time of the last one and whether it failed.
 */
#include "audience/graphs/archives.h"

#include "core/files/file_names.h"
#include "core/files/files.h"
#include "core/settings/period.h"
#include "core/text/url.h"
#include "platform/special_folders.h"

#include <QFileInfo>

using namespace std::chrono_literals;

namespace {

// Replaces the usual interval after an upload that failed.
constexpr std::chrono::seconds DelaiNouvelEssai = 10min;

} // namespace

TServiceArchivesAudience::TServiceArchivesAudience(TContexteStation& station, const TServiceSurveillance& surveillance,
                                                   const TServiceCourbes& courbes)
    : TService(station), m_surveillance(surveillance), m_courbes(courbes)
{
    connect(&Reglages.Adresse, &TReglage::Change, this, &TServiceArchivesAudience::EnvoiChange);
}

// The defaults depend on whether a value was stored, not on whether it is empty, so a name that
// the user cleared on purpose is not filled in again.
void TServiceArchivesAudience::Charger()
{
    Reglages.Charger(m_station.Base);
    if (!Reglages.Nom.EtaitStocke()) Reglages.Nom.Definir(ModeleNomParDefaut());
    if (!Reglages.DossierExport.EtaitStocke())
        Reglages.DossierExport.Definir(ChercherDossierSpecial(GenreDossier::Bureau));
    GarderPeriodeOrdonnee(Reglages.Debut, Reglages.Fin);
}

void TServiceArchivesAudience::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

TOptionsFichierAudience TServiceArchivesAudience::OptionsFichier() const
{
    return {.Format = Reglages.Format.Valeur(),
            .Nom = Reglages.Nom.Valeur(),
            .Taille{Reglages.Largeur.Valeur(), Reglages.Hauteur.Valeur()},
            .Fond = Reglages.Fond.Valeur(),
            .Transparent = Reglages.Transparent.Valeur(),
            .PiedVisible = m_courbes.Reglages.Record.Valeur()};
}

// Checks on the worker whether the period holds any readings, then hands the request back with the
// answer. The receiver can pass that same request to Archiver, even if the settings have changed
// in between.
void TServiceArchivesAudience::PreparerArchivage()
{
    TInfosGraphiquesMini demande{DebutJour(Reglages.Debut.Valeur()), DebutJour(Reglages.Fin.Valeur()),
                                 m_courbes.Options(), OptionsFichier()};
    // A CSV request carries default curve options, whatever the graphs are set to.
    if (demande.Fichier.Format == FormatAudience::Csv) demande.Courbes = {};
    m_filArchive.Lancer(
        [&base = m_station.Base, demande](const TContexteFil& fil) {
            const auto phase = fil.EntrerPhaseBase();
            return ContientDesReleves(*base.OuvrirLecture(fil.Arret()), demande);
        },
        [this, demande](const TResultat<bool>& donnees) { emit ArchivagePrepare(demande, donnees); });
}

void TServiceArchivesAudience::Archiver(const TInfosGraphiquesMini& demande, const QString& dossier)
{
    m_filArchive.Lancer(
        [this, &base = m_station.Base, demande, dossier](const TContexteFil& fil) {
            ArchiverAudience(base, demande, dossier, fil,
                             [&](int jours) { fil.Synchroniser([this, jours] { emit ArchivageAvance(jours); }); });
        },
        [this](const TResultat<void>& resultat) { emit ArchivageTermine(resultat); });
}

// The format given here replaces the one in the settings, and the folder is remembered for the
// next export. The day and the graph are copied when the job is queued, so the file shows what was
// there at the request even if the graph is refreshed before the job runs.
void TServiceArchivesAudience::ExporterGraphique(RangGraphique rang, const QString& fichier, FormatAudience format)
{
    Reglages.DossierExport.Definir(QFileInfo(fichier).path());
    TOptionsFichierAudience options = OptionsFichier();
    options.Format = format;
    m_filExport.Enfiler(
        [&base = m_station.Base, fichier, options, jour = m_courbes.Jour(rang),
         graphique = m_courbes.Graphique(rang)](const TContexteFil&) {
            const TGenerateurFichiersAudience generateur(options);
            EcrireFichier(fichier, options.Format == FormatAudience::Csv
                                       ? generateur.Jour(*base.OuvrirLecture(), jour, {})
                                       : generateur.Image(graphique));
        },
        [this](const TResultat<void>& resultat) {
            if (!resultat) AvertirEchecEnregistrement(resultat.Erreur);
        });
}

void TServiceArchivesAudience::Battre(TDateTime maintenant)
{
    // Comes before the test of the setting, so that the clock is followed even while monitoring is
    // off.
    m_minutes.Suivre(maintenant);
    if (!m_surveillance.Reglages.Actif.Valeur()) return;
    // The comparison below is strict: after a failure at 10:00:00, a beat at 10:10:00 still waits
    // and the first one after it tries again. With no earlier upload, the first beat sends at
    // once.
    const std::chrono::seconds attente = m_envoiEchoue ? DelaiNouvelEssai : Intervalle();
    // A clock put back by hand brings the next upload at once; the hour that the clock repeats in autumn does not,
    // since what its first pass uploaded is there to see.
    const bool remise = m_dernierEnvoi && maintenant < *m_dernierEnvoi && !m_minutes.SecondPassage();
    if (!m_dernierEnvoi || maintenant > *m_dernierEnvoi + attente || remise) EnvoyerGraphiques(maintenant);
}

bool TServiceArchivesAudience::EnvoiPossible() const
{
    return !EnvoiEnCours() && URLWebValide(Reglages.Adresse.ValeurRognee());
}

// Sends today's graph, along with yesterday's when the last upload dates from yesterday, because
// that day was not over then. After an upload on Monday at 23:55, the one on Tuesday at 00:05
// covers Monday and Tuesday. When no upload is possible it returns without touching
// m_dernierEnvoi, so the next beat tries again.
void TServiceArchivesAudience::EnvoyerGraphiques(TDateTime maintenant)
{
    if (!EnvoiPossible()) return;
    const TDateTime aujourdhui = DebutJour(maintenant);
    const TDateTime hier = aujourdhui - std::chrono::days{1};
    if (m_dernierEnvoi && DebutJour(*m_dernierEnvoi) == hier) m_veilleDue = hier;
    // m_veilleDue is needed because a failed attempt already moves m_dernierEnvoi to today. It
    // keeps yesterday in the following requests until one is accepted; a due day older than
    // yesterday no longer matches and is left out.
    const TInfosGraphiquesMini demande{m_veilleDue == hier ? hier : aujourdhui,
                                       aujourdhui,
                                       {.Lisse = m_courbes.Reglages.Lisse.Valeur()},
                                       OptionsFichier()};
    // Set at the start, so the interval runs from one start to the next whatever the upload's
    // length.
    m_dernierEnvoi = maintenant;
    m_filEnvoi.Lancer([&base = m_station.Base, demande, adresse = Reglages.Adresse.ValeurRognee(),
                       cle = m_station.Radio.CleScripts.ValeurRognee()](
                          const TContexteFil& fil) { return PublierAudience(base, demande, adresse, cle, fil); },
                      [this](const TResultat<bool>& accepte) {
                          // Two outcomes are told apart: `accepte` is false when the upload
                          // failed, `*accepte` when the script refused it. A failure shortens the
                          // wait to ten minutes, while a refusal keeps the usual interval. In both
                          // cases yesterday remains due.
                          m_envoiEchoue = !accepte;
                          if (!accepte)
                              qWarning("Audience graph not uploaded: %s", qUtf8Printable(accepte.Erreur));
                          else if (!*accepte)
                              qWarning("Audience graph refused by the script");
                          else
                              m_veilleDue.reset();
                          emit EnvoiChange();
                      });
    emit EnvoiChange();
}
