/*
 * Fills the playout software's files for one advertising break, and later turns its spots into
 * history. PreparerEcran silences the destination, drops the spots without a usable folder, then
 * has TPreparation draw a random file for the opening jingle, the spots and the end jingle, in
 * playing order. Numbered files are replaced one by one; a playlist is gathered in memory and
 * written at the end. MarquerEcranDiffuse works on the database alone.
 */
#include "advertising/playout/preparation.h"

#include "core/audio/audio_folder.h"
#include "core/database/database.h"

#include <QDir>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

// Carries out one preparation: Commencer first, then Placer in playing order, then Terminer. It
// keeps references to the configuration, the generator and the thread context, which must outlive
// it.
class TPreparation
{
public:
    TPreparation(const TConfigGeneralePublicites& config, QRandomGenerator& hasard, const TContexteFil& fil)
        : m_config(config), m_hasard(hasard), m_fil(fil)
    {
    }

    void Commencer() const
    {
        if (m_config.EstPlaylist()) {
            EcrirePlaylist(m_config.Destination, {});
            return;
        }
        for (const QString& fichier : m_config.FichiersNumerotes())
            EcrireFichierBlanc(fichier);
        RetirerSpotsEnTrop(m_config);
    }

    // Gives false when the folder is switched off, has no suitable file, or the numbered file
    // cannot be replaced; the silence then stays, or the playlist goes without the entry. A
    // playlist ignores `numero`: the order of the calls is its order.
    bool Placer(const QString& repertoire, int numero)
    {
        if (!m_config.Utilise(repertoire)) return false;
        const QStringList candidats = Candidats(repertoire);
        m_fil.ControlerArret();
        if (candidats.isEmpty()) return false;

        const QString& fichier = candidats[m_hasard.bounded(candidats.size())];
        if (!m_config.EstPlaylist()) return PlacerFichier(fichier, m_config.Fichier(numero));
        m_playlist << fichier;
        return true;
    }

    bool Terminer() const { return !m_config.EstPlaylist() || EcrirePlaylist(m_config.Destination, m_playlist); }

private:
    QStringList Candidats(const QString& repertoire) const
    {
        QStringList fichiers;
        if (m_config.EstPlaylist()) {
            fichiers = ListerFichiersAudio(repertoire, m_fil.Arret());
            fichiers.removeIf(std::not_fn(AdmisEnPlaylist));
            return fichiers;
        }
        // The drawn file goes under the numbered file's name, so the extensions must already
        // agree, whatever their case: for "pub?.mp3", "Spot.MP3" qualifies and "spot.wav" does
        // not. Empty files are passed over.
        const QString extension = QFileInfo{m_config.Fichier(1)}.suffix();
        for (const QFileInfo& fichier : QDir{repertoire}.entryInfoList(QDir::Files)) {
            if (fichier.suffix().compare(extension, Qt::CaseInsensitive) == 0 && fichier.size() > 0)
                fichiers << fichier.filePath();
        }
        return fichiers;
    }

    const TConfigGeneralePublicites& m_config;
    QRandomGenerator& m_hasard;
    const TContexteFil& m_fil;
    QStringList m_playlist;
};

} // namespace

std::vector<TSpotEcran> LireSpotsEcran(TSqliteBase& base, TDateTime ecran)
{
    auto ligne = base.Prepare(u"SELECT C.id, nom, nom_annonceur, repertoire_source FROM pub_diffusions "
                              "JOIN pub_campagnes AS C ON C.id = id_campagne WHERE date = ? ORDER BY rang"_s,
                              ecran);
    std::vector<TSpotEcran> spots;
    while (ligne.Step())
        spots.push_back({ligne.Column_Int(0), ligne.Column_Str(1), ligne.Column_Str(2), ligne.Column_Str(3)});
    return spots;
}

std::vector<TSpotEcran> SpotsDisponibles(std::vector<TSpotEcran> spots, const TConfigGeneralePublicites& config)
{
    std::erase_if(spots, [&](const TSpotEcran& spot) {
        return !config.Utilise(spot.Repertoire) || !QFileInfo{spot.Repertoire}.isDir();
    });
    return spots;
}

void PreparerEcran(const TConfigGeneralePublicites& config, const THabillageEcran& habillage,
                   std::vector<TSpotEcran> spots, const std::function<void(const TSpotEcran&)>& signaler,
                   QRandomGenerator& hasard, const TContexteFil& fil)
{
    if (!QFileInfo{config.Repertoire()}.isDir()) return;

    // Silence comes first: should a source hang, the last break must not play again.
    TPreparation preparation{config, hasard, fil};
    preparation.Commencer();
    spots = SpotsDisponibles(std::move(spots), config);

    std::vector<TSpotEcran> listes;
    preparation.Placer(spots.empty() ? habillage.Jingle : habillage.Intro, NumeroIntro);
    // The number follows the spot's position, and a spot that cannot be placed does not shift the
    // next ones: with a maximum of 3 and five spots, 1 to 3 are tried, and if 2 fails, 3 stays 3.
    for (int numero = 1; numero <= std::min<qsizetype>(config.Maximum, std::ssize(spots)); ++numero) {
        TSpotEcran& spot = spots[numero - 1];
        spot.Numero = numero;
        if (!preparation.Placer(spot.Repertoire, numero)) continue;
        if (config.EstPlaylist())
            listes.push_back(spot);
        else
            signaler(spot);
    }
    if (!spots.empty()) preparation.Placer(habillage.Final, NumeroFinal);
    // A playlist's spots are announced only now, as none is in place until the file is written; if
    // writing fails, none is announced.
    if (preparation.Terminer()) std::ranges::for_each(listes, signaler);
}

void MarquerEcranDiffuse(TSqliteBase& base, TDateTime ecran, const std::vector<TSpotEcran>& spots,
                         std::optional<int> auditeurs)
{
    if (spots.empty()) return;

    TLot lot{base};
    // Puts back a spot that has left the plan, at the next rank: after ranks 1 and 2 it gets 3.
    // The audience is left to the column's default, and the update below marks the row only if
    // that is -2.
    auto retablir =
        base.Prepare(u"INSERT INTO pub_diffusions (date, date_entree, rang, id_campagne, nom_campagne, nom_annonceur) "
                     "SELECT ?1, ?1, (SELECT IFNULL(MAX(rang), 0) + 1 FROM pub_diffusions WHERE date = ?1), ?2, ?3, ?4 "
                     "WHERE NOT EXISTS (SELECT 1 FROM pub_diffusions WHERE date = ?1 AND +id_campagne = ?2)"_s);
    // The break's header row, whose campaign is 0, follows its spots.
    auto marquer = base.Prepare(u"UPDATE pub_diffusions SET auditeurs = ?, transmis = 0 "
                                "WHERE date = ? AND auditeurs = -2 AND +id_campagne IN (0, ?)"_s);
    for (const TSpotEcran& spot : spots) {
        retablir.Executer(ecran, spot.IDCampagne, spot.Campagne, spot.Annonceur);
        marquer.Executer(auditeurs.value_or(-1), ecran, spot.IDCampagne);
    }
    lot.Valider();
}
