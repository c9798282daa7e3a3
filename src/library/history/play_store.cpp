/*
 * Records plays, and the separators that end them, as rows of diffusion_historique.
 * AjouterHistorique trims the texts, finds or creates the artist, then the title under that
 * artist's id, and inserts a row unless the title repeats the newest play; each step fills the id
 * that the next one reads from the shared TNouveauTitre. TSuiteHistorique replays earlier rows to
 * turn local readings into true seconds, which the repetition test needs when the clocks change.
 */
#include "library/history/play_store.h"

#include "core/time/clock_changes.h"
#include "core/time/dates.h"

#include <ranges>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Stands in titre_id where a real title has an id above 0.
constexpr int Separateur = -1;
constexpr int AuditeursInconnus = -1;
constexpr qsizetype LongueurTitre = 255;
constexpr auto FenetreRepetition = 600s;

// Cuts at the first CR or LF, so "Song\r\nLive" gives "Song". A text without a break comes back
// untouched, not even trimmed.
QString PremiereLigne(const QString& texte)
{
    const auto fin = std::ranges::find_if(texte, [](QChar c) { return c == u'\r' || c == u'\n'; });
    return fin == texte.end() ? texte : Rogner(QStringView(texte.begin(), fin));
}

void IdentifierArtiste(TSqliteBase& base, TNouveauTitre& titre)
{
    auto ligne = base.Prepare(u"SELECT id, nom, prenom FROM diffusion_playlist_artistes WHERE artiste = ? LIMIT 1"_s,
                              titre.Artiste);
    if (ligne.Step()) {
        titre.Artiste_ID = ligne.Column_Int(0);
        titre.Artiste_Nom = ligne.Column_Str(1);
        titre.Artiste_Prenom = ligne.Column_Str(2);
    } else {
        // A new artist has only its alias; the name fields of `titre` stay empty.
        titre.Artiste_ID = static_cast<int>(
            base.Inserer(u"INSERT INTO diffusion_playlist_artistes (artiste) VALUES (?)"_s, titre.Artiste));
    }
}

/// True when the title had to be created.
bool IdentifierTitre(TSqliteBase& base, TNouveauTitre& titre)
{
    // The same title under two artists makes two rows, so Artiste_ID must be set before this
    // look-up.
    const std::optional<qint64> connu =
        base.Entier(u"SELECT id FROM diffusion_playlist_titres WHERE titre = ? AND artiste_id = ? LIMIT 1"_s,
                    titre.Titre, titre.Artiste_ID);
    titre.ID = static_cast<int>(
        connu ? *connu
              : base.Inserer(u"INSERT INTO diffusion_playlist_titres (titre, artiste_id) VALUES (?, ?)"_s, titre.Titre,
                             titre.Artiste_ID));
    return !connu;
}

/// Whether `titre` is the newest play again within the window of real time. That play's true instant follows from the
/// airing order of the rows, and that of `titre`, when it is given, from the system clock, which tells the passes of
/// the hour repeated in autumn apart where the readings alone cannot.
bool RepeteLeDernierPassage(TSqliteBase& base, const TNouveauTitre& titre, std::optional<qint64> instant)
{
    // Separators are skipped: a title that was ended by one and starts again five minutes later
    // still counts as a repetition.
    auto dernier = base.Prepare(
        u"SELECT id, date, titre_id FROM diffusion_historique WHERE titre_id <> ? ORDER BY id DESC LIMIT 1"_s,
        Separateur);
    if (!dernier.Step() || dernier.Column_Int(2) != titre.ID) return false;
    const qint64 id = dernier.Column_Int64(0);
    const TDateTime date = dernier.Column_Date(1);

    // The suite only moves forward, so it must be asked in airing order: this play first, then the
    // rows after it, then the new reading.
    TSuiteHistorique suite{base, id};
    const qint64 depuis = suite.Instant(date);
    auto apres = base.Prepare(u"SELECT date FROM diffusion_historique WHERE id > ? ORDER BY id"_s, id);
    // The results are dropped; the calls only bring the suite up to the newest row.
    while (apres.Step())
        suite.Instant(apres.Column_Date(0));
    const qint64 present = instant.value_or(suite.Instant(titre.Date));
    // A present before the play: the clock was put back by hand, and the readings are all there is.
    const std::chrono::seconds ecart =
        present >= depuis ? std::chrono::seconds{present - depuis} : std::chrono::abs(DureeReelle(date, titre.Date));
    // The limit is included: 600 s after the last play is a repetition, 601 s is a new play.
    return ecart <= FenetreRepetition;
}

void InsererLigne(TSqliteBase& base, int idTitre, std::optional<int> auditeurs, TDateTime date)
{
    base.Execute(u"INSERT INTO diffusion_historique (date, titre_id, auditeurs) VALUES (?, ?, ?)"_s, date, idTitre,
                 auditeurs.value_or(AuditeursInconnus));
}

} // namespace

// Walks back from `id` to the nearest row whose reading names a single instant, which anchors
// those after it, and gives up after 200 rows.
TSuiteHistorique::TSuiteHistorique(TSqliteBase& base, qint64 id)
{
    constexpr int LignesAuPlus = 200;
    std::vector<TDateTime> avant;
    auto lignes = base.Prepare(u"SELECT date FROM diffusion_historique WHERE id < ? ORDER BY id DESC LIMIT ?"_s, id,
                               LignesAuPlus);
    while (lignes.Step()) {
        avant.push_back(lignes.Column_Date(0));
        if (!InstantsDe(avant.back()).Second) break;
    }
    // The rows were read newest first, but the suite must receive them oldest first.
    std::ranges::for_each(avant | std::views::reverse, [this](TDateTime date) { m_suite.Instant(date); });
}

// Line breaks survive the cleaning on purpose: turned into spaces, they would leave PremiereLigne
// nothing to cut at.
TDecoupeTitre TitreDuPassage(const QString& texte)
{
    const TDecoupeTitre decoupe = DecouperTitre(SansCaracteresDeControle(texte, SautsDeLigne::Gardes));
    return {.Titre = PremiereLigne(decoupe.Titre).left(LongueurTitre), .Artiste = PremiereLigne(decoupe.Artiste)};
}

TInfoMiseAJourHistorique AjouterHistorique(TSqliteBase& base, const TDecoupeTitre& titre, std::optional<int> auditeurs,
                                           TDateTime date, std::optional<qint64> instant)
{
    TInfoMiseAJourHistorique info;
    TNouveauTitre& passage = info.NouveauTitre;
    passage.Date = date;
    passage.Artiste = PremiereLigne(titre.Artiste);
    passage.Titre = PremiereLigne(titre.Titre).left(LongueurTitre);

    TLot lot{base};
    IdentifierArtiste(base, passage);
    info.NouveauTitreCree = IdentifierTitre(base, passage);
    // Must come before the insertion, or the new row would be compared with itself and always
    // count as a repetition.
    info.HistoriqueMisAJour = !RepeteLeDernierPassage(base, passage, instant);
    if (info.HistoriqueMisAJour) InsererLigne(base, passage.ID, auditeurs, date);
    lot.Valider();
    return info;
}

void AjouterSeparateur(TSqliteBase& base, std::optional<int> auditeurs, TDateTime date)
{
    TLot lot{base};
    const std::optional<qint64> dernier =
        base.Entier(u"SELECT titre_id FROM diffusion_historique ORDER BY id DESC LIMIT 1"_s);
    // Two separators never follow each other through here: nothing is written when the newest row
    // is already one. An empty history does get one.
    if (!dernier || *dernier > 0) InsererLigne(base, Separateur, auditeurs, date);
    lot.Valider();
}
