/*
 * Checks what is sent out when the title on air changes: the post to the site's script, the update
 * of streaming servers and the periodic call of an address. Tests drive a simulated clock second
 * by second, play titles, and read both the requests that simulated servers received and the
 * service's own log. Several hold the script's answer back with a semaphore, to see which changes
 * survive a post in progress. A few run against real PHP and Icecast servers, to check that the
 * other end understands what is sent.
 */
#include "titling_fixture.h"

#include "core/network/http.h"
#include "core/time/dates.h"
#include "support/servers/icecast.h"
#include "support/servers/php.h"
#include "support/servers/stand_in.h"
#include "titling/cron/cron.h"
#include "titling/sending/on_air_document.h"

#include <QRegularExpression>
#include <QSemaphore>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct SendingTest : TTitrageEssai
{
    // Drops each log line's text up to the first " : ", which leaves results such as "OK (Un)"
    // that can be compared as they are.
    SendingTest()
    {
        QObject::connect(&Titrage.EnvoiURL, &TServiceEnvoiURL::LigneJournal,
                         [this](const QString& ligne) { Journal << ligne.section(u" : "_s, 1); });
    }

    // A server is added blank at the end of the list, then filled in at that last index.
    void AjouterServeur(const TServeurDiffusion& serveur)
    {
        Titrage.Diffusion.Ajouter();
        Titrage.Diffusion.Modifier(static_cast<int>(Titrage.Diffusion.Liste().size()) - 1, serveur);
    }

    /// A site whose script answers only once `reponses` is released, with no delay and one source, "Studio".
    void TenirSite(TServeurSimule& site, QSemaphore& reponses)
    {
        // Each answer uses up one permit, whether it is released before or after the request
        // comes. The limit of ten seconds keeps a failed test from hanging. The semaphore is held
        // by reference, so the tests declare it before the site, which is then destroyed first.
        site.Repondre([&reponses](const TRequeteRecue&) {
            std::ignore = reponses.tryAcquire(1, 10'000);
            return TReponseSimulee::Http({});
        });
        Reglages.Decalage.Definir(0);
        Reglages.URL.Definir(site.Url());
        AjouterSource({.Nom = "Studio", .Lien = Studio});
    }

    /// Seconds that do not wait for the post.
    void Secondes(int nombre)
    {
        // Each second waits for the title engine and the history to finish, so that the next one
        // starts from a settled state, while a post may still be in progress.
        for (int seconde = 0; seconde < nombre; ++seconde) {
            Battre();
            ASSERT_TRUE(Attendre([&] { return !Moteur.TravailEnCours() && !Historique.EcritureEnCours(); }));
        }
    }

    TReglagesEnvoiURL& Reglages = Titrage.EnvoiURL.Reglages;
    QStringList Journal;
};

TEST_F(SendingTest, TitlesWaitForTheDelayAndOnlyTheNewestDueOneGoes)
{
    TServeurSimule site;
    Reglages.URL.Definir(site.Url());
    Jouer("Un");
    Jouer("Deux");
    // Nothing goes during these 17 seconds and the first title leaves on the next one. The second
    // came later, so its own delay is still running.
    Avancer(17);
    EXPECT_THAT(Journal, ElementsAre());
    Avancer(1);
    EXPECT_THAT(Journal, ElementsAre("OK (Un)"));
    // The script is sent these fields in this order, including those of the show when there is
    // none.
    EXPECT_THAT(site.Requetes().at(0).NomsChamps,
                ElementsAre("code", "key", "titre", "emission_titre", "emission_debut", "emission_duree", "data"));

    Jouer("Trois");
    Jouer("Quatre");
    // Deux has already gone out in its turn. Without a delay Trois and Quatre are both due at
    // once, and only the newer one is sent.
    Reglages.Decalage.Definir(0);
    Avancer(30);
    EXPECT_THAT(Journal, ElementsAre("OK (Un)", "OK (Deux)", "OK (Quatre)"));
}

TEST_F(SendingTest, ATitleDroppedForWantOfAnAddressCountsAsAnnounced)
{
    TServeurSimule site;
    Jouer("Un");
    // The delay runs out while there is no address, and the title leaves the queue. Setting the
    // address afterwards does not bring it back; the next title goes out as usual.
    Avancer(25);
    Reglages.URL.Definir(site.Url());
    Avancer(25);
    EXPECT_THAT(Journal, ElementsAre());
    Jouer("Deux");
    Avancer(20);
    EXPECT_THAT(Journal, ElementsAre("OK (Deux)"));
}

TEST_F(SendingTest, ATitleThatComesDuringAPostGoesOutOnceTheScriptIsFree)
{
    QSemaphore reponses;
    TServeurSimule site;
    TenirSite(site, reponses);

    Deposer(Studio, "Un");
    Secondes(2);
    ASSERT_TRUE(Attendre([&] { return site.Requetes().size() == 1; }));
    Deposer(Studio, "Deux");
    // The new title is read and goes on air during these seconds, but the script has not answered,
    // so it has to wait.
    Secondes(5);
    EXPECT_TRUE(Titrage.EnvoiURL.EnvoiEnCours());
    // One permit for each of the two expected posts.
    reponses.release(2);
    Avancer(10);
    EXPECT_THAT(Journal, ElementsAre("OK (Un)", "OK (Deux)"));
    ASSERT_EQ(site.Requetes().size(), 2);
    EXPECT_EQ(site.Requetes().at(1).Champs.value("titre"), "Deux");
}

// The change is sent as soon as the script is free, not a second delay later, and the document tells its own time.
TEST_F(SendingTest, ATitleThatComesDueDuringAPostGoesOutWithItsOwnTimeOnceTheScriptIsFree)
{
    QSemaphore reponses;
    TServeurSimule site;
    TenirSite(site, reponses);
    Reglages.Decalage.Definir(20);

    Deposer(Studio, "Un");
    // Two seconds for the title to be read and go on air, then the delay of 20.
    Secondes(22);
    ASSERT_TRUE(Attendre([&] { return site.Requetes().size() == 1; }));
    Deposer(Studio, "Deux");
    Secondes(1);
    // The second at which the new title was read, which its document must carry.
    const TDateTime lecture = Heure;
    // The delay ends during these 29 seconds, with the script still busy, so the title is overdue
    // when the first answer is released.
    Secondes(29);
    reponses.release();
    ASSERT_TRUE(Attendre([&] { return !Titrage.EnvoiURL.EnvoiEnCours(); }));
    reponses.release();
    // Two seconds are enough for the overdue title; a new delay of 20 counted from the answer
    // would send nothing by then.
    Avancer(2);

    ASSERT_EQ(site.Requetes().size(), 2);
    EXPECT_EQ(site.Requetes().at(1).Champs.value("titre"), "Deux");
    const QString archive = Dossier.filePath(u"onair.zip"_s);
    // The `data` field is a zip archive. `unzip -p` writes its content to the output, where the
    // time must be that of the reading, about 30 seconds before the post.
    Deposer(archive, site.Requetes().at(1).Champs.value("data"));
    EXPECT_THAT(SortieDe(u"unzip"_s, {u"-p"_s, archive}).toStdString(),
                HasSubstr(u"<timestamp>%1</timestamp>"_s.arg(LocalVersUTC(lecture)).toStdString()));
}

/// One change of what is on air while the script is busy with the title before it.
struct TChangementPendantEnvoi
{
    std::string Nom;
    // Writing `struct` here also declares the fixture, which can only be defined further down
    // because it takes this type as its parameter. Either step may be left empty; only this one is
    // tested before it is called.
    std::function<void(struct SendingDuringAPost&)> Avant;
    std::function<void(struct SendingDuringAPost&)> Pendant;
    /// What the site is posted, in order.
    QStringList Titres;
};

// GoogleTest calls this to name the case in its messages; without it the parameter would be shown
// as raw bytes.
void PrintTo(const TChangementPendantEnvoi& cas, std::ostream* flux)
{
    *flux << cas.Nom;
}

struct SendingDuringAPost : SendingTest, testing::WithParamInterface<TChangementPendantEnvoi>
{
    void Annonce(bool active) { Moteur.Reglages.AnnoncePrioritaire.Definir(active); }
};

TEST_P(SendingDuringAPost, TheSiteEndsOnWhatIsOnAirOnceTheScriptIsFree)
{
    QSemaphore reponses;
    TServeurSimule site;
    TenirSite(site, reponses);
    // The station name and the announcement are filled in for every case, but show only in the
    // cases that switch them on.
    Contexte.Radio.Nom.Definir("Radio");
    Moteur.Reglages.AnnonceA.Definir("Alerte");
    const TChangementPendantEnvoi& cas = GetParam();

    // The song is read in the first second and goes on air in the second, with what the case shows over it.
    Deposer(Studio, "Un");
    Secondes(1);
    // Runs between the reading of the song and its going on air, so that the first post already
    // carries what this step shows.
    if (cas.Avant) cas.Avant(*this);
    Secondes(1);
    ASSERT_TRUE(Attendre([&] { return site.Requetes().size() == 1; }));
    cas.Pendant(*this);
    Secondes(2);
    // Proves that the change really fell within the first post.
    ASSERT_TRUE(Titrage.EnvoiURL.EnvoiEnCours());
    // More permits than any case needs, so that a post too many would be answered and would show
    // up in the list below.
    reponses.release(10);
    Avancer(5);

    QStringList titres;
    for (const TRequeteRecue& requete : site.Requetes())
        titres << requete.Champs.value("titre");
    EXPECT_EQ(titres, cas.Titres);
    // One log line for each post, all of them successes: a failure or a retry would break the
    // count or the prefix.
    EXPECT_EQ(Journal.size(), cas.Titres.size());
    EXPECT_THAT(Journal, testing::Each(testing::Truly([](const QString& ligne) { return ligne.startsWith("OK ("); })));
}

// Each case gives the step before the first post, the change during it, and the titles expected at
// the site. `Nom` becomes part of the test's name, so it must be unique and hold letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(
    EveryChangeOfTheDisplayedTitle, SendingDuringAPost,
    testing::Values(TChangementPendantEnvoi{"AnAnnouncement", {}, [](auto& t) { t.Annonce(true); }, {"Un", "Alerte"}},
                    TChangementPendantEnvoi{"TheEndOfAnAnnouncement",
                                            [](auto& t) { t.Annonce(true); },
                                            [](auto& t) { t.Annonce(false); },
                                            {"Alerte", "Un"}},
                    TChangementPendantEnvoi{"AnAnnouncementWithdrawnBeforeTheScriptIsFree",
                                            {},
                                            [](auto& t) {
                                                // The announcement comes and goes within the post.
                                                // Once the script is free, the title on air is the
                                                // one it already has, so nothing more is sent.
                                                t.Annonce(true);
                                                t.Secondes(2);
                                                t.Annonce(false);
                                            },
                                            {"Un"}},
                    TChangementPendantEnvoi{"AShowStarting",
                                            {},
                                            [](auto& t) {
                                                // The clock stands at 12:00 and the added minute
                                                // brings it into the show. The next case is the
                                                // reverse: a show from 12:00 to 12:00 lasts that
                                                // whole minute and is over one minute later.
                                                t.AjouterEmission("Direct", "12:01 - 12:59");
                                                t.Heure += 1min;
                                            },
                                            {"Un", "Direct"}},
                    TChangementPendantEnvoi{"AShowEnding",
                                            [](auto& t) { t.AjouterEmission("Direct", "12:00 - 12:00"); },
                                            [](auto& t) { t.Heure += 1min; },
                                            {"Direct", "Un"}},
                    TChangementPendantEnvoi{"TheStationNameInAlternation",
                                            [](auto& t) {
                                                // From here 1 + 9 + 2 + 5 = 17 seconds go by, which
                                                // pass the period of ten once: the display turns to
                                                // the station name and does not come back to the
                                                // song.
                                                t.Moteur.Reglages.DureeAlternance.Definir(10);
                                                t.Moteur.Reglages.NomAlterne.Definir(true);
                                            },
                                            [](auto& t) { t.Secondes(9); },
                                            {"Un", "Radio"}},
                    TChangementPendantEnvoi{"ASubstitution",
                                            {},
                                            [](auto& t) {
                                                t.Titrage.Filtres.Ajouter();
                                                // The song is already on air, and its new wording
                                                // counts as a change of title.
                                                t.Titrage.Filtres.Modifier(0, {.Avant = "Un", .Apres = "Un bis"});
                                            },
                                            {"Un", "Un bis"}},
                    TChangementPendantEnvoi{
                        "AForcedUpdate", {}, [](auto& t) { t.Titrage.ForcerMiseAJour(t.Heure); }, {"Un", "Un"}}),
    [](const auto& info) { return info.param.Nom; });

