/*
 * Carries out one maintenance request, inside a single write batch. `Executer` picks the
 * operation; merging and deleting come down to `FusionnerTitre`, which moves the plays elsewhere
 * and deletes the title, and linking does so when the names clash. These operations go through
 * `Regrouper`, which then drops the artists left without a title and marks the history as touched.
 * `ExecuterMaintenance` validates the batch and only then tidies the history.
 */
#include "library/titles/maintenance.h"

#include "core/text/text.h"
#include "library/history/history_maintenance.h"
#include "library/titles/title_store.h"

using namespace Qt::StringLiterals;
using enum TTypeColumn;

namespace {

// Stands in for a title id: plays moved to it belong to no title.
constexpr int Separateur = -1;

/// Works in short statements, one item at a time, so that the connection is never held for long.
class TMaintenance
{
public:
    TMaintenance(TSqliteBase& base, const TDemandeMaintenance& demande, TSuiviPlaylist& suivi)
        : m_base(base), m_demande(demande), m_suivi(suivi)
    {
    }

    void Executer()
    {
        using enum TTypeMiseAJourBDDPlaylist;
        switch (m_demande.LeType) {
        case BDD_CopierTitre: return Regrouper([this](int id) { FusionnerTitre(id, m_demande.ID); });
        case BDD_CopierArtiste: return Regrouper([this](int id) { FusionnerArtiste(id); });
        case BDD_LierTitresArtiste: return Regrouper([this](int id) { LierTitre(id); });
        case BDD_CopierDonnee: return CopierDonnee();
        case BDD_Calculer: return CalculerDurees();
        case BDD_Supprimer: return Regrouper([this](int id) { Supprimer(id); });
        case BDD_Vider: return Vider();
        case BDD_ScinderArtiste: return ScinderArtistes();
        case BDD_PermuterNomPrenom:
            // A credit is one text on the title, while an artist's names are two fields; the ids
            // are therefore titles in the first case and artists in the second.
            return EstParmi(m_demande.TypeColonne, {tcAuteur, tcCompositeur}) ? PermuterCredits() : PermuterArtistes();
        }
    }

    bool HistoriqueTouche() const { return m_historiqueTouche; }

private:
    void PourChaqueID(const std::function<void(int)>& action) { m_suivi.PourChacun(m_demande.ListeID, action); }

    /// For the operations that may leave an artist without a title, or equal rows side by side in the history.
    void Regrouper(const std::function<void(int)>& action)
    {
        // A stop only ends this loop: the steps below still run, for the items already done.
        PourChaqueID(action);
        m_titres.SupprimerArtistesOrphelins();
        m_historiqueTouche = true;
    }

    std::vector<int> TitresDe(int idArtiste)
    {
        // Collected in full before use, since the callers change `artiste_id` or delete rows, the
        // very ones the query walks through.
        std::vector<int> ids;
        auto lignes = m_base.Prepare(u"SELECT id FROM diffusion_playlist_titres WHERE artiste_id = ?"_s, idArtiste);
        while (lignes.Step())
            ids.push_back(lignes.Column_Int(0));
        return ids;
    }

    void FusionnerTitre(int source, int cible)
    {
        // The target may itself be in the list; without this test it would be deleted and its
        // plays left pointing at nothing.
        if (source == cible) return;
        m_reporterPassages.Executer(cible, source);
        m_supprimerTitre.Executer(source);
    }

    void LierTitre(int id)
    {
        const std::optional<TLigneTitre> titre = m_titres.Lire(id);
        if (!titre || titre->Artiste_ID == m_demande.ID) return;
        // If the target artist already has a title 5 with the name of title 9, the plays of 9 go
        // to 5 and 9 is deleted; otherwise 9 just changes artist.
        if (const std::optional<int> homonyme = m_titres.ChercherTitre(m_demande.ID, titre->Titre))
            FusionnerTitre(id, *homonyme);
        else
            m_titres.Ecrire(id, tcArtiste_ID, m_demande.ID);
    }

    void FusionnerArtiste(int idArtiste)
    {
        // The emptied artist itself is removed later, by `Regrouper`.
        for (const int id : TitresDe(idArtiste))
            LierTitre(id);
    }

    void Supprimer(int id)
    {
        // With `tcArtiste_ID` the id is an artist's, otherwise a title's. The artist's own row
        // goes once it has no title left.
        for (const int titre : m_demande.TypeColonne == tcArtiste_ID ? TitresDe(id) : std::vector{id})
            FusionnerTitre(titre, Separateur);
    }

    void CopierDonnee()
    {
        const std::optional<TLigneTitre> modele = m_titres.Lire(m_demande.ID);
        if (!modele) return;
        const TValeurColonne valeur = ValeurColonne(*modele, m_demande.TypeColonne);
        PourChaqueID([&](int id) { m_titres.Ecrire(id, m_demande.TypeColonne, valeur); });
    }

