#include "library/history/play_store.h"

#include "core/time/clock_changes.h"
#include "core/time/dates.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int Separateur = -1;
constexpr int AuditeursInconnus = -1;
constexpr qsizetype LongueurTitre = 255;
constexpr auto FenetreRepetition = 600s;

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
        titre.Artiste_ID = static_cast<int>(
            base.Inserer(u"INSERT INTO diffusion_playlist_artistes (artiste) VALUES (?)"_s, titre.Artiste));
    }
}

/// True when the title had to be created.
bool IdentifierTitre(TSqliteBase& base, TNouveauTitre& titre)
{
    const std::optional<qint64> connu =
        base.Entier(u"SELECT id FROM diffusion_playlist_titres WHERE titre = ? AND artiste_id = ? LIMIT 1"_s,
                    titre.Titre, titre.Artiste_ID);
    titre.ID = static_cast<int>(
        connu ? *connu
              : base.Inserer(u"INSERT INTO diffusion_playlist_titres (titre, artiste_id) VALUES (?, ?)"_s, titre.Titre,
                             titre.Artiste_ID));
    return !connu;
}

bool RepeteLeDernierPassage(TSqliteBase& base, const TNouveauTitre& titre)
{
    auto dernier = base.Prepare(
        u"SELECT date, titre_id FROM diffusion_historique WHERE titre_id <> ? ORDER BY id DESC LIMIT 1"_s, Separateur);
    return dernier.Step() && dernier.Column_Int(1) == titre.ID &&
           std::chrono::abs(DureeReelle(dernier.Column_Date(0), titre.Date)) <= FenetreRepetition;
}

void InsererLigne(TSqliteBase& base, int idTitre, std::optional<int> auditeurs, TDateTime date)
{
    base.Execute(u"INSERT INTO diffusion_historique (date, titre_id, auditeurs) VALUES (?, ?, ?)"_s, date, idTitre,
                 auditeurs.value_or(AuditeursInconnus));
}

} // namespace

TDecoupeTitre TitreDuPassage(const QString& texte)
{
    const TDecoupeTitre decoupe = DecouperTitre(SansCaracteresDeControle(texte, SautsDeLigne::Gardes));
    return {.Titre = PremiereLigne(decoupe.Titre).left(LongueurTitre), .Artiste = PremiereLigne(decoupe.Artiste)};
}

TInfoMiseAJourHistorique AjouterHistorique(TSqliteBase& base, const TDecoupeTitre& titre, std::optional<int> auditeurs,
                                           TDateTime date)
{
    TInfoMiseAJourHistorique info;
    TNouveauTitre& passage = info.NouveauTitre;
    passage.Date = date;
    passage.Artiste = PremiereLigne(titre.Artiste);
    passage.Titre = PremiereLigne(titre.Titre).left(LongueurTitre);

    TLot lot{base};
    IdentifierArtiste(base, passage);
    info.NouveauTitreCree = IdentifierTitre(base, passage);
    info.HistoriqueMisAJour = !RepeteLeDernierPassage(base, passage);
    if (info.HistoriqueMisAJour) InsererLigne(base, passage.ID, auditeurs, date);
    lot.Valider();
    return info;
}

void AjouterSeparateur(TSqliteBase& base, std::optional<int> auditeurs, TDateTime date)
{
    TLot lot{base};
    const std::optional<qint64> dernier =
        base.Entier(u"SELECT titre_id FROM diffusion_historique ORDER BY id DESC LIMIT 1"_s);
    if (!dernier || *dernier > 0) InsererLigne(base, Separateur, auditeurs, date);
    lot.Valider();
}
