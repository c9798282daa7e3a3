#pragma once

#include "components/forms/page_frame.h"

class TServiceEnvoiURL;

/// The address of the station's send script.
class TPageURLEnvoi : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageURLEnvoi(TServiceEnvoiURL& envoi);
};

/// What became of each posting to that script, newest last.
class TPageURLEnvoiJournal : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageURLEnvoiJournal(const TServiceEnvoiURL& envoi);
};
