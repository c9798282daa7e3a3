#pragma once

#include "components/forms/page_frame.h"

class TServiceRapports;

/// The page "Rapports": the artists' reports and the general ones.
class TPageRapports : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageRapports(TServiceRapports& rapports);

    /// Brings the artist's report to the front, ready to be generated.
    void MontrerArtiste(const QString& artiste);

signals:
    /// The station's details, on the settings tab, should be brought to the front.
    void ParametresDemandes();

private:
    TServiceRapports& m_rapports;
    QWidget* m_pageArtiste;
};
