#pragma once

#include "components/look/look.h"

class TInstallation;

/// The credit, the release date and the links. A link whose address the build leaves empty is not shown.
class TBarreLiens : public TBandeau
{
    Q_OBJECT

public:
    explicit TBarreLiens(const TInstallation& installation);

    /// The update notice takes the site link's place.
    void MontrerSite(bool montrer);

signals:
    void AideDemandee();

private:
    QWidget* m_site;
};
