/*
 * Maps campaigns and advertisers to their rows, and carries changed names into pub_diffusions,
 * whose rows hold their own copies of both names. Reading and writing share one column list per
 * table. The private overrides are reached through the base class, while the two free reading
 * functions also serve callers that have only a connection.
 */
#include "advertising/campaigns/campaign_store.h"

#include "core/crypto/scrambling.h"

using namespace Qt::StringLiterals;

namespace {

// The order is a contract: the values bound in Ecrire and the column numbers in LireCampagnes both
// follow it. The id comes last, so it is column 11 here, and a column added before it shifts that
// number.
const QString ColonnesCampagne = u"nom, repertoire_source, commentaire, actif, id_annonceur, diffusion_jours, "
                                 "diffusion_heures, diffusion_quantite, degre, periode_debut, periode_fin, id"_s;
const QString ColonnesAnnonceur = u"nom, commentaire, login, passe, actif, id"_s;

/// Writes the row of that id, or a new row without one; returns its id.
int Ecrire(TSqliteBase& base, const TCampagne& c, std::optional<int> id)
{
    // REPLACE removes the row with the same id and inserts a new one, so every column has to be
    // listed: one left out would take its default instead of keeping its value.
    const QString sql = u"REPLACE INTO pub_campagnes (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    return static_cast<int>(base.Inserer(sql.arg(ColonnesCampagne), c.Nom, c.Repertoire_Source, c.Commentaire, c.Actif,
                                         c.IDAnnonceur, c.Diffusion_Jours, c.Diffusion_Heures, c.Diffusion_Quantite,
                                         c.Degre, c.Periode_Debut, c.Periode_Fin, id));
}

int Ecrire(TSqliteBase& base, const TAnnonceur& a, std::optional<int> id)
{
    const QString sql = u"REPLACE INTO pub_annonceurs (%1) VALUES (?, ?, ?, ?, ?, ?)"_s;
    return static_cast<int>(base.Inserer(sql.arg(ColonnesAnnonceur), a.Nom, a.Commentaire, a.Login,
                                         BrouillerMotDePasse(a.Passe), a.Actif, id));
}

} // namespace

std::vector<TCampagne> LireCampagnes(TSqliteBase& base)
{
    std::vector<TCampagne> campagnes;
    for (auto ligne = base.Prepare(u"SELECT %1 FROM pub_campagnes ORDER BY id"_s.arg(ColonnesCampagne));
         ligne.Step();) {
        campagnes.push_back({
            .IDBase = ligne.Column_Int(11),
            .Nom = ligne.Column_Str(0),
            .Repertoire_Source = ligne.Column_Str(1),
            .Commentaire = ligne.Column_Str(2),
            .Actif = ligne.Column_Bool(3),
            .IDAnnonceur = ligne.Column_Int(4),
            .Diffusion_Jours = ligne.Column_Int(5),
            .Diffusion_Heures = ligne.Column_Int(6),
            .Diffusion_Quantite = ligne.Column_Int(7),
            .Degre = ligne.Column_Int(8),
            .Periode_Debut = ligne.Column_Date(9),
            .Periode_Fin = ligne.Column_Date(10),
        });
    }
    return campagnes;
}

std::vector<TAnnonceur> LireAnnonceurs(TSqliteBase& base)
{
    std::vector<TAnnonceur> annonceurs;
    for (auto ligne = base.Prepare(u"SELECT %1 FROM pub_annonceurs ORDER BY id"_s.arg(ColonnesAnnonceur));
         ligne.Step();) {
        annonceurs.push_back({
            .IDBase = ligne.Column_Int(5),
            .Nom = ligne.Column_Str(0),
            .Commentaire = ligne.Column_Str(1),
            .Login = ligne.Column_Str(2),
            .Passe = DebrouillerMotDePasse(ligne.Column_Str(3)),
            .Actif = ligne.Column_Bool(4),
        });
    }
    return annonceurs;
}

TMagasinCampagnes::TMagasinCampagnes(TSqliteBase& base) : TMagasinListe(base, u"pub_campagnes"_s) {}

void TMagasinCampagnes::RenommerDiffusions(const TCampagne& campagne)
{
    // Spots are matched by id, so two campaigns with the same name are not mixed up.
    m_base.Execute(u"UPDATE pub_diffusions SET nom_campagne = ? WHERE id_campagne = ?"_s, campagne.Nom,
                   campagne.IDBase);
}

void TMagasinCampagnes::ReattribuerDiffusions(const TCampagne& campagne, TDateTime maintenant)
{
    // The name comes from the stored table, so the advertisers have to be written first. A
    // self-promotion has id 0, which has no row: the subquery gives NULL, and IFNULL turns it into
    // an empty name.
    m_base.Execute(
        u"UPDATE pub_diffusions SET nom_annonceur = IFNULL((SELECT nom FROM pub_annonceurs WHERE id = ?), '') "
        "WHERE id_campagne = ? AND auditeurs = -2 AND date >= ?"_s,
        campagne.IDAnnonceur, campagne.IDBase, maintenant);
}

std::vector<TCampagne> TMagasinCampagnes::Lire()
{
    // A campaign whose advertiser has no row becomes a self-promotion before it is read. This
    // writes to the table, which LireCampagnes alone does not do, so that function also suits a
    // reading connection.
    m_base.Execute(u"UPDATE pub_campagnes SET id_annonceur = 0 "
                   "WHERE id_annonceur <> 0 AND id_annonceur NOT IN (SELECT id FROM pub_annonceurs)"_s);
    return LireCampagnes(m_base);
}

void TMagasinCampagnes::Modifier(const TCampagne& campagne)
{
    Ecrire(m_base, campagne, campagne.IDBase);
}

void TMagasinCampagnes::Inserer(TCampagne& campagne)
{
    // The new id goes back into the caller's element, which is how a list gets the ids of its
    // added rows.
    campagne.IDBase = Ecrire(m_base, campagne, std::nullopt);
}

TMagasinAnnonceurs::TMagasinAnnonceurs(TSqliteBase& base) : TMagasinListe(base, u"pub_annonceurs"_s) {}

void TMagasinAnnonceurs::RenommerDiffusions(const TAnnonceur& annonceur)
{
    // The advertiser's spots are found through their campaigns, so the result depends on the
    // assignments stored in pub_campagnes at the time of the call.
    m_base.Execute(u"UPDATE pub_diffusions SET nom_annonceur = ? "
                   "WHERE id_campagne IN (SELECT id FROM pub_campagnes WHERE id_annonceur = ?)"_s,
                   annonceur.Nom, annonceur.IDBase);
}

std::vector<TAnnonceur> TMagasinAnnonceurs::Lire()
{
    return LireAnnonceurs(m_base);
}

void TMagasinAnnonceurs::Modifier(const TAnnonceur& annonceur)
{
    Ecrire(m_base, annonceur, annonceur.IDBase);
}

void TMagasinAnnonceurs::Inserer(TAnnonceur& annonceur)
{
    annonceur.IDBase = Ecrire(m_base, annonceur, std::nullopt);
}
