/*
 * Records what goes on air as a queue of plays and separators, written to the database in order by
 * one worker. Each Ecrire call queues a job that adds its play, if any, drains the queue through
 * ViderAttente unless an import holds it back, then has TenirReserve bring the reserve file in
 * line with what still waits. Charger queues ReprendreReserve first, so plays left by a former run
 * go in ahead of new ones. Once a play is committed, its signals are emitted and Archiver hands a
 * text line to a second worker.
 */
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

// The first day of the period, so that all its plays share one date. For a month, the 17th goes
// back 17 - 1 = 16 days, to the 1st.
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
    m_filBase.Enfiler([this](const TContexteFil&) { ReprendreReserve(); },
                      [this](const TResultat<void>&) {
                          if (m_horsDates > 0)
                              emit Avertir(Texte(Msg::PassagesHorsDates)
                                               .replace(u'%', QString::number(m_horsDates))
                                               .replace(u'$', QDir::toNativeSeparators(m_reserve.Fichier())));
                      });
    // Queued behind the job above, this writes the plays that it has put back.
    Ecrire();
}

void TServiceHistorique::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void TServiceHistorique::Arreter()
{
    // Cleared first, since Ecrire reads the flag when it is called: the plays held back by an
    // import are then written too. The separator gives the last play its end.
    m_importationEnCours = false;
    Ecrire(TPassageEnAttente{.Date = Maintenant()});
}

void TServiceHistorique::Battre(TDateTime)
{
    // Retries only after a failure, and only when the writer is idle, so that attempts do not pile
    // up behind a slow one.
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
    // The date and the true instant are taken now, not when the job runs, so a play that waits
    // keeps its own time.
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
                // What could not be written goes to the reserve before the error leaves the job.
                // Throwing again makes the result below count as a failure.
                TenirReserve();
                throw;
            }
            TenirReserve();
        },
        [this](const TResultat<void>& ecriture) {
            // Equality warns once per run of failures: the third warns, the fourth is silent, and
            // a success starts the count again.
            m_echecs = ecriture ? 0 : m_echecs + 1;
            if (m_echecs == EchecsAvantAlerte)
                AvertirEchecEnregistrement(ecriture.Erreur + u'\n' + Texte(Msg::PassagesEnAttente));
        });
}

// A play leaves the queue only after its batch is committed. A write that throws leaves it at the
// front, with those behind it in order, for the next job.
void TServiceHistorique::ViderAttente(const TContexteFil& fil)
{
    for (; !m_attente.empty(); m_attente.pop_front()) {
        const auto& [titre, auditeurs, date, instant] = m_attente.front();
        const bool garde = m_gardes > 0;
        std::optional<TInfoMiseAJourHistorique> info;
        {
            // A kept play goes in with the note that it is in, so that no start writes it again.
            TLot lot{m_station.Base};
            if (titre)
                info = AjouterHistorique(m_station.Base, *titre, auditeurs, date, instant);
            else
                AjouterSeparateur(m_station.Base, auditeurs, date);
            if (garde) NoterPassagesRepris(m_station.Base, m_reserve.Lot(), m_repris + 1);
            lot.Valider();
        }
        // The counts move only after the commit, in step with the note. With 5 plays in the
        // reserve and 2 already in, the next one notes 3, then m_gardes goes from 3 to 2 and
        // m_repris from 2 to 3.
        if (garde) {
            --m_gardes;
            ++m_repris;
        }
        if (info) fil.Synchroniser([this, info = *info] { UpdateAfterMiseAJourHistorique(info); });
        ++m_version;
    }
}

void TServiceHistorique::ReprendreReserve()
{
    TContenuReserve contenu = m_reserve.Lire();
    m_horsDates = contenu.HorsDates;
    // A file from before contents were named: named before any of it goes in.
    if (contenu.Lot == 0 && !contenu.Passages.empty()) m_reserve.Garder(contenu.Passages);
    qsizetype repris = 0;
    try {
        // Capped by the plays actually read, so that the iterator range below stays valid.
        repris =
            std::min(PassagesRepris(m_station.Base, m_reserve.Lot()), static_cast<qsizetype>(contenu.Passages.size()));
    } catch (const ESqlite& erreur) {
        // Better twice than never.
        qWarning("%s", erreur.what());
    }
    const bool seuls = m_attente.empty();
    m_repris = repris;
    m_gardes = static_cast<qsizetype>(contenu.Passages.size()) - repris;
    m_attente.insert(m_attente.begin(), contenu.Passages.begin() + repris, contenu.Passages.end());
    // The queue is then just what was read from the file, and nothing needs rewriting. Otherwise
    // the version moves on, and the next TenirReserve writes the file again.
    if (seuls && repris == 0)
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
    // The usual case: the play went straight into the database and the reserve holds nothing to
    // clear, so the file is not touched. When m_gardes or m_repris is not 0, an empty queue is
    // still written, to forget the old plays.
    if (m_attente.empty() && m_gardes == 0 && m_repris == 0) {
        m_versionGardee = m_version;
        return;
    }
    const quint64 lot = m_reserve.Lot();
    const qsizetype gardes = m_reserve.Garder(m_attente);
    // A file that could not be opened still holds what it held, with the note of what of it is in.
    if (m_reserve.Lot() != lot) {
        m_gardes = gardes;
        m_repris = 0;
    }
    // After an error the versions stay different, so the next job tries again even if the queue
    // has not changed.
    if (m_reserve.Erreur().isEmpty()) m_versionGardee = m_version;
}

TServiceHistorique::TPassagesNonEcrits TServiceHistorique::PassagesNonEcrits() const
{
    // With 10 plays waiting and the first 7 in the reserve, 7 are kept and 3 lost.
    const auto attente = static_cast<qsizetype>(m_attente.size());
    return {.Gardes = std::min(m_gardes, attente),
            .Perdus = std::max<qsizetype>(attente - m_gardes, 0),
            .Reserve = m_reserve.Fichier(),
            .Raison = m_reserve.Erreur()};
}

void TServiceHistorique::UpdateAfterMiseAJourHistorique(const TInfoMiseAJourHistorique& info)
{
    // A new title is announced even when the history itself was not updated; the archive line and
    // the other signal depend on that update.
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
    // One arg call takes the four texts together, so a "%1" inside an artist or a title is not
    // taken for a placeholder.
    const QString ligne = u"%1\t%2\t%3\t%4\r\n"_s.arg(QString::number(DateVersUnix(passage.Date)),
                                                      FormaterDate(passage.Date, {.Heure = u"- hh:mm:ss"_s}),
                                                      passage.Artiste, passage.Titre);
    // The job gets copies of the path and the line, and so reads no settings from its own thread.
    m_filArchive.Enfiler(
        [fichier, ligne](const TContexteFil&) {
            QFile archive(fichier);
            if (archive.open(QIODevice::Append)) archive.write(VersAnsi(ligne));
        },
        [](const TResultat<void>&) {});
}
