#pragma once

#include "library/titles/columns.h"
#include "library/titles/progress.h"

#include <vector>

class TSqliteBase;

enum class TTypeMiseAJourBDDPlaylist {
    /// Merges the titles into the title `ID`, which takes their plays.
    BDD_CopierTitre,
    /// Merges the artists into the artist `ID`, and their titles into its titles of the same name.
    BDD_CopierArtiste,
    /// Gives the titles to the artist `ID`, merging likewise.
    BDD_LierTitresArtiste,
    /// Copies the column from the title `ID` to the titles.
    BDD_CopierDonnee,
    /// Sets the duration of the titles to the average length of their plays.
    BDD_Calculer,
    /// Deletes titles (tcID), or artists with their titles (tcArtiste_ID). Their plays become separators.
    BDD_Supprimer,
    /// Empties the library and the history.
    BDD_Vider,
    /// Splits the artists' two-word aliases; the first word goes to the column.
    BDD_ScinderArtiste,
    /// Swaps the two words of the titles' author or composer; for another column, the artists' two names.
    BDD_PermuterNomPrenom,
};

struct TDemandeMaintenance
{
    TTypeMiseAJourBDDPlaylist LeType;
    std::vector<int> ListeID;
    TTypeColumn TypeColonne = TTypeColumn::tcID;
    int ID = 0;
    /// The title that the grid shows afterwards; 0 leaves the selection as it is.
    int IDSelectionne = 0;
};

/// One write batch: a stop keeps the items already done; a failure throws and keeps nothing. The history is tidied up
/// afterwards, and a failure there throws but leaves the operation done.
void ExecuterMaintenance(TSqliteBase& base, const TDemandeMaintenance& demande, TSuiviPlaylist& suivi);

struct TDecoupeNomPrenom
{
    QString Nom;
    QString Prenom;
};

/// Only a text of two words is split. The first is the first name for tcArtiste_Prenom, else the surname.
std::optional<TDecoupeNomPrenom> DecouperNomPrenom(TTypeColumn colonne, const QString& texte);
