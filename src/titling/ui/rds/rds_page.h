/*
 * Declares the page that shows the encoders of a TGestionRDS as tabs. It holds the manager by
 * reference, so the manager must outlive it.
 */
#pragma once

#include "components/forms/page_frame.h"

class TCadreDiffuseurRDS;
class TClasseur;
class TDiffuseurRDS;
class TGestionRDS;

/// The tab "RDS": one page per encoder.
class TPageRDS : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageRDS(TGestionRDS& gestion);

private:
    QWidget* AjouterCadre(TDiffuseurRDS& diffuseur);
    void SupprimerCadre(TCadreDiffuseurRDS* cadre);
    void ConfigurerCadres();

    TGestionRDS& m_gestion;
    TClasseur* m_classeur;
};
