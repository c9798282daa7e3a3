/*
 * Follows advertising data from the station's database to a web host and on to the advertiser's
 * browser. WebAccess fills the database and sends it to a simulated script whose answers the tests
 * choose, which shows what is sent and what is then marked as sent. AdvertisingScript installs
 * phppublicites.php over MariaDB and works on the same rows: Envoyer uploads through the station's
 * own code, Poster hands over raw archives, Visiter and Connecter act as a browser. An upload has
 * to come before a login can succeed, and a change in the station's tables reaches the pages only
 * with the next upload.
 */
#include "core/crypto/scrambling.h"
#include "core/files/zip.h"
#include "core/network/http.h"

#include "advertising_fixture.h"
#include "support/servers/mariadb.h"
#include "support/servers/php.h"
#include "support/servers/stand_in.h"

using namespace std::chrono;
using testing::HasSubstr;
using testing::Not;

namespace {

struct WebAccess : TPublicitesEssai
{
    // A station far from its web host, whose PHP keeps UTC.
    const TFuseauEssai Fuseau{"Europe/Paris"};
    // The hour already begun, so Heure - 2h is two to three hours ago and Heure + 2h one to two
    // hours ahead: neither break changes side while a test runs.
    const TDateTime Heure = floor<hours>(Maintenant());

    WebAccess()
    {
        Campagne("Soldes <b>", Annonceur("Garage & fils"));
        Campagne("Pain", Annonceur("Boulanger"));
        // A campaign without an advertiser: its spot must be neither sent nor marked as sent.
        Campagne("Jeu", 0);
        Annonceur("Sans accès");
        // Two advertisers share one login, so the password alone decides which of them is logging
        // in.
        Base.Execute("UPDATE pub_annonceurs SET login = 'client', passe = ? WHERE id = 1", BrouillerMotDePasse("été"));
        Base.Execute("UPDATE pub_annonceurs SET login = 'client', passe = ? WHERE id = 2", BrouillerMotDePasse("mie"));
        // Three spots aired with 4321 listeners and a fourth is still to come. Spots gives them in
        // order of time, so "1 1 0 1" stands for campaigns 1, 2, 3 and then 1 again.
        Ecran(Heure - 2h, {1, 2, 3}, 4321);
        Ecran(Heure + 2h, {1});
    }

    // The default key is padded with spaces while the script is installed with "secret", so an
    // upload with it succeeds only if the padding is dropped on the way.
    QString Envoyer(const QString& url, const QString& cle = " secret ",
                    TDonneesPubEnvoyees type = TDonneesPubEnvoyees::tpeNew)
    {
        return EnvoyerDonneesAnnonceurs(Base, {url, cle, type, Maintenant()}).join('\n');
    }
};

struct AdvertisingScript : WebAccess
{
    // MariaDb and Php must stay above Url: members are initialised in the order of their
    // declaration, and installing the script needs both servers.
    TServeurMariaDb MariaDb;
    TServeurPhp Php;
    const QString Url = Php.Installer("phppublicites.php", "secret", MariaDb.ReglagesScript());

    QString Stockes() const
    {
        return MariaDb.Executer("SELECT listeners FROM tarvolen__ad_playlist ORDER BY date, position").join(' ');
    }

    // Bypasses the station's sender to post archives that it would not build, and returns the bare
    // answer of the script, such as "-1" or "-2".
    QString Poster(const QByteArray& archive, const QString& cle = "secret") const
    {
        TFormulaire formulaire;
        formulaire.AjouterChamp("key", cle);
        formulaire.AjouterChamp("complete", "1");
        formulaire.AjouterFichier("advertisers", "advertisers.zip", archive, "application/zip");
        return TIDHttp{}.PosterTexte(Url, formulaire);
    }

    /// As a browser would, with its cookies. The headers are part of the answer.
    std::string Visiter(const QString& requete = {}, const QStringList& options = {}) const
    {
        // The same jar is read and written, so a login lasts through the later visits of a test.
        const QString cookies = Dossier.filePath("cookies");
        return SortieDe("curl",
                        QStringList{"-si", "--noproxy", "*", "-b", cookies, "-c", cookies, Url + requete} + options)
            .toStdString();
    }

    std::string Connecter(const QString& login, const QString& passe) const
    {
        return Visiter({}, {"--data-urlencode", "login=" + login, "--data-urlencode", "passwd=" + passe});
    }
};

} // namespace

