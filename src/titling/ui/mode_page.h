#pragma once

#include "components/forms/page_frame.h"

struct TReglagesTitrage;

/// How shows, titles and the station's name share the display.
class TPageModeTitrage : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageModeTitrage(TReglagesTitrage& reglages);
};
