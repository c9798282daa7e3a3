/*
 * Carries out the edits and bulk operations that the grid's user asks for. Edits of one existing
 * title go through Editer, which looks the row up by id and hands a copy to the edit. A new title
 * or artist name is first compared with those in the store, and a clash turns the plain edit into
 * a maintenance request. Commands on the selection build such a request from the grid's ids.
 * Lancer puts the warning before a request, while splitting artists and swapping names go straight
 * to the library.
 */
#include "library/ui/titles/title_commands.h"

#include "core/text/text.h"
#include "library/titles/library.h"
#include "library/ui/titles/title_grid.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;
using enum TTypeColumn;
using enum TTypeMiseAJourBDDPlaylist;

namespace {

// An empty value is shown as the text of Msg::Vide, so the question still has something in the
// place of its "%".
QString Question(Msg message, const QString& valeur)
{
    return AvecValeurCitee(message, valeur, Texte(Msg::Vide));
}

} // namespace

// Outer blanks are trimmed before quoting: " Abc " gives "Abc" between quotes.
QString EntreGuillemets(const QString& valeur)
{
    return u'"' + Rogner(valeur) + u'"';
}

// The quotes are added only around a value that is not blank. With an empty `siVide`, "Delete %
// now" first becomes "Delete  now", and the second replacement closes the gap. That replacement
// runs over the finished message, so double spaces inside the value shrink too.
QString AvecValeurCitee(Msg message, const QString& valeur, const QString& siVide)
{
    const QString citation = VueRognee(valeur).isEmpty() ? siVide : EntreGuillemets(valeur);
    return RemplacerTout(u"  ", u" ", RemplacerTout(u"%", citation, Texte(message)));
}

TCommandesPlaylist::TCommandesPlaylist(TServiceBibliotheque& bibliotheque, TGrillePlaylist& grille)
    : m_bibliotheque(bibliotheque), m_grille(grille)
{
}

// Does nothing when the title has left the table or the library is busy. The copy lives until the
// edit returns, so a dialog opened by the edit can stay up while rows move.
void TCommandesPlaylist::Editer(int idTitre, const std::function<void(const TLigneTitre&)>& edition)
{
    const std::optional<int> ligne = m_bibliotheque.Table().LigneDe(idTitre);
    if (!ligne || m_bibliotheque.Occupee()) return;
    try {
        edition(TLigneTitre(m_bibliotheque.Table().Ligne(*ligne)));
    } catch (const ESqlite& erreur) {
        SignalerEchecEnregistrement(erreur);
    }
}

void TCommandesPlaylist::Saisir(int idTitre, TTypeColumn colonne, const QString& texte)
{
    // Text that the column's format cannot read gives no value, and the cell keeps what it had.
    const std::optional<TValeurColonne> valeur =
        m_bibliotheque.Table().Format().DeformaterValeurColonne(texte, colonne);
    if (!valeur) return;
    Editer(idTitre, [&](const TLigneTitre& titre) {
        // Artist and title names can collide with existing ones, so they take their own paths; the
        // other columns are written directly.
        if (colonne == tcArtiste_Artiste)
            ChangerAlias(titre, std::get<QString>(*valeur));
        else if (colonne == tcTitre)
            RenommerTitre(titre, std::get<QString>(*valeur));
        else
            m_bibliotheque.Modifier(titre, colonne, *valeur);
    });
    // The new value may have taken the row elsewhere in the order.
    m_grille.scrollTo(m_grille.currentIndex());
}

// The state is read from the row as it is now, not as it was when the signal left. Any nonzero
// value becomes 0, and 0 becomes 1; the column must hold an int.
void TCommandesPlaylist::Basculer(int idTitre, TTypeColumn colonne)
{
    Editer(idTitre, [&](const TLigneTitre& titre) {
        m_bibliotheque.Modifier(titre, colonne, std::get<int>(ValeurColonne(titre, colonne)) == 0 ? 1 : 0);
    });
}

// Validating an unchanged name does nothing. If title 12 takes a name that title 30 of the same
// artist bears, the request carries 12 as the title to treat and 30 in both last places, and it
// starts only after the warning.
void TCommandesPlaylist::RenommerTitre(const TLigneTitre& titre, const QString& nom)
{
    if (nom == Rogner(titre.Titre)) return;
    const std::optional<int> homonyme = m_bibliotheque.Magasin().ChercherTitre(titre.Artiste_ID, nom, titre.ID);
    if (!homonyme) return m_bibliotheque.Modifier(titre, tcTitre, nom);
    Lancer({BDD_CopierTitre, {titre.ID}, tcTitre, *homonyme, *homonyme}, Question(Msg::TitreExisteDeja, nom),
           TBoutonsDialogue::OKAnnuler);
}

