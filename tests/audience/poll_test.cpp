/*
 * Checks how listener figures are obtained from streaming servers, turned into measures and
 * stored. An answer holds one record per server, each ended by a NUL byte, and one more NUL closes
 * the whole. The Poll tests get such answers directly and through the PHP script, and compare both
 * with the expected text. The Records test parses them into measures, and the PollResults tests
 * hand ready-made answers to the monitoring service, then look at the rows, the record, the
 * warnings and the alerts that follow.
 */
#include "audience_fixture.h"

#include "audience/monitoring/poll.h"
#include "audience/monitoring/records.h"
#include "core/network/http.h"
#include "support/servers/icecast.h"
#include "support/servers/php.h"
#include "support/servers/stand_in.h"

using enum TypeServeurSuivi;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

// Shows each NUL as a semicolon, so two unreachable servers read as "2;2;;": one terminator per
// record, then the one that closes the answer. The parameter is a copy because QByteArray::replace
// works in place.
std::string Lisible(QByteArray releve)
{
    return releve.replace('\0', ';').toStdString();
}

class Poll : public TEssaiAudience
{
protected:
    // Must stay declared before Script, whose initialiser uses it: members are built in the order
    // of their declaration.
    TServeurPhp Php;
    QString Script = Php.Installer(u"phpanalyse.php"_s, Cle);

    std::string Directement(const TServeurs& serveurs) { return Lisible(InterrogerDirectement(serveurs)); }
    // Reads Script at the time of the call, so a test can install another variant of the script
    // and assign its address to Script before polling.
    std::string ParScript(const TServeurs& serveurs) { return Lisible(InterrogerParScript(serveurs, Script, Cle)); }
    // A warning from PHP fails the test even when all its figures are right.
    void TearDown() override { EXPECT_EQ(Php.Avertissements(), QString()); }
};

using PollResults = TEssaiAudience;

TEST_F(Poll, CountsTheListenersOfARealIcecastWhateverTheSpellingOfTheMount)
{
    TServeurIcecast icecast;
    icecast.DemarrerSource(u"/Rock&Roll"_s);
    icecast.FixerAuditeurs(3, u"/Rock&Roll"_s);
    // The default password is the server's own. Only the fourth entry replaces it, so that a
    // refusal is tested on a mount that does exist.
    const auto serveur = [&](const QString& montage, const QString& passe = TServeurIcecast::Passe) {
        return TServeur{.IPPort = icecast.Url({}), .Passe = passe, .Montage = montage, .Typ = Icecast};
    };
    const TServeurs serveurs{serveur(u"Rock&Roll"_s), serveur(u"/rock&roll"_s), serveur(u"/jazz"_s),
                             serveur(u"/Rock&Roll"_s, u"faux"_s)};

    // Without its slash or in lower case, the mount is found with its three listeners: state 3,
    // maximum 0, 3 listeners, bitrate 128, then a connection time left open because it depends on
    // the run. The unknown mount gives 0. For the wrong password the two ways differ: 2 directly,
    // 1 through the script.
    EXPECT_THAT(Directement(serveurs), MatchesRegex(R"((3\|0\|3\|128\|[0-9]+;){2}0;2;;)"));
    EXPECT_THAT(ParScript(serveurs), MatchesRegex(R"((3\|0\|3\|128\|[0-9]+;){2}0;1;;)"));
}

TEST_F(Poll, AServerThatNeverEndsItsAnswerIsUnreachableAndTheOthersAreRead)
{
    const TServeurSimule lent(TReponseSimulee::Egrener("HTTP/1.1 200 OK\r\n\r\n<icestats>"));
    const TServeurSimule sain(TReponseSimulee::Http("<s><sources><source mount=\"/a\"><nodes>4</nodes><max_nodes>9"
                                                    "</max_nodes><bitrate>64</bitrate></source></sources></s>"));
    const TServeurs serveurs{{.IPPort = lent.Hote(), .Montage = u"/a"_s, .Typ = Icecast},
                             {.IPPort = sain.Hote(), .Montage = u"/a"_s, .Typ = Steamcast}};
    // The stalled server still takes up its place in the answer, since records carry no name and
    // are matched to servers by position. In the second record the maximum (9) comes before the
    // listeners (4), and the average time missing from the page gives 0.
    EXPECT_EQ(Directement(serveurs), "2;3|9|4|64|0;;");
}

