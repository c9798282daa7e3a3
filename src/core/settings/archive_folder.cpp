#include "core/settings/archive_folder.h"

#include "core/files/folders.h"
#include "core/settings/setting.h"

#include <QDir>

void PreparerDossierArchives(TReglageTexte& dossier)
{
    const QString voulu =
        dossier.EtaitStocke() ? dossier.ValeurRognee() : ChercherDossierSpecial(GenreDossier::Documents);
    const bool utilisable = !voulu.isEmpty() && QDir().mkpath(voulu);
    dossier.Definir(QDir::cleanPath(utilisable ? voulu : DossierProgramme()));
}
