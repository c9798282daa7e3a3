/*
 * Keeps the table in memory in step with the database. Small edits write to the database first and
 * then update the rows they touch; bulk operations run on one worker, and their end makes another
 * worker read the whole library again. `m_niveauMiseAJour` counts the open brackets and
 * `m_chargementAttendu` tells that a reading is due; together they make `Occupee`, during which
 * sorting and new bulk operations are refused and titles from the history are queued. `Charger`
 * has to run before `Demarrer` for the reading to use the saved sort keys.
 */
#include "library/titles/library.h"

#include "library/history/play_history.h"

using namespace Qt::StringLiterals;
using enum TTypeColumn;
using enum TMiseAJourBDDPlaylist;

TServiceBibliotheque::TServiceBibliotheque(TContexteStation& station, const TServiceHistorique& historique)
    : TService(station)
{
    connect(&historique, &TServiceHistorique::TitreCree, this, &TServiceBibliotheque::Accueillir);
}

void TServiceBibliotheque::Charger()
{
    Reglages.Charger(m_station.Base);
    m_disposition = LireColonnesPlaylist(Reglages.Colonnes.Valeur());
    // Equal priorities are settled now, or moving a column would change the order.
    Prioriser(m_disposition, OrdrePlaylist(m_disposition).front());
}

void TServiceBibliotheque::Demarrer()
{
    Ouvrir(0, true);
}

void TServiceBibliotheque::Enregistrer()
{
    Reglages.Colonnes.Definir(EcrireColonnesPlaylist(m_disposition));
    Reglages.Enregistrer(m_station.Base);
}

void TServiceBibliotheque::MettreAJourGrillePlaylist(TMiseAJourBDDPlaylist miseAJour, int idTitre)
{
    // The floor of 0 lets an end without a beginning ask for a reading. Nested calls such as
    // Debut, Debut, Fin, Inchangee give 1, 2, 1, 0, and the library is read once, at the 0.
    m_niveauMiseAJour = miseAJour == tMAJ_Debut ? m_niveauMiseAJour + 1 : std::max(m_niveauMiseAJour - 1, 0);
    // Stays set until the reading is over, so an inner `tMAJ_Fin` still counts when the outermost
    // end is `tMAJ_Inchangee`.
    m_chargementAttendu |= miseAJour == tMAJ_Fin;
    if (m_niveauMiseAJour > 0)
        emit EtatChange();
    else if (m_chargementAttendu)
        Ouvrir(idTitre);
    else
        Rouvrir();
}

void TServiceBibliotheque::Ouvrir(int idTitre, bool reparer)
{
    // The first function runs on the worker, with its own copy of the sort keys; the second takes
    // the result back into the table.
    m_filChargement.Lancer(
        [&base = m_station.Base, cles = OrdrePlaylist(m_disposition), reparer](const TContexteFil& fil) {
            try {
                if (reparer) ReparerBibliotheque(base);
            } catch (const ESqlite& erreur) {
                // The next start tries again; the titles can be shown meanwhile.
                qWarning("%s", erreur.what());
            }
            return OuvrirPlaylist(*base.OuvrirLecture(fil.Arret()), cles);
        },
        [this, idTitre](TResultat<TContenuPlaylist> contenu) {
            // Rows that may no longer exist must not stay on show.
            const auto ancien = std::make_shared<TContenuPlaylist>(m_table.Remplacer(
                contenu ? std::move(*contenu) : TContenuPlaylist{.Cles = OrdrePlaylist(m_disposition)}));
            // Freeing a large library takes long enough to be felt.
            m_filChargement.Enfiler([ancien](const TContexteFil&) { *ancien = {}; }, [](const TResultat<void>&) {});
            // Must be cleared before `Rouvrir`, which leaves the queue alone while `Occupee`
            // holds.
            m_chargementAttendu = false;
            Rouvrir();
            // Asked for only now that the new rows, queued ones included, are in place.
            if (idTitre > 0) emit SelectionDemandee(idTitre);
            emit NomsChanges();
            if (!contenu) emit Avertir(Texte(Msg::ErreurMaintenance) + u"\n\n"_s + contenu.Erreur);
        });
    emit EtatChange();
}

void TServiceBibliotheque::Rouvrir()
{
    try {
        // They are read again, since the operation may have merged or deleted them.
        if (!Occupee())
            for (const int id : std::exchange(m_enAttente, {}))
                Relire(id);
    } catch (const ESqlite& erreur) {
        // A failed reading is only logged, so that `EtatChange` still goes out.
        qWarning("%s", erreur.what());
    }
    emit EtatChange();
}

void TServiceBibliotheque::Accueillir(const TNouveauTitre& titre)
{
    // The table may be about to be replaced, so only the id is kept, for `Rouvrir` to read later.
    if (Occupee()) return m_enAttente.push_back(titre.ID);
    m_table.Placer({.ID = titre.ID,
                    .Artiste_ID = titre.Artiste_ID,
                    .Artiste = titre.Artiste,
                    .Nom = titre.Artiste_Nom,
                    .Prenom = titre.Artiste_Prenom,
                    .Titre = titre.Titre});
    emit EtatChange();
}

