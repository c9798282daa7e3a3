/*
 * Declares two pages that each wrap a tree view and expose it through Arbre(). The plan page also
 * keeps its service by reference.
 */
#pragma once

#include "advertising/ui/tree_view.h"
#include "components/forms/page_frame.h"

class THistoriquePublicites;
class TServicePlanPublicites;
struct TReglagesPublicites;

/// The breaks to come.
class TPagePlanPublicites : public TFondPage
{
public:
    TPagePlanPublicites(TServicePlanPublicites& plan, TReglagesPublicites& reglages);

    TArbreEcrans* Arbre() const { return m_arbre; }

private:
    void RemplirMenu(TReglagesPublicites& reglages);
    // `pas` is the step among the siblings: -1 moves up, 1 moves down.
    void AjouterDeplacement(const char* nom, Msg libelle, const char* icone, Qt::Key touche, int pas);
    // Takes each selected node for a day.
    void RecalculerSelection();

    TServicePlanPublicites& m_plan;
    TArbreEcrans* m_arbre;
};

/// The breaks that are past.
class TPageHistoriquePublicites : public TFondPage
{
public:
    explicit TPageHistoriquePublicites(THistoriquePublicites& historique);

    TArbreEcrans* Arbre() const { return m_arbre; }

private:
    TArbreEcrans* m_arbre;
};
