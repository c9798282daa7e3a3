#pragma once

#include <QRect>

/// The rectangle that holds the work areas of all monitors, and always the point (0, 0).
QRect ZoneEcrans();
