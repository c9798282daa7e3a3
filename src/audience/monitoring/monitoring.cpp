/*
 * Polls the audience servers at a regular interval and passes each reading on to the live list,
 * the database and the alerts. The clock calls Interroger, which hands a copy of the active
 * servers to a worker; the answer goes to Traitement, which matches it to m_serveurs by IDBase,
 * then to Stocker and CompterIncidents. The clock stands still during a poll and is armed again
 * when it ends, and no poll starts while another is running.
 */
#include "audience/monitoring/monitoring.h"

#include "audience/monitoring/poll.h"
#include "audience/monitoring/records.h"
#include "core/database/configuration.h"
#include "core/text/text.h"
#include "core/text/url.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TServiceSurveillance::TServiceSurveillance(TContexteStation& station, TServiceAlertes& alertes)
    : TService(station), m_alertes(alertes)
{
    // A coarse timer may be 5 % late, which at the longer intervals would tear the curves.
    m_horloge.setTimerType(Qt::PreciseTimer);
    connect(&m_horloge, &QTimer::timeout, this, [this] { Interroger(); });
    connect(&Reglages.Minutes, &TReglage::Change, this, [this] {
        // A stopped clock means a poll under way, which arms it with the new interval when it
        // ends, or a stopped service.
        if (m_horloge.isActive()) ArmerHorloge();
    });
    connect(&Reglages.Actif, &TReglage::Change, this, [this] {
        if (m_demarre) Interroger();
        emit EtatChange();
    });
    connect(&Reglages.ParScript, &TReglage::Change, this, &TServiceSurveillance::EtatChange);
    connect(&Reglages.AdresseScript, &TReglage::Change, this, &TServiceSurveillance::EtatChange);
    connect(this, &TServiceSurveillance::ListeChange, this, &TServiceSurveillance::EtatChange);
}

void TServiceSurveillance::Charger()
{
    Reglages.Charger(m_station.Base);
    // As long as no choice has been stored, an address already entered selects the script.
    if (!Reglages.ParScript.EtaitStocke()) Reglages.ParScript.Definir(!Reglages.AdresseScript.Valeur().isEmpty());
    m_serveurs = m_magasin.Charger();
    emit ListeChange();
}

void TServiceSurveillance::Demarrer()
{
    m_demarre = true;
    // Every second until a first poll is possible.
    m_horloge.start(1s);
}

void TServiceSurveillance::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void TServiceSurveillance::Arreter()
{
    m_demarre = false;
    m_horloge.stop();
    m_filInterrogation.Annuler();
    for (TServeur& serveur : m_serveurs)
        serveur.Mesure = {};
}

std::optional<int> TServiceSurveillance::Auditeurs() const
{
    // Stays empty when nothing is online, which differs from 0 listeners on a server that is. The
    // sum is made in 64 bits before it is bounded: servers at 30 and 12 and one offline give 42.
    std::optional<int> total;
    if (!Reglages.Actif.Valeur()) return total;
    for (const TServeur& serveur : m_serveurs)
        if (serveur.EstEnLigne()) total = BornerAuditeurs(qint64{total.value_or(0)} + serveur.Mesure.Auditeurs);
    return total;
}

const TServeur* TServiceSurveillance::ServeurChoisi(int element) const
{
    // Elements count from 1: element 1 is m_serveurs[0], and 0 gives nullptr. Use the pointer only
    // until the list changes.
    return element >= 1 && element <= std::ssize(m_serveurs) ? &m_serveurs[element - 1] : nullptr;
}

void TServiceSurveillance::ChangerListe(const std::function<void(TServeurs&)>& changement)
{
    m_magasin.Changer(m_serveurs, changement);
    emit ListeChange();
}

void TServiceSurveillance::AjouterServeur()
{
    const QString adresse = u"Serveur "_s + QString::number(LireIndexServeurs(m_station.Base) + 1);
    ChangerListe([&](TServeurs& serveurs) { serveurs.push_back({.IPPort = adresse}); });
}

void TServiceSurveillance::ModifierServeur(int index, const TServeur& saisie)
{
    ChangerListe([&](TServeurs& serveurs) {
        // Copied field by field so that IDBase and UpTime stay. Login and Passe are taken as
        // typed, since a space may be part of them. at() throws on an index outside the list.
        TServeur& serveur = serveurs.at(index);
        serveur.Pseudo = Rogner(saisie.Pseudo);
        serveur.IPPort = Rogner(saisie.IPPort);
        serveur.Montage = Rogner(saisie.Montage);
        serveur.Login = saisie.Login;
        serveur.Passe = saisie.Passe;
        serveur.Actif = saisie.Actif;
        serveur.Typ = saisie.Typ;
        serveur.Mesure.Etat = EtatServeurSuivi::Inconnu;
    });
}

void TServiceSurveillance::SupprimerServeur(int index)
{
    ChangerListe([index](TServeurs& serveurs) { serveurs.erase(serveurs.begin() + index); });
}

void TServiceSurveillance::OublierUpTime(std::optional<int> idServeur)
{
    for (TServeur& serveur : m_serveurs)
        if (!idServeur || serveur.IDBase == idServeur) serveur.UpTime.reset();
    emit EtatChange();
}

