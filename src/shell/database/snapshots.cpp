/*
 * Keeps the numbered copies in order by looking at the disk each time, with no list in memory.
 * ActualiserInstantanes prunes and renumbers, and both ways of taking a snapshot run it before and
 * after the copy.
 */
#include "shell/database/snapshots.h"

#include "core/files/files.h"
#include "core/files/folders.h"

#include <QFileInfo>

namespace {

/// Oldest first.
QStringList FichiersInstantanes(const QString& cheminBase)
{
    constexpr int DernierNumeroCherche = 99;
    QStringList fichiers;
    for (int numero = PremierInstantane;; ++numero) {
        const QString fichier = NomBaseNumerotee(cheminBase, numero);
        // A gap does not end the search until the number passes 99, so files 2 and 5 are both
        // found.
        if (QFileInfo(fichier).isFile())
            fichiers << fichier;
        else if (numero > DernierNumeroCherche)
            return fichiers;
    }
}

} // namespace

std::vector<TInstantane> ActualiserInstantanes(const QString& cheminBase)
{
    QStringList fichiers = FichiersInstantanes(cheminBase);
    while (fichiers.size() > MaximumInstantanes)
        SupprimerFichier(fichiers.takeFirst());

    std::vector<TInstantane> instantanes;
    int numero = PremierInstantane;
    for (QString& fichier : fichiers) {
        const QString attendu = NomBaseNumerotee(cheminBase, numero++);
        // Going upwards, the expected name is the file's own or a freed one: of 2 to 13, 2 and 3
        // are deleted and 4 becomes 2. A file that cannot be renamed keeps its name.
        if (fichier != attendu && QFile::rename(fichier, attendu)) fichier = attendu;
        instantanes.insert(instantanes.begin(), {fichier, DateFichier(fichier).value_or(TDateTime{})});
    }
    return instantanes;
}

void PrendreInstantane(const TSqliteBase& base, std::stop_token arret)
{
    const QString& cheminBase = base.DatabaseName();
    int numero = PremierInstantane + static_cast<int>(ActualiserInstantanes(cheminBase).size());
    // A name may still be taken, for instance after a failed renaming.
    while (QFileInfo::exists(NomBaseNumerotee(cheminBase, numero)))
        ++numero;
    base.CopierVers(NomBaseNumerotee(cheminBase, numero), std::move(arret));
    ActualiserInstantanes(cheminBase);
}

void PrendreInstantaneSiModifiee(const QString& cheminBase)
{
    const std::optional<TDateTime> modifiee = DateFichier(cheminBase);
    const auto aJour = [&](const TInstantane& instantane) { return instantane.Date == modifiee; };
    if (!modifiee || std::ranges::any_of(ActualiserInstantanes(cheminBase), aJour)) return;

    PrendreInstantane(TSqliteBase(cheminBase));
    QFile copie(ActualiserInstantanes(cheminBase).front().Fichier);
    // The copy takes the database's modification time, which is what the test above compares at
    // the next call.
    if (copie.open(QIODevice::Append))
        copie.setFileTime(QFileInfo(cheminBase).lastModified(), QFileDevice::FileModificationTime);
}
