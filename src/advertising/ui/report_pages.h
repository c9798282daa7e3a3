#pragma once

#include "components/forms/page_frame.h"

class TChoixNom;
class TRapportsPublicites;

/// The PDF report of one advertiser.
class TPageRapportAnnonceur : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageRapportAnnonceur(TRapportsPublicites& rapports);

    void ActualiserAnnonceurs();

signals:
    void ParametresDemandes();

private:
    TChoixNom* m_annonceurs;
};

/// The CSV statistics of all campaigns.
class TPageStatistiquesPublicites : public TFondPage
{
public:
    explicit TPageStatistiquesPublicites(TRapportsPublicites& rapports);
};
