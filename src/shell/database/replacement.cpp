#include "shell/database/replacement.h"

#include "core/database/configuration.h"
#include "core/database/opening.h"
#include "core/files/files.h"
#include "core/language/texts.h"
#include "shell/startup/installation.h"

#include <QDir>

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
    TSqliteBase copie(cheminBase);
    MarquerBaseImportee(copie);
}

QString ExecuterRemplacement(const TInstallation& installation)
{
    const QString source = installation.Remplacement();
    if (source.isEmpty()) return {};

    // Forgotten first: an order left in the file would replace the data at some later start, without a question.
    installation.DefinirRemplacement({});
    const QFileInfo fichier(source);
    if (source != TInstallation::BaseVide && (!fichier.isFile() || !fichier.isReadable()))
        return Texte(Msg::BaseRemplacanteIntrouvable).replace(u'%', QDir::toNativeSeparators(source));
    try {
        if (source == TInstallation::BaseVide)
            SupprimerBase(installation.CheminBase());
        else
            RemplacerBase(installation.CheminBase(), source);
    } catch (const EErreur& erreur) {
        return Texte(Msg::BaseNonRemplacee) + u"\n\n"_s + MessageDe(erreur);
    }
    return {};
}
