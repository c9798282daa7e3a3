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

protected:
    void showEvent(QShowEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    TEditeurPlanning* m_editeur;
    bool m_fenetreRouverte = true;
};
