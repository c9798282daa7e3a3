#pragma once

#include "core/language/msg.h"

#include <QFlags>
#include <QString>

#include <array>
#include <optional>

/// The columns of the title library. The numbers are stored in the grid's saved layout.
enum class TTypeColumn : quint8 {
    tcTraite,
    tcArtiste_Artiste,
    tcTitre,
    tcIntro_Timing,
    tcDuree,
    tcArtiste_Nom,
    tcArtiste_Prenom,
    tcAuteur,
    tcCompositeur,
    tcMarque,
    tcInterpretes_Presents,
    tcGenre,
    tcSupport,
    tcISRC,
    tcReference_Commerciale,
    tcCode_Barre,
    tcRondelle,
    tcPiste,
    tcID,
    tcArtiste_ID,
};

/// What a rights society asks of a column.
enum TTypeDonnee : quint8 {
    tdSACEM_Obligatoire = 1 << 0,
    tdSACEM_Facultatif = 1 << 1,
    tdSCPP_Obligatoire = 1 << 2,
    tdSCPP_Facultatif = 1 << 3,
    tdSPPF_Obligatoire = 1 << 4,
    tdSPPF_Facultatif = 1 << 5,
};
Q_DECLARE_FLAGS(TTypesDonnee, TTypeDonnee)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTypesDonnee)

struct TTypeColumnObject
{
    TTypeColumn Typ;
    /// Its name in diffusion_playlist_titres or, for a column of the artist, in diffusion_playlist_artistes.
    const char* Champ;
    std::optional<Msg> MessageTitre;
    TTypesDonnee TypeDonnee;

    /// The three columns that all the titles of an artist share.
    bool EstDeLArtiste() const;

    /// In the current language; empty for the two hidden columns.
    QString Titre() const;
    /// The title of the column's group, or nothing.
    QString Header() const;
};

/// In the order of TTypeColumn.
extern const std::array<TTypeColumnObject, 20> ColonnesPlaylist;

inline const TTypeColumnObject& ColonnePlaylist(TTypeColumn type)
{
    return ColonnesPlaylist[static_cast<size_t>(type)];
}

inline QString TitreColonne(TTypeColumn type)
{
    return ColonnePlaylist(type).Titre();
}
