#pragma once

#include "components/dialogs/message_box.h"
#include "library/titles/maintenance.h"
#include "library/titles/title_row.h"

class TGrillePlaylist;
class TServiceBibliotheque;
struct TPisteAnalysee;

/// What the user can do to the titles of the grid: the questions asked first, then the call to the library.
/// Titles go on air while a question is open, and rows move: every command takes its ids before it asks.
class TCommandesPlaylist
{
public:
    TCommandesPlaylist(TServiceBibliotheque& bibliotheque, TGrillePlaylist& grille);

    void Saisir(int idTitre, TTypeColumn colonne, const QString& texte);
    void Basculer(int idTitre, TTypeColumn colonne);
    /// Adds a title and opens its editor.
    void Ajouter(const QString& nom);
    void CopierAnalyse(const TPisteAnalysee& piste);

    // On the selection. The current row gives the value or the artist that the others take.

    void CalculerDurees();
    void Propager();
    void LierALArtiste();
    void ScinderArtistes(TTypeColumn premierMot);
    void PermuterNomPrenom();
    /// By title (tcID) or by artist (tcArtiste_ID).
    void Supprimer(TTypeColumn type);

private:
    /// Runs an edit on a copy of the title's row, and shows its failure.
    void Editer(int idTitre, const std::function<void(const TLigneTitre&)>& edition);
    void RenommerTitre(const TLigneTitre& titre, const QString& nom);
    void ChangerAlias(const TLigneTitre& titre, const QString& alias);
    void Deplacer(const TLigneTitre& titre, const QString& alias);
    void RenommerArtiste(const TLigneTitre& titre, const QString& alias);

    /// Starts the operation, after a warning unless the user has switched those off.
    void Lancer(const TDemandeMaintenance& demande, const QString& avertissement,
                TBoutonsDialogue boutons = TBoutonsDialogue::OuiNon);

    TServiceBibliotheque& m_bibliotheque;
    TGrillePlaylist& m_grille;
};

/// The message with each "%" replaced by the value in double quotes, or by `siVide`.
QString AvecValeurCitee(Msg message, const QString& valeur, const QString& siVide = {});
QString EntreGuillemets(const QString& valeur);
