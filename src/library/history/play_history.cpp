#include "library/history/play_history.h"

#include "core/files/file_names.h"
#include "core/settings/archive_folder.h"
#include "core/text/encoding.h"
#include "core/time/dates.h"
#include "shows/schedule/shows.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

TDateTime DebutPeriode(TDateTime date, FrequenceArchivage frequence)
{
    switch (frequence) {
    case FrequenceArchivage::Semaine: return DebutJour(date) - std::chrono::days{IndexJour(date)};
    case FrequenceArchivage::Mois: return DebutJour(date) - std::chrono::days{JourDe(date).day() - 1};
    default: return DebutJour(date);
    }
}

} // namespace

TServiceHistorique::TServiceHistorique(TContexteStation& station, const TServiceEmissions& emissions)
    : TService(station), m_emissions(emissions)
{
}

void TServiceHistorique::Charger()
{
    Reglages.Charger(m_station.Base);
    PreparerDossierArchives(Reglages.DossierArchives);
    m_modeleArchive = ModeleNomParDefaut();
}

void TServiceHistorique::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void TServiceHistorique::Arreter()
{
    m_filBase.Enfiler(
        [&base = m_station.Base, fin = Maintenant()](const TContexteFil&) { AjouterSeparateur(base, {}, fin); },
        [](const TResultat<void>&) {});
}

void TServiceHistorique::MarquerDebutEmission(TDateTime maintenant)
{
    if (Ecart(m_dernierAppel, maintenant) >= 60s) MettreAJourHistorique({}, maintenant);
}

void TServiceHistorique::MettreAJourHistorique(const QString& titre, TDateTime maintenant)
{
    m_dernierAppel = maintenant;
    if (m_importationEnCours) return;

    const TDecoupeTitre decoupe = DecouperTitre(Filtrer(titre));
    const bool separateur =
        decoupe.Titre.isEmpty() || (Reglages.IgnorerEmissions.Valeur() && m_emissions.EmissionEnCours(maintenant));
    m_filBase.Enfiler(
        [&base = m_station.Base, decoupe, separateur, auditeurs = Auditeurs(), maintenant](const TContexteFil&) {
            if (!separateur) return AjouterHistorique(base, decoupe, auditeurs, maintenant);
            AjouterSeparateur(base, auditeurs, maintenant);
            return TInfoMiseAJourHistorique{};
        },
        [this](const TResultat<TInfoMiseAJourHistorique>& info) { UpdateAfterMiseAJourHistorique(info); });
}

void TServiceHistorique::UpdateAfterMiseAJourHistorique(const TResultat<TInfoMiseAJourHistorique>& info)
{
    // The declarations rest on this table: say once that plays are being lost, not at every title.
    const bool dejaSignale = std::exchange(m_enEchec, !info);
    if (!info) {
        if (!dejaSignale) AvertirEchecEnregistrement(info.Erreur);
        return;
    }
    if (info->NouveauTitreCree) emit TitreCree(info->NouveauTitre);
    if (!info->HistoriqueMisAJour) return;
    Archiver(info->NouveauTitre);
    emit PassageEnregistre();
}

void TServiceHistorique::Archiver(const TNouveauTitre& passage)
{
    const FrequenceArchivage frequence = Reglages.Frequence.Valeur();
    const QString dossier = Reglages.DossierArchives.Valeur();
    if (frequence == FrequenceArchivage::Jamais || dossier.isEmpty()) return;

    const QString fichier =
        QDir(dossier).filePath(NomFichierDate(m_modeleArchive, DebutPeriode(passage.Date, frequence), u".log"_s));
    const QString ligne = u"%1\t%2\t%3\t%4\r\n"_s.arg(QString::number(DateVersUnix(passage.Date)),
                                                      FormaterDate(passage.Date, {.Heure = u"- hh:mm:ss"_s}),
                                                      passage.Artiste, passage.Titre);
    m_filArchive.Enfiler(
        [fichier, ligne](const TContexteFil&) {
            QFile archive(fichier);
            if (archive.open(QIODevice::Append)) archive.write(VersAnsi(ligne));
        },
        [](const TResultat<void>&) {});
}
