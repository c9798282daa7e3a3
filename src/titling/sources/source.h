#pragma once

#include <QString>

enum class TypeSource { FichierLocal = 0, FichierDistant = 1, Shoutcast = 2, Icecast = 3, Steamcast = 4 };

inline const QString MontageParDefaut = QStringLiteral("/");
inline const QString TagParDefaut = QStringLiteral("Current Song:");

/// A place where the title on air can be read.
struct TTitreSource
{
    int IDBase = -1;
    QString Nom;
    bool Defaut = false;
    TypeSource Typ = TypeSource::FichierLocal;
    /// A path or an address.
    QString Lien;
    QString Montage = MontageParDefaut;
    /// Above 1, where in an Icecast status page the reading starts.
    int OffSet = 1;
    /// The text that precedes the title on a status page.
    QString Tag = TagParDefaut;
    /// Seconds between two reads. A local file is read every second whatever this says.
    int Duree = 1;

    bool operator==(const TTitreSource&) const = default;
};
