/*
 * Builds the XML document that tells a web site what is on air: the time, the radio, the displayed
 * title, the current broadcast, the song and the next broadcast. ConstruireDocumentAntenne writes
 * the nodes in order and leaves out a broadcast that does not exist. The song comes from a library
 * lookup whose database failure costs only that part.
 */
#include "titling/sending/on_air_document.h"

#include "core/product.h"
#include "core/text/text.h"
#include "core/time/dates.h"
#include "core/xml/xml.h"
#include "library/history/play_store.h"
#include "library/history/song_element.h"
#include "library/titles/title_store.h"

using namespace Qt::StringLiterals;

namespace {

// Titles and names are free text, and XML 1.0 forbids most control characters, so they are
// stripped before a leaf is written.
TGmXmlNode* AjouterTexte(TGmXmlNode* parent, const QString& nom, const QString& valeur)
{
    return AjouterFeuille(parent, nom, SansCaracteresDeControle(valeur));
}

void AjouterTitreConnu(TGmXmlNode* antenne, TSqliteBase& base, const TAnnonceAntenne& annonce)
{
    // As the history recorded it, since that is how the library came to know it.
    const TDecoupeTitre cherche = TitreDuPassage(annonce.TitreFiltre);
    try {
        const TMagasinTitres titres(base);
        const std::optional<int> id = titres.ChercherTitre(cherche.Artiste, cherche.Titre);
        // Either step may find nothing, the search or the reading of the row, and the song is then
        // left out.
        if (const auto titre = id ? titres.Lire(*id) : std::nullopt)
            AjouterChanson(antenne, *titre, annonce.Donnees.Titre_Debut);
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
        // Both ends count: a difference of 3599 is written as 3600.
        AjouterFeuille(noeud, u"duration"_s, (emission.Fin - emission.Debut).count() + 1);
    }
    AjouterTitreConnu(antenne, base, annonce);

    // An empty title stands for no next broadcast.
    if (const TProchainEvenementEntier& suivante = annonce.NextEmission; !suivante.Valeur.isEmpty()) {
        TGmXmlNode* noeud = AjouterFeuille(racine, u"next_broadcast"_s);
        AjouterTexte(noeud, u"title"_s, suivante.Valeur);
        AjouterFeuille(noeud, u"start"_s, suivante.Debut);
        // Multiplied by 60 here, so 45 becomes 2700, whereas the form field built by
        // RemplirFormulaire carries the 45 as it is.
        AjouterFeuille(noeud, u"duration"_s, suivante.Duree * 60);
    }
    return document.VersOctets();
}
