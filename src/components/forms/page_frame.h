#pragma once

#include "components/forms/layouts.h"

class QScrollArea;

/// Base of every page. It scrolls when the window is too small for it; its page control gives it margins and colour.
class TFondPage : public QWidget
{
    Q_OBJECT

public:
    explicit TFondPage(QAnyStringView nom, QWidget* parent = nullptr);

    /// Lays the page out as a column. Call it once.
    void Disposer(TPlaces places);

private:
    QScrollArea* m_defilement;
};