TEST_F(SendingTest, TheScriptKeepsTheTitleTheNextShowAndTheDocument)
{
    const TFuseauEssai paris{"Europe/Paris"};
    const TServeurPhp site;
    const QString url = site.Installer("phpenvoi.php", "clé");
    Contexte.Radio.CleScripts.Definir("clé");
    // XML 1.0 does not allow this control character, so the document must carry a space in its
    // place.
    Contexte.Radio.Nom.Definir("Radio\x01Un");
    Reglages.Decalage.Definir(5);
    Reglages.URL.Definir(url);
    // The last minute of a show counts in full: 11:00 to 12:59 makes 7200 s, and 20:00 to 20:29
    // makes 1800 s.
    AjouterEmission("<b>Midi</b>", "11:00 - 12:59");
    AjouterEmission("Soir & nuit", "20:00 - 20:29");
    Jouer("Zoé - L'été~2");
    // The song is in the library once it has been played. The delay of five seconds leaves time to
    // complete its row before the document is built.
    Base.Execute("UPDATE diffusion_playlist_titres SET auteur = 'Hugo', piste = 3, genre = 'XYZ'");
    Avancer(6);

    const auto utc = [](const char* date) { return QString::number(LocalVersUTC(Le(date))); };
    // Line breaks and indentation are removed, so that the expected text can be written in one
    // piece.
    const QString document =
        QString::fromUtf8(ContenuDe(site.Fichier("onair.xml"))).remove(QRegularExpression("\r\n\\s*"));
    // The show is on the air over the song, so its title is the one displayed, with its tags
    // escaped, while the song keeps its own element.
    EXPECT_THAT(document.toStdString(),
                HasSubstr(u"<timestamp>%1</timestamp><radio_name>Radio Un</radio_name><onair>"
                          "<displayed_title>&lt;b&gt;Midi&lt;/b&gt;</displayed_title><broadcast><id>1</id>"
                          "<title>&lt;b&gt;Midi&lt;/b&gt;</title><start>%2</start><duration>7200</duration></broadcast>"
                          "<song><id>1</id>"_s.arg(utc("2026-12-21 12:00:01"), utc("2026-12-21 11:00:00"))
                              .toStdString()));
    EXPECT_THAT(document.toStdString(), HasSubstr("<alias>Zoé</alias></artist><author>Hugo</author><disk_number>1</"
                                                  "disk_number><track>3</track><genre typ=\"XYZ\""));
    EXPECT_THAT(document.toStdString(), HasSubstr("<duration>1800</duration></next_broadcast>"));
    // The script hands titles out already escaped for a page, here and in the text for the next
    // show.
    EXPECT_EQ(TIDHttp().LireTexte(url + "?mode=titre"), "&lt;b&gt;Midi&lt;/b&gt;");
    EXPECT_THAT(TIDHttp().LireTexte(url).toStdString(), testing::EndsWith(" 20:00 - 30 mn<br/>Soir &amp; nuit"));
    EXPECT_EQ(Journal.last(), "OK (<b>Midi</b> * <b>Midi</b>)");

    const QByteArray avant = ContenuDe(site.Fichier("onair.xml"));
    // The installed script still expects the first key. It must refuse the post, leave its stored
    // document untouched, and the log must say so.
    Contexte.Radio.CleScripts.Definir("fausse");
    Jouer("Autre");
    Avancer(6);
    EXPECT_EQ(ContenuDe(site.Fichier("onair.xml")), avant);
    EXPECT_EQ(Journal.last(), "Erreur (<b>Midi</b> * <b>Midi</b>)");
    // An empty list of warnings covers every call made to the script above, the refused one
    // included.
    EXPECT_EQ(site.Avertissements(), "");
}

