#pragma once

#include "components/forms/page_frame.h"

class TPlanning;

/// The week of a schedule as a listing, and its next item.
class TPageSemaine : public TFondPage
{
    Q_OBJECT

public:
    /// `prefixe` begins the names of the controls.
    TPageSemaine(const TPlanning& planning, QAnyStringView nom, const QString& prefixe);
};
