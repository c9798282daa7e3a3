/*
 * Tests how a server's state is read, first through single calls to Interroger, then through
 * TMoniteurAntenne, which repeats readings and signals changes. Simulated servers supply the pages
 * and record the requests, so both the question sent and the answer understood can be checked.
 */
#include "desk/monitor.h"
#include "support/servers/stand_in.h"
#include "support/support.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using enum TEtat;
using enum TGenreServeur;

TEST(StatusPage, AsksEachKindOfServerInItsOwnWay)
{
    const struct
    {
        TGenreServeur Genre;
        QString Montage;
        QByteArray Cible;
        QByteArray Acces;
    } cas[] = {
        {Shoutcast1, {}, "/admin.cgi?mode=viewxml&pass=a+%26%C3%A9!%7E%2B", "admin:a &é!~+"},
        {Shoutcast2, u" 02 "_s, "/admin.cgi?mode=viewxml&sid=2&pass=a+%26%C3%A9!%7E%2B", "dj:a &é!~+"},
        {Shoutcast2, u"/live"_s, "/admin.cgi?mode=viewxml&sid=0&pass=a+%26%C3%A9!%7E%2B", "dj:a &é!~+"},
        {Icecast, u"/live"_s, "/admin/stats", "dj:a &é!~+"},
        {Steamcast, u"/live"_s, "/status.xml", "dj:a &é!~+"},
    };
    for (const auto& [genre, montage, cible, acces] : cas) {
        const TServeurSimule serveur;
        Interroger({serveur.Hote() + u"//"_s, genre, montage, u" dj "_s, u" a &é!~+ "_s});
        EXPECT_EQ(serveur.Requetes().value(0).Cible, cible);
        EXPECT_EQ(serveur.Requetes().value(0).Entetes["authorization"], "Basic " + acces.toBase64());
    }
}

TEST(StatusPage, TellsTheStateFromThePageAlone)
{
    const struct
    {
        TGenreServeur Genre;
        QByteArray Page;
        TEtatAntenne Attendu;
    } cas[] = {
        {Shoutcast1, "<STREAMSTATUS>1</STREAMSTATUS><CURRENTLISTENERS> 12</CURRENTLISTENERS>\xE9", {Antenne, 12}},
        {Shoutcast2, "<streamstatus>1</streamstatus><CURRENTLISTENERS>99999999999<", {Attente}},
        {Shoutcast1, "<STREAMSTATUS>0</STREAMSTATUS><CURRENTLISTENERS>5<", {Arrete}},
        {Shoutcast1, "Invalid password", {Inaccessible}},
        {Icecast, R"(<icestats><listeners>9</listeners><source mount="/other"><listeners>9</source>)", {Arrete}},
        {Icecast, R"(<icestats><source mount="/live"></source><listeners>9</listeners>)", {Attente}},
        {Icecast,
         "<icestats><source mount=\"/live\"><listeners>1</source><source\nmount=\"/LIVE\" x>\n<listeners>4</source>",
         {Antenne, 4}},
        {Icecast,
         R"(<icestats><source mount="/live"><listeners>0</listeners><listenurl>x</listenurl></source>)",
         {Arrete}},
        {Icecast, R"(<icestats><source mount="/&#x4C;ive"><listeners>2</listeners></source>)", {Antenne, 2}},
        {Steamcast, R"(<sources><source mount="/live"><nodes>7</nodes></source>)", {Antenne, 7}},
        {Steamcast, R"(<icestats><source mount="/live"><nodes>7</nodes></source>)", {Inaccessible}},
        {Icecast, "<icestats>" + QByteArray(R"(<source mount="/live">)").repeated(90'000), {Arrete}},
    };
    for (const auto& [genre, page, attendu] : cas) {
        // Status 500 goes with each page, so the state cannot come from the HTTP code.
        const TServeurSimule serveur(TReponseSimulee::Http(page, 500));
        EXPECT_EQ(Interroger({u"HTTP://"_s + serveur.Hote(), genre, u"Live"_s}), attendu)
            << page.left(200).toStdString();
    }
}

TEST(StatusPage, ReadsTheStartOfAnEndlessPage)
{
    const TServeurSimule serveur(TReponseSimulee::SansFin("HTTP/1.0 200 OK\r\n\r\n<STREAMSTATUS>1<"));
    // The answer has to come from the bytes already received, since waiting for the end of the
    // page would not finish.
    EXPECT_EQ(Interroger({serveur.Hote()}), TEtatAntenne{Attente});
}

TEST(StatusPage, KeepsTheLoginFromAnotherHost)
{
    const TServeurSimule ailleurs(TReponseSimulee::Http("<icestats>"));
    const TServeurSimule serveur(TReponseSimulee::Redirection(ailleurs.Url()));
    // Arrete can only come from the second server's page. It proves that the redirection was
    // followed, without which the missing header below would mean nothing.
    EXPECT_EQ(Interroger({serveur.Hote(), Icecast, {}, u"admin"_s, u"secret"_s}), TEtatAntenne{Arrete});
    EXPECT_FALSE(ailleurs.Requetes().value(0).Entetes.contains("authorization"));
}

TEST(Monitor, ASilentServerNeitherPilesUpReadingsNorDelaysTheNextServer)
{
    TServeurSimule muet(TReponseSimulee::ResterEnLigne());
    const TServeurSimule vif(TReponseSimulee::Http("<STREAMSTATUS>1<"));
    TMoniteurAntenne moniteur;
    std::vector<TEtat> etats;
    QObject::connect(&moniteur, &TMoniteurAntenne::EtatChange, [&](TEtatAntenne etat) { etats.push_back(etat.Etat); });

    // Sixty seconds keeps the periodic readings out of the test, leaving those asked for by hand.
    moniteur.Suivre({.Adresse = muet.Hote(), .Delai = 60s});
    moniteur.LancerInterrogation();
    moniteur.LancerInterrogation();
    moniteur.Suivre({.Adresse = vif.Hote(), .Delai = 60s});
    muet.Couper();

    ASSERT_TRUE(Attendre([&] { return etats.size() == 2; }));
    // Nothing from the silent server may follow its replacement, even once its connection is cut.
    EXPECT_THAT(etats, testing::ElementsAre(TropRapide, Attente));
    // The bound also allows none, as a reading may be replaced before it connects.
    EXPECT_LE(muet.Connexions(), 1);
}
