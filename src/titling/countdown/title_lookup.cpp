/*
 * Finds a title's intro and the last plays of it and of its artist, from the library and the
 * history. The artist is looked up first, as the title is searched under its id; the plays are
 * then found by row id and turned into true instants by InstantDe.
 */
#include "titling/countdown/title_lookup.h"

#include "core/database/database.h"
#include "library/history/play_store.h"

using namespace Qt::StringLiterals;

namespace {

/// The true instant of the history's row of that id, placed by the airing order of the rows before it.
std::optional<qint64> InstantDe(TSqliteBase& base, std::optional<qint64> id)
{
    if (!id) return std::nullopt;
    const std::optional<qint64> date = base.Entier(u"SELECT date FROM diffusion_historique WHERE id = ?"_s, *id);
    if (!date) return std::nullopt;
    return TSuiteHistorique(base, *id).Instant(UnixVersDate(*date));
}

} // namespace

std::chrono::milliseconds DureeIntro(double secondes)
{
    // Rounds to the nearest millisecond: 12.3456 s gives 12,346 ms.
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(secondes));
}

TInfosTitre ChercherInfosTitre(TSqliteBase& base, TTypeInfosTitre type, const TDecoupeTitre& titre)
{
    TInfosTitre infos;
    const auto artiste = base.Entier(u"SELECT id FROM diffusion_playlist_artistes WHERE artiste = ?"_s, titre.Artiste);
    if (!artiste) return infos;

    auto fiche =
        base.Prepare(u"SELECT id, intro_timing FROM diffusion_playlist_titres WHERE titre = ? AND artiste_id = ?"_s,
                     titre.Titre, *artiste);
    // A known artist with an unknown title is no failure: the id stays empty, and the artist's
    // last play is still sought.
    if (fiche.Step()) {
        infos.Titre_ID = fiche.Column_Int(0);
        infos.Intro_Timing = DureeIntro(fiche.Column_Double(1));
    }

    // Set only when the newest row of the history is this very title, already recorded. If its
    // plays are rows 41 and 57 and 57 is the newest, 57 is left out and 41 is the last play.
    std::optional<qint64> enCours;
    if (type == TTypeInfosTitre::itOnAir)
        enCours = base.Entier(u"SELECT id FROM diffusion_historique "
                              "WHERE id = (SELECT MAX(id) FROM diffusion_historique) AND titre_id = ?"_s,
                              infos.Titre_ID);

    // The newest plays are the highest ids: dates repeat when the clock goes back.
    infos.DernierPassage_Titre =
        InstantDe(base, base.Entier(u"SELECT MAX(id) FROM diffusion_historique WHERE titre_id = ? AND id IS NOT ?"_s,
                                    infos.Titre_ID, enCours));
    // SQLite keeps the table order of a CROSS JOIN, so the artist's titles are read before their
    // plays.
    infos.DernierPassage_Artiste =
        InstantDe(base, base.Entier(u"SELECT MAX(h.id) FROM diffusion_playlist_titres AS t CROSS "
                                    u"JOIN diffusion_historique AS h ON h.titre_id = t.id "
                                    "WHERE t.artiste_id = ? AND h.id IS NOT ?"_s,
                                    *artiste, enCours));
    return infos;
}
