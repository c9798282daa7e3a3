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
#include <QFileInfo>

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

/// Beside the database, and named after it: Tarvolen.db keeps its plays in Tarvolen.plays.
QString FichierReserve(const QString& base)
{
    const QFileInfo fichier(base);
    return fichier.dir().filePath(fichier.completeBaseName() + u".plays"_s);
}

} // namespace

TServiceHistorique::TServiceHistorique(TContexteStation& station, const TServiceEmissions& emissions)
    : TService(station), m_emissions(emissions), m_reserve(FichierReserve(station.Base.DatabaseName()))
{
}

void TServiceHistorique::Charger()
{
    Reglages.Charger(m_station.Base);
    PreparerDossierArchives(Reglages.DossierArchives);
    m_modeleArchive = ModeleNomParDefaut();
    m_filBase.Enfiler([this](const TContexteFil&) { ReprendreReserve(); }, [](const TResultat<void>&) {});
    Ecrire();
}

void TServiceHistorique::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void TServiceHistorique::Arreter()
{
    m_importationEnCours = false;
    Ecrire(TPassageEnAttente{.Date = Maintenant()});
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
    Ecrire(TPassageEnAttente{separateur ? std::nullopt : std::optional(decoupe), Auditeurs(), maintenant,
                             InstantLu(maintenant, HorlogeSysteme())});
}

void TServiceHistorique::Ecrire(std::optional<TPassageEnAttente> passage)
{
    m_filBase.Enfiler(
        [this, passage = std::move(passage), retenir = m_importationEnCours](const TContexteFil& fil) {
            if (passage) {
                m_attente.push_back(*passage);
                ++m_version;
            }
            try {
                if (!retenir) ViderAttente(fil);
            } catch (...) {
                TenirReserve();
                throw;
            }
            TenirReserve();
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
        const auto& [titre, auditeurs, date, instant] = m_attente.front();
        if (titre)
            fil.Synchroniser([this, info = AjouterHistorique(m_station.Base, *titre, auditeurs, date, instant)] {
                UpdateAfterMiseAJourHistorique(info);
            });
        else
            AjouterSeparateur(m_station.Base, auditeurs, date);
        ++m_version;
    }
}

void TServiceHistorique::ReprendreReserve()
{
    std::deque<TPassageEnAttente> gardes = m_reserve.Lire();
    const bool seuls = m_attente.empty();
    m_gardes = static_cast<qsizetype>(gardes.size());
    m_attente.insert(m_attente.begin(), gardes.begin(), gardes.end());
    if (seuls)
        m_versionGardee = m_version;
    else
        ++m_version;
    // Taken while the disk has room, for the day when it has none.
    if (!m_reserve.Reserver())
        qWarning("%s: %s", qUtf8Printable(m_reserve.Fichier()), qUtf8Printable(m_reserve.Erreur()));
}

void TServiceHistorique::TenirReserve()
{
    if (m_version == m_versionGardee) return;
    // A play that is written and still kept would be written twice; one that is not kept could be lost.
    if (m_attente.empty() && m_gardes == 0) {
        m_versionGardee = m_version;
        return;
    }
    m_gardes = m_reserve.Garder(m_attente);
    if (m_reserve.Erreur().isEmpty()) m_versionGardee = m_version;
}

TServiceHistorique::TPassagesNonEcrits TServiceHistorique::PassagesNonEcrits() const
{
    const auto attente = static_cast<qsizetype>(m_attente.size());
    return {.Gardes = std::min(m_gardes, attente),
            .Perdus = std::max<qsizetype>(attente - m_gardes, 0),
            .Reserve = m_reserve.Fichier(),
            .Raison = m_reserve.Erreur()};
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
