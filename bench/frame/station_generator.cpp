/*
 * Fills a new database with an invented station: artists, titles, plays, audience readings,
 * campaigns and spots. The amounts come from TGrandeStation::Taille and the dates run up to the
 * given end. The random numbers start from a fixed seed and are shared by the methods, so changing
 * the order of the calls or adding a draw changes the data that follows. The campaigns have to
 * exist before the spots, which copy their names.
 */
#include "frame/large_station.h"

#include "core/database/opening.h"
#include "core/database/schema.h"
#include "core/language/texts.h"
#include "core/time/week.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using namespace std::chrono;

namespace {

QStringList Mots(const QString& liste)
{
    return liste.split(u',');
}

// The lengths of this list and the next three, 30, 20, 5 and 10, are written as numbers in Prenom
// and Nom. A shorter list would be read past its end, and the additions to a longer one would
// never be used.
const QStringList Prenoms = Mots(u"Aimé,Alice,Anaïs,Bastien,Camille,Chloé,Diego,Élodie,Émile,Farid,Gaëlle,Hugo,Inès,"
                                 "Jade,José,Kenji,Léa,Loïc,Maël,Nora,Oscar,Paloma,Rémi,Sofia,Théo,Ursula,Victor,Wendy,"
                                 "Yanis,Zoé"_s);
const QStringList Radicaux =
    Mots(u"Bel,Car,Dor,Fer,Gal,Har,Jol,Ker,Lam,Mor,Nav,Or,Pel,Quen,Ros,Sal,Tré,Val,Wil,D'Ar"_s);
const QStringList Milieux = Mots(u"a,e,i,o,an"_s);
const QStringList Finales = Mots(u"mont,vier,court,nez,lli,son,dec,ret,ski,gnac"_s);
const QStringList Sujets = Mots(u"L'été,Le cœur,La nuit,Un rêve,Midnight,Summer rain,Corazón,Les étoiles,My love,"
                                "Le dernier train,Golden days,La rivière,Ton sourire,Fire & ice,Une île,Shadows"_s);
const QStringList Complements =
    Mots(u"à Paris,sans toi,on the road,de septembre,in blue,en fuite,del mar,forever,"
         "d'autrefois,at dawn,sous la pluie,of mine,au soleil,again,après minuit,in town"_s);
// The leading commas make five empty entries out of nine, so more than half of the draws add
// nothing. The others keep their leading space, as they are appended directly to the title.
const QStringList Versions = Mots(u",,,,, (live), (radio edit), (acoustique), (remix)"_s);
const QStringList Commerces = Mots(u"Garage,Boulangerie,Optique,Cinéma,Meubles,Hôtel,Assurances,Librairie"_s);

class TGenerateur
{
public:
    TGenerateur(TSqliteBase& base, TDateTime fin) : m_base(base), m_debut(fin - TGrandeStation::Periode), m_fin(fin) {}

    void Artistes()
    {
        auto ajout = m_base.Prepare(u"INSERT INTO diffusion_playlist_artistes VALUES (?, ?, ?, ?)"_s);
        for (int id = 1; id <= m_taille.Artistes; ++id)
            ajout.Executer(id, Personne(id), Nom(id), Prenom(id));
    }

    /// One title in ten still lacks its rights data.
    void Titres()
    {
        auto ajout = m_base.Prepare(u"INSERT INTO diffusion_playlist_titres (id, titre, artiste_id, duree) "
                                    "VALUES (?, ?, ?, ?)"_s);
        auto droits = m_base.Prepare(u"UPDATE diffusion_playlist_titres SET auteur = ?, compositeur = ?, marque = ?, "
                                     "genre = ?, isrc = ?, reference_commerciale = ?, code_barre = ?, piste = ?, "
                                     "traite = -1 WHERE id = ?"_s);
        const QList<TGenre> genres = ListeGenres();
        for (int id = 1; id <= m_taille.Titres; ++id) {
            // Goes round the artists: on the large station title 29,999 goes to artist 30,000, and
            // title 30,000 to artist 1.
            const int artiste = 1 + id % m_taille.Artistes;
            // The subject follows the rank among the artist's titles, so that no artist has one twice.
            const QString& sujet = Sujets[(artiste + id / m_taille.Artistes) % Sujets.size()];
            ajout.Executer(id, sujet + u' ' + Tirer(Complements) + Tirer(Versions), artiste,
                           m_hasard.bounded(120, 360));
            if (id % 10 == 0) continue;
            // Titles are grouped by twelve under one reference and one bar code: 24 to 35 share
            // REF-2 and take tracks 1 to 12.
            droits.Executer(Personne(artiste), Personne(m_hasard.bounded(m_taille.Artistes)),
                            u"Disques "_s + Nom(m_hasard.bounded(3000)), Tirer(genres).Code,
                            u"FRZ01%1"_s.arg(2'000'000 + id), u"REF-%1"_s.arg(id / 12),
                            QString::number(3'700'000'000'000 + id / 12), 1 + id % 12, id);
        }
    }

