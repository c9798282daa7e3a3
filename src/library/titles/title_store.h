#pragma once

#include "core/database/database.h"
#include "library/titles/title_row.h"

#include <functional>
#include <vector>

/// The columns that `LireLigneTitre` expects first in a query, of titles named T joined to artists named A.
extern const QString ChampsLigneTitre;
inline constexpr int NombreChampsLigneTitre = 20;
TLigneTitre LireLigneTitre(const TSqliteRequete& requete);

/// The titles and the artists. Texts match exactly, case included. Every call may throw ESqlite.
class TMagasinTitres
{
public:
    explicit TMagasinTitres(TSqliteBase& base) : m_base(base) {}

    /// In the order of the ids.
    void Parcourir(const std::function<void(TLigneTitre&&)>& recevoir) const;
    /// The same, with one copy in memory of the texts that many rows repeat.
    std::vector<TLigneTitre> LireTout() const;
    std::optional<TLigneTitre> Lire(int id) const;

    // `sauf` is an id that does not count.
    std::optional<int> ChercherArtiste(const QString& artiste, int sauf = 0) const;
    std::optional<int> ChercherTitre(int idArtiste, const QString& titre, int sauf = 0) const;
    std::optional<int> ChercherTitre(const QString& artiste, const QString& titre) const;
    int NombreDeTitres(int idArtiste) const;

    int TrouverOuCreerArtiste(const QString& artiste);
    int CreerTitre(int idArtiste, const QString& titre);

    /// `id` is the artist's for a column of the artist, else the title's. A title is marked as to be sent again,
    /// except for its intro timing, which the web site does not get.
    void Ecrire(int id, TTypeColumn colonne, const TValeurColonne& valeur);
    void SupprimerArtistesOrphelins();

private:
    TSqliteBase& m_base;
};

/// Mends what older versions left: overlong titles, missing defaults, gaps in the history's ids.
void ReparerBibliotheque(TSqliteBase& base);
