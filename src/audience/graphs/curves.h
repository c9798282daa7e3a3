#pragma once

#include "audience/graphs/graph.h"
#include "audience/monitoring/monitoring.h"

/// The second graph is shown only for a comparison.
enum class RangGraphique { Premier, Second };

struct TReglagesCourbes : TGroupeReglages
{
    TReglageDate Date1{*this, u"Graphique 1"};
    TReglageDate Date2{*this, u"Graphique 2"};
    TReglageBooleen Actuel{*this, u"Graphique actuel", true};
    TReglageBooleen DeuxGraphiques{*this, u"Graphique switch"};
    TReglageBooleen DatesLiees{*this, u"Graphique liés"};
    /// 0 for all servers, else the rank of one in the list.
    TReglageEntier Serveur{*this, u"Graphique serveur", 0, {0, std::numeric_limits<int>::max()}};

    TReglageBooleen Lisse{*this, u"Graphique lisse", true};
    TReglageBooleen Record{*this, u"Graphique record"};
    TReglageBooleen UneSeuleCourbe{*this, u"Graphique unique"};
};

/// Keeps the two graphs of the curves page in step with their settings and with the polls.
class TServiceCourbes : public TService
{
    Q_OBJECT

public:
    TServiceCourbes(TContexteStation& station, const TServiceSurveillance& surveillance);

    void Charger() override;
    void Demarrer() override;
    void Enregistrer() override;

    /// Recomputes the graphs that are shown.
    void MiseAJourGraphiques();
    /// Only the latest request of a graph is carried to its end.
    void LancerGraphique(RangGraphique rang);
    void DecalerDates(std::chrono::days jours);

    /// Side by side, the two share their axis.
    TGraphiqueAudience Graphique(RangGraphique rang) const;
    TDateTime Jour(RangGraphique rang) const;
    bool EnCours(RangGraphique rang) const { return Vue(rang).Fil.EnCours(); }
    /// Why the graph could not be computed; empty when it was.
    const QString& Erreur(RangGraphique rang) const { return Vue(rang).Erreur; }

    TOptionsCourbes Options() const;

    TReglagesCourbes Reglages;

signals:
    void GraphiquesChange();

private:
    struct TVue
    {
        TInfosGraphique Infos;
        QString Erreur;
        TFil Fil;
    };

    const TVue& Vue(RangGraphique rang) const { return m_vues.at(static_cast<size_t>(rang)); }
    void SuivreLesReglages();
    void SuivreJour(TDateTime maintenant);
    void SuivreDate1();
    void SuivreOptions();
    void RetenirEcart();

    const TServiceSurveillance& m_surveillance;
    bool m_demarre = false;
    /// The last day that the first graph was moved to in order to follow the polls.
    std::optional<TDateTime> m_jourSuivi;
    /// From the first date to the second, while they are linked.
    std::chrono::seconds m_ecart{};
    TOptionsCourbes m_options;
    std::array<TVue, 2> m_vues;
};