    /// A few titles are played far more than the rest; a separator follows every fiftieth play, the last included.
    void Historique()
    {
        constexpr int playsParSerie = 50;
        // 1,500,000 plays need 30,000 separators. The total is a multiple of 51, which is why the
        // last row is a separator.
        const int lignes = m_taille.Diffusions + m_taille.Diffusions / playsParSerie;
        auto ajout = m_base.Prepare(u"INSERT INTO diffusion_historique VALUES (?, ?, ?, ?)"_s);
        for (int id = 1; id <= lignes; ++id) {
            const double rang = m_hasard.generateDouble();
            // Squaring favours the low numbers: a draw of 0.5 gives title 25,001 out of 100,000,
            // so about half of the plays go to the first quarter of the titles. A draw stays below
            // 1, so the number never passes the last title.
            const int titre = 1 + static_cast<int>(rang * rang * m_taille.Titres);
            // Multiplying before dividing keeps rounding from adding up, and the last row falls
            // exactly on `m_fin`.
            ajout.Executer(id, m_debut + TGrandeStation::Periode * id / lignes,
                           id % (playsParSerie + 1) == 0 ? -1 : titre, m_hasard.bounded(-1, 3000));
        }
    }

    /// The servers' port is closed, so that a poll fails at once. Each is down for about one hour in a hundred.
    void Audience()
    {
        for (int id = 1; id <= m_taille.Serveurs; ++id)
            m_base.Execute(u"INSERT INTO serveurs (id, pseudo, adresse, type, login, passe, montage, actif, moyenne, "
                           "bitrate, slots) VALUES (?, ?, '127.0.0.1:1', ?, 'admin', '', ?, -1, 1500, 128, 500)"_s,
                           id, u"Relais %1"_s.arg(id), id % 2, u"/direct%1"_s.arg(id));

        // Rounded up: 8,000,000 rows for 30 servers need 266,667 readings, which make 8,000,010
        // rows, and the LIMIT cuts the extra 10.
        const int releves = (m_taille.Statistiques - 1) / m_taille.Serveurs + 1;
        // A server is down, with state 2 and no listeners, in the hours where the sum is a
        // multiple of 101; `7 * id` shifts that hour from one server to the next. Otherwise
        // listeners rise from midnight to noon and fall again, plus 0 to 12 for variety: server 1
        // has 52 at noon before that addition. CROSS JOIN makes SQLite keep the readings in the
        // outer loop, so rows are written by date.
        m_base.Execute(u"WITH RECURSIVE releve(n, date) AS (SELECT 1, ?1 + ?2 / ?3 UNION ALL "
                       "  SELECT n + 1, ?1 + ?2 * (n + 1) / ?3 FROM releve WHERE n < ?3) "
                       "INSERT INTO statistiques "
                       "SELECT date, id, IIF((date / 3600 + 7 * id) % 101, 3, 2), IIF((date / 3600 + 7 * id) % 101, "
                       "  (43200 - ABS(date % 86400 - 43200)) * (10 + id) / 9000 + n * id % 13, 0) "
                       "FROM releve CROSS JOIN serveurs LIMIT ?4"_s,
                       m_debut, TGrandeStation::Periode.count(), releves, m_taille.Statistiques);
        // Agrees with the readings above, where one hour in 101 is down.
        m_base.Execute(u"UPDATE serveurs SET tests = ?1, tests_ok = ?1 * 100 / 101"_s, releves);
    }

