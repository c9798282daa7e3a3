/*
 * Merges an exported SQLite file into the station's database in two calls. ExaminerFichierImport
 * copies the file to a temporary folder, checks it, counts it and narrows the history's period;
 * ImporterPlaylist then reads that same copy through a TImportation. The order of the work is
 * fixed, since each step needs the one before: artists, titles, then plays, with two maps
 * translating the file's ids into the station's. One batch spans all these writes and is validated
 * at the very end.
 */
#include "library/exchange/import.h"

#include "core/files/files.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/text/version.h"
#include "library/exchange/history_splice.h"
#include "library/titles/title_store.h"

#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString NomCopie = u"import.db"_s;
const QString TableArtistes = u"diffusion_playlist_artistes"_s;
const QString TableTitres = u"diffusion_playlist_titres"_s;
const QString TableHistorique = u"diffusion_historique"_s;

/// The file comes from outside. It is only ever read, on a connection of its own, so none of its triggers can run
/// and none of its SQL can reach the station's database.
std::unique_ptr<TSqliteBase> OuvrirCopie(const QTemporaryDir& dossier, const std::stop_token& arret)
{
    auto source = TSqliteBase(dossier.filePath(NomCopie), TSqliteBase::Ouverture::LectureSeule).OuvrirLecture(arret);
    // Both settings belong to the connection, so each opening makes them again. With
    // cell_size_check on, SQLite checks a page as it loads it, and damage shows up early as an
    // error.
    source->ExecuterScript(u"PRAGMA trusted_schema = OFF; PRAGMA cell_size_check = ON"_s);
    return source;
}

/// Views and virtual tables have no page of their own.
bool EstUneVraieTable(TSqliteBase& source, const QString& nom)
{
    return source
        .Entier(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND rootpage > 0 AND name = ? COLLATE NOCASE"
                " AND sql LIKE 'CREATE TABLE%'"_s,
                nom)
        .has_value();
}

// Accepts versions up to VersionFichierEchange: with "1", a file marked 2 is refused, as is one
// without a version row. The history table is not required here, since an export may lack it.
bool EstUnExport(TSqliteBase& source)
{
    for (const QString& table : {u"version"_s, TableArtistes, TableTitres})
        if (!EstUneVraieTable(source, table)) return false;
    auto ligne = source.Prepare(u"SELECT version FROM version"_s);
    if (!ligne.Step()) return false;
    const TVersion version = DecouperVersion(ligne.Column_Str(0));
    return version.Valide && !VersionPlusRecente(version, VersionFichierEchange);
}

int Compter(TSqliteBase& source, const QString& table)
{
    // COUNT(*) gives a row even for an empty table, so there is a value to dereference.
    return static_cast<int>(*source.Entier(u"SELECT COUNT(*) FROM "_s + table));
}

QSet<int> LireIds(TSqliteRequete requete)
{
    QSet<int> ids;
    while (requete.Step())
        ids << requete.Column_Int(0);
    return ids;
}

class TImportation
{
public:
    TImportation(TSqliteBase& base, const TFichierImport& fichier, bool ecraser, TSuiviPlaylist& suivi)
        : m_base(base), m_fichier(fichier), m_demande(fichier.Demande), m_ecraser(ecraser), m_suivi(suivi),
          m_source(OuvrirCopie(*fichier.Copie, suivi.Fil().Arret()))
    {
    }

