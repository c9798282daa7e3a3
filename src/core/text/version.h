#pragma once

#include "core/product.h"

#include <array>

struct TVersion
{
    QString Chaine;
    std::array<int, 4> P{};
    /// One to four numbers joined by dots.
    bool Valide = false;
};

/// Missing parts are 0; the first unreadable one is -1 and ends the reading.
TVersion DecouperVersion(const QString& chaine);

/// The fourth part, the build number, does not count.
bool VersionPlusRecente(const TVersion& version, const QString& autre = Produit::Version);
/// All four parts count.
bool VersionPlusRecenteOuEgale(const TVersion& version, const QString& autre = Produit::Version);
