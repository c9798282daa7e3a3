/*
 * Builds one song element as a tree of leaves, with the artist nested inside. Empty texts and zero
 * numbers are mostly left out, so a missing tag tells the reader that the library has no value,
 * while ids, title, alias, genre and support are written in every case.
 */
#include "library/history/song_element.h"

#include "core/time/dates.h"
#include "core/xml/xml.h"
#include "library/titles/column_formats.h"

using namespace Qt::StringLiterals;

namespace {

void AjouterSiRempli(TGmXmlNode* parent, const QString& nom, const QString& valeur)
{
    if (!valeur.isEmpty()) AjouterFeuille(parent, nom, valeur);
}

// The text is the label and the attribute the code. A code that the list does not know keeps its
// attribute beside an empty text.
void AjouterCode(TGmXmlNode* parent, const QString& nom, const QString& code, const QList<TGenre>& liste)
{
    const TGenre* connu = TrouverCode(liste, code);
    AjouterFeuille(parent, nom, connu ? connu->Libelle : QString())->AddAttribute(u"typ", code);
}

} // namespace

void AjouterChanson(TGmXmlNode* parent, const TLigneTitre& titre, std::optional<TDateTime> debut)
{
    TGmXmlNode* chanson = AjouterFeuille(parent, u"song"_s);
    AjouterFeuille(chanson, u"id"_s, titre.ID);
    AjouterFeuille(chanson, u"title"_s, titre.Titre);
    // Plays carry local time; the document gives UTC.
    if (debut) AjouterFeuille(chanson, u"start"_s, LocalVersUTC(*debut));

    TGmXmlNode* artiste = AjouterFeuille(chanson, u"artist"_s);
    AjouterFeuille(artiste, u"id"_s, titre.Artiste_ID);
    AjouterFeuille(artiste, u"alias"_s, titre.Artiste);
    AjouterSiRempli(artiste, u"name"_s, titre.Nom);
    AjouterSiRempli(artiste, u"first_name"_s, titre.Prenom);
    if (titre.Interpretes_Presents != 0) AjouterFeuille(artiste, u"present"_s, titre.Interpretes_Presents);

    if (titre.Duree > 0) AjouterFeuille(chanson, u"average_duration"_s, titre.Duree);
    AjouterSiRempli(chanson, u"author"_s, titre.Auteur);
    AjouterSiRempli(chanson, u"type_setter"_s, titre.Compositeur);
    AjouterSiRempli(chanson, u"mark_label"_s, titre.Marque);
    AjouterSiRempli(chanson, u"isrc_code"_s, titre.ISRC);
    AjouterSiRempli(chanson, u"upc_code"_s, titre.Reference_Commerciale);
    AjouterSiRempli(chanson, u"barcode"_s, titre.Code_Barre);
    // The disk number depends on the track: disk 2 with track 0 writes neither, disk 2 with track
    // 5 writes both.
    if (titre.Piste > 0) {
        AjouterFeuille(chanson, u"disk_number"_s, titre.Rondelle);
        AjouterFeuille(chanson, u"track"_s, titre.Piste);
    }
    AjouterCode(chanson, u"genre"_s, titre.Genre, ListeGenres());
    AjouterCode(chanson, u"support"_s, titre.Support, ListeSupports());
}