    void Executer()
    {
        // Reads the file alone, so it can run before the batch opens on the station's database.
        if (!m_tout) ChoisirTitres();
        TLot lot{m_base};
        ImporterArtistes();
        ImporterTitres();
        if (m_demande.ModeIE.testFlag(PIE_HistoryData))
            RemplacerPassages(m_base, LirePassages(), m_periode.first, m_periode.second, m_suivi);
        // A stop requested during the last step still throws here, ahead of Valider(), so nothing
        // of the batch is kept.
        m_suivi.Fil().ControlerArret();
        lot.Valider();
    }

private:
    void ChoisirTitres()
    {
        // When the history is wanted, only the plays of the period choose titles; otherwise a play
        // of any date does. Marked titles are added to either set.
        if (EstUneVraieTable(*m_source, TableHistorique)) {
            if (m_demande.ModeIE.testFlag(PIE_HistoryData)) {
                for (const TLigneHistorique& ligne : LignesDeLaPeriode())
                    m_titresChoisis << ligne.Titre;
            } else {
                m_titresChoisis = LireIds(m_source->Prepare(u"SELECT titre_id FROM diffusion_historique"_s));
            }
        }
        if (m_demande.ModeIE.testFlag(PIE_TitlesDataMarked))
            m_titresChoisis +=
                LireIds(m_source->Prepare(u"SELECT id FROM diffusion_playlist_titres WHERE traite <> 0"_s));

        // Runs once the titles are settled, since an artist comes along only through a chosen
        // title.
        for (auto titres = m_source->Prepare(u"SELECT id, artiste_id FROM diffusion_playlist_titres"_s); titres.Step();)
            if (m_titresChoisis.contains(titres.Column_Int(0))) m_artistesChoisis << titres.Column_Int(1);
    }

    void Avancer()
    {
        m_suivi.Fil().ControlerArret();
        m_suivi.Avancer();
    }

    void ImporterArtistes()
    {
        m_suivi.Commencer(m_fichier.NbArtistes, Msg::ImportationArtistes);
        auto decrire = m_base.Prepare(u"UPDATE diffusion_playlist_artistes SET nom = ?, prenom = ? WHERE id = ?"_s);
        auto artistes = m_source->Prepare(u"SELECT id, artiste, nom, prenom FROM diffusion_playlist_artistes"_s);
        // Avancer() stands in the loop's header so that skipped artists count too: the announced
        // total is the whole table.
        for (; artistes.Step(); Avancer()) {
            if (!m_tout && !m_artistesChoisis.contains(artistes.Column_Int(0))) continue;
            const QString alias = artistes.Column_Str(1);
            const std::optional<int> connu = m_titres.ChercherArtiste(alias);
            const int id = connu ? *connu : m_titres.TrouverOuCreerArtiste(alias);
            // A known artist keeps the station's names unless `ecraser` is set. A new one was
            // created from its alias alone, so it is described either way.
            if (!connu || m_ecraser) decrire.Executer(artistes.Column_Str(2), artistes.Column_Str(3), id);
            m_idsArtistes.insert(artistes.Column_Int(0), id);
        }
    }

    void ImporterTitres()
    {
        m_suivi.Commencer(m_fichier.NbTitres, Msg::ImportationTitres);
        auto decrire = m_base.Prepare(
            u"UPDATE diffusion_playlist_titres SET intro_timing = ?, duree = ?, auteur = ?, compositeur = ?, marque = "
            u"?,"
            " interpretes_presents = ?, genre = ?, support = ?, isrc = ?, reference_commerciale = ?, code_barre = ?,"
            " rondelle = ?, piste = ?, traite = ? WHERE id = ?"_s);
        TMagasinTitres(*m_source).Parcourir([&](const TLigneTitre& titre) {
            Avancer();
            if (!m_tout && !m_titresChoisis.contains(titre.ID)) return;
            // An id that the map lacks gives 0: the title names an artist that the file does not
            // hold, and goes to ArtisteInconnu.
            int artiste = m_idsArtistes.value(titre.Artiste_ID);
            if (artiste == 0) artiste = m_titres.TrouverOuCreerArtiste(ArtisteInconnu);
            // The search uses the station's artist. If the file's title 12 has artist 5, and 5
            // became 40, the title is sought by name under 40; found as 900, it makes the plays of
            // 12 plays of 900.
            const std::optional<int> connu = m_titres.ChercherTitre(artiste, titre.Titre);
            const int id = connu ? *connu : m_titres.CreerTitre(artiste, titre.Titre);
            if (!connu || m_ecraser) {
                decrire.Executer(titre.Intro_Timing, titre.Duree, titre.Auteur, titre.Compositeur, titre.Marque,
                                 titre.Interpretes_Presents, titre.Genre, titre.Support, titre.ISRC,
                                 titre.Reference_Commerciale, titre.Code_Barre, titre.Rondelle, titre.Piste,
                                 titre.Traite, id);
            }
            m_idsTitres.insert(titre.ID, id);
        });
    }

