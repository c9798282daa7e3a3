/*
 * Settles the archive folder from its loaded setting, so it must run after the group's Charger.
 */
#include "core/settings/archive_folder.h"

#include "core/files/folders.h"
#include "core/settings/setting.h"
#include "platform/paths.h"

#include <QDir>

void PreparerDossierArchives(TReglageTexte& dossier)
{
    const QString voulu =
        dossier.EtaitStocke() ? dossier.ValeurRognee() : ChercherDossierSpecial(GenreDossier::Documents);
    const bool absolu = QDir::isAbsolutePath(voulu);
    // A share that is down would hold the start up.
    const bool present = absolu && (EstCheminReseau(AvecBarreFinale(voulu)) || QDir().mkpath(voulu));
    // A stored absolute path is kept even if mkpath failed; the documents folder must exist or be
    // created.
    const bool utilisable = present || (absolu && dossier.EtaitStocke());
    dossier.Definir(QDir::cleanPath(utilisable ? voulu : DossierProgramme()));
}
