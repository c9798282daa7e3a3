#pragma once

#include "core/service.h"
#include "core/threads/worker.h"
#include "shell/database/snapshots.h"

class THorlogeStation;

struct TReglagesArchivage : TGroupeReglages
{
    TReglageBooleen Actif{*this, u"Option archivage"};
    TReglageTexte Repertoire{*this, u"Option archivage répertoire"};
};

/// Copies of the open database: exports, snapshots and the weekly archive. Each saves the settings first and
/// is then made off the interface thread.
class TServiceSauvegardes : public TService
{
    Q_OBJECT

public:
    using TFin = std::function<void(const TResultat<void>&)>;

    TServiceSauvegardes(TContexteStation& station, THorlogeStation& horloge);

    TReglagesArchivage Reglages;

    void Charger() override;
    void Battre(TDateTime maintenant) override;
    void Enregistrer() override;

    bool EstLaBase(const QString& fichier) const;
    /// The weekly archive can be switched on once its folder exists, and can always be switched off.
    bool ArchivageReglable() const;
    void Exporter(const QString& fichier, TFin fin);

    std::vector<TInstantane> Instantanes() const;
    void AjouterInstantane(TFin fin);

private:
    using TCopie = std::function<void(const TSqliteBase&, std::stop_token)>;

    void Archiver(TDateTime maintenant);
    void Copier(TFilReseau& fil, TCopie copie, TFin fin);

    THorlogeStation& m_horloge;
    bool m_archiveFaite = false;
    TFilReseau m_filDemande;
    TFilReseau m_filArchive;
};