bool TServiceSurveillance::SurveillanceServeursActive() const
{
    return Reglages.Actif.Valeur() && std::ranges::any_of(m_serveurs, &TServeur::Actif) &&
           (!Reglages.ParScript.Valeur() || URLWebValide(Reglages.AdresseScript.ValeurRognee()));
}

bool TServiceSurveillance::InterrogationServeursPossible() const
{
    return SurveillanceServeursActive() && !m_filInterrogation.EnCours();
}

void TServiceSurveillance::ArmerHorloge()
{
    m_horloge.start(std::chrono::minutes{Reglages.Minutes.Valeur()});
}

void TServiceSurveillance::Interroger(bool montrerReponse)
{
    if (!InterrogationServeursPossible()) return;
    TServeurs actifs;
    std::ranges::copy_if(m_serveurs, std::back_inserter(actifs), &TServeur::Actif);

    m_horloge.stop();
    // The settings are copied along with the servers, so the list can be edited while the worker
    // runs, and the answer is still read against the servers that were asked.
    m_filInterrogation.Lancer(
        [actifs, parScript = Reglages.ParScript.Valeur(), adresse = Reglages.AdresseScript.ValeurRognee(),
         cle = m_station.Radio.CleScripts.ValeurRognee()](const TContexteFil& fil) {
            return parScript ? InterrogerParScript(actifs, adresse, cle, fil) : InterrogerDirectement(actifs, fil);
        },
        [this, actifs, montrerReponse](const TResultat<QByteArray>& retour) {
            // Armed on failure too, or polling would stop at the first one. The interval runs from
            // the end of a poll: with 5 minutes and a poll of 20 s, starts are 5 min 20 s apart.
            ArmerHorloge();
            if (montrerReponse) emit ReponseAMontrer(retour ? ReleveLisible(*retour) : retour.Erreur);
            if (retour) Traitement(actifs, *retour, Maintenant());
            emit EtatChange();
        });
    emit EtatChange();
}

void TServiceSurveillance::Traitement(const TServeurs& interroges, const QByteArray& retour, TDateTime maintenant)
{
    const auto mesures = LireReleve(retour, interroges.size());
    if (!mesures) return;

    TReleveAudience releve{.Date = maintenant};
    QList<TParametresPOST> enPanne;
    for (size_t i = 0; i < interroges.size(); ++i) {
        const TMesureServeur& mesure = (*mesures)[i];
        // Added before the lookup: a server deleted during the poll still counts in the total but
        // gets no measure of its own.
        releve.Total += mesure.Auditeurs;
        const auto serveur = std::ranges::find(m_serveurs, interroges[i].IDBase, &TServeur::IDBase);
        if (serveur == m_serveurs.end()) continue;

        serveur->Mesure = mesure;
        releve.Mesures.emplace_back(serveur->IDBase, mesure);
        if (mesure.Etat == EtatServeurSuivi::EnLigne) continue;
        // Each server takes two entries, so 0, 2 and 4 entries give the numbers 1, 2 and 3.
        const QString numero = QString::number(enPanne.size() / 2 + 1);
        enPanne.append({{u"pseudo"_s + numero, NomServeur(*serveur)}, {u"adresse"_s + numero, serveur->IPPort}});
    }
    Stocker(releve);
    CompterIncidents(enPanne);
}

void TServiceSurveillance::Stocker(const TReleveAudience& releve)
{
    m_filBase.Enfiler([&base = m_station.Base, releve](const TContexteFil&) { return EnregistrerReleve(base, releve); },
                      [this, releve](const TResultat<QHash<int, double>>& upTimes) {
                          // One warning for a run of failures: nobody may be there to close them.
                          const bool dejaAverti = std::exchange(m_enEchec, !upTimes);
                          if (!upTimes) {
                              // A success clears m_enEchec: failure, failure, success, failure
                              // warns at the first and the last.
                              if (!dejaAverti) AvertirEchecEnregistrement(upTimes.Erreur);
                              return;
                          }
                          // The list may have changed since the reading was queued; a server
                          // without a result keeps its value.
                          for (TServeur& serveur : m_serveurs)
                              if (upTimes->contains(serveur.IDBase)) serveur.UpTime = upTimes->value(serveur.IDBase);
                          emit EtatChange();
                          emit ReleveEnregistre(releve.Date);
                      });
}

void TServiceSurveillance::CompterIncidents(const QList<TParametresPOST>& enPanne)
{
    // Counts readings in a row with at least one server down, not necessarily the same one. With a
    // threshold of 3, the third alerts and resets the count, so the next alert comes at the sixth.
    m_compteurIncidents = enPanne.isEmpty() ? 0 : m_compteurIncidents + 1;
    if (m_compteurIncidents < Reglages.IncidentsAvantAlerte.Valeur()) return;
    m_compteurIncidents = 0;
    m_alertes.GererAlerte(GenreAlerte::Serveurs,
                          {Reglages.AlerteParFenetre, Reglages.AlerteParScript, Reglages.AdresseAlerte}, enPanne);
}
