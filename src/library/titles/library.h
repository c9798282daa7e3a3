#pragma once

#include "core/service.h"
#include "library/titles/intake.h"
#include "library/titles/maintenance.h"
#include "library/titles/title_store.h"
#include "library/titles/title_table.h"

class TServiceHistorique;
struct TNouveauTitre;

struct TReglagesPlaylist : TGroupeReglages
{
    TReglageTexte Colonnes{*this, u"Playlist colonnes"};
    TReglageBooleen Infobulles{*this, u"Playlist Infobulles", true};
    TReglageBooleen IgnorerAvertissements{*this, u"Playlist avertissement"};
};

enum class TMiseAJourBDDPlaylist {
    tMAJ_Debut,
    tMAJ_Fin,
    /// An end after which there is nothing new to read.
    tMAJ_Inchangee,
};

/// The title library: its table in memory, the user's edits and the bulk operations.
class TServiceBibliotheque : public TService
{
    Q_OBJECT

public:
    TServiceBibliotheque(TContexteStation& station, const TServiceHistorique& historique);

    void Charger() override;
    /// Mends and reads the library in the background.
    void Demarrer() override;
    void Enregistrer() override;

    TTablePlaylist& Table() { return m_table; }
    const TMagasinTitres& Magasin() const { return m_magasin; }

    /// True while the table is being read or a bulk operation holds it: nothing may be edited or started.
    bool Occupee() const { return m_niveauMiseAJour > 0 || m_chargementAttendu; }
    /// Brackets a change made behind the table's back. The outermost end reads it again, and shows `idTitre`.
    void MettreAJourGrillePlaylist(TMiseAJourBDDPlaylist miseAJour, int idTitre = 0);

    const TValeurs& Disposition() const { return m_disposition; }
    void Trier(TCleTri premiere);
    void DeplacerColonne(int position, int nouvellePosition);
    void DefinirLargeur(TTypeColumn colonne, int largeur);

    // Edits are written on the spot. They throw ESqlite, and leave the table as it was.

    /// A column of the artist changes for all the artist's titles.
    void Modifier(const TLigneTitre& titre, TTypeColumn colonne, const TValeurColonne& valeur);
    void LierAUnNouvelArtiste(int idTitre, const QString& artiste);
    int AjouterTitre(const std::optional<TLigneTitre>& voisin, const QString& nom);
    /// Returns the title that stands in the way, if any.
    std::optional<TLigneTitre> CopierAnalyse(const TPisteAnalysee& piste, const TLigneTitre& cible);

    // Bulk operations run in the background, one at a time.

    void MaintenancePlaylist(TDemandeMaintenance demande);
    void AjouterAnalyse(std::vector<TPisteAnalysee> pistes);
    void DeposerFichiersPlaylist(const QStringList& fichiers);
    void Stopper() { m_filMaintenance.DemanderArret(); }

    TReglagesPlaylist Reglages;

signals:
    /// `Occupee`, or whether the table is empty, may have changed.
    void EtatChange();
    void Progression(const TProgressionPlaylist& progression);
    void MaintenanceEchouee(const QString& raison);
    void SelectionDemandee(int idTitre);
    /// Titles or artists may have been renamed, merged or deleted, and plays with them.
    void NomsChanges();
    void IntroTimingModifie(int idTitre, double secondes);

private:
    void Ouvrir(int idTitre, bool reparer = false);
    void Operer(std::function<void(TSuiviPlaylist&)> operation, int idTitre = 0);
    void Accueillir(const TNouveauTitre& titre);
    void Rouvrir();
    void Relire(int idTitre);

    TMagasinTitres m_magasin{m_station.Base};
    TTablePlaylist m_table;
    TValeurs m_disposition = LireColonnesPlaylist({});
    int m_niveauMiseAJour = 0;
    bool m_chargementAttendu = true;
    /// The titles that went on air for the first time while the table was held.
    std::vector<int> m_enAttente;
    TFil m_filChargement;
    TFil m_filMaintenance;
};
