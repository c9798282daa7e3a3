#pragma once

#include "core/language/texts.h"
#include "core/service.h"
#include "titling/rds/encoder.h"

/// The station's RDS encoders, of which there is always one at least. Their settings are stored as one INI text,
/// a second after the last change, and at once when an encoder comes or goes.
class TGestionRDS : public TService
{
    Q_OBJECT

public:
    explicit TGestionRDS(TContexteStation& station);

    void Charger() override;
    void Demarrer() override;
    void Enregistrer() override;

    void NouveauTitre(const QString& titre);

    const std::vector<std::unique_ptr<TDiffuseurRDS>>& Diffuseurs() const { return m_diffuseurs; }
    TDiffuseurRDS& Ajouter();
    /// The last one stays.
    void Supprimer(const TDiffuseurRDS& diffuseur);

private:
    TDiffuseurRDS& Creer();
    void Lancer(TDiffuseurRDS& diffuseur);
    void ImporterAncien();
    void MarquerModifie();
    /// A store that finds the database busy is tried again a second later.
    void EnregistrerMaintenant();
    void EnregistrerEnDiffere();

    std::vector<std::unique_ptr<TDiffuseurRDS>> m_diffuseurs;
    std::optional<QString> m_titre;
    bool m_modifie = false;
    QTimer m_horloge;
};

/// Replaces the first "%" of a text.
QString TexteRDS(Msg message, const QString& valeur);
