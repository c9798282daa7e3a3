#pragma once

#include "advertising/web/upload.h"
#include "core/journal.h"
#include "core/service.h"

struct TReglagesAccesWeb : TGroupeReglages
{
    TReglageTexte URL{*this, u"Publicités Accès Web URL"};
    TReglageSecret Cle{*this, u"Publicités Accès Web Clé"};
};

/// Keeps the station's advertising script, through which advertisers follow their campaigns, up to date.
class TAccesWebAnnonceurs : public TService
{
    Q_OBJECT

public:
    TAccesWebAnnonceurs(TContexteStation& station, const TReglageBooleen& outilActif);

    void Charger() override;
    void Enregistrer() override;

    /// The tool is on, the address is valid and no sending runs.
    bool PeutEnvoyer() const;
    /// Dropped unless PeutEnvoyer: what it would have carried goes with the next one.
    void EnvoyerRapportPublicites(TDonneesPubEnvoyees type = TDonneesPubEnvoyees::tpeNew);

    TReglagesAccesWeb Reglages;
    TJournal Journal;

signals:
    /// A sending started or ended.
    void EtatChange();

private:
    const TReglageBooleen& m_outilActif;
    TFilReseau m_fil;
};