TEST_F(WebAccess, OnlyWhatTheScriptConfirmedUnchangedIsMarkedSent)
{
    TServeurSimule script;
    // No answer, an error code and a text that is neither. The line break inside the last one must
    // become a single space, which keeps the report on one line.
    const std::pair<const char*, const char*> refus[] = {{"", "Erreur inconnue."},
                                                         {"-2", "Erreur lors du traitement distant des données."},
                                                         {"<p>a\r\nb", "Erreur inconnue : <p>a b"}};
    for (const auto& [reponse, ligne] : refus) {
        script.Repondre(TReponseSimulee::Http(reponse));
        EXPECT_EQ(Envoyer(script.Url()), ligne);
        EXPECT_EQ(Spots("transmis = 1"), "0 0 0 0");
    }

    // The last break is marked as aired while the request is under way, after its data was sent
    // and before the answer arrives. Its spot is no longer what was sent and must stay unmarked,
    // although advertiser 1 is confirmed.
    script.Repondre([this](const TRequeteRecue&) {
        MarquerEcranDiffuse(Base, Heure + 2h, {{.IDCampagne = 1}}, 7);
        return TReponseSimulee::Http("1");
    });
    EXPECT_EQ(Envoyer(script.Url()), "Données de l'annonceur \"Garage & fils\" correctement mises à jour.");
    EXPECT_EQ(Spots("transmis = 1"), "1 0 0 0");
    // The two entries left are the spot of advertiser 2, who was not confirmed, and the one that
    // changed.
    EXPECT_EQ(ConstruireDocumentAnnonceurs(Base, TDonneesPubEnvoyees::tpeNew, Heure).count("<entry>"), 2);
}

TEST_F(WebAccess, ABreakThatPassedWithoutAiringIsSentOnlyWithEverything)
{
    // Without listeners this break counts as passed but not aired; its spots come fourth and fifth
    // in time.
    Ecran(Heure - 1h, {1, 2});
    TServeurSimule script;
    script.Repondre(TReponseSimulee::Http("1|2"));
    EXPECT_EQ(Envoyer(script.Url()).count("correctement"), 2);
    EXPECT_EQ(Spots("transmis"), "1 1 0 0 0 1");

    const TDateTime maintenant = Maintenant();
    // The single entry is the spot still to come, which goes out again although it is marked. With
    // everything, five of the six spots go: all but the one without an advertiser.
    EXPECT_EQ(ConstruireDocumentAnnonceurs(Base, TDonneesPubEnvoyees::tpeNew, maintenant).count("<entry>"), 1);
    EXPECT_EQ(ConstruireDocumentAnnonceurs(Base, TDonneesPubEnvoyees::tpeAll, maintenant).count("<entry>"), 5);
}

TEST_F(WebAccess, ACampaignPeriodIsSentInTrueTimeAndABoundInTheSkippedHourAsTheChange)
{
    // In Paris the clock jumps from 02:00 to 03:00 on 28 March 2027, so 02:30 does not exist. As a
    // start it becomes 03:00, which is 01:00 UTC or 1806195600; as an end it becomes the second
    // before, 1806195599, so that two periods meeting there do not overlap.
    const struct
    {
        const char *Debut, *Fin;
        qint64 Start, End;
    } cas[] = {
        {"2027-03-28 02:30:00", "2027-04-04 12:00:00", 1'806'195'600, 1'806'832'800}, // 03:00 of summer time
        {"2027-03-21 12:00:00", "2027-03-28 02:30:00", 1'805'626'800, 1'806'195'599}, // just before it
    };
    for (const auto& [debut, fin, start, end] : cas) {
        SCOPED_TRACE(debut);
        Base.Execute("UPDATE pub_campagnes SET periode_debut = ?, periode_fin = ? WHERE id = 2", Le(debut), Le(fin));
        EXPECT_THAT(ConstruireDocumentAnnonceurs(Base, TDonneesPubEnvoyees::tpeAll, Heure).toStdString(),
                    testing::AllOf(HasSubstr(QString("<start>%1</start>").arg(start).toStdString()),
                                   HasSubstr(QString("<end>%1</end>").arg(end).toStdString())));
    }
}

TEST_F(AdvertisingScript, ImportsAllOrNothingAndNeverTwice)
{
    EXPECT_EQ(Envoyer(Url, "wrong"), "Clé invalide.");
    EXPECT_EQ(Envoyer(Url).count("correctement"), 3);
    EXPECT_EQ(Spots("transmis"), "1 1 0 1");
    // With the marks cleared the same spots leave again, and the script must replace its rows
    // instead of adding to them. It holds -2 for the spot that has not aired.
    Base.Execute("UPDATE pub_diffusions SET transmis = 0");
    Envoyer(Url);
    EXPECT_EQ(Stockes(), "4321 4321 -2");
    EXPECT_THAT(MariaDb.Executer("SELECT passwd FROM tarvolen__ad_advertisers")[0].toStdString(), HasSubstr("$2y$"));

    const auto zip = [](const QByteArray& xml) { return AjouterAuZip(xml, "advertisers.xml"); };
    // Both the key and the archive are bad here; -1 shows that the key is judged first.
    EXPECT_EQ(Poster("not a zip", "wrong"), "-1");
    // In the third archive a complete advertiser comes 9000 spaces before the break in the XML, so
    // a script that imports while it reads would already have stored it. The fourth asks for an
    // external entity, which must be refused and not resolved.
    for (const QByteArray& archive : {
             QByteArray("not a zip"),
             AjouterAuZip("<Tarvolen/>", "other.xml"),
             zip("<Tarvolen><advertiser id='1'><name>a</name></advertiser>" + QByteArray(9000, ' ') + "<advertiser"),
             zip("<!DOCTYPE Tarvolen [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><Tarvolen>&e;</Tarvolen>"),
         })
        EXPECT_EQ(Poster(archive), "-2");
    EXPECT_EQ(Stockes(), "4321 4321 -2");

    // Nothing is left to send for the deleted spot, so only a full upload, which replaces the
    // stored rows, can remove it from the host.
    Base.Execute("DELETE FROM pub_diffusions WHERE id_campagne = 2");
    Envoyer(Url, "secret", TDonneesPubEnvoyees::tpeAll);
    EXPECT_EQ(Stockes(), "4321 -2");

    MariaDb.Arreter();
    EXPECT_EQ(Envoyer(Url), "Impossible d'accéder à la base de données de " + Url + '.');
    EXPECT_FALSE(Php.Avertissements().contains("PHP ")) << Php.Avertissements().toStdString();
}

