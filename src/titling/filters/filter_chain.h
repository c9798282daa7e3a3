#pragma once

#include <QString>

#include <span>

enum class TypeFiltre { Remplacer = 0, Ignorer = 1 };

/// One title filter.
struct TTitre
{
    int IDBase = -1;
    TypeFiltre Typ = TypeFiltre::Remplacer;
    /// A text that the title contains or, with wildcards, a mask that covers all of it.
    QString Avant;
    QString Apres;
    /// Replaces the text found instead of the whole title. A mask ignores it.
    bool Occurrence = false;
};

bool ContientJoker(QStringView motif);

/// "*" stands for any run and "?" for one character. Only the letters A to Z match in either case.
bool CorrespondMasque(QStringView texte, QStringView masque);

/// Applies the filters in order, then cuts the overlap suffix. An empty result means that the title is ignored.
QString AppliquerModificationsTitre(QString titre, std::span<const TTitre> filtres);
