#pragma once

#include "components/forms/page_frame.h"

class TAccesWebAnnonceurs;
class TReglageBooleen;

/// The advertising script's address and key, and what it answered.
class TPageAccesWeb : public TFondPage
{
public:
    TPageAccesWeb(TAccesWebAnnonceurs& acces, const TReglageBooleen& outilActif);
};
