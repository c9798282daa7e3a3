/*
 * Times the advertising work on a generated station: calculating a plan, reading the plan and the
 * history into trees, and sending advertisers to a PHP script. The measures share one database, so
 * their order matters. The plan is calculated first, then its rows are deleted and inserted again
 * as a reference. The trees are read after that, and the import comes last because it deletes
 * spots that the trees would read.
 */
#include "frame/bench.h"
#include "frame/large_station.h"

#include "advertising/advertising.h"
#include "advertising/plan/calculation.h"
#include "advertising/ui/tree_view.h"
#include "core/crypto/scrambling.h"
#include "core/files/zip.h"
#include "core/network/http.h"

#include "support/servers/mariadb.h"
#include "support/servers/php.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using namespace std::chrono;

namespace {

constexpr int JoursPlanifies = 31;
const QList<int> Minutes{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55};

// Plans `jours` days from tomorrow on, both ends counted: 4 gives tomorrow and the three days
// after it. The seed is the same at each call, but the three tries share one generator, so a later
// try goes on from where the one before left it.
TDureeBanc Planifier(TSqliteBase& base, int jours)
{
    const TDateTime demain = DebutJour(Maintenant()) + days{1};
    TDemandeCalculPublicites demande{{{}, MasqueTousLesJours, {}}, 5, 3, Minutes, jours, Maintenant()};
    demande.Requete.Horaires.push_back({demain, demain + days{jours - 1}});
    QRandomGenerator hasard{1};
    return Chronometrer([&] { CalculerPublicites(base, demande, hasard); }, 3);
}

/// Writes the plan that is stored once more, with nothing to calculate.
TDureeBanc Reinserer(TSqliteBase& base)
{
    const QString colonnes = u"date_entree, date, rang, id_campagne, nom_campagne, nom_annonceur"_s;
    // Read in full before the delete, which removes them from the table. The tuple has to follow
    // the order of `colonnes`, which both the SELECT and the INSERT use.
    std::vector<std::tuple<qint64, qint64, int, int, QString, QString>> lignes;
    for (auto l = base.Prepare(u"SELECT %1 FROM pub_diffusions WHERE auditeurs = -2"_s.arg(colonnes)); l.Step();) {
        lignes.emplace_back(l.Column_Int64(0), l.Column_Int64(1), l.Column_Int(2), l.Column_Int(3), l.Column_Str(4),
                            l.Column_Str(5));
    }
    base.Execute(u"DELETE FROM pub_diffusions WHERE auditeurs = -2"_s);
    // A single try, as a second one would insert the rows twice.
    return Chronometrer([&] {
        TLot lot{base};
        auto ajout = base.Prepare(u"INSERT INTO pub_diffusions (%1) VALUES (?, ?, ?, ?, ?, ?)"_s.arg(colonnes));
        for (const auto& ligne : lignes)
            std::apply([&](const auto&... valeurs) { ajout.Executer(valeurs...); }, ligne);
        lot.Valider();
    });
}

/// With every node open, which is the most that a rebuild has to put back.
void MesurerArbre(TBanc& banc, const QString& nom, int colonnes, const std::function<TArbrePublicites(int)>& lire)
{
    TArbreEcrans vue{nom, colonnes};
    vue.show();
    const auto ouvrir = [&](int jours) {
        vue.Afficher(lire(jours));
        vue.expandAll();
    };
    // One more than the 31 days, so that an eighth of 32 is exactly 4. The nodes are opened before
    // the clock starts; the timed part reads the data again and rebuilds the view.
    banc.Lineaire(nom, JoursPlanifies + 1, [&](int jours) {
        ouvrir(jours);
        return Chronometrer([&] { vue.Afficher(lire(jours)); }, 3);
    });

    ouvrir(JoursPlanifies);
    // Declared after the view and so destroyed before it, because its second function writes to
    // the view.
    TFil fil;
    const auto relire = [&] {
        fil.Lancer([&](const TContexteFil&) { return lire(JoursPlanifies); },
                   [&](const TResultat<TArbrePublicites>& arbre) { vue.Afficher(*arbre); });
    };
    banc.Reactif(nom, SurveillerInterface(relire, [&] { return !fil.EnCours(); }));
}

void MesurerImport(TBanc& banc, TSqliteBase& base)
{
    const int lignes = Selon(50'000, 500);
    base.Execute(u"UPDATE pub_annonceurs SET passe = ?"_s, BrouillerMotDePasse(u"secret"_s));
    // Keeps at most `lignes` spots, the latest ones whose campaign has an advertiser. The
    // station's own campaigns have advertiser 0 and lose theirs.
    base.Execute(
        u"DELETE FROM pub_diffusions WHERE id NOT IN (SELECT D.id FROM pub_diffusions AS D JOIN pub_campagnes AS C "
        "ON C.id = id_campagne WHERE id_annonceur > 0 ORDER BY date DESC LIMIT ?)"_s,
        lignes);
    const QByteArray document = ConstruireDocumentAnnonceurs(base, TDonneesPubEnvoyees::tpeAll, Maintenant());
    TFormulaire formulaire;
    formulaire.AjouterChamp(u"key"_s, u"key"_s);
    formulaire.AjouterFichier(u"advertisers"_s, u"advertisers.zip"_s, AjouterAuZip(document, u"advertisers.xml"_s),
                              u"application/zip"_s);

    const TServeurMariaDb mariadb;
    const TServeurPhp php;
    const QString url = php.Installer(u"phppublicites.php"_s, u"key"_s, mariadb.ReglagesScript());
    for (const QString& nom : {u"first import of %1 spots"_s.arg(EnClair(lignes)), u"the same spots again"_s}) {
        const TDureeBanc duree = Chronometrer([&] {
            // The answer must hold one `|` fewer than there are advertisers, 39 for 40. Anything
            // else throws and ends the topic, so that a refused import is not given a time.
            if (TIDHttp{{.DelaiLecture = 2min}}.PosterTexte(url, formulaire).count(u'|') !=
                TGrandeStation::Taille().Annonceurs - 1)
                throw EErreur(u"The script refused the import: "_s + php.Avertissements());
        });
        banc.AuPlus(nom, duree.count(), TDureeBanc{DelaiReponseScriptPublicites}.count(), u"ms"_s);
    }
}

const TSujetBanc Sujet("advertising", [](TBanc& banc) {
    TGrandeStation station;
    TSqliteBase& base = station.Base();

    banc.Lineaire(u"plan, by days"_s, JoursPlanifies + 1, std::bind_front(Planifier, std::ref(base)));
    // The rows of a plan carry -2, while the generated spots start at -1. This removes what the
    // linear measure left before the full plan is timed.
    base.Execute(u"DELETE FROM pub_diffusions WHERE auditeurs = -2"_s);
    // Needs a statement of its own: Reinserer reads the rows this leaves, and the order in which
    // arguments are evaluated is not fixed.
    const TDureeBanc plan = Planifier(base, JoursPlanifies);
    banc.Comparer(u"plan of 31 days, %1 campaigns"_s.arg(TGrandeStation::Taille().Campagnes), plan,
                  u"inserting its rows"_s, Reinserer(base), 10);

    MesurerArbre(banc, u"tree of the plan"_s, 1,
                 [&](int jours) { return LireArbrePlanning(*base.OuvrirLecture(), Maintenant(), jours, Minutes); });
    MesurerArbre(banc, u"tree of the history"_s, 2, [&](int jours) {
        return LireArbreHistorique(*base.OuvrirLecture(), Maintenant(), Maintenant() - days{1}, jours);
    });
    MesurerImport(banc, base);
});

} // namespace