TEST_F(SendingTest, TheDocumentFindsTheSongByTheTitleThatTheHistoryRecorded)
{
    // A decoded tab becomes a space, in the artist as in the title, while a decoded line feed ends
    // the title: "Quatre&#10;suite" is recorded as "Quatre".
    const std::pair<QByteArray, std::string> cas[] = {
        {"Zoé - Un", "<alias>Zoé</alias>"},
        {"Zoé&#9;Bis - Deux&#9;trois", "<title>Deux trois</title>"},
        {"Zoé - Quatre&#10;suite", "<title>Quatre</title>"},
    };
    for (const auto& [lu, chanson] : cas) {
        Jouer(lu);
        // Takes the entry straight from the queue, with no delay, and builds the document from it
        // without a site. The source title goes through the filters first, as the lookup needs the
        // filtered form.
        const std::optional<TEnvoiURL> entree = Moteur.FileEnvoiURL.Retirer(0s, Heure);
        ASSERT_TRUE(entree);
        const QByteArray document =
            ConstruireDocumentAntenne(Base, {*entree, Titrage.Filtres.Appliquer(entree->Titre_Source)});
        EXPECT_THAT(document.toStdString(), HasSubstr(chanson)) << lu.toStdString();
        EXPECT_THAT(document.toStdString(), HasSubstr("<song>")) << lu.toStdString();
    }
}

