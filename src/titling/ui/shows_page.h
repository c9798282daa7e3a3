/*
 * Declares a page that keeps references to the three objects it is given, which must therefore
 * outlive it. AfficherOptions loads the option fields from the show selected in the editor, and
 * EnregistrerOptions writes them back to that same show.
 */
#pragma once

#include "components/page.h"

class TEditeurPlanning;
class TEnregistreurEmissions;
class TServiceEmissions;
class TServiceSources;

/// The schedule of shows: its editor, with each show's title source, and its week.
class TPageEmissions : public TFondPage
{
    Q_OBJECT

public:
    TPageEmissions(TServiceEmissions& emissions, const TServiceSources& sources,
                   const TEnregistreurEmissions& enregistreur);

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void AfficherOptions();
    void EnregistrerOptions();
    void VerrouillerEmissionEnregistree(TDateTime maintenant);

    TServiceEmissions& m_emissions;
    const TServiceSources& m_sources;
    const TEnregistreurEmissions& m_enregistreur;
    QComboBox* m_source;
    QCheckBox* m_sansPublicite;
    TEditeurPlanning* m_editeur;
};
