/*
 * Every copy goes through Copier, which hands a worker the copying step and the callback for its
 * result. Exports and snapshots share one worker, and the weekly archive has its own. Battre
 * decides when the archive is due and Archiver names its file.
 */
#include "shell/database/backups.h"

#include "core/files/file_names.h"
#include "core/files/files.h"
#include "core/files/folders.h"
#include "core/settings/archive_folder.h"
#include "platform/paths.h"
#include "shell/heartbeat.h"

#include <QDir>

using namespace Qt::StringLiterals;

TServiceSauvegardes::TServiceSauvegardes(TContexteStation& station, THorlogeStation& horloge)
    : TService(station), m_horloge(horloge)
{
}

void TServiceSauvegardes::Charger()
{
    Reglages.Charger(m_station.Base);
    PreparerDossierArchives(Reglages.Repertoire);
}

void TServiceSauvegardes::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void TServiceSauvegardes::Battre(TDateTime maintenant)
{
    const bool minuitDimanche = IndexJour(maintenant) == 0 && MinuteDuJour(maintenant) == 0;
    const bool due = minuitDimanche && Reglages.Actif.Valeur() && !Reglages.Repertoire.ValeurRognee().isEmpty();
    // The flag holds whether the previous beat was due, so only the first due beat archives. Beats
    // at 00:00:10 and 00:00:20 on the day of index 0 give one archive, and the beat at 00:01
    // clears the flag for the next week. The exchange stands first because it must run on every
    // beat, due or not.
    if (!std::exchange(m_archiveFaite, due) && due) Archiver(maintenant);
}

void TServiceSauvegardes::Archiver(TDateTime maintenant)
{
    const QDir dossier(Reglages.Repertoire.ValeurRognee());
    const QString fichier = dossier.filePath(NomFichierDate(ModeleNomParDefaut(), maintenant, u".db"_s));

    const auto copie = [dossier, fichier](const TSqliteBase& base, std::stop_token arret) {
        // The folder is made on the worker, where a slow share does not hold up the caller.
        dossier.mkpath(u"."_s);
        base.CopierVers(fichier, std::move(arret));
    };
    Copier(m_filArchive, copie, [this](const TResultat<void>& resultat) {
        // A successful archive stays silent; only a failure is told.
        if (!resultat) AvertirEchecEnregistrement(resultat.Erreur);
    });
}

bool TServiceSauvegardes::EstLaBase(const QString& fichier) const
{
    return MemeFichier(fichier, m_station.Base.DatabaseName());
}

bool TServiceSauvegardes::ArchivageReglable() const
{
    // A share is not asked, since it may take long to answer.
    const QString dossier = AvecBarreFinale(Reglages.Repertoire.ValeurRognee());
    return Reglages.Actif.Valeur() || EstCheminReseau(dossier) || QFileInfo(dossier).isDir();
}

void TServiceSauvegardes::Exporter(const QString& fichier, TFin fin)
{
    // The open database cannot be its own target. Here `fin` runs before Exporter returns, so
    // callers must be ready for it beforehand.
    if (EstLaBase(fichier)) return fin({.Erreur = fichier});

    const auto copie = [fichier](const TSqliteBase& base, std::stop_token arret) {
        base.CopierVers(fichier, std::move(arret));
    };
    Copier(m_filDemande, copie, std::move(fin));
}

std::vector<TInstantane> TServiceSauvegardes::Instantanes() const
{
    return ActualiserInstantanes(m_station.Base.DatabaseName());
}

void TServiceSauvegardes::AjouterInstantane(TFin fin)
{
    // PrendreInstantane picks the file name itself and drops the surplus.
    Copier(m_filDemande, PrendreInstantane, std::move(fin));
}

void TServiceSauvegardes::Copier(TFilReseau& fil, TCopie copie, TFin fin)
{
    // A database that is busy, or that no longer takes writes, is still worth copying.
    m_horloge.EnregistrerParametres();
    // On a connection of its own, since a copy to a dead share is abandoned at the end.
    fil.Lancer(
        [chemin = m_station.Base.DatabaseName(), copie = std::move(copie)](const TContexteFil& contexte) {
            copie(TSqliteBase(chemin, TSqliteBase::Ouverture::LectureSeule), contexte.Arret());
        },
        std::move(fin));
}