void TServiceBibliotheque::Relire(int idTitre)
{
    // A title that is gone from the database is not placed.
    if (const std::optional<TLigneTitre> titre = m_magasin.Lire(idTitre)) m_table.Placer(*titre);
}

void TServiceBibliotheque::Trier(TCleTri premiere)
{
    // A reading under way has copied the old keys; changing them now would part the layout from
    // the order of the rows.
    if (Occupee()) return;
    Prioriser(m_disposition, premiere);
    m_table.Trier(OrdrePlaylist(m_disposition));
}

// `nouvellePosition` counts once the column is taken out: in A B C D, moving 0 to 2 gives B C A D.
void TServiceBibliotheque::DeplacerColonne(int position, int nouvellePosition)
{
    const TValeur colonne = m_disposition.at(position);
    m_disposition.erase(m_disposition.begin() + position);
    m_disposition.insert(m_disposition.begin() + nouvellePosition, colonne);
}

void TServiceBibliotheque::DefinirLargeur(TTypeColumn colonne, int largeur)
{
    // The column must be in the layout, as the result of the search is used at once.
    std::ranges::find(m_disposition, colonne, &TValeur::Index)->Largeur = largeur;
}

void TServiceBibliotheque::Modifier(const TLigneTitre& titre, TTypeColumn colonne, const TValeurColonne& valeur)
{
    // `titre` may be a row of the table, which is about to change.
    TLigneTitre modifie = titre;
    if (ColonnePlaylist(colonne).EstDeLArtiste()) {
        // For a column of the artist, `Ecrire` takes the artist's id, and `valeur` must hold a
        // QString.
        m_magasin.Ecrire(modifie.Artiste_ID, colonne, valeur);
        modifie.*std::get<QString TLigneTitre::*>(MembreColonne(colonne)) = std::get<QString>(valeur);
        m_table.PropagerArtiste(modifie);
    } else {
        m_magasin.Ecrire(modifie.ID, colonne, valeur);
        // Read back, so that the row shows what the database really holds.
        Relire(modifie.ID);
    }
    if (colonne == tcIntro_Timing) emit IntroTimingModifie(modifie.ID, std::get<double>(valeur));
    if (colonne == tcArtiste_Artiste || colonne == tcTitre) emit NomsChanges();
}

void TServiceBibliotheque::LierAUnNouvelArtiste(int idTitre, const QString& artiste)
{
    TLot lot{m_station.Base};
    // An existing artist of that name is reused. The batch keeps the creation and the link
    // together.
    m_magasin.Ecrire(idTitre, tcArtiste_ID, m_magasin.TrouverOuCreerArtiste(artiste));
    lot.Valider();
    Relire(idTitre);
    emit NomsChanges();
}

int TServiceBibliotheque::AjouterTitre(const std::optional<TLigneTitre>& voisin, const QString& nom)
{
    const int id = CreerTitreVierge(m_station.Base, voisin, nom);
    Relire(id);
    // The table may have been empty until now.
    emit EtatChange();
    return id;
}

std::optional<TLigneTitre> TServiceBibliotheque::CopierAnalyse(const TPisteAnalysee& piste, const TLigneTitre& cible)
{
    // Nothing was written in that case, so the table and the listeners are left alone.
    if (std::optional<TLigneTitre> obstacle = CopierPiste(m_station.Base, piste, cible)) return obstacle;
    Relire(cible.ID);
    emit NomsChanges();
    return std::nullopt;
}

void TServiceBibliotheque::MaintenancePlaylist(TDemandeMaintenance demande)
{
    // Taken out first, because `demande` is moved away in the call below, whose arguments have no
    // fixed order of evaluation.
    const int idTitre = demande.IDSelectionne;
    Operer([&base = m_station.Base,
            demande = std::move(demande)](TSuiviPlaylist& suivi) { ExecuterMaintenance(base, demande, suivi); },
           idTitre);
}

void TServiceBibliotheque::AjouterAnalyse(std::vector<TPisteAnalysee> pistes)
{
    Operer([&base = m_station.Base, pistes = std::move(pistes)](TSuiviPlaylist& suivi) {
        AjouterPistes(base, pistes, suivi);
    });
}

void TServiceBibliotheque::DeposerFichiersPlaylist(const QStringList& fichiers)
{
    Operer([&base = m_station.Base, fichiers](TSuiviPlaylist& suivi) { AjouterFichiers(base, fichiers, suivi); });
}

void TServiceBibliotheque::Operer(std::function<void(TSuiviPlaylist&)> operation, int idTitre)
{
    if (Occupee()) return;
    // Raised before the launch, so that a second request is refused from now on.
    MettreAJourGrillePlaylist(tMAJ_Debut);
    m_filMaintenance.Lancer(
        [this, operation = std::move(operation)](const TContexteFil& fil) {
            TSuiviPlaylist suivi(fil,
                                 [this](const TProgressionPlaylist& progression) { emit Progression(progression); });
            operation(suivi);
        },
        [this, idTitre](const TResultat<void>& resultat) {
            // Sent after a failure as well, or the bracket would stay open and `Occupee` true for
            // good. The library is read again even then, since an operation can fail after its
            // batch was validated.
            MettreAJourGrillePlaylist(tMAJ_Fin, idTitre);
            if (!resultat) emit MaintenanceEchouee(resultat.Erreur);
        });
}
