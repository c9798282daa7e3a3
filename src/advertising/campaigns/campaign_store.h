#pragma once

#include "advertising/campaigns/campaign.h"
#include "core/database/list_store.h"

std::vector<TCampagne> LireCampagnes(TSqliteBase& base);
std::vector<TAnnonceur> LireAnnonceurs(TSqliteBase& base);

class TMagasinCampagnes : public TMagasinListe<TCampagne>
{
public:
    explicit TMagasinCampagnes(TSqliteBase& base);

    /// Gives all its spots, past ones too, the campaign's name.
    void RenommerDiffusions(const TCampagne& campagne);
    /// Gives the spots planned from `maintenant` on the name of the campaign's stored advertiser. A past break that
    /// never aired keeps the name it was planned under.
    void ReattribuerDiffusions(const TCampagne& campagne, TDateTime maintenant);

private:
    std::vector<TCampagne> Lire() override;
    void Modifier(const TCampagne& campagne) override;
    void Inserer(TCampagne& campagne) override;
};

class TMagasinAnnonceurs : public TMagasinListe<TAnnonceur>
{
public:
    explicit TMagasinAnnonceurs(TSqliteBase& base);

    /// Gives all the spots of its campaigns the advertiser's name.
    void RenommerDiffusions(const TAnnonceur& annonceur);

private:
    std::vector<TAnnonceur> Lire() override;
    void Modifier(const TAnnonceur& annonceur) override;
    void Inserer(TAnnonceur& annonceur) override;
};