// Timing is not measured here: with the password check taken away, every login that reaches it fails alike, and an
// unknown one must reach it as a wrong password does.
TEST_F(AdvertisingScript, AnUnknownLoginGoesThroughTheSamePasswordCheckAsAWrongPassword)
{
    Envoyer(Url);
    // This second server lacks password_verify but shares the database that Envoyer has just
    // filled.
    const TServeurPhp sansControle({"disable_functions=password_verify"});
    const QString url = sansControle.Installer("phppublicites.php", "secret", MariaDb.ReglagesScript());
    const auto connecter = [&](const QString& login, const QString& passe) {
        return SortieDe("curl", {"-s", "--noproxy", "*", "--data-urlencode", "login=" + login, "--data-urlencode",
                                 "passwd=" + passe, url});
    };
    const QByteArray refus = connecter("client", "faux");
    EXPECT_EQ(refus, "-2");
    for (const auto& [login, passe] : {std::pair{"inconnu", "faux"}, {"", "faux"}, {"client", ""}})
        EXPECT_EQ(connecter(login, passe), refus) << login << '/' << passe;
    // The log must name the function, which ties the -2 answers to the missing check and not to an
    // earlier refusal.
    EXPECT_THAT(sansControle.Avertissements().toStdString(), HasSubstr("password_verify"));
}

TEST_F(AdvertisingScript, AnAdvertiserLogsInToItsOwnCampaignsOnly)
{
    const auto formulaire = HasSubstr("Authentification requise");
    Base.Execute("UPDATE pub_annonceurs SET login = 'libre' WHERE id = 3");
    // A past break without listeners is not programming, hence "Aucune programmation" for Pain
    // below.
    Ecran(Heure - 3h, {2});
    // 08:00 in Paris is 06:00 or 07:00 for a host in UTC; the page must show the station's hour.
    const TDateTime demainHuitHeures = DebutJour(Heure) + days{1} + 8h;
    Ecran(demainHuitHeures, {1});
    Envoyer(Url);
    EXPECT_THAT(Connecter("libre", ""), formulaire);
    EXPECT_THAT(Connecter("client", "wrong"), formulaire);
    // A login with an empty key in handmade cookies must not open a session.
    EXPECT_THAT(Visiter({}, {"-b", "AD_LOGIN=client; AD_KEY="}), formulaire);
    EXPECT_THAT(Connecter("client", "mie"), AllOf(HasSubstr("Pain"), Not(HasSubstr("Soldes"))));
    EXPECT_THAT(Visiter("?page=programming"), HasSubstr("Aucune programmation"));
    EXPECT_THAT(Visiter("?logout"), formulaire);
    EXPECT_THAT(Visiter(), formulaire);

    EXPECT_THAT(Connecter("client", "été"), AllOf(HasSubstr("HttpOnly; SameSite=Lax"), HasSubstr("Garage &amp; fils")));
    // The open session survives an upload that leaves the password alone.
    Envoyer(Url);
    EXPECT_THAT(
        Visiter("?page=programming"),
        AllOf(HasSubstr("Soldes"), HasSubstr(JourDe(demainHuitHeures).toString("dd/MM - 08:00").toStdString())));
    EXPECT_THAT(Visiter("?page=history"),
                AllOf(HasSubstr("Soldes &lt;b&gt;"), HasSubstr("4321"), Not(HasSubstr("Pain"))));

    Base.Execute("UPDATE pub_annonceurs SET actif = 0");
    Envoyer(Url);
    EXPECT_THAT(Visiter("?page=history"), AllOf(HasSubstr("Accès inactif."), Not(HasSubstr("Soldes"))));
    // A new password ends the session opened with the old one. The account is still inactive, so
    // the next login is only checked for not showing the form.
    Base.Execute("UPDATE pub_annonceurs SET passe = ? WHERE id = 1", BrouillerMotDePasse("hiver"));
    Envoyer(Url);
    EXPECT_THAT(Visiter(), formulaire);
    EXPECT_THAT(Connecter("client", "hiver"), Not(formulaire));
    Base.Execute("DELETE FROM pub_annonceurs WHERE id = 1");
    Envoyer(Url);
    EXPECT_THAT(Visiter(), formulaire);
    EXPECT_EQ(Php.Avertissements(), "");
}