    /// The file's rows of the period, as they were written.
    std::vector<TLigneHistorique> LignesDeLaPeriode() const
    {
        // The dates read reach three hours beyond each end, 07:00 to 15:00 for a period from 10:00
        // to 12:00, and the true instants then cut the list. Removal keeps the written order,
        // which becomes the order of the new ids.
        std::vector<TLigneHistorique> lignes = LireLignesAutour(*m_source, m_demande.Debut, m_demande.Fin);
        std::erase_if(lignes, [this](const TLigneHistorique& ligne) {
            return ligne.Instant < m_periode.first || ligne.Instant > m_periode.second;
        });
        return lignes;
    }

    std::vector<TLigneHistorique> LirePassages() const
    {
        std::vector<TLigneHistorique> passages = LignesDeLaPeriode();
        for (TLigneHistorique& passage : passages) {
            // The titles of these plays have been imported by now, so a positive id without a
            // match is missing from the file's own titles. Throwing here comes before any play of
            // the station is removed.
            if (passage.Titre > 0 && !m_idsTitres.contains(passage.Titre))
                throw EErreur(
                    FormaterSansErreur(Texte(Msg::TitreImportIntrouvable), m_demande.FileName, passage.Titre));
            // An id of zero or less that matches no title becomes a separator.
            passage.Titre = m_idsTitres.value(passage.Titre, TLigneHistorique::Separateur);
        }
        return passages;
    }

    TSqliteBase& m_base;
    const TFichierImport& m_fichier;
    const TDemandeEchange& m_demande;
    // Members are initialised in the order of their declaration, so this one has to stay below
    // m_demande.
    const std::pair<qint64, qint64> m_periode = m_demande.PeriodeReelle();
    const bool m_ecraser;
    TSuiviPlaylist& m_suivi;
    const std::unique_ptr<TSqliteBase> m_source;
    const bool m_tout = m_demande.ModeIE.testFlag(PIE_TitlesDataFull);
    TMagasinTitres m_titres{m_base};
    // By their ids in the file.
    QSet<int> m_titresChoisis;
    QSet<int> m_artistesChoisis;
    // From the file's ids to the station's.
    QHash<int, int> m_idsArtistes;
    QHash<int, int> m_idsTitres;
};

} // namespace

std::optional<TFichierImport> ExaminerFichierImport(const TDemandeEchange& demande, const std::stop_token& arret)
{
    // The folder is deleted along with the last TFichierImport that shares it.
    TFichierImport fichier{.Demande = demande, .Copie = std::make_shared<QTemporaryDir>()};
    if (!fichier.Copie->isValid()) throw EFichier(QDir::tempPath(), fichier.Copie->errorString());
    CopierFichier(demande.FileName, fichier.Copie->filePath(NomCopie));

    // An SQLite error means that the file is no readable export. The copying stays outside, so
    // that its failure reaches the caller as an exception.
    try {
        const std::unique_ptr<TSqliteBase> source = OuvrirCopie(*fichier.Copie, arret);
        if (!EstUnExport(*source)) return std::nullopt;
        fichier.NbArtistes = Compter(*source, TableArtistes);
        fichier.NbTitres = Compter(*source, TableTitres);
        if (demande.ModeIE.testFlag(PIE_HistoryData)) {
            fichier.HistoriqueAbsent = !EstUneVraieTable(*source, TableHistorique);
            if (!fichier.HistoriqueAbsent)
                fichier.Extremites = ResserrerPeriode(*source, fichier.Demande).value_or(QString());
            // A missing table and a period without plays both leave Extremites empty. If the
            // history was all that was asked for, no mode remains and ImporterPlaylist does
            // nothing.
            fichier.Demande.ModeIE.setFlag(PIE_HistoryData, !fichier.Extremites.isEmpty());
        }
    } catch (const ESqlite&) {
        return std::nullopt;
    }
    return fichier;
}

void ImporterPlaylist(TSqliteBase& base, const TFichierImport& fichier, bool ecraser, TSuiviPlaylist& suivi)
{
    if (fichier.Demande.ModeIE) TImportation(base, fichier, ecraser, suivi).Executer();
}
