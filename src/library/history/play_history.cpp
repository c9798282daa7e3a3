#include "library/history/play_history.h"

#include "core/files/file_names.h"
#include "core/language/texts.h"
#include "core/settings/archive_folder.h"
#include "core/text/encoding.h"
#include "core/text/text.h"
#include "core/time/dates.h"
#include "shows/schedule/shows.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// A backup or a virus scanner may hold the file for a moment, which is nothing to wake anyone for.
constexpr int EchecsAvantAlerte = 3;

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
    m_importationEnCours = false;
    Ecrire(TPassage{.Date = Maintenant()});
}

void TServiceHistorique::Battre(TDateTime)
{
    if (m_echecs > 0 && !m_filBase.EnCours()) Ecrire();
}

void TServiceHistorique::DefinirImportationEnCours(bool enCours)
{
    m_importationEnCours = enCours;
    if (!enCours) Ecrire();
}

void TServiceHistorique::MarquerDebutEmission(TDateTime maintenant)
{
    if (Ecart(m_dernierAppel, maintenant) >= 60s) MettreAJourHistorique({}, maintenant);
}

void TServiceHistorique::MettreAJourHistorique(const QString& titre, TDateTime maintenant)
{
    m_dernierAppel = maintenant;
    const TDecoupeTitre decoupe = TitreDuPassage(Filtrer(titre));
    const bool separateur =
        decoupe.Titre.isEmpty() || (Reglages.IgnorerEmissions.Valeur() && m_emissions.EmissionEnCours(maintenant));
    Ecrire(TPassage{separateur ? std::nullopt : std::optional(decoupe), Auditeurs(), maintenant});
}

void TServiceHistorique::Ecrire(std::optional<TPassage> passage)
{
    m_filBase.Enfiler(
        [this, passage = std::move(passage), retenir = m_importationEnCours](const TContexteFil& fil) {
            if (passage) m_attente.push_back(*passage);
            if (!retenir) ViderAttente(fil);
        },
        [this](const TResultat<void>& ecriture) {
            m_echecs = ecriture ? 0 : m_echecs + 1;
            if (m_echecs == EchecsAvantAlerte)
                AvertirEchecEnregistrement(ecriture.Erreur + u'\n' + Texte(Msg::PassagesEnAttente));
        });
}

void TServiceHistorique::ViderAttente(const TContexteFil& fil)
{
    for (; !m_attente.empty(); m_attente.pop_front()) {
        const auto& [titre, auditeurs, date] = m_attente.front();
        if (titre)
            fil.Synchroniser([this, info = AjouterHistorique(m_station.Base, *titre, auditeurs, date)] {
                UpdateAfterMiseAJourHistorique(info);
            });
        else
            AjouterSeparateur(m_station.Base, auditeurs, date);
    }
}

void TServiceHistorique::UpdateAfterMiseAJourHistorique(const TInfoMiseAJourHistorique& info)
{
    if (info.NouveauTitreCree) emit TitreCree(info.NouveauTitre);
    if (!info.HistoriqueMisAJour) return;
    Archiver(info.NouveauTitre);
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