    /// One campaign in ten is the station's own.
    void Campagnes()
    {
        // One bit for each of the 24 hours, all set.
        constexpr int toutesLesHeures = (1 << 24) - 1;
        // Nom divides its number by 30, so steps of 30 give each advertiser a different family
        // name.
        for (int id = 1; id <= m_taille.Annonceurs; ++id)
            m_base.Execute(u"INSERT INTO pub_annonceurs VALUES (?, ?, '', ?, '', -1)"_s, id,
                           Tirer(Commerces) + u' ' + Nom(id * 30), u"client%1"_s.arg(id));
        for (int id = 1; id <= m_taille.Campagnes; ++id) {
            // Advertiser 0 has no row in `pub_annonceurs`. The upper bound is excluded, hence the
            // + 1.
            const int annonceur = id % 10 == 0 ? 0 : m_hasard.bounded(1, m_taille.Annonceurs + 1);
            // The campaigns run on for 90 days after the end of the data, so that days still to
            // come can be planned.
            m_base.Execute(u"INSERT INTO pub_campagnes VALUES (?, ?, '', ?, -1, ?, ?, ?, ?, ?, ?, '')"_s, id,
                           u"Offre %1 %2"_s.arg(Tirer(Complements)).arg(id), annonceur, MasqueTousLesJours,
                           toutesLesHeures, annonceur == 0 ? 0 : 7, id % 3, DebutJour(m_debut),
                           FinJour(m_fin + days{90}));
        }
    }

    /// Five spots every five minutes, all broadcast.
    void Spots()
    {
        constexpr int spotsParEcran = 5;
        using TEcart = duration<int, std::ratio<300>>;
        // The LEFT JOIN keeps the spots of campaigns without an advertiser, with an empty name; an
        // inner join would drop them.
        auto ajout = m_base.Prepare(u"INSERT INTO pub_diffusions (date, date_entree, rang, id_campagne, auditeurs, "
                                    "nom_campagne, nom_annonceur) SELECT ?, ?, ?, c.id, ?, c.nom, IFNULL(a.nom, '') "
                                    "FROM pub_campagnes c LEFT JOIN pub_annonceurs a ON a.id = c.id_annonceur "
                                    "WHERE c.id = ?"_s);
        // Goes from the oldest break to the one at or just before `m_fin`, rounded down to five
        // minutes. On the large station 100,000 breaks cover about 347 days.
        for (int restants = m_taille.Spots / spotsParEcran; restants-- > 0;) {
            const TDateTime ecran = floor<TEcart>(m_fin) - TEcart{restants};
            // Drawn once per break, so its five spots have the same audience. The value -1 can
            // occur, but not -2.
            const int auditeurs = m_hasard.bounded(-1, 3000);
            for (int rang = 1; rang <= spotsParEcran; ++rang)
                ajout.Executer(ecran, DebutJour(ecran) - days{1}, rang, auditeurs,
                               m_hasard.bounded(1, m_taille.Campagnes + 1));
        }
    }

private:
    // The list must not be empty, and the reference is valid only as long as the list is.
    template <class T>
    const T& Tirer(const QList<T>& liste)
    {
        return liste[m_hasard.bounded(liste.size())];
    }

    // Thirty given names by a thousand family names: every artist has another.
    static QString Prenom(int numero) { return Prenoms[numero % 30]; }
    // The divisors make the parts change at different speeds: every 30, 600 and 3000 numbers.
    // Number 12,345 takes entries 11, 0 and 4, which gives Oralli. The names repeat after 30,000
    // numbers, so more artists than that would bring duplicates.
    static QString Nom(int numero)
    {
        return Radicaux[numero / 30 % 20] + Milieux[numero / 600 % 5] + Finales[numero / 3000 % 10];
    }
    static QString Personne(int numero) { return Prenom(numero) + u' ' + Nom(numero); }

    const TTailleStation& m_taille = TGrandeStation::Taille();
    TSqliteBase& m_base;
    TDateTime m_debut;
    TDateTime m_fin;
    QRandomGenerator m_hasard{1};
};

} // namespace

void GenererGrandeStation(const QString& fichier, TDateTime fin)
{
    // Opened and closed once so that the tables and indexes exist; the script below drops one of
    // them.
    FermerBase(OuvrirBase(fichier).Base);
    TSqliteBase base(fichier);
    // The one index that is not filled in order; it is faster built at the end.
    base.ExecuterScript(u"PRAGMA synchronous = OFF; DROP INDEX tvl_historique_titre"_s);

    TLot lot(base);
    TGenerateur generateur(base, fin);
    generateur.Artistes();
    generateur.Titres();
    generateur.Historique();
    generateur.Audience();
    generateur.Campagnes();
    generateur.Spots();
    // Brings back the index dropped above, now that the history is complete.
    CreerIndex(base);
    lot.Valider();
}
