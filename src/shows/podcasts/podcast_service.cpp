/*
 * Sends planned files to the FTP server one at a time. A beat picks a waiting podcast whose time
 * has come, a worker transfers it, and Conclure then removes the row or marks it failed. The code
 * works on the list in memory and queues the matching database writes. As saving sorts the list by
 * date, positions and references do not outlast a save, so whatever spans a transfer goes by
 * identifier.
 */
#include "shows/podcasts/podcast_service.h"

#include "core/files/files.h"
#include "core/language/texts.h"
#include "core/time/dates.h"

#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int Tentatives = 4;

void Transferer(TEnvoiFtp envoi, const TSuiviTransfert& suivi, const std::stop_token& arret,
                const std::stop_token& interruption)
{
    try {
        envoi.Envoyer(Tentatives, suivi, arret);
    } catch (const EReseau&) {
        // The worker can also be stopped by other means, but this token is set by
        // InterrompreTransfertPodcast alone, so another stop or a network error does not lead to
        // Retirer.
        if (interruption.stop_requested()) envoi.Retirer();
        throw;
    }
}

} // namespace

TServicePodcasts::TServicePodcasts(TContexteStation& station, TServiceAlertes& alertes)
    : TService(station), m_alertes(alertes), m_magasin(station.Base)
{
}

void TServicePodcasts::Charger()
{
    Reglages.Charger(m_station.Base);
    // Done before the read, so that the list loaded next holds the updated rows.
    m_magasin.MarquerRetards(Maintenant());
    m_liste = m_magasin.Lire();
    // New identifiers are counted up from the highest one in the table.
    for (const TPodcast& podcast : m_liste)
        m_dernierId = std::max(m_dernierId, podcast.IDBase);
    emit ListeChangee();
}

void TServicePodcasts::Battre(TDateTime maintenant)
{
    // Other podcasts that are due wait for a beat that finds the transfer over.
    if (m_transfert.EnCours()) return;
    const auto du = std::ranges::find_if(m_liste, [&](const TPodcast& podcast) {
        return podcast.Etat == EtatPodcast::EnAttente && podcast.Date <= maintenant;
    });
    if (du != m_liste.end()) LancerPodcasting(*du);
}

void TServicePodcasts::Enregistrer()
{
    m_ecritures.Terminer();
    Reglages.Enregistrer(m_station.Base);
}

TOperationsLongues TServicePodcasts::OperationsLongues() const
{
    return m_transfert.EnCours() ? OperationLongue::Podcast : TOperationsLongues();
}

int TServicePodcasts::IndexDe(qint64 id) const
{
    const auto podcast = std::ranges::find(m_liste, id, &TPodcast::IDBase);
    return podcast == m_liste.end() ? -1 : static_cast<int>(podcast - m_liste.begin());
}

void TServicePodcasts::AjouterEmission(const QString& fichier, const QString& repertoireFtp, const QString& nomFtp,
                                       std::chrono::hours delai, TDateTime maintenant)
{
    // The delay is counted first and the fixed hour sought from there: Monday 20:00 with 24 hours
    // and a fixed hour of 06:00 gives Wednesday 06:00.
    const TDateTime date = maintenant + delai;
    Ajouter({.Date = Reglages.Emissions.HeureFixe.Valeur() ? Reglages.Emissions.HeureFixeApres(date) : date,
             .Nom = fichier,
             .Repertoire_FTP = repertoireFtp,
             .Nom_FTP = nomFtp});
}

void TServicePodcasts::AjouterManuel(const QString& fichier, TDateTime maintenant)
{
    const TDefautsPodcast& defauts = Reglages.Manuels;
    // 14:25:40 gives 15:25:00.
    const TDateTime dansUneHeure = std::chrono::floor<std::chrono::minutes>(maintenant) + 1h;
    Ajouter({.Date = defauts.HeureFixe.Valeur() ? defauts.HeureFixeApres(maintenant) : dansUneHeure,
             .Nom = fichier,
             .Repertoire_FTP = defauts.Repertoire.ValeurRognee(),
             .Nom_FTP = defauts.NomDistant(QFileInfo(fichier).fileName())});
}

void TServicePodcasts::Valider(const TPodcast& podcast)
{
    const int index = IndexDe(podcast.IDBase);
    // The podcast may have left the list in the meantime, and one under way is not edited, as its
    // transfer works on copies taken at the start.
    if (index < 0 || m_liste[index].Etat == EtatPodcast::EnCours) return;
    m_liste[index] = podcast;
    // Whatever state the caller passes, a validated podcast waits again, which is how a failed one
    // gets another run.
    m_liste[index].Etat = EtatPodcast::EnAttente;
    EnregistrerInfosPodcast(m_liste[index], &TMagasinPodcasts::Modifier);
}

void TServicePodcasts::Annuler(qint64 id)
{
    const int index = IndexDe(id);
    if (index < 0) return;
    // The row goes at once, without waiting for the transfer to end; Conclure will then no longer
    // find the identifier.
    if (m_liste[index].Etat == EtatPodcast::EnCours) InterrompreTransfertPodcast();
    Retirer(index);
}

void TServicePodcasts::InterrompreTransfertPodcast()
{
    // Requested before the worker's stop, so that Transferer already sees it when that stop makes
    // the transfer throw.
    m_interruption.request_stop();
    m_transfert.DemanderArret();
}

