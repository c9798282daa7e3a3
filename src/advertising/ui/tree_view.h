#pragma once

#include "advertising/plan/tree.h"
#include "components/forms/controls.h"

#include <QTreeView>

#include <set>

class TModeleEcrans;

/// The tree of the plan or of the history. It is never edited in place: it is given a new tree, in which it finds
/// again what was open, selected and in view.
class TArbreEcrans : public QTreeView
{
    Q_OBJECT

public:
    TArbreEcrans(const QString& nom, int colonnes);

    void Afficher(const TArbrePublicites& arbre);

    /// In the tree's order. The nodes live until the next Afficher.
    TNoeudsPublicites Selection() const;
    /// Something is selected, and all of it is of that kind.
    bool SelectionDe(TGenreNoeud genre) const;

    /// The context menu, whose shortcuts also work while it is closed.
    QMenu* Menu() const { return m_menu; }
    /// Adds "Supprimer", which asks first. `supprimer` may throw EErreur.
    QAction* AjouterSuppression(std::function<void(const TNoeudsPublicites&)> supprimer);
    void AjouterExport();
    /// The buttons that open, close and export the whole tree.
    QLayout* CreerCommandes();

signals:
    void SelectionChangee();
    void ActualisationDemandee();
    void CampagneDemandee(int id);

protected:
    void contextMenuEvent(QContextMenuEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    using TCleNoeud = std::tuple<TDateTime, TGenreNoeud, int>;

    struct TEtatArbre
    {
        std::set<TCleNoeud> Ouverts;
        std::set<TCleNoeud> Choisis;
        std::optional<TCleNoeud> Courant;
        std::optional<TCleNoeud> Premier;
    };

    void MemoriserEtatArbre();
    void RestaurerEtatArbre();
    void SelectionnerVoisin(const TNoeudsPublicites& supprimes);
    void Exporter(bool tout);

    TModeleEcrans* m_modele;
    QMenu* m_menu;
    TArbrePublicites m_arbre;
    TEtatArbre m_etat;
};