TEST_F(Poll, ReadsEveryKindOfStatusPageBothWays)
{
    // The page declares no encoding yet holds the byte E9, which is not valid UTF-8 here, and a
    // reference to character 1, which XML 1.0 forbids. A strict parser would stop at the title;
    // the figures placed after it must still be read.
    const QByteArray shoutcast = "<?xml version=\"1.0\"?><!DOCTYPE SHOUTCASTSERVER [<!ELEMENT A (#PCDATA)>]>"
                                 "<SHOUTCASTSERVER><STREAMSTATUS>1</STREAMSTATUS><SONGTITLE>\xE9t\xE9&#1;</SONGTITLE>"
                                 "<CURRENTLISTENERS>1</CURRENTLISTENERS><MAXLISTENERS>100</MAXLISTENERS>"
                                 "<BITRATE>128</BITRATE><AVERAGETIME>300</AVERAGETIME><LISTENERS><LISTENER>"
                                 "<CONNECTTIME>300</CONNECTTIME></LISTENER></LISTENERS></SHOUTCASTSERVER>";
    // Common tail of the Steamcast pages. Each case supplies the opening, where the mount is
    // either an attribute or an element of its own.
    const QByteArray noeuds = "<nodes>4</nodes><max_nodes>9</max_nodes><bitrate>64</bitrate>"
                              "<average_connect_time>90</average_connect_time></source></sources></s>";
    // Left open so that a case can add stream_start. With it and no client list, the mount is on
    // air with 7 listeners and a time of -1, meaning unknown; with neither, the answer is 0.
    const QByteArray source = "<icestats><source mount=\"/a\"><listeners>7</listeners>";
    // Connection times of 10, 20 and 31 add up to 61, hence an average of 20 for three clients.
    // When this list is served, its three entries are the count, not the 7 of the status page.
    const QByteArray clients =
        "<icestats><source><listener><Connected>10</Connected></listener><listener><Connected>"
        "20</Connected></listener><listener><Connected>31</Connected></listener></source></icestats>";
    const struct
    {
        TypeServeurSuivi Type;
        QByteArray Page, Clients;
        // Script repeats Direct unless a case gives it its own value, as for the Shoutcast2 page,
        // which reads 1 directly and 0 through the script.
        std::string Direct, Script = Direct;
    } cas[] = {
        {Shoutcast, shoutcast, {}, "3|100|1|128|300;;"},
        {Shoutcast2, "<S><STREAMSTATUS>0</STREAMSTATUS></S>", {}, "1;;", "0;;"},
        {Steamcast, "<s><sources><source mount=\"/a\">" + noeuds, {}, "3|9|4|64|90;;"},
        {Steamcast, "<s><sources><source><mount>/a</mount>" + noeuds, {}, "3|9|4|64|90;;"},
        {Steamcast, "<s><sources><source mount=\"/b\">" + noeuds, {}, "0;;"},
        {Steamcast,
         "<s><sources><source mount=\"/a\">" + QByteArray(noeuds).replace(">64<", ">96.5<").replace(">90<", ">89.5<"),
         {},
         "3|9|4|97|90;;"},
        {Icecast, source + "</source></icestats>", clients, "3|0|3|0|20;;"},
        {Icecast, source + "<stream_start>now</stream_start></source></icestats>", {}, "3|0|7|0|-1;;"},
        {Icecast, source + "</source></icestats>", {}, "0;;"},
        {Icecast, "<html><body>Welcome</body></html>", {}, "1;;"},
        {Icecast, "Welcome", {}, "1;;"},
    };
    TServeurSimule simule;
    // Decimal figures are rounded to the nearest whole number: in the Steamcast case, 96.5 gives
    // 97 and 89.5 gives 90.
    for (const auto& essai : cas) {
        SCOPED_TRACE(essai.Page.toStdString());
        simule.Repondre([&](const TRequeteRecue& requete) {
            if (!requete.Cible.contains("listclients")) return TReponseSimulee::Http(essai.Page);
            // The 400 leaves the poll with nothing but the status page to decide on.
            return TReponseSimulee::Http(essai.Clients, essai.Clients.isEmpty() ? 400 : 200);
        });
        // The mount is written without its slash while the pages say "/a", so each match here also
        // relies on the slash being added.
        const TServeurs serveurs{{.IPPort = simule.Hote(), .Montage = u"a"_s, .Typ = essai.Type}};
        EXPECT_EQ(Directement(serveurs), essai.Direct);
        EXPECT_EQ(ParScript(serveurs), essai.Script);
    }
}

