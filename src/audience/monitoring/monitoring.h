#pragma once

#include "audience/alerts.h"
#include "audience/monitoring/poll_store.h"

#include <QTimer>

struct TReglagesSurveillance : TGroupeReglages
{
    TReglageBooleen Actif{*this, u"Serveurs_Actif"};
    TReglageTexte AdresseScript{*this, u"Serveurs_URLEnvoi"};
    TReglageBooleen ParScript{*this, u"Serveurs_ScriptPHP"};
    TReglageEntier Minutes{*this, u"Serveurs_Intervalle", 2, {1, 60}};

    TReglageEntier IncidentsAvantAlerte{*this, u"Alertes répétitions", 2, {1, 10}};
    TReglageTexte AdresseAlerte{*this, u"Alertes URL"};
    TReglageBooleen AlerteParFenetre{*this, u"Alertes méthode 1"};
    TReglageBooleen AlerteParScript{*this, u"Alertes méthode 2"};
};

/// Keeps the list of monitored servers, polls them, stores what they say and raises the alert when they keep failing.
class TServiceSurveillance : public TService
{
    Q_OBJECT

public:
    static constexpr int MaximumServeurs = 30;

    TServiceSurveillance(TContexteStation& station, TServiceAlertes& alertes);

    void Charger() override;
    void Demarrer() override;
    void Enregistrer() override;
    /// From then on the listeners are unknown.
    void Arreter() override;

    /// The listeners of the active servers that are on air; nothing when there is none or the tool is off.
    std::optional<int> Auditeurs() const;

    const TServeurs& ListeServeurs() const { return m_serveurs; }
    /// The server behind an item of a list whose item 0 stands for all of them; null for that item.
    const TServeur* ServeurChoisi(int element) const;

    // These three store at once; on ESqlite nothing has changed.
    void AjouterServeur();
    /// Takes what the user typed; the state is unknown until the next poll.
    void ModifierServeur(int index, const TServeur& saisie);
    void SupprimerServeur(int index);

    /// For one server, or for all.
    void OublierUpTime(std::optional<int> idServeur);

    bool SurveillanceServeursActive() const;
    bool InterrogationServeursPossible() const;
    /// Starts a poll when one is possible.
    void Interroger(bool montrerReponse = false);
    /// Takes the answer of a poll of `interroges`. An incomplete one changes nothing.
    void Traitement(const TServeurs& interroges, const QByteArray& retour, TDateTime maintenant);
    bool EnCours() const { return m_filInterrogation.EnCours() || m_filBase.EnCours(); }

    TReglagesSurveillance Reglages;

signals:
    /// A server was added, edited or deleted.
    void ListeChange();
    /// States, figures or InterrogationServeursPossible may have changed; also follows ListeChange.
    void EtatChange();
    void ReleveEnregistre(TDateTime date);
    void ReponseAMontrer(const QString& reponse);

private:
    void ChangerListe(const std::function<void(TServeurs&)>& changement);
    void ArmerHorloge();
    void Stocker(const TReleveAudience& releve);
    void CompterIncidents(const QList<TParametresPOST>& enPanne);

    TServiceAlertes& m_alertes;
    TMagasinServeursSuivis m_magasin{m_station.Base};
    TServeurs m_serveurs;
    bool m_demarre = false;
    bool m_enEchec = false;
    /// Consecutive polls in which a server failed.
    int m_compteurIncidents = 0;
    /// Stands still during a poll.
    QTimer m_horloge;
    TFilReseau m_filInterrogation;
    TFil m_filBase;
};
