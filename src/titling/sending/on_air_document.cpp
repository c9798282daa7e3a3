#include "titling/sending/on_air_document.h"

#include "core/product.h"
#include "core/text/text.h"
#include "core/time/dates.h"
#include "core/xml/xml.h"
#include "titling/engine/plain_title.h"

using namespace Qt::StringLiterals;

namespace {

enum Colonne {
    IdTitre,
    IdArtiste,
    Titre,
    Artiste,
    Nom,
    Prenom,
    Duree,
    Auteur,
    Compositeur,
    Marque,
    InterpretesPresents,
    Genre,
    Support,
    Isrc,
    ReferenceCommerciale,
    CodeBarre,
    Rondelle,
    Piste
};

TGmXmlNode* AjouterTexte(TGmXmlNode* parent, const QString& nom, const QString& valeur)
{
    return AjouterFeuille(parent, nom, SansCaracteresDeControle(valeur));
}

void AjouterCode(TGmXmlNode* parent, const QString& nom, const QString& code, const QList<TGenre>& libelles)
{
    const auto connu =
        std::ranges::find_if(libelles, [&](const TGenre& genre) { return EgalSansCasse(genre.Code, code); });
    AjouterTexte(parent, nom, connu == libelles.end() ? QString() : connu->Libelle)->AddAttribute(u"typ", code);
}

void DecrireChanson(TGmXmlNode* chanson, const TSqliteRequete& ligne, TDateTime debut)
{
    const auto ajouter = [&](TGmXmlNode* parent, const QString& nom, Colonne colonne) {
        AjouterTexte(parent, nom, ligne.Column_Str(colonne));
    };
    const auto ajouterSiRempli = [&](TGmXmlNode* parent, const QString& nom, Colonne colonne) {
        if (!ligne.Column_Str(colonne).isEmpty()) ajouter(parent, nom, colonne);
    };

    ajouter(chanson, u"id"_s, IdTitre);
    ajouter(chanson, u"title"_s, Titre);
    AjouterFeuille(chanson, u"start"_s, LocalVersUTC(debut));

    TGmXmlNode* artiste = AjouterFeuille(chanson, u"artist"_s);
    ajouter(artiste, u"id"_s, IdArtiste);
    ajouter(artiste, u"alias"_s, Artiste);
    ajouterSiRempli(artiste, u"name"_s, Nom);
    ajouterSiRempli(artiste, u"first_name"_s, Prenom);
    if (ligne.Column_Bool(InterpretesPresents)) ajouter(artiste, u"present"_s, InterpretesPresents);

    if (ligne.Column_Int(Duree) > 0) ajouter(chanson, u"average_duration"_s, Duree);
    ajouterSiRempli(chanson, u"author"_s, Auteur);
    ajouterSiRempli(chanson, u"type_setter"_s, Compositeur);
    ajouterSiRempli(chanson, u"mark_label"_s, Marque);
    ajouterSiRempli(chanson, u"isrc_code"_s, Isrc);
    ajouterSiRempli(chanson, u"upc_code"_s, ReferenceCommerciale);
    ajouterSiRempli(chanson, u"barcode"_s, CodeBarre);
    if (ligne.Column_Int(Piste) > 0) {
        ajouter(chanson, u"disk_number"_s, Rondelle);
        ajouter(chanson, u"track"_s, Piste);
    }
    AjouterCode(chanson, u"genre"_s, ligne.Column_Str(Genre), ListeGenres());
    AjouterCode(chanson, u"support"_s, ligne.Column_Str(Support), ListeSupports());
}

void AjouterChanson(TGmXmlNode* antenne, TSqliteBase& base, const TAnnonceAntenne& annonce)
{
    const TDecoupeTitre cherche = DecouperTitre(annonce.TitreFiltre);
    try {
        auto ligne = base.Prepare(
            u"SELECT T.id, A.id, titre, artiste, nom, prenom, duree, auteur, compositeur, marque, "
            u"interpretes_presents, "
            "genre, support, isrc, reference_commerciale, code_barre, rondelle, piste "
            "FROM diffusion_playlist_titres AS T JOIN diffusion_playlist_artistes AS A ON A.id = T.artiste_id "
            "WHERE T.titre = ? AND A.artiste = ? LIMIT 1"_s,
            cherche.Titre, cherche.Artiste);
        if (ligne.Step()) DecrireChanson(AjouterFeuille(antenne, u"song"_s), ligne, annonce.Donnees.Titre_Debut);
    } catch (const ESqlite& erreur) {
        qWarning("On-air document without its song: %s", erreur.what());
    }
}

} // namespace

QByteArray ConstruireDocumentAntenne(TSqliteBase& base, const TAnnonceAntenne& annonce)
{
    TGmXML document;
    TGmXmlNode* racine = document.OuvrirRacine(u"Tarvolen"_s);
    racine->AddAttribute(u"version", Produit::Version);
    AjouterFeuille(racine, u"timestamp"_s, LocalVersUTC(annonce.Donnees.DateLecture));
    AjouterTexte(racine, u"radio_name"_s, annonce.NomRadio);

    TGmXmlNode* antenne = AjouterFeuille(racine, u"onair"_s);
    AjouterTexte(antenne, u"displayed_title"_s, annonce.Donnees.Titre_Affiche);
    if (const auto& emission = annonce.Donnees.Emission; emission.ID > 0) {
        TGmXmlNode* noeud = AjouterFeuille(antenne, u"broadcast"_s);
        AjouterFeuille(noeud, u"id"_s, emission.ID);
        AjouterTexte(noeud, u"title"_s, emission.Titre);
        AjouterFeuille(noeud, u"start"_s, LocalVersUTC(emission.Debut));
        AjouterFeuille(noeud, u"duration"_s, (emission.Fin - emission.Debut).count() + 1);
    }
    AjouterChanson(antenne, base, annonce);

    if (const TProchainEvenementEntier& suivante = annonce.NextEmission; !suivante.Valeur.isEmpty()) {
        TGmXmlNode* noeud = AjouterFeuille(racine, u"next_broadcast"_s);
        AjouterTexte(noeud, u"title"_s, suivante.Valeur);
        AjouterFeuille(noeud, u"start"_s, suivante.Debut);
        AjouterFeuille(noeud, u"duration"_s, suivante.Duree * 60);
    }
    return document.VersOctets();
}