TEST_F(Poll, PasswordsReachTheServerWhole)
{
    TServeurSimule simule;
    // Left as they are in a query, the ampersand would start another parameter and the hash would
    // cut off the rest.
    const TServeurs serveurs{{.IPPort = simule.Hote(), .Passe = uR"(a\b&c #)"_s, .Montage = u"7"_s, .Typ = Shoutcast2}};
    Directement(serveurs);
    ParScript(serveurs);
    ASSERT_EQ(simule.Requetes().size(), 2);
    // The two ways put pass and sid in a different order, so each target is compared as a whole on
    // its own.
    EXPECT_EQ(simule.Requetes()[0].Cible, "/admin.cgi?mode=viewxml&sid=7&pass=a%5Cb%26c%20%23");
    EXPECT_EQ(simule.Requetes()[1].Cible, "/admin.cgi?mode=viewxml&pass=a%5Cb%26c%20%23&sid=7");
    // The Basic header carries the password as typed, not its percent-encoded form.
    for (const TRequeteRecue& requete : simule.Requetes())
        EXPECT_EQ(requete.Entetes["authorization"], "Basic " + QByteArray(R"(admin:a\b&c #)").toBase64());
}

TEST_F(Poll, TheScriptWantsItsKeyAndAPlainHost)
{
    // A wrong key must surface as an exception and not as a server state, or it would be recorded
    // as an outage.
    EXPECT_THROW(InterrogerParScript({{}}, Script, u"autre"_s), EReseau);
    EXPECT_EQ(ParScript({}), "");

    TServeurSimule simule;
    TFormulaire formulaire;
    // The form is posted by hand to send fields that are no plain host and port: an address with a
    // path and a query, a port whose "@" would make the text after it the host of a URL, and a
    // type that PHP receives as an array.
    for (const auto& [nom, valeur] : QList<std::pair<QString, QString>>{{"key", Cle},
                                                                        {"adresse0", simule.Hote() + "/secret?"},
                                                                        {"port0", "80"},
                                                                        {"adresse1", "x"},
                                                                        {"port1", "80@" + simule.Hote()},
                                                                        {"type1[]", "2"}})
        formulaire.AjouterChamp(nom, valeur);
    EXPECT_EQ(Lisible(TIDHttp().PosterOctets(Script, formulaire)), "2;2;;");
    // A failed connection would also give 2. Zero connections shows that the script turned both
    // entries down before calling anyone.
    EXPECT_EQ(simule.Connexions(), 0);
}

TEST_F(Poll, TheScriptCanKeepTheNumberOfDistinctListeners)
{
    Script = Php.Installer(u"phpanalyse.php"_s, Cle, {{"AUDIENCE = false", "AUDIENCE = true"}});
    const TServeurSimule simule(TReponseSimulee::Http(
        "<S><STREAMSTATUS>1</STREAMSTATUS><LISTENERS><LISTENER><HOSTNAME>a</HOSTNAME></LISTENER><LISTENER>"
        "<HOSTNAME>b</HOSTNAME></LISTENER></LISTENERS></S>"));
    // Both servers return listeners a and b, so four are seen but only two are distinct.
    ParScript({{.IPPort = simule.Hote()}, {.IPPort = simule.Hote()}});
    EXPECT_EQ(ContenuDe(Php.Fichier(u"audience.txt"_s)), "2");
}

