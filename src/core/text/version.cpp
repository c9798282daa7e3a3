#include "core/text/version.h"

#include "core/text/text.h"

#include <tuple>

TVersion DecouperVersion(const QString& chaine)
{
    TVersion version{.Chaine = chaine};
    size_t rang = 0;
    for (const QStringView partie : QStringView(chaine).tokenize(u'.')) {
        if (rang == version.P.size()) return version;
        version.P[rang] = LireEntier(partie, -1);
        if (version.P[rang++] < 0) return version;
    }
    version.Valide = !chaine.isEmpty();
    return version;
}

bool VersionPlusRecente(const TVersion& version, const QString& autre)
{
    const auto sansCompilation = [](const TVersion& v) { return std::tuple(v.P[0], v.P[1], v.P[2]); };
    return sansCompilation(version) > sansCompilation(DecouperVersion(autre));
}

bool VersionPlusRecenteOuEgale(const TVersion& version, const QString& autre)
{
    return version.P >= DecouperVersion(autre).P;
}
