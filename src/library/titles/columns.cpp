/*
 * Holds the fixed description of each playlist column and answers questions about its headings.
 * Each row ties a column to a field name, an optional title and the declarations that require or
 * accept it. Titles are kept as message identifiers and turned into text on each call.
 */
#include "library/titles/columns.h"

#include "core/language/texts.h"

using enum TTypeColumn;

// The size is written out: with fewer rows, the remaining ones would be value-initialised without
// an error. The two ids have neither title nor declaration flags.
constexpr std::array<TTypeColumnObject, 20> ColonnesPlaylist{{
    {tcTraite, "traite", Msg::ColonnePret, {}},
    {tcArtiste_Artiste, "artiste", Msg::ColonneAlias, tdSACEM_Obligatoire | tdSPPF_Obligatoire},
    {tcTitre, "titre", Msg::Titre, tdSACEM_Obligatoire | tdSCPP_Obligatoire | tdSPPF_Obligatoire},
    {tcIntro_Timing, "intro_timing", Msg::ColonneIntroTiming, {}},
    {tcDuree, "duree", Msg::ColonneDuree, {}},
    {tcArtiste_Nom, "nom", Msg::ColonneNom, tdSCPP_Obligatoire},
    {tcArtiste_Prenom, "prenom", Msg::ColonnePrenom, tdSCPP_Facultatif},
    {tcAuteur, "auteur", Msg::ColonneAuteur, tdSACEM_Facultatif | tdSCPP_Facultatif},
    {tcCompositeur, "compositeur", Msg::ColonneCompositeur, tdSACEM_Facultatif | tdSCPP_Facultatif},
    {tcMarque, "marque", Msg::ColonneMarque, tdSCPP_Obligatoire | tdSPPF_Obligatoire},
    {tcInterpretes_Presents, "interpretes_presents", Msg::ColonneInterpretesPresents, tdSACEM_Obligatoire},
    {tcGenre, "genre", Msg::ColonneGenre, tdSACEM_Obligatoire},
    {tcSupport, "support", Msg::ColonneSupport, tdSACEM_Obligatoire},
    {tcISRC, "isrc", Msg::ColonneIsrc, tdSACEM_Facultatif | tdSCPP_Facultatif | tdSPPF_Facultatif},
    {tcReference_Commerciale, "reference_commerciale", Msg::ColonneReference,
     tdSACEM_Facultatif | tdSCPP_Facultatif | tdSPPF_Facultatif},
    {tcCode_Barre, "code_barre", Msg::ColonneCodeBarre, tdSCPP_Facultatif},
    {tcRondelle, "rondelle", Msg::ColonneRondelle, tdSCPP_Facultatif},
    {tcPiste, "piste", Msg::ColonnePiste, tdSCPP_Facultatif},
    {tcID, "id", {}, {}},
    {tcArtiste_ID, "artiste_id", {}, {}},
}};

bool TTypeColumnObject::EstDeLArtiste() const
{
    return Typ == tcArtiste_Artiste || Typ == tcArtiste_Nom || Typ == tcArtiste_Prenom;
}

QString TTypeColumnObject::Titre() const
{
    // A column without a message gets an empty title; the test also guards the dereference.
    return MessageTitre ? Texte(*MessageTitre) : QString{};
}

QString TTypeColumnObject::Header() const
{
    // The three artist columns share one heading, and the others have none.
    return EstDeLArtiste() ? Texte(Msg::Artiste) : QString{};
}
