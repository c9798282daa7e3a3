#pragma once

#include <QtGlobal>

/// Blends two colours given as 0xRRGGBB. `part` is the share of `b`, in percent.
constexpr quint32 MelangerRvb(quint32 a, quint32 b, int part)
{
    const quint32 partB = qBound(0, part, 100);
    quint32 melange = 0;
    for (const int decalage : {0, 8, 16})
        melange |= ((a >> decalage & 0xFF) * (100 - partB) + (b >> decalage & 0xFF) * partB) / 100 << decalage;
    return melange;
}
