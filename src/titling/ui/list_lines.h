#pragma once

#include <QStringList>

#include <vector>

/// One field of each entry, as the lines of a list editor.
template <class T>
QStringList LignesDe(const std::vector<T>& liste, QString T::*champ)
{
    QStringList lignes;
    for (const T& element : liste)
        lignes << element.*champ;
    return lignes;
}
