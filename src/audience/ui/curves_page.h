#pragma once

#include "components/page.h"

class TServiceArchivesAudience;
class TServiceCourbes;
enum class RangGraphique;

/// The listeners of one day, or of two days side by side.
class TPageCourbes : public TFondPage
{
public:
    TPageCourbes(TServiceCourbes& courbes, TServiceArchivesAudience& archives);

private:
    QWidget* CreerVolet(RangGraphique rang, TReglageDate& reglage, QDateEdit* date, QCheckBox* option);
    void Exporter(RangGraphique rang);

    TServiceCourbes& m_courbes;
    TServiceArchivesAudience& m_archives;
};
