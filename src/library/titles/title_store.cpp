/*
 * Reads and writes titles and artists through SQL, and mends the stored data. Whole rows come from
 * the query built by Selection, whose columns LireLigneTitre picks by position; Parcourir,
 * LireTout and Lire rely on that pair. The look-ups return an id or nothing, and the writes change
 * one column, add a row or delete artists left without titles.
 */
#include "library/titles/title_store.h"

#include "core/database/configuration.h"
#include "library/history/history_maintenance.h"

#include <QSet>

using namespace Qt::StringLiterals;

// LireLigneTitre reads these by position, 0 to 19: a column added, removed or moved here must
// change there too, along with NombreChampsLigneTitre.
const QString ChampsLigneTitre =
    u"T.id, T.artiste_id, A.artiste, A.nom, A.prenom, T.titre, T.auteur, T.compositeur, T.marque, T.genre, T.support,"
    " T.isrc, T.reference_commerciale, T.code_barre, T.intro_timing, T.duree, T.rondelle, T.piste,"
    " T.interpretes_presents, T.traite"_s;

namespace {

QString Selection(const QString& suite)
{
    // The LEFT JOIN keeps a title whose artist has no row. `suite` becomes part of the SQL text,
    // so values belong in bound parameters, as in Lire.
    return u"SELECT %1 FROM diffusion_playlist_titres AS T"
           " LEFT JOIN diffusion_playlist_artistes AS A ON A.id = T.artiste_id %2"_s.arg(ChampsLigneTitre, suite);
}

} // namespace

TLigneTitre LireLigneTitre(const TSqliteRequete& requete)
{
    return {.ID = requete.Column_Int(0),
            .Artiste_ID = requete.Column_Int(1),
            .Artiste = requete.Column_Str(2),
            .Nom = requete.Column_Str(3),
            .Prenom = requete.Column_Str(4),
            .Titre = requete.Column_Str(5),
            .Auteur = requete.Column_Str(6),
            .Compositeur = requete.Column_Str(7),
            .Marque = requete.Column_Str(8),
            .Genre = requete.Column_Str(9),
            .Support = requete.Column_Str(10),
            .ISRC = requete.Column_Str(11),
            .Reference_Commerciale = requete.Column_Str(12),
            .Code_Barre = requete.Column_Str(13),
            .Intro_Timing = requete.Column_Double(14),
            .Duree = requete.Column_Int(15),
            .Rondelle = requete.Column_Int(16),
            .Piste = requete.Column_Int(17),
            .Interpretes_Presents = requete.Column_Int(18),
            .Traite = requete.Column_Int(19)};
}

void TMagasinTitres::Parcourir(const std::function<void(TLigneTitre&&)>& recevoir) const
{
    for (auto lignes = m_base.Prepare(Selection(u"ORDER BY T.id"_s)); lignes.Step();)
        recevoir(LireLigneTitre(lignes));
}

std::vector<TLigneTitre> TMagasinTitres::LireTout() const
{
    // Room for the titles that will go on air, since growing means moving every row.
    constexpr qint64 Marge = 1000;
    std::vector<TLigneTitre> lignes;
    lignes.reserve(m_base.Entier(u"SELECT COUNT(*) FROM diffusion_playlist_titres"_s).value_or(0) + Marge);

    // QSet::insert returns the element already present when an equal one exists, so a thousand
    // rows with the genre "CHT" end up sharing one buffer. QString counts its references, which
    // lets the rows outlive the set. Titre and ISRC stay as read.
    QSet<QString> textes;
    Parcourir([&](TLigneTitre&& ligne) {
        for (QString* texte :
             {&ligne.Artiste, &ligne.Nom, &ligne.Prenom, &ligne.Auteur, &ligne.Compositeur, &ligne.Marque, &ligne.Genre,
              &ligne.Support, &ligne.Reference_Commerciale, &ligne.Code_Barre})
            if (!texte->isEmpty()) *texte = *textes.insert(*texte);
        lignes.push_back(std::move(ligne));
    });
    return lignes;
}

std::optional<TLigneTitre> TMagasinTitres::Lire(int id) const
{
    auto ligne = m_base.Prepare(Selection(u"WHERE T.id = ?"_s), id);
    if (!ligne.Step()) return std::nullopt;
    return LireLigneTitre(ligne);
}

std::optional<int> TMagasinTitres::ChercherArtiste(const QString& artiste, int sauf) const
{
    // When renaming an artist, passing its own id as `sauf` finds just the others that bear the
    // name. The default 0 excludes nothing as long as ids start at 1.
    return m_base.Entier(u"SELECT id FROM diffusion_playlist_artistes WHERE artiste = ? AND id <> ?"_s, artiste, sauf);
}

