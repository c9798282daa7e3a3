#include "shell/database/replacement.h"

#include "core/database/configuration.h"
#include "core/database/opening.h"
#include "core/files/files.h"

using namespace Qt::StringLiterals;

namespace {

// A log that a crash left behind belongs to the old file: played into the new one, it would ruin it.
void SupprimerJournaux(const QString& cheminBase)
{
    for (const QString& suffixe : {u"-wal"_s, u"-shm"_s, u"-journal"_s})
        SupprimerFichier(cheminBase + suffixe);
}

} // namespace

void SupprimerBase(const QString& cheminBase)
{
    if (!SupprimerFichier(cheminBase)) throw EErreur(cheminBase);
    SupprimerJournaux(cheminBase);
}

void RemplacerBase(const QString& cheminBase, const QString& source)
{
    TSqliteBase nouvelle(source, TSqliteBase::Ouverture::LectureSeule);
    nouvelle.IntegrityCheck();
    // An empty file and another program's database are sound too, but have no settings table.
    LireConfiguration(nouvelle, u"version"_s);

    FermerBase(std::make_unique<TSqliteBase>(cheminBase, TSqliteBase::Ouverture::Creer));
    nouvelle.CopierVers(cheminBase);
    SupprimerJournaux(cheminBase);
}
