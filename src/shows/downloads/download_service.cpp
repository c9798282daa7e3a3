/*
 * Runs the scheduled downloads from a periodic beat, which finds the jobs that are due and starts
 * a transfer for each. Jobs and their executions are tied by database identifier, so a changed
 * list goes through Stocker and then Adopter, which gives new jobs an execution before anything
 * looks it up. Outcomes come back as signals. A first scheduled failure stays in the failed state,
 * which later beats read as a pending retry; a failure of the last chance is stopped and raises
 * the alert.
 */
#include "shows/downloads/download_service.h"

#include "core/files/folders.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/text/url.h"
#include "core/time/dates.h"
#include "platform/paths.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;
using enum TDownloadStateForImages;

TServiceTelechargements::TServiceTelechargements(TContexteStation& station, TServiceAlertes& alertes)
    : TService(station), m_alertes(alertes), m_magasin(station.Base)
{
}

void TServiceTelechargements::Charger()
{
    Reglages.Charger(m_station.Base);
    Adopter(m_magasin.Charger());
}

void TServiceTelechargements::Battre(TDateTime maintenant)
{
    // Echouer is called by a signal that brings no time, so it dates the failure with this.
    m_dernierBattement = maintenant;
    m_minutes.Suivre(maintenant);
    const std::vector<TDateTime> minutes = m_minutes.MinutesTenues();
    for (const TTelechargement& tache : m_liste) {
        if (!tache.Actif || !EstDu(tache, maintenant, minutes)) continue;
        // A job whose path or address is not valid is passed over without a journal line or a
        // change of state, so a later beat can still take it.
        if (!CheminValide(tache.CheminLocal(maintenant)) || !URLValide(tache.Adresse(maintenant))) continue;
        m_journal.Ajouter({});
        // The state is read before Lancer starts the new run: failed here means that a retry was
        // pending, which makes this run the last chance.
        Lancer(tache, maintenant, Execution(tache).State() == si_Failed);
    }
}

void TServiceTelechargements::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void TServiceTelechargements::Arreter()
{
    for (const TTelechargement& tache : m_liste)
        Execution(tache).Stop();
}

TOperationsLongues TServiceTelechargements::OperationsLongues() const
{
    // A retry that waits for its delay does not count, only a transfer under way.
    const bool enCours =
        std::ranges::any_of(m_executions, [](const auto& paire) { return paire.second.State() == si_Downloading; });
    return enCours ? OperationLongue::Telechargement : TOperationsLongues();
}

const TIndyDownloadableFile& TServiceTelechargements::Transfert(int index) const
{
    return m_executions.at(m_liste.at(index).IDBase);
}

void TServiceTelechargements::Ajouter(QDate aujourdhui)
{
    // The month is merely proposed: `Date` keeps its default of false, so the job is not limited
    // to it.
    AjouterTache({.URLBase = ExempleSource,
                  .Repertoire = DossierSpecial(GenreDossier::Bureau),
                  .Debut = aujourdhui,
                  .Fin = aujourdhui.addMonths(1)});
}

void TServiceTelechargements::Dupliquer(int index)
{
    TTelechargement copie = m_liste.at(index);
    // The original's identifier would tie the copy to the same row and the same execution.
    copie.IDBase = -1;
    copie.Actif = false;
    copie.ModePassif = false;
    AjouterTache(copie);
}

void TServiceTelechargements::Modifier(int index, TTelechargement tache)
{
    // The edit is made on a copy, which replaces m_liste only after the store has accepted it.
    std::vector liste = m_liste;
    // The identifier comes from the list, not from the caller, so the job keeps its row and its
    // execution.
    tache.IDBase = liste.at(index).IDBase;
    liste[index] = tache;
    Stocker(std::move(liste));

    TIndyDownloadableFileAdvanced& execution = Execution(tache);
    if (execution.State() != si_Failed) return;
    execution.Stop();
    m_journal.Ajouter(Texte(Msg::TelechargementAnnule).replace(u'%', SansIdentifiants(execution.Demande().Source.URL)));
}

void TServiceTelechargements::Supprimer(int index)
{
    // Read before the erase, after which the index stands for another job or for none.
    const qint64 id = m_liste.at(index).IDBase;
    std::vector liste = m_liste;
    liste.erase(liste.begin() + index);
    Stocker(std::move(liste));
    // Last, so that a store that throws leaves the job with its execution.
    m_executions.erase(id);
}

void TServiceTelechargements::Tester(int index, TDateTime maintenant)
{
    const TTelechargement& tache = m_liste.at(index);
    if (CheminValide(tache.CheminLocal(maintenant)))
        Lancer(tache, maintenant, true);
    else
        Stopper(index);
}

void TServiceTelechargements::Stopper(int index)
{
    TIndyDownloadableFile& execution = Execution(m_liste.at(index));
    execution.Stop();
    // The name and address come from the execution's request, not from the job, which may have
    // been edited since the launch.
    Noter(Texte(Msg::TelechargementAnnule), execution);
}