// A new artist name can mean two things: this title belongs to someone else, or the artist is
// spelt differently. Only an artist with at least two titles makes the difference matter, so only
// then is the user asked.
void TCommandesPlaylist::ChangerAlias(const TLigneTitre& titre, const QString& alias)
{
    if (alias == Rogner(titre.Artiste)) return;
    // A title whose artist has no row has nobody to rename.
    if (alias == ArtisteInconnu || titre.Artiste.isEmpty()) return Deplacer(titre, alias);
    // With a single title there are no others to carry along, so the artist is renamed without the
    // question.
    if (m_bibliotheque.Magasin().NombreDeTitres(titre.Artiste_ID) < 2) return RenommerArtiste(titre, alias);

    const QString ancien = EntreGuillemets(titre.Artiste), nouveau = EntreGuillemets(alias);
    const TReponseDialogue choix =
        AfficherDialogue(FormaterSansErreur(Texte(Msg::QuestionLierOuRenommerArtiste), EntreGuillemets(titre.Titre),
                                            nouveau, ancien, ancien, ancien, nouveau, ancien, nouveau),
                         TGenreDialogue::Confirmation, TBoutonsDialogue::OuiNonAnnuler);
    // Yes moves this title alone, No renames the artist for its other titles as well, and any
    // other answer changes nothing.
    if (choix == TReponseDialogue::Oui) Deplacer(titre, alias);
    if (choix == TReponseDialogue::Non) RenommerArtiste(titre, alias);
}

// An artist name not found in the store leads to a new artist. Otherwise the title is linked to
// the artist found, with a warning if that artist already has a title of this name.
void TCommandesPlaylist::Deplacer(const TLigneTitre& titre, const QString& alias)
{
    const std::optional<int> artiste = m_bibliotheque.Magasin().ChercherArtiste(alias, titre.Artiste_ID);
    if (!artiste) return m_bibliotheque.LierAUnNouvelArtiste(titre.ID, alias);

    const std::optional<int> homonyme = m_bibliotheque.Magasin().ChercherTitre(*artiste, titre.Titre, titre.ID);
    // The last id is the namesake's if there is one, else the title's own. Moving title 12 to
    // artist 5 gives 12 there and runs at once; if artist 5 already has the same title as 30, it
    // gives 30 and asks first.
    const TDemandeMaintenance demande{
        BDD_LierTitresArtiste, {titre.ID}, tcArtiste_Artiste, *artiste, homonyme.value_or(titre.ID)};
    if (!homonyme) return m_bibliotheque.MaintenancePlaylist(demande);
    Lancer(demande, Question(Msg::TitreExisteDeja, titre.Titre), TBoutonsDialogue::OKAnnuler);
}

// A free name is a plain edit. A name already taken merges two artists, so the request carries the
// artist's id where the title commands carry a title's id.
void TCommandesPlaylist::RenommerArtiste(const TLigneTitre& titre, const QString& alias)
{
    const std::optional<int> artiste = m_bibliotheque.Magasin().ChercherArtiste(alias, titre.Artiste_ID);
    if (!artiste) return m_bibliotheque.Modifier(titre, tcArtiste_Artiste, alias);

    // If the other artist has a title of the same name, its id goes into the request; otherwise
    // this title's own id does.
    const int survivant = m_bibliotheque.Magasin().ChercherTitre(*artiste, titre.Titre).value_or(titre.ID);
    Lancer({BDD_CopierArtiste, {titre.Artiste_ID}, tcArtiste_Artiste, *artiste, survivant},
           Question(Msg::ArtisteExisteDeja, alias), TBoutonsDialogue::OKAnnuler);
}

void TCommandesPlaylist::Ajouter(const QString& nom)
{
    try {
        // The title column is made current here because Editer, below, opens whichever cell is
        // current.
        m_grille.SelectionnerLigne(m_bibliotheque.AjouterTitre(m_grille.TitreCourant(), nom), tcTitre);
    } catch (const ESqlite& erreur) {
        return SignalerEchecEnregistrement(erreur);
    }
    m_grille.setFocus();
    m_grille.Editer();
}

// Needs a current title to receive the analysis. When the library returns another title as an
// obstacle, its "artist - title" goes to the clipboard before the message opens, and the selection
// stays where it was.
void TCommandesPlaylist::CopierAnalyse(const TPisteAnalysee& piste)
{
    const std::optional<TLigneTitre> courant = m_grille.TitreCourant();
    if (!courant) {
        AfficherDialogue(Texte(Msg::PlaylistVide), TGenreDialogue::Information);
        return;
    }
    Editer(courant->ID, [&](const TLigneTitre& titre) {
        const std::optional<TLigneTitre> obstacle = m_bibliotheque.CopierAnalyse(piste, titre);
        if (!obstacle) return m_grille.SelectionnerLigne(titre.ID);
        QGuiApplication::clipboard()->setText(obstacle->Artiste + u" - "_s + obstacle->Titre);
        AfficherDialogue(FormaterSansErreur(Texte(Msg::TitreExistantCopie), EntreGuillemets(obstacle->Titre),
                                            EntreGuillemets(obstacle->Artiste)),
                         TGenreDialogue::Information);
    });
}