TEST_F(SendingTest, AsksOnceForTheScriptOfAnOlderVersionToBeReplaced)
{
    int avis = 0;
    QObject::connect(&Titrage.EnvoiURL, &TService::Avertir, [&] { ++avis; });
    // This address makes the service ask for a newer script. Starting it again must not repeat the
    // notice.
    Reglages.URL.Definir("http://radio/envoi.php");
    Titrage.EnvoiURL.Demarrer();
    Titrage.EnvoiURL.Demarrer();
    EXPECT_EQ(avis, 1);
}

TEST(BroadcastPush, EachKindHasItsOwnRequestAndSignOfSuccess)
{
    using R = TReponseSimulee;
    // The title "é +" is in Latin-1 here, so "é" is the single byte E9, and the plus sign is
    // escaped because it could be read as a space. The "&" and "#" of the password are escaped
    // too, or they would cut the query short.
    const QByteArray shoutcast = "/admin.cgi?pass=p%26%20%23&mode=updinfo&song=%E9%20%2B";
    const QByteArray icecast = "/admin/metadata?mount=/a%26b&mode=updinfo&song=%E9%20%2B";
    // A reply that means success for one kind can mean failure for another: Shoutcast accepts by
    // hanging up and Shoutcast2 by answering. Icecast answers both rows over HTTP and is judged by
    // its message, whereas Steamcast is judged by the status.
    const std::tuple<TypeDiffusion, R, bool, QByteArray> cas[] = {
        {TypeDiffusion::Shoutcast, R::Raccrocher(), true, shoutcast},
        {TypeDiffusion::Shoutcast, R::Http(""), false, shoutcast},
        {TypeDiffusion::Shoutcast2, R::Http(""), true, shoutcast + "&sid=/a%26b"},
        {TypeDiffusion::Shoutcast2, R::Raccrocher(), false, shoutcast + "&sid=/a%26b"},
        {TypeDiffusion::Icecast, R::Http("<message>Metadata update SUCCESSFUL</message>"), true, icecast},
        {TypeDiffusion::Icecast, R::Http("<message>Mountpoint will not accept URL updates</message>"), false, icecast},
        {TypeDiffusion::Steamcast, R::Http(""), true, icecast},
        {TypeDiffusion::Steamcast, R::Http("", 401), false, icecast},
    };
    for (const auto& [type, reponse, accepte, cible] : cas) {
        TServeurSimule serveur(reponse);
        const TRetourDiffusion retour =
            PousserTitre({.Typ = type, .IPPort = serveur.Hote(), .Passe = "p& #", .Montage = "/a&b"}, u"é +"_s);
        EXPECT_EQ(retour.Accepte, accepte) << reponse.Octets.toStdString();
        // The text returned must not repeat the password that the Shoutcast address carries.
        EXPECT_FALSE(retour.Texte.contains("pass="));
        EXPECT_EQ(serveur.Requetes().at(0).Cible, cible);
        // The kinds that use the Icecast address leave the password out of it and identify
        // themselves in a header instead.
        EXPECT_EQ(serveur.Requetes()[0].Entetes.contains("authorization"), cible == icecast);
    }

    TServeurSimule serveur;
    // A full address is accepted as well as a host and port. In UTF-8 "é" takes two bytes, C3 A9,
    // and the space after them in the check marks the end of the address in the request line.
    PousserTitre({.IPPort = serveur.Url(), .Encodage = EncodageDiffusion::Utf8}, u"é"_s);
    // Steamcast without a login is refused before any connection, which is why the server counts
    // only the one made above.
    EXPECT_FALSE(PousserTitre({.Typ = TypeDiffusion::Steamcast, .IPPort = serveur.Url(), .Login = {}}, "A").Accepte);
    EXPECT_TRUE(serveur.Recu().contains("song=%C3%A9 "));
    EXPECT_EQ(serveur.Connexions(), 1);
}

