#pragma once

#include "components/forms/page_frame.h"

struct TPublicites;

/// The tab "Publicités".
class TPagePublicites : public TFondPage
{
    Q_OBJECT

public:
    explicit TPagePublicites(TPublicites& publicites);

signals:
    /// The station's details, on the settings tab, should be brought to the front.
    void ParametresDemandes();
};
