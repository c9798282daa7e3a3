#pragma once

#include <QListWidget>

/// Hours or minutes, as two-digit tiles that fill a grid from left to right.
class TListeNombres : public QListWidget
{
public:
    TListeNombres(const QString& nom, int colonnes, int lignes);

    void Remplir(const QList<int>& nombres);
    QList<int> Choisis() const;
    void Choisir(const QList<int>& nombres);
};