std::optional<int> TMagasinTitres::ChercherTitre(int idArtiste, const QString& titre, int sauf) const
{
    // The "+" keeps SQLite off the artist's index: one artist may hold most of the library.
    return m_base.Entier(u"SELECT id FROM diffusion_playlist_titres WHERE +artiste_id = ? AND titre = ? AND id <> ?"_s,
                         idArtiste, titre, sauf);
}

std::optional<int> TMagasinTitres::ChercherTitre(const QString& artiste, const QString& titre) const
{
    // SQLite does not reorder a CROSS JOIN: it goes through the titles and looks up the artist by
    // id. Starting from the artist could mean reading most of the library through that artist's
    // index.
    return m_base.Entier(u"SELECT T.id FROM diffusion_playlist_titres AS T CROSS JOIN diffusion_playlist_artistes AS A"
                         " ON A.id = T.artiste_id WHERE A.artiste = ? AND T.titre = ?"_s,
                         artiste, titre);
}

int TMagasinTitres::NombreDeTitres(int idArtiste) const
{
    // COUNT(*) yields a row even when nothing matches, so the optional is read without a test; an
    // unknown artist gives 0.
    return static_cast<int>(
        *m_base.Entier(u"SELECT COUNT(*) FROM diffusion_playlist_titres WHERE artiste_id = ?"_s, idArtiste));
}

int TMagasinTitres::TrouverOuCreerArtiste(const QString& artiste)
{
    if (const std::optional<int> connu = ChercherArtiste(artiste)) return *connu;
    return static_cast<int>(m_base.Inserer(u"INSERT INTO diffusion_playlist_artistes (artiste) VALUES (?)"_s, artiste));
}

int TMagasinTitres::CreerTitre(int idArtiste, const QString& titre)
{
    return static_cast<int>(
        m_base.Inserer(u"INSERT INTO diffusion_playlist_titres (titre, artiste_id) VALUES (?, ?)"_s, titre, idArtiste));
}

void TMagasinTitres::Ecrire(int id, TTypeColumn colonne, const TValeurColonne& valeur)
{
    const TTypeColumnObject& description = ColonnePlaylist(colonne);
    // Chooses the table and the start of the SET list; the comma after "transmis = 0" lets the
    // column follow. Setting tcDuree to 210 for title 7 gives "UPDATE diffusion_playlist_titres
    // SET transmis = 0, <Champ> = ? WHERE id = ?", bound to 210 and 7.
    const QString debut = description.EstDeLArtiste()              ? u"diffusion_playlist_artistes SET"_s
                          : colonne == TTypeColumn::tcIntro_Timing ? u"diffusion_playlist_titres SET"_s
                                                                   : u"diffusion_playlist_titres SET transmis = 0,"_s;
    const QString sql = u"UPDATE %1 %2 = ? WHERE id = ?"_s.arg(debut, QLatin1StringView(description.Champ));
    std::visit([&](const auto& donnee) { m_base.Execute(sql, donnee, id); }, valeur);
}

void TMagasinTitres::SupprimerArtistesOrphelins()
{
    // An artist just created goes too if no title refers to it yet, so the title must be created
    // before this runs.
    m_base.Execute(u"DELETE FROM diffusion_playlist_artistes"
                   " WHERE id NOT IN (SELECT artiste_id FROM diffusion_playlist_titres)"_s);
}

void ReparerBibliotheque(TSqliteBase& base)
{
    const QString cleTraitee = u"Playlist traitée"_s;
    TLot lot{base};
    base.Execute(u"UPDATE diffusion_playlist_titres SET titre = substr(titre, 1, 255) WHERE length(titre) > 255"_s);
    // The defaults are filled in once per database, whereas overlong titles are cut on each call.
    // The flag is written in the same lot as the updates it vouches for, and the history is
    // renumbered after that lot has been validated.
    if (!LireConfigurationBooleen(base, cleTraitee, false)) {
        base.Execute(u"UPDATE diffusion_playlist_titres SET genre = 'CHT' WHERE IFNULL(genre, '') = ''"_s);
        base.Execute(u"UPDATE diffusion_playlist_titres SET support = 'F' WHERE IFNULL(support, '') = ''"_s);
        base.Execute(u"UPDATE diffusion_playlist_titres SET rondelle = 1 WHERE rondelle = 0"_s);
        EcrireConfigurationBooleen(base, cleTraitee, true);
    }
    lot.Valider();
    RenumeroterHistorique(base);
}
