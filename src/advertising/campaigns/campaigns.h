#pragma once

#include "advertising/campaigns/campaign_store.h"
#include "core/service.h"

#include <QTimer>

class TServicePlanPublicites;

/// The campaigns and their advertisers. Edits are stored a few seconds after the last one, and the days that they
/// touch are planned again.
class TServiceCampagnes : public TService
{
    Q_OBJECT

public:
    TServiceCampagnes(TContexteStation& station, TServicePlanPublicites& plan);

    void Charger() override;
    void Enregistrer() override;

    // Pending edits included, in no particular order.
    const std::vector<TCampagne>& Campagnes() const { return m_listes.Campagnes; }
    const std::vector<TAnnonceur>& Annonceurs() const { return m_listes.Annonceurs; }
    /// Whether another advertiser has that login.
    bool LoginPris(const QString& login, int idAnnonceur) const;

    void ModifierCampagne(const TCampagne& campagne);
    void ModifierAnnonceur(const TAnnonceur& annonceur);

    // These store at once, with the pending edits. On ESqlite nothing has changed.

    /// A copy of the model without its daily quantity, or else a campaign of one month. Returns its id.
    int AjouterCampagne(const QString& nom, const TCampagne* modele, TDateTime maintenant = Maintenant());
    void RenommerCampagne(int id, const QString& nom);
    void SupprimerCampagne(int id);
    int AjouterAnnonceur(const QString& nom);
    void RenommerAnnonceur(int id, const QString& nom);
    /// Its campaigns become self-promotions.
    void SupprimerAnnonceur(int id);

signals:
    /// A name that the spots are shown under has changed.
    void NomsChanges();
    /// An advertiser came or went, or what its web access depends on has changed.
    void AnnonceursChanges();

private:
    struct TListes
    {
        std::vector<TCampagne> Campagnes;
        std::vector<TAnnonceur> Annonceurs;

        bool operator==(const TListes&) const = default;
    };

    void EnregistrerEnAttente();
    void Changer(const std::function<void(TListes&)>& changement);
    /// True when a name changed.
    bool ReporterNoms(const TListes& listes);
    void Replanifier(const TListes& anciennes);

    TServicePlanPublicites& m_plan;
    TMagasinCampagnes m_magasinCampagnes;
    TMagasinAnnonceurs m_magasinAnnonceurs;
    TListes m_listes;
    TListes m_enregistrees;
    QTimer m_horlogeSauvegarde;
};
