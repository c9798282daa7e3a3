#pragma once

#include "advertising/plan/tree.h"
#include "core/service.h"
#include "core/threads/worker.h"

struct TReglagesHistoriquePublicites : TGroupeReglages
{
    TReglageEntier Jours{*this, u"Publicités Historique jours", 15, {1, 31}};
    /// The last day shown is today, not DernierJour.
    TReglageBooleen JusquAujourdhui{*this, u"Publicités Historique affichage", true};
    TReglageDate DernierJour{*this, u"Publicités Historique affichage jour"};
    TReglageEntier Largeur{*this, u"Publicités Historique largeur", 100};
};

/// The breaks that are past, as a tree.
class THistoriquePublicites : public TService
{
    Q_OBJECT

public:
    explicit THistoriquePublicites(TContexteStation& station);

    void Charger() override;
    void Demarrer() override;
    void Enregistrer() override;

    /// Null at first, and when it could not be read.
    const TArbrePublicites& Arbre() const { return m_contenu.Arbre; }
    /// There is history, in the days shown or not.
    bool PeutVider() const { return m_contenu.Existe && !m_filVidage.EnCours(); }
    /// Reads the tree again, in the background.
    void ActualiserHistoriquePublicites();

    /// Days, breaks and spots of the tree: all of them, or ESqlite.
    void Supprimer(const TNoeudsPublicites& noeuds, TDateTime maintenant = Maintenant());
    void Vider();

    TReglagesHistoriquePublicites Reglages;

signals:
    void ArbreChange();

private:
    struct TContenu
    {
        TArbrePublicites Arbre;
        bool Existe = false;
    };

    TContenu m_contenu;
    TFil m_filLecture;
    TFil m_filVidage;
};
