#include "platform/special_folders.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

/// A bare account has neither a desktop nor a documents folder.
QString DossierPersonnel(QStandardPaths::StandardLocation lieu)
{
    const QString dossier = QStandardPaths::writableLocation(lieu);
    return QFileInfo(dossier).isDir() ? dossier : QDir::homePath();
}

} // namespace

QString ChercherDossierSpecial(GenreDossier genre)
{
    using enum GenreDossier;
    // Without a home folder, Qt builds the user's folders on the root.
    if (genre != Temporaire && QDir::home().isRoot()) return {};

    switch (genre) {
    case Temporaire: return QDir::tempPath();
    case Documents: return DossierPersonnel(QStandardPaths::DocumentsLocation);
    case Bureau: return DossierPersonnel(QStandardPaths::DesktopLocation);
    case Programmes: return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    case Demarrage: return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/autostart"_s;
    case DonneesUtilisateur:
    case DonneesCommunes: return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    }
    return {};
}
