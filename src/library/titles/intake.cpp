/*
 * Turns analysed tracks, dropped audio files and requests for a blank title into rows of the
 * library. Tracks and files both end in `AjouterPiste`, which looks a title up or creates it and
 * lets `Completer` fill it in; `CopierPiste` uses `Completer` too, over a title already chosen.
 * The writing is done in a `TLot` that is validated last, so an exception on the way leaves the
 * library as it was. Blank fields of a track mean unknown and do not replace what is stored.
 */
#include "library/titles/intake.h"

#include "core/audio/audio_file.h"
#include "core/audio/id3.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "library/titles/title_store.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;
using enum TTypeColumn;

namespace {

QString NomProvisoire(Msg genre, const QString& lettres)
{
    return u"%1 (%2)"_s.arg(Texte(genre), lettres);
}

// A text made of blanks counts as missing. `defaut` is handed back as it is, without trimming.
QString RogneOu(const QString& texte, const QString& defaut)
{
    return VueRognee(texte).isEmpty() ? defaut : Rogner(texte);
}

void Completer(TMagasinTitres& titres, int id, const TPisteAnalysee& piste)
{
    if (piste.Numero != 0) titres.Ecrire(id, tcPiste, piste.Numero);
    if (piste.Duree > 0) titres.Ecrire(id, tcDuree, piste.Duree);
    for (const auto& [colonne, texte] : {std::pair{tcISRC, piste.ISRC},
                                         {tcReference_Commerciale, piste.Reference_Catalogue},
                                         {tcAuteur, piste.Auteur},
                                         {tcCompositeur, piste.Compositeur}}) {
        if (!VueRognee(texte).isEmpty()) titres.Ecrire(id, colonne, Rogner(texte));
    }
}

void AjouterPiste(TMagasinTitres& titres, const TPisteAnalysee& piste)
{
    const QString artiste = RogneOu(piste.Artiste, ArtisteInconnu);
    const QString titre = Rogner(piste.Titre);
    // Tested before any write, so a track without a title does not leave a new artist behind.
    if (titre.isEmpty()) return;
    const std::optional<int> connu = titres.ChercherTitre(artiste, titre);
    // The artist is looked up or created only when the title is missing.
    Completer(titres, connu ? *connu : titres.CreerTitre(titres.TrouverOuCreerArtiste(artiste), titre), piste);
}

TPisteAnalysee LireFichierDepose(const QString& fichier)
{
    // `completeBaseName` drops the last suffix only: `A - B.live.mp3` gives `A - B.live`.
    const TDecoupeTitre nom = DecouperTitre(QFileInfo(fichier).completeBaseName());
    const TTextesId3v2 credits = LireTextesId3v2(fichier);
    return {.Artiste = nom.Artiste,
            .Titre = nom.Titre,
            .Duree = DureeAudio(fichier),
            .Auteur = credits.Auteur(),
            .Compositeur = credits.Compositeur};
}

} // namespace

int CreerTitreVierge(TSqliteBase& base, const std::optional<TLigneTitre>& voisin, const QString& nom)
{
    TLot lot{base};
    TMagasinTitres titres(base);
    // Outlives `nomLibre`, so that a new artist and its first title bear the same letters.
    QString lettres;
    const auto nomLibre = [&](Msg genre, const auto& estPris) {
        // Tries `nom` once; `clear` then makes each later turn draw a provisional name, until one
        // is free.
        for (QString essai = Rogner(nom);; essai.clear()) {
            lettres = LettresAleatoires(8);
            if (essai.isEmpty()) essai = NomProvisoire(genre, lettres);
            if (!estPris(essai)) return essai;
        }
    };

    int id = 0;
    if (voisin) {
        const int artiste = voisin->Artiste_ID;
        id = titres.CreerTitre(
            artiste, nomLibre(Msg::Titre, [&](const QString& titre) { return titres.ChercherTitre(artiste, titre); }));
    } else {
        const int artiste = titres.TrouverOuCreerArtiste(
            nomLibre(Msg::Artiste, [&](const QString& alias) { return titres.ChercherArtiste(alias); }));
        // No search is needed here: an artist just created has no title to clash with.
        id = titres.CreerTitre(artiste, NomProvisoire(Msg::Titre, lettres));
    }
    lot.Valider();
    return id;
}

void AjouterPistes(TSqliteBase& base, const std::vector<TPisteAnalysee>& pistes, TSuiviPlaylist& suivi)
{
    TLot lot{base};
    TMagasinTitres titres(base);
    suivi.PourChacun(pistes, [&](const TPisteAnalysee& piste) { AjouterPiste(titres, piste); });
    lot.Valider();
}

void AjouterFichiers(TSqliteBase& base, const QStringList& fichiers, TSuiviPlaylist& suivi)
{
    // Files are slow to read, so the batch opens only afterwards. A stop still keeps those already read.
    std::vector<TPisteAnalysee> pistes;
    suivi.PourChacun(fichiers, [&](const QString& fichier) { pistes.push_back(LireFichierDepose(fichier)); });
    // Has no worker context, so the stop that cut the reading short does not cut the writing too.
    TSuiviPlaylist jusquAuBout;
    AjouterPistes(base, pistes, jusquAuBout);
}

std::optional<TLigneTitre> CopierPiste(TSqliteBase& base, const TPisteAnalysee& piste, const TLigneTitre& cible)
{
    TLot lot{base};
    TMagasinTitres titres(base);
    const QString artiste = RogneOu(piste.Artiste, cible.Artiste);
    const QString titre = RogneOu(piste.Titre, cible.Titre);
    // With both names unchanged, the search would find the target itself.
    if (artiste != cible.Artiste || titre != cible.Titre) {
        if (const std::optional<int> homonyme = titres.ChercherTitre(artiste, titre)) return titres.Lire(*homonyme);
    }

    titres.Ecrire(cible.ID, tcTitre, titre);
    Completer(titres, cible.ID, piste);
    if (artiste != cible.Artiste) {
        // Links the title to another artist instead of renaming the current one, whose other
        // titles keep their name.
        titres.Ecrire(cible.ID, tcArtiste_ID, titres.TrouverOuCreerArtiste(artiste));
        titres.SupprimerArtistesOrphelins();
    }
    lot.Valider();
    return std::nullopt;
}
