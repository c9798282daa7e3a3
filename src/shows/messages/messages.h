#pragma once

#include "core/threads/worker.h"
#include "shows/schedule/schedule.h"

struct TReglagesMessages : TGroupeReglages
{
    TReglageBooleen Actif{*this, u"Message_Actif"};
    TReglageTexte URL{*this, u"Message_URL", {}, TReglageTexte::Rogne};
    TReglageTexte Defaut{*this, u"Message_Defaut", {}, TReglageTexte::Rogne};
};

/// The weekly schedule of presenter messages, and the posting of the current one to the station's message script.
class TServiceMessages : public TPlanningDe<TEvenement>
{
    Q_OBJECT

public:
    explicit TServiceMessages(TContexteStation& station);

    void Charger() override;
    void Battre(TDateTime maintenant) override;
    void Enregistrer() override;

    /// The scheduled message, or else the default one.
    QString MessageEnCours(TDateTime maintenant) const;
    bool EnvoiEnCours() const { return m_fil.EnCours(); }

    TReglagesMessages Reglages;

private:
    bool MemeTitre(const QString& a, const QString& b) const override { return a == b; }
    QString TexteProchain() const override { return Texte(Msg::ProchainMessage); }
    QString TexteSansElement() const override;

    void EnvoyerMessage(const QString& texte);
    void EffacerMessage();

    TDateTime m_maintenant;
    TDateTime m_dernierEnvoi;
    std::optional<QString> m_dernierMessageEnvoye;
    TFilReseau m_fil;
};