    void CalculerDurees()
    {
        // A play is measured against the one with the next id. `LEFT JOIN` keeps a play that has
        // no successor, and AVG skips NULL lengths, so 180, 184 and NULL give 182. `EXISTS` spares
        // the titles without plays, whose duration would otherwise become 0.
        auto calculer =
            m_base.Prepare(u"UPDATE diffusion_playlist_titres SET transmis = 0, duree = ("
                           " SELECT IFNULL(ROUND(AVG(duree_reelle(H.date, S.date))), 0) FROM diffusion_historique AS H"
                           " LEFT JOIN diffusion_historique AS S ON S.id = H.id + 1 WHERE H.titre_id = ?1)"
                           " WHERE id = ?1 AND EXISTS (SELECT 1 FROM diffusion_historique WHERE titre_id = ?1)"_s);
        PourChaqueID([&](int id) { calculer.Executer(id); });
    }

    // Ignores the list of ids and does not look for a stop. With the history empty there is
    // nothing to tidy, so `m_historiqueTouche` stays false.
    void Vider()
    {
        m_base.Execute(u"DELETE FROM diffusion_historique"_s);
        m_base.Execute(u"DELETE FROM diffusion_playlist_titres"_s);
        m_base.Execute(u"DELETE FROM diffusion_playlist_artistes"_s);
    }

    void ScinderArtistes()
    {
        auto lire = m_base.Prepare(u"SELECT artiste FROM diffusion_playlist_artistes WHERE id = ?"_s);
        auto ecrire = m_base.Prepare(u"UPDATE diffusion_playlist_artistes SET nom = ?, prenom = ? WHERE id = ?"_s);
        PourChaqueID([&](int id) {
            lire.Lier(id).Step();
            // An alias that is not made of two words leaves both names as they were.
            if (const auto noms = DecouperNomPrenom(m_demande.TypeColonne, lire.Column_Str(0)))
                ecrire.Executer(noms->Nom, noms->Prenom, id);
        });
    }

    void PermuterCredits()
    {
        const QLatin1StringView champ(ColonnePlaylist(m_demande.TypeColonne).Champ);
        // A column name cannot be bound as a parameter; this one comes from the constant table of
        // columns, not from typed text.
        auto lire = m_base.Prepare(u"SELECT %1 FROM diffusion_playlist_titres WHERE id = ?"_s.arg(champ));
        auto ecrire = m_base.Prepare(u"UPDATE diffusion_playlist_titres SET %1 = ? WHERE id = ?"_s.arg(champ));
        PourChaqueID([&](int id) {
            lire.Lier(id).Step();
            // For a credit, `Nom` is the first word and `Prenom` the second, so `Alpha Beta`
            // becomes `Beta Alpha`.
            if (const auto noms = DecouperNomPrenom(m_demande.TypeColonne, lire.Column_Str(0)))
                ecrire.Executer(noms->Prenom + u' ' + noms->Nom, id);
        });
    }

    void PermuterArtistes()
    {
        // SQL reads both right-hand sides from the old row, so the swap needs no temporary.
        auto permuter =
            m_base.Prepare(u"UPDATE diffusion_playlist_artistes SET nom = prenom, prenom = nom WHERE id = ?"_s);
        PourChaqueID([&](int id) { permuter.Executer(id); });
    }

    // Declared before `m_titres` and the two statements, whose initialisers use it.
    TSqliteBase& m_base;
    const TDemandeMaintenance& m_demande;
    TSuiviPlaylist& m_suivi;
    bool m_historiqueTouche = false;
    TMagasinTitres m_titres{m_base};
    TSqliteRequete m_reporterPassages{m_base, u"UPDATE diffusion_historique SET titre_id = ? WHERE titre_id = ?"_s};
    TSqliteRequete m_supprimerTitre{m_base, u"DELETE FROM diffusion_playlist_titres WHERE id = ?"_s};
};

} // namespace

void ExecuterMaintenance(TSqliteBase& base, const TDemandeMaintenance& demande, TSuiviPlaylist& suivi)
{
    TLot lot{base};
    TMaintenance maintenance(base, demande, suivi);
    maintenance.Executer();
    lot.Valider();
    // It may move years of plays, so the station's own writes must get their turn. It is owed even after a stop.
    if (maintenance.HistoriqueTouche()) NettoyerHistoriqueParTranches(base, {});
}

std::optional<TDecoupeNomPrenom> DecouperNomPrenom(TTypeColumn colonne, const QString& texte)
{
    // Without this, a double space or a blank at either end would add empty words and the count
    // below would fail.
    const QStringList mots = Rogner(RemplacerTout(u"  ", u" ", texte)).split(u' ');
    if (mots.size() != 2) return std::nullopt;
    if (colonne == tcArtiste_Prenom) return TDecoupeNomPrenom{.Nom = mots[1], .Prenom = mots[0]};
    return TDecoupeNomPrenom{.Nom = mots[0], .Prenom = mots[1]};
}