void TServicePodcasts::Ajouter(TPodcast podcast)
{
    // The insertion is only queued, so the identifier is assigned here rather than awaited from
    // the database.
    podcast.IDBase = ++m_dernierId;
    m_liste.push_back(podcast);
    EnregistrerInfosPodcast(podcast, &TMagasinPodcasts::Inserer);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as it may be a row that the sort moves
void TServicePodcasts::EnregistrerInfosPodcast(TPodcast podcast, TEcriture ecriture)
{
    Ecrire(podcast, ecriture);
    // Podcasts planned for the same time keep their order.
    std::ranges::stable_sort(m_liste, {}, &TPodcast::Date);
    emit ListeChangee();
    emit PodcastEnregistre(podcast.IDBase);
}

void TServicePodcasts::Retirer(int index)
{
    // The write takes its copy of the row before the erase destroys it.
    Ecrire(m_liste[index], &TMagasinPodcasts::Supprimer);
    m_liste.erase(m_liste.begin() + index);
    emit ListeChangee();
}

void TServicePodcasts::Ecrire(const TPodcast& podcast, TEcriture ecriture)
{
    // The user's edits take the same queue as the unattended ones, which keeps them all in order.
    m_ecritures.Enfiler([magasin = m_magasin, podcast, ecriture](const TContexteFil&) { (magasin.*ecriture)(podcast); },
                        [this](const TResultat<void>& resultat) {
                            // A failed write is reported, but the list in memory is not rolled
                            // back.
                            if (!resultat) AvertirEchecEnregistrement(resultat.Erreur);
                        });
}

void TServicePodcasts::LancerPodcasting(TPodcast& podcast)
{
    // The running state stays in memory: nothing is written to the table at this point.
    podcast.Etat = EtatPodcast::EnCours;
    m_avancement = {};
    // A stop source cannot be rearmed, so each transfer gets a new one, before its token is taken
    // below.
    m_interruption = {};
    m_journal.Ajouter({});
    Noter(Msg::PodcastDebut, podcast);

    const auto avancer = [this](TAvancement avancement) {
        m_avancement = avancement;
        emit AvancementChange();
    };
    // The file, the target and the login are captured by value: the list may be sorted and the
    // settings changed while the worker runs.
    m_transfert.Lancer(
        [envoi = TEnvoiFtp(podcast.Nom, CibleDe(podcast)), interruption = m_interruption.get_token(),
         avancer](const TContexteFil& fil) {
            try {
                Transferer(envoi, RelayerSuivi(fil, avancer), fil.Arret(), interruption);
                return Issue::Envoye;
            } catch (const EFichier&) {
                // A file error becomes an outcome of its own, while network errors reach the
                // result as failures and bring their reason.
                return Issue::FichierInaccessible;
            }
        },
        [this, id = podcast.IDBase](const TResultat<Issue>& issue) {
            Conclure(id, issue ? *issue : issue.Interrompu ? Issue::Stoppe : Issue::ProblemeTransfert, issue.Erreur);
        });
    emit ListeChangee();
}

TFichierDistant TServicePodcasts::CibleDe(const TPodcast& podcast) const
{
    // QUrl escapes the path, without which a "#" in a file name would cut the address: "a #1.mp3"
    // is sent as "a%20%231.mp3".
    QUrl url;
    url.setScheme(u"ftp"_s);
    url.setHost(Reglages.Hote.ValeurRognee());
    url.setPort(Reglages.Port.Valeur());
    url.setPath(podcast.CheminDistant());
    return {url.toString(QUrl::FullyEncoded), Reglages.Login.ValeurRognee(), Reglages.Passe.ValeurRognee(),
            Reglages.Debit.Valeur(), Reglages.Passif.Valeur()};
}

void TServicePodcasts::Conclure(qint64 id, Issue issue, const QString& raison)
{
    const int index = IndexDe(id);
    // Annuler has already removed the row, so there is nothing left to update or to note.
    if (index < 0) return;
    if (issue == Issue::Envoye) {
        Noter(Msg::PodcastTermine, m_liste[index]);
        return Retirer(index);
    }

    m_liste[index].Etat = EtatPodcast::Echec;
    // A copy, as saving sorts the list and the index may then stand for another podcast.
    const TPodcast podcast = m_liste[index];
    EnregistrerInfosPodcast(podcast, &TMagasinPodcasts::Modifier);
    // A stop that was asked for is noted but raises no alert. The podcast stays in the list as
    // failed, and beats pass it over until Valider makes it wait again.
    if (issue == Issue::Stoppe) return Noter(Msg::PodcastStoppe, podcast);
    if (issue == Issue::FichierInaccessible)
        Noter(Msg::PodcastFichierInaccessible, podcast);
    else
        Noter(Msg::PodcastProblemeTransfert, podcast, raison);
    m_alertes.GererAlerte(GenreAlerte::Podcast,
                          {Reglages.AlerteParFenetre, Reglages.AlerteParScript, Reglages.AdresseAlerte},
                          {{u"date"_s, QString::number(LocalVersUTC(podcast.Date))},
                           {u"source"_s, podcast.Nom},
                           {u"destination"_s, podcast.CheminDistant()}});
}

void TServicePodcasts::Noter(Msg message, const TPodcast& podcast, const QString& raison)
{
    QString ligne = Texte(message).replace(u'%', podcast.NomCourt());
    if (!raison.isEmpty()) ligne += u" (%1)"_s.arg(raison);
    m_journal.Ajouter(ligne);
}
