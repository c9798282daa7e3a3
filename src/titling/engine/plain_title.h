#pragma once

#include <QString>

#include <algorithm>

/// Control characters become spaces: titles end up in one-line files, in XML and in command lines.
inline QString SansCaracteresDeControle(QString texte)
{
    std::ranges::replace_if(
        texte, [](QChar c) { return c.category() == QChar::Other_Control; }, u' ');
    return texte;
}
