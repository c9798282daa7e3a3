#pragma once

#include "advertising/reports/statistics_report.h"
#include "core/service.h"
#include "library/reports/name_search.h"
#include "library/reports/ordering.h"
#include "library/reports/pdf/report_thread.h"

class TServicePlanPublicites;

/// Which spots a report lists: the past and the planned ones apart, or those of a period in one list.
struct TReglagesDetailsPublicites
{
    TReglagesDetailsPublicites(TGroupeReglages& groupe, const QString& prefixe);

    TDonneesPeriodes Donnees() const;
    /// At least one list is chosen.
    bool Complets() const;

    TReglageBooleen ParPeriode;
    TReglageBooleen Historique;
    TReglageBooleen Programmation;
    TReglageDate Debut;
    TReglageDate Fin;
};

struct TReglagesRapportsPublicites : TGroupeReglages
{
    TReglageTexte Annonceur{*this, u"Publicités rapport Annonceur"};
    TReglageBooleen Global{*this, u"Publicités rapport Annonceur Global", true};
    TReglageBooleen Detail{*this, u"Publicités rapport Annonceur Detail", true};
    TReglageBooleen Saut{*this, u"Publicités rapport Annonceur Saut"};
    TReglageTexte Commentaire{*this, u"Publicités rapport Annonceur Commentaire"};
    TReglagesDetailsPublicites DetailsAnnonceur{*this, QStringLiteral("Publicités rapport Annonceur ")};

    TReglageTexte Fichier{*this, u"Publicités rapport Global fichier"};
    TReglageChoix<TRegroupementPublicites> Regroupement{*this, u"Publicités rapport Global regroupement",
                                                        TRegroupementPublicites::Spot,
                                                        TRegroupementPublicites::Annonceur};
    TReglageClassement Classement{*this, u"Publicités rapport Global classement", Regroupement,
                                  ClassementsRapportPublicites()};
    TReglagesDetailsPublicites DetailsGlobal{*this, QStringLiteral("Publicités rapport Global ")};
};

/// The PDF report of one advertiser, and the CSV statistics of all.
class TRapportsPublicites : public TService
{
    Q_OBJECT

public:
    TRapportsPublicites(TContexteStation& station, const TServicePlanPublicites& plan);

    void Charger() override;
    void Enregistrer() override;

    /// What the settings ask for. The file, the station and the moment are left to fill.
    TDemandeRapportPdf PreparerRapportAnnonceur(const QString& annonceur) const;

    void LancerStatistiques(TDateTime maintenant = Maintenant());
    bool StatistiquesEnCours() const { return m_filStatistiques.EnCours(); }

    TReglagesRapportsPublicites Reglages;
    TThreadRapportArtisteAnnonceur FilRapportAnnonceur;
    TThreadRechercheArtisteAnnonceur FilRechercheAnnonceurs;

signals:
    void StatistiquesTerminees(bool reussite);

private:
    const TServicePlanPublicites& m_plan;
    TFil m_filStatistiques;
};
