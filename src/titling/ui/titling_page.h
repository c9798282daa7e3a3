#pragma once

#include "components/forms/page_frame.h"

class TEnregistreurEmissions;
class TServiceEmissions;
struct TTitrage;

/// The "Titrage" tab: the title on air and the announcements, above the pages that say where titles come from and go.
class TPageTitrage : public TFondPage
{
    Q_OBJECT

public:
    TPageTitrage(TTitrage& titrage, TServiceEmissions& emissions, const TEnregistreurEmissions& enregistreur);
};
