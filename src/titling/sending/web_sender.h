#pragma once

#include "core/service.h"
#include "core/threads/worker.h"

class TMoteurTitrage;
class TServiceEmissions;
class TServiceFiltres;
struct TEnvoiURL;

struct TReglagesEnvoiURL : TGroupeReglages
{
    TReglageTexte URL{*this, u"URL Envoi", {}, TReglageTexte::Rogne};
    TReglageEntier Decalage{*this, u"URL Décalage", 20, {0, 60}};
};

/// Posts the engine's queue to the station's send script. A failed posting is not tried again.
class TServiceEnvoiURL : public TService
{
    Q_OBJECT

public:
    TServiceEnvoiURL(TContexteStation& station, TMoteurTitrage& moteur, const TServiceEmissions& emissions,
                     const TServiceFiltres& filtres);

    void Charger() override;
    /// Warns, once, that a script installed by an older version must be replaced.
    void Demarrer() override;
    void Battre(TDateTime maintenant) override;
    void Enregistrer() override;

    bool AdresseValide() const;
    bool EnvoiEnCours() const { return m_fil.EnCours(); }

    TReglagesEnvoiURL Reglages;

signals:
    /// The outcome of one posting.
    void LigneJournal(const QString& ligne);

private:
    void Envoyer(const TEnvoiURL& entree, TDateTime maintenant);

    TMoteurTitrage& m_moteur;
    const TServiceEmissions& m_emissions;
    const TServiceFiltres& m_filtres;
    TFilReseau m_fil;
};