TEST(Records, FiguresAreBroughtWithinReason)
{
    using enum EtatServeurSuivi;
    // The fields are state, maximum, listeners, bitrate and average time. With a maximum of 50, 80
    // listeners become 50, whereas a maximum of 0 sets no limit. A negative maximum or time
    // becomes unknown and a negative bitrate 0. An empty maximum leaves only the state, and an
    // unknown state gives a default measure. The byte order mark before the 2 is skipped.
    const std::pair<QByteArray, TMesureServeur> cas[] = {
        {"3|50|80|128|600", {EnLigne, 50, 50, 128, 600}},
        {"3|0|80|128|600", {EnLigne, 0, 80, 128, 600}},
        {"3|-5|80|-1|-9", {EnLigne, std::nullopt, 80, 0, std::nullopt}},
        {"3||12|128|300", {EnLigne}},
        {"\xEF\xBB\xBF"
         "2",
         {Inaccessible}},
        {"7", {}},
        {"x", {}},
    };
    for (const auto& [texte, mesure] : cas)
        EXPECT_EQ(LireReleve(texte + QByteArray(2, '\0'), 1), std::vector{mesure}) << texte.toStdString();
}

TEST_F(PollResults, ACompleteAnswerIsStoredAndAnIncompleteOneChangesNothing)
{
    Ajouter({.IPPort = u"a"_s});
    Ajouter({.IPPort = u"b"_s});
    Surveillance.Reglages.Actif.Definir(true);
    const TDateTime midi = Le("2026-05-01 12:00:00");
    // Before the first poll there is no total at all, which is not the same as zero listeners.
    EXPECT_EQ(Surveillance.Auditeurs(), std::nullopt);

    Recevoir("3|100|12|128|300;3|0|5|64|0;;", midi);
    Recevoir("3|100|99|128|300;2;;", midi + 2min);
    // Same minute as the poll before it, so its two rows take the place of that one's.
    Recevoir("3|100|10|128|300;3|0|1|64|0;;", midi + 2min);
    // For two servers these are, in turn, an answer without its closing NUL, one record too few,
    // one too many, and nothing.
    for (const char* incomplete : {"2;2;", "2;;", "2;2;2;;", ""})
        Recevoir(incomplete, midi + 4min);

    EXPECT_THAT(Lignes(u"SELECT date - ?, serveur_id, etat, auditeurs FROM statistiques"_s, midi),
                ElementsAre("0|1|3|12", "0|2|3|5", "120|1|3|10", "120|2|3|1"));
    // The record keeps the 99 of the replaced poll, although no row holds it any more.
    EXPECT_THAT(Lignes(u"SELECT Valeur FROM configuration WHERE Cle = 'record_auditeurs'"_s), ElementsAre("99"));
    // Server b answered two of the three complete polls: 2 / 3 gives 66.67. A counted incomplete
    // answer would change this figure.
    EXPECT_EQ(Surveillance.ListeServeurs()[1].UpTime, 66.67);
    EXPECT_EQ(Surveillance.Auditeurs(), 11);
    Surveillance.Reglages.Actif.Definir(false);
    EXPECT_EQ(Surveillance.Auditeurs(), std::nullopt);
}

