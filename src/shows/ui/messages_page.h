#pragma once

#include "components/forms/page_frame.h"

class TEditeurPlanning;
class TServiceMessages;

/// The "Messages" tab: where presenter messages are sent, and their schedule.
class TPageMessages : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageMessages(TServiceMessages& messages);

private:
    TEditeurPlanning* m_editeur;
};
