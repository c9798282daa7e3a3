#pragma once

#include "core/journal.h"
#include "core/service.h"
#include "core/threads/worker.h"

struct TReglagesCron : TGroupeReglages
{
    TReglageBooleen Actif{*this, u"Cron_Actif"};
    TReglageTexte URL{*this, u"Cron_URL", {}, TReglageTexte::Rogne};
    TReglageEntier Secondes{*this, u"Cron_Secondes", 120, {5, 3600}};
};

/// Calls one address at a fixed interval and journals its answers. A change of settings brings a call at the next tick.
class TServiceCron : public TService
{
    Q_OBJECT

public:
    explicit TServiceCron(TContexteStation& station);

    void Charger() override;
    void Battre(TDateTime maintenant) override;
    void Enregistrer() override;

    bool AdresseValide() const;
    bool AppelEnCours() const { return m_fil.EnCours(); }
    /// Calls at once and restarts the countdown. A running call of the same address is left to finish instead.
    void LancerCrontab();

    TReglagesCron Reglages;
    TJournal Journal;

signals:
    /// Every second: how long until the next call, or an empty text.
    void Decompte(const QString& texte);
    /// A call began or ended.
    void AppelChange();

private:
    void Journaliser(const TResultat<QString>& retour);

    /// Ticks since the last call; nothing when one is due.
    std::optional<int> m_compteur;
    QString m_adresseAppelee;
    TFilReseau m_fil;
};