// Both Yes and OK are accepted, since callers choose between the two button sets. The request is
// complete before the dialog opens, so a selection that changes meanwhile does not alter it.
void TCommandesPlaylist::Lancer(const TDemandeMaintenance& demande, const QString& avertissement,
                                TBoutonsDialogue boutons)
{
    if (!m_bibliotheque.Reglages.IgnorerAvertissements.Valeur()) {
        const TReponseDialogue reponse = AfficherDialogue(avertissement, TGenreDialogue::Avertissement, boutons);
        if (reponse != TReponseDialogue::Oui && reponse != TReponseDialogue::OK) return;
    }
    m_bibliotheque.MaintenancePlaylist(demande);
}

void TCommandesPlaylist::CalculerDurees()
{
    Lancer({BDD_Calculer, m_grille.IdentifiantsSelection(tcID), tcDuree}, Texte(Msg::QuestionCalculerDuree));
}

// Needs a current row, as value() throws without one. The current title is the model and is left
// out of the targets: with 12, 30 and 31 selected and 30 current, the request treats 12 and 31 and
// copies from 30.
void TCommandesPlaylist::Propager()
{
    const TLigneTitre modele = m_grille.TitreCourant().value();
    const TTypeColumn colonne = m_grille.ColonneCourante();
    const std::vector<int> autres = m_grille.IdentifiantsSelection(tcID, modele.ID);
    if (colonne == tcTitre) {
        QString question = Question(Msg::QuestionRegrouperTitres, modele.Titre);
        // Grouping titles of several artists also links them to the model's artist, which the
        // question then has to say.
        if (m_grille.SelectionPlusieursArtistes()) question += u'\n' + Question(Msg::TitresLiesArtiste, modele.Artiste);
        return Lancer({BDD_CopierTitre, autres, colonne, modele.ID, modele.ID}, question);
    }

    // A check box has no value worth quoting, so its question depends on the model's state:
    // nonzero asks about ticking the selection, 0 about unticking it.
    const QString question =
        !EstCaseACocher(colonne)                             ? Question(Msg::QuestionCopierDonnee,
                                                                        m_bibliotheque.Table().Format().FormaterValeurColonne(modele, colonne))
        : std::get<int>(ValeurColonne(modele, colonne)) != 0 ? Texte(Msg::QuestionCocherSelection)
                                                             : Texte(Msg::QuestionDecocherSelection);
    Lancer({BDD_CopierDonnee, autres, colonne, modele.ID}, question);
}

// Takes the artist from the current row, which must exist, and leaves that title out of the ids to
// link.
void TCommandesPlaylist::LierALArtiste()
{
    const TLigneTitre modele = m_grille.TitreCourant().value();
    Lancer(
        {BDD_LierTitresArtiste, m_grille.IdentifiantsSelection(tcID, modele.ID), tcArtiste_Artiste, modele.Artiste_ID},
        Question(Msg::QuestionLierTitresArtiste, modele.Artiste));
}

// Works on artist ids, so an artist with several selected titles is sent once.
void TCommandesPlaylist::ScinderArtistes(TTypeColumn premierMot)
{
    m_bibliotheque.MaintenancePlaylist({BDD_ScinderArtiste, m_grille.IdentifiantsSelection(tcArtiste_ID), premierMot});
}

void TCommandesPlaylist::PermuterNomPrenom()
{
    const TTypeColumn colonne = m_grille.ColonneCourante();
    // The ids must match the owner of the column. For an artist column, three selected titles of
    // one artist give one id and one swap; with title ids the same name would be listed three
    // times.
    const TTypeColumn porteur = ColonnePlaylist(colonne).EstDeLArtiste() ? tcArtiste_ID : tcID;
    m_bibliotheque.MaintenancePlaylist({BDD_PermuterNomPrenom, m_grille.IdentifiantsSelection(porteur), colonne});
}

// The type picks both the ids and the wording. Three selected titles of one artist give three ids
// with tcID, but a single one with tcArtiste_ID.
void TCommandesPlaylist::Supprimer(TTypeColumn type)
{
    Lancer({BDD_Supprimer, m_grille.IdentifiantsSelection(type), type},
           type == tcID ? QuestionSuppressionParTitre() : QuestionSuppressionParArtiste());
}