TEST(BroadcastPush, AccentsReachARealIcecastInEitherEncoding)
{
    TServeurIcecast icecast;
    // The mount needs a source that is streaming before it can take a title.
    icecast.DemarrerSource();
    for (const EncodageDiffusion encodage : {EncodageDiffusion::Latin1, EncodageDiffusion::Utf8}) {
        // The number of the encoding makes the two titles differ, so the second check cannot be
        // met by the first title.
        const QString titre = u"Zoé - L'été %1"_s.arg(static_cast<int>(encodage));
        const TServeurDiffusion serveur{.Typ = TypeDiffusion::Icecast,
                                        .IPPort = icecast.Hote(),
                                        .Passe = icecast.Passe,
                                        .Montage = icecast.MontageParDefaut,
                                        .Encodage = encodage};
        EXPECT_TRUE(PousserTitre(serveur, titre).Accepte);
        EXPECT_TRUE(Attendre([&] { return icecast.Titre() == titre; })) << icecast.Titre().toStdString();
    }
}

TEST_F(SendingTest, AHangingServerStarvesNobodyAndAForcedUpdateIsNotLost)
{
    TServeurSimule muet(TReponseSimulee::ResterEnLigne());
    TServeurSimule sain(TReponseSimulee::Raccrocher());
    Jouer("Un");
    AjouterServeur({.IPPort = muet.Hote()});
    AjouterServeur({.IPPort = sain.Hote(), .Passe = "secret"});
    AjouterServeur({.IPPort = sain.Hote(), .Actif = false});
    const auto& serveurs = Titrage.Diffusion.Liste();

    // These seconds do not wait for the posts, because the silent server would keep one open.
    for (int seconde = 0; seconde < 30; ++seconde)
        Battre();
    // Asked for while the silent server is still busy with the first title, so its second post has
    // to be remembered until it is free.
    Titrage.ForcerMiseAJour(Heure);
    ASSERT_TRUE(Attendre([&] { return serveurs[1].Etat == EtatDiffusion::Accepte && !muet.Requetes().isEmpty(); }));
    muet.Repondre(TReponseSimulee::Raccrocher());
    // The new answer is set before the cut, so that the call made after the hang-up ends normally.
    muet.Couper();
    Avancer(30);

    // Two requests each, the title and the forced update: the healthy server did not wait for the
    // silent one, and the silent one lost nothing.
    EXPECT_EQ(muet.Requetes().size(), 2);
    EXPECT_EQ(sain.Requetes().size(), 2);
    EXPECT_EQ(serveurs[2].Etat, EtatDiffusion::NonEnvoye);
    // The column does not hold the password as typed, yet loading the list again gives it back.
    EXPECT_THAT(Lignes("SELECT id FROM titrage_serveurs WHERE passe = 'secret'"), ElementsAre());
    Titrage.Diffusion.Charger();
    EXPECT_EQ(serveurs.at(1).Passe, "secret");
}

