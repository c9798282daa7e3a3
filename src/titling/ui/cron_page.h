#pragma once

#include "components/forms/page_frame.h"

class TServiceCron;

/// The "Tâche cron" tab.
class TPageCron : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageCron(TServiceCron& cron);
};
