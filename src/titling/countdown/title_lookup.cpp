#include "titling/countdown/title_lookup.h"

#include "core/database/database.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<TDateTime> EnDate(std::optional<qint64> secondes)
{
    return secondes ? std::optional(UnixVersDate(*secondes)) : std::nullopt;
}

} // namespace

std::chrono::milliseconds DureeIntro(double secondes)
{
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
    if (fiche.Step()) {
        infos.Titre_ID = fiche.Column_Int(0);
        infos.Intro_Timing = DureeIntro(fiche.Column_Double(1));
    }

    std::optional<qint64> enCours;
    if (type == TTypeInfosTitre::itOnAir)
        enCours = base.Entier(u"SELECT id FROM diffusion_historique "
                              "WHERE id = (SELECT MAX(id) FROM diffusion_historique) AND titre_id = ?"_s,
                              infos.Titre_ID);

    infos.DernierPassage_Titre = EnDate(base.Entier(
        u"SELECT MAX(date) FROM diffusion_historique WHERE titre_id = ? AND id IS NOT ?"_s, infos.Titre_ID, enCours));
    infos.DernierPassage_Artiste = EnDate(base.Entier(u"SELECT MAX(date) FROM diffusion_playlist_titres AS t CROSS "
                                                      u"JOIN diffusion_historique AS h ON h.titre_id = t.id "
                                                      "WHERE t.artiste_id = ? AND h.id IS NOT ?"_s,
                                                      *artiste, enCours));
    return infos;
}