TEST_F(SendingTest, CronCallsAtItsIntervalAndLetsASlowCallFinish)
{
    TServeurSimule site(TReponseSimulee::ResterEnLigne());
    TServiceCron cron{Contexte};
    QString decomptes;
    // The fourth word of the text is the number of seconds left.
    QObject::connect(&cron, &TServiceCron::Decompte,
                     [&](const QString& texte) { decomptes += texte.section(u' ', 3, 3); });
    // The space before the address must not prevent the call.
    cron.Reglages.URL.Definir(" " + site.Url());
    cron.Reglages.Secondes.Definir(5);
    cron.Reglages.Actif.Definir(true);

    for (int seconde = 0; seconde < 10; ++seconde)
        Battre();
    // The countdown starts again at 5 and keeps running although the site has not answered.
    EXPECT_EQ(decomptes, "5432154321");
    ASSERT_TRUE(Attendre([&] { return !site.Requetes().isEmpty(); }));
    // Answers the call that is still open, so its text must reach the journal after all.
    site.Envoyer(TReponseSimulee::Http("un<br>deux\r\ntrois").Octets);
    ASSERT_TRUE(Attendre([&] { return !cron.AppelEnCours(); }));

    site.Repondre(TReponseSimulee::Http("", 500));
    // The eleventh second makes the second call, which gets a status of 500.
    Battre();
    ASSERT_TRUE(Attendre([&] { return !cron.AppelEnCours(); }));
    EXPECT_EQ(site.Requetes().size(), 2);
    const auto entete = testing::Truly([](const QString& ligne) { return ligne.startsWith("** Log du "); });
    // The newest call comes first, so the error stands above the earlier answer. That answer is
    // split both at `<br>` and at the line break.
    EXPECT_THAT(cron.Journal.Lignes(), ElementsAre(entete, "", "-- Erreur --", "", entete, "un", "deux", "trois"));
}

} // namespace