TEST_F(PollResults, APollProcessedAgainReplacesOnlyThePollOfItsOwnPass)
{
    TFuseauEssai paris{"Europe/Paris"};
    Ajouter({.IPPort = u"a"_s});
    // The polls in the order in which they are processed; the clock goes back in autumn and jumps in spring.
    const struct
    {
        std::vector<std::pair<const char*, int>> Releves;
        // The date column holds the clock reading, so both passes of an autumn hour store the same
        // value. The 02:55 that comes after 02:56 belongs to the second pass: it must leave the
        // first 02:55 alone, and only the next 02:55 replaces it, 1 becoming 4.
        std::vector<const char*> Lignes;
    } nuits[] = {
        {{{"2027-10-31 02:55:00", 2},
          {"2027-10-31 02:56:00", 2},
          {"2027-10-31 02:55:00", 1},
          {"2027-10-31 02:55:00", 4}},
         {"2027-10-31 02:55:00|2", "2027-10-31 02:56:00|2", "2027-10-31 02:55:00|4"}},
        {{{"2027-03-28 01:59:00", 2}, {"2027-03-28 03:00:00", 1}, {"2027-03-28 03:00:00", 4}},
         {"2027-03-28 01:59:00|2", "2027-03-28 03:00:00|4"}},
    };
    for (const auto& [releves, lignes] : nuits) {
        Base.Execute(u"DELETE FROM statistiques"_s);
        for (const auto& [date, auditeurs] : releves)
            Recevoir(u"3|0|%1|128|0;;"_s.arg(auditeurs).toLatin1(), Le(date));
        // Sorting by rowid keeps the order of storage; sorting by date would mix the two passes.
        EXPECT_THAT(Lignes(u"SELECT datetime(date, 'unixepoch'), auditeurs FROM statistiques ORDER BY rowid"_s),
                    testing::ElementsAreArray(lignes))
            << releves.front().first;
    }
}

TEST_F(PollResults, ADeletedServerGetsNoRowAndItsIdIsNeverGivenAgain)
{
    Ajouter({.IPPort = u"a"_s, .Passe = u"secret"_s});
    EXPECT_THAT(Lignes(u"SELECT passe FROM serveurs"_s), ElementsAre(testing::Ne("secret")));
    // This list is taken before the deletion, as when a server is removed while its poll is still
    // under way.
    const TServeurs interroges = Surveillance.ListeServeurs();
    Surveillance.SupprimerServeur(0);
    Surveillance.AjouterServeur();
    Surveillance.Traitement(interroges, "2\0\0"_qba, Maintenant());
    ASSERT_TRUE(Attendre([&] { return !Surveillance.EnCours(); }));
    // The new server gets id 2 although the table was empty, so old rows of server 1 can never
    // pass for its own.
    EXPECT_THAT(Lignes(u"SELECT id, adresse FROM serveurs"_s), ElementsAre("2|Serveur 2"));
    EXPECT_THAT(Lignes(u"SELECT * FROM statistiques"_s), IsEmpty());
}

TEST_F(PollResults, APollThatCannotBeStoredWarnsOnce)
{
    Ajouter({.IPPort = u"a"_s});
    Base.Execute(u"DROP TABLE statistiques"_s);
    int avertissements = 0;
    // The counter is captured by reference, so it must outlive the signals sent during this test.
    QObject::connect(&Surveillance, &TService::Avertir, [&] { ++avertissements; });
    Recevoir("2;;", Maintenant());
    Recevoir("2;;", Maintenant());
    EXPECT_EQ(avertissements, 1);
}

TEST_F(PollResults, OnlyConsecutiveFailuresRaiseTheAlertWhichThenDisarmsItself)
{
    Ajouter({.IPPort = u"a"_s});
    TReglagesSurveillance& reglages = Surveillance.Reglages;
    reglages.AlerteParFenetre.Definir(true);
    reglages.AlerteParScript.Definir(true);
    reglages.AdresseAlerte.Definir(u"ftp://example.org/alerte"_s);
    int fenetres = 0;
    QObject::connect(&Alertes, &TServiceAlertes::FenetreDemandee, [&] { ++fenetres; });

    // The online answer separates the failures around it, and the incomplete one must not raise
    // the alert either.
    for (const char* releve : {"2;;", "3|0|0|0|0;;", "0;;", "incomplete"})
        Recevoir(releve, Maintenant());
    EXPECT_EQ(fenetres, 0);
    for (const char* releve : {"1;;", "2;;", "2;;"})
        Recevoir(releve, Maintenant());
    // The window is asked for once although failures go on, because the alert switches its own
    // setting off when it fires.
    EXPECT_EQ(fenetres, 1);
    EXPECT_FALSE(reglages.AlerteParFenetre.Valeur());
    EXPECT_TRUE(reglages.AlerteParScript.Valeur()) << "it has not fired, for want of a web address";
}

} // namespace
