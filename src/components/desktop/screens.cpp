/*
 * Unites the monitors' available areas, starting from one pixel at the origin.
 */
#include "components/desktop/screens.h"

#include <QGuiApplication>
#include <QScreen>

QRect ZoneEcrans()
{
    QRect zone(0, 0, 1, 1);
    for (const QScreen* ecran : QGuiApplication::screens())
        zone |= ecran->availableGeometry();
    return zone;
}
