#pragma once

#include "core/service.h"
#include "library/exchange/import.h"

class TServiceBibliotheque;
class TServiceHistorique;

/// The page's choices. Each run starts from these defaults: the group is never stored.
struct TReglagesEchange : TGroupeReglages
{
    TReglageBooleen Titres{*this, {}, true};
    TReglageBooleen TitresComplets{*this, {}, true};
    TReglageBooleen Historique{*this, {}, true};
    TReglageBooleen HistoriqueComplet{*this, {}, true};
    TReglageDate Debut{*this, {}};
    TReglageDate Fin{*this, {}};
    TReglageTexte Fichier{*this, {}};
};

/// Carries the library and the history between installations. The library is held while it works.
class TServiceEchange : public TService
{
    Q_OBJECT

public:
    TServiceEchange(TContexteStation& station, TServiceBibliotheque& bibliotheque, TServiceHistorique& historique);

    /// What the choices ask for.
    TDemandeEchange Demande() const;
    bool PeutImporter() const;
    bool PeutExporter() const;
    /// The station's own database, under any of its names, can be neither the source nor the target.
    bool EstLaBase(const QString& fichier) const;
    bool EnCours() const { return m_fil.EnCours(); }

    void Exporter(const TDemandeEchange& demande);
    /// The first half of an import; `FichierExamine` follows.
    void Examiner(const TDemandeEchange& demande);
    void Importer(const TFichierImport& fichier, bool ecraser);
    void Stopper() { m_fil.DemanderArret(); }

    TReglagesEchange Reglages;

signals:
    /// `EnCours`, or the state of the library, may have changed.
    void EtatChange();
    void Progression(const TProgressionPlaylist& progression);
    /// Nothing for a file that is not an export.
    void FichierExamine(const std::optional<TFichierImport>& fichier);
    void Echec(const QString& raison);

private:
    template <class TCorps, class TFin>
    void Operer(TCorps corps, TFin fin);

    TServiceBibliotheque& m_bibliotheque;
    TServiceHistorique& m_historique;
    TFil m_fil;
};