TServiceTelechargements::TIndyDownloadableFileAdvanced& TServiceTelechargements::Execution(const TTelechargement& tache)
{
    // Throws std::out_of_range for a job that Adopter has not seen.
    return m_executions.at(tache.IDBase);
}

void TServiceTelechargements::Stocker(std::vector<TTelechargement> liste)
{
    // The store goes first: it may throw, and a new job must have its own IDBase before Adopter
    // uses it as a key.
    m_magasin.Enregistrer(liste);
    Adopter(std::move(liste));
}

void TServiceTelechargements::AjouterTache(const TTelechargement& tache)
{
    std::vector liste = m_liste;
    liste.push_back(tache);
    Stocker(std::move(liste));
}

void TServiceTelechargements::Adopter(std::vector<TTelechargement> liste)
{
    m_liste = std::move(liste);
    for (const TTelechargement& tache : m_liste) {
        // An execution that exists is left alone: its transfer survives the change of list, and
        // its signals are not connected twice.
        if (!m_executions.try_emplace(tache.IDBase).second) continue;
        // The nodes of a std::map do not move, so the lambdas can hold this pointer until
        // Supprimer erases the entry, which also ends the connections.
        TIndyDownloadableFileAdvanced* execution = &Execution(tache);
        connect(execution, &TIndyDownloadableFile::Changed, this, &TServiceTelechargements::TransfertChange);
        connect(execution, &TIndyDownloadableFile::Succeeded, this,
                [this, execution] { Noter(Texte(Msg::TelechargementReussi), *execution); });
        connect(execution, &TIndyDownloadableFile::Failed, this, [this, execution] { Echouer(*execution); });
    }
}

bool TServiceTelechargements::EstDu(const TTelechargement& tache, TDateTime maintenant,
                                    const std::vector<TDateTime>& minutes)
{
    using std::chrono::floor;
    const TIndyDownloadableFileAdvanced& execution = Execution(tache);
    if (execution.State() == si_Downloading) return false;
    // A retry depends on the delay alone, not on the schedule: with a delay of 5 minutes, a
    // failure dated 12:00:30 is due again from 12:05:30.
    if (execution.State() == si_Failed)
        return maintenant - execution.DerniereErreur >= m_station.Ini.EcartTelechargements;
    // Several beats can fall in one minute. A job launched at 08:00:01 and done at 08:00:20 is not
    // started again at 08:00:40, as both times round down to 08:00.
    return std::ranges::any_of(minutes, [&](TDateTime minute) { return tache.EstProgramme(minute); }) &&
           floor<std::chrono::minutes>(execution.HeureLancement) != floor<std::chrono::minutes>(maintenant);
}

void TServiceTelechargements::Lancer(const TTelechargement& tache, TDateTime maintenant, bool derniereChance)
{
    TIndyDownloadableFileAdvanced& execution = Execution(tache);
    // Both fields are set before Start, so that they are in place when a failure is signalled.
    execution.HeureLancement = maintenant;
    execution.DerniereChance = derniereChance;
    execution.Start(
        {.Source = {tache.Adresse(maintenant), tache.UserName, tache.Password, tache.Vitesse, tache.ModePassif},
         .Filename = tache.CheminLocal(maintenant),
         .DeleteDestinationFirst = tache.DeleteDestinationFirst});
    // Comes after Start, as Noter reads the file and the address from the request given there.
    Noter(Texte(Msg::TelechargementDebut), execution);
}

void TServiceTelechargements::Echouer(TIndyDownloadableFileAdvanced& execution)
{
    Noter(Texte(Msg::TelechargementErreur), execution, execution.Raison());
    if (!execution.DerniereChance) {
        // Dated by the beat, the same clock that EstDu compares it with.
        execution.DerniereErreur = m_dernierBattement;
        const QString delai = QString::number(m_station.Ini.EcartTelechargements.count());
        return Noter(Texte(Msg::TelechargementReprogramme).replace(u'*', delai), execution);
    }
    Noter(Texte(Msg::TelechargementAnnule), execution);
    // Left in the failed state, the execution would pass for a pending retry and be launched
    // again.
    execution.Stop();
    m_alertes.GererAlerte(GenreAlerte::Telechargement,
                          {Reglages.AlerteParFenetre, Reglages.AlerteParScript, Reglages.AdresseAlerte},
                          {{u"date"_s, QString::number(LocalVersUTC(execution.HeureLancement))},
                           {u"fichier"_s, SansIdentifiants(execution.Demande().Source.URL)}});
}

void TServiceTelechargements::Noter(QString modele, const TIndyDownloadableFile& execution, const QString& raison)
{
    const QString nom = Rogner(QFileInfo(execution.Demande().Filename).fileName());
    modele.replace(u'%', nom.isEmpty() ? u"(?)"_s : nom);
    // Both places are filled in one pass, so a "%1" inside a file name is not taken for a
    // placeholder.
    QString ligne = u"%1 (%2)"_s.arg(modele, SansIdentifiants(execution.Demande().Source.URL));
    if (!raison.isEmpty()) ligne += u" (%1)"_s.arg(raison);
    m_journal.Ajouter(ligne);
}
