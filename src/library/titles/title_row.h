#pragma once

#include "library/titles/columns.h"

#include <algorithm>
#include <variant>

/// The artist of a title that names none.
inline const QString ArtisteInconnu = QStringLiteral("*");

/// A title of the library with its artist. The defaults are those of a new row of the database.
struct TLigneTitre
{
    int ID = 0;
    int Artiste_ID = 0;
    QString Artiste;
    QString Nom;
    QString Prenom;
    QString Titre;
    QString Auteur;
    QString Compositeur;
    QString Marque;
    QString Genre = QStringLiteral("CHT");
    QString Support = QStringLiteral("F");
    QString ISRC;
    QString Reference_Commerciale;
    QString Code_Barre;
    double Intro_Timing = 0;
    /// In seconds; 0 when unknown.
    int Duree = 0;
    int Rondelle = 1;
    int Piste = 0;
    int Interpretes_Presents = 0;
    int Traite = 0;

    /// "Artist - Title", or the title alone when the artist is unknown.
    QString Titrage() const;
};

using TValeurColonne = std::variant<QString, int, double>;
using TMembreColonne = std::variant<QString TLigneTitre::*, int TLigneTitre::*, double TLigneTitre::*>;

/// Where a row keeps the column.
TMembreColonne MembreColonne(TTypeColumn colonne);
TValeurColonne ValeurColonne(const TLigneTitre& ligne, TTypeColumn colonne);

constexpr bool EstCaseACocher(TTypeColumn colonne)
{
    return colonne == TTypeColumn::tcTraite || colonne == TTypeColumn::tcInterpretes_Presents;
}

constexpr bool EstParmi(TTypeColumn colonne, std::initializer_list<TTypeColumn> colonnes)
{
    return std::ranges::find(colonnes, colonne) != colonnes.end();
}
