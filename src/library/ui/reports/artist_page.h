#pragma once

#include "components/page.h"

class TServiceRapports;

/// The PDF report of one artist.
class TPageRapportArtiste : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageRapportArtiste(TServiceRapports& rapports);

signals:
    /// The user would rather complete the station's details first.
    void ParametresDemandes();
};
