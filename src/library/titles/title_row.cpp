/*
 * Ties a column of the title list to the member of TLigneTitre that holds it, so that a value can
 * be read, or its type tested, without another switch. ValeurColonne builds on MembreColonne.
 */
#include "library/titles/title_row.h"

using namespace Qt::StringLiterals;

QString TLigneTitre::Titrage() const
{
    return Artiste == ArtisteInconnu ? Titre : Artiste + u" - "_s + Titre;
}

TMembreColonne MembreColonne(TTypeColumn colonne)
{
    using enum TTypeColumn;
    // tcID leaves by the final return, and so would a column with no case here: it would silently
    // read as the ID.
    switch (colonne) {
    case tcTraite: return &TLigneTitre::Traite;
    case tcArtiste_Artiste: return &TLigneTitre::Artiste;
    case tcTitre: return &TLigneTitre::Titre;
    case tcIntro_Timing: return &TLigneTitre::Intro_Timing;
    case tcDuree: return &TLigneTitre::Duree;
    case tcArtiste_Nom: return &TLigneTitre::Nom;
    case tcArtiste_Prenom: return &TLigneTitre::Prenom;
    case tcAuteur: return &TLigneTitre::Auteur;
    case tcCompositeur: return &TLigneTitre::Compositeur;
    case tcMarque: return &TLigneTitre::Marque;
    case tcInterpretes_Presents: return &TLigneTitre::Interpretes_Presents;
    case tcGenre: return &TLigneTitre::Genre;
    case tcSupport: return &TLigneTitre::Support;
    case tcISRC: return &TLigneTitre::ISRC;
    case tcReference_Commerciale: return &TLigneTitre::Reference_Commerciale;
    case tcCode_Barre: return &TLigneTitre::Code_Barre;
    case tcRondelle: return &TLigneTitre::Rondelle;
    case tcPiste: return &TLigneTitre::Piste;
    case tcArtiste_ID: return &TLigneTitre::Artiste_ID;
    case tcID: break;
    }
    return &TLigneTitre::ID;
}

TValeurColonne ValeurColonne(const TLigneTitre& ligne, TTypeColumn colonne)
{
    // The variant keeps the member's own type, so std::get<int> works for tcDuree but throws for
    // tcTitre.
    return std::visit([&](auto membre) { return TValeurColonne(ligne.*membre); }, MembreColonne(colonne));
}
