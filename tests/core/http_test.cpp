/*
 * Checks the HTTP client against scripted local servers, then against PHP behind TLS and a real
 * Icecast. Each test sets up a server, makes a call and looks at the reply, at the cause carried
 * by the error, or at what the server received. Lire hands back a reply whatever its status, as
 * with the 404 below, while LireTexte and PosterTexte turn a refusal into an error.
 */
#include "core/network/http.h"

#include "support/servers/icecast.h"
#include "support/servers/php.h"
#include "support/servers/stand_in.h"
#include "support/servers/tls.h"
#include "support/support.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

// Returns the network error so that its cause, status and message can be checked. A call that
// succeeds throws logic_error and so fails the test; other exceptions pass through.
EReseau ErreurDe(const std::function<void()>& appel)
{
    try {
        appel();
    } catch (const EReseau& erreur) {
        return erreur;
    }
    throw std::logic_error("The call succeeded");
}

TFormulaire AvecCle()
{
    TFormulaire formulaire;
    formulaire.AjouterChamp("key", "clé secrète");
    return formulaire;
}

} // namespace

TEST(Http, SendsTheAddressAsGivenWithLoginAndRange)
{
    const TServeurSimule serveur;
    // Outer spaces are dropped, while é, the inner space and the line break are escaped. Escapes
    // already present stay as they are: %E9 is not turned into %25E9, nor is the plus sign
    // changed.
    TIDHttp({.Login = "admin", .Passe = "a:b", .Plage = TPlageOctets{5, 9}})
        .Lire(' ' + serveur.Url("/é t?song=%E9%2D%20+&x=\r\ny "));

    const TRequeteRecue requete = serveur.Requetes().at(0);
    EXPECT_EQ(requete.Cible, "/%C3%A9%20t?song=%E9%2D%20+&x=%0D%0Ay");
    // This is the Base64 form of "admin:a:b". Only the first colon separates login from password,
    // so a password may hold one.
    EXPECT_EQ(requete.Entetes["authorization"], "Basic YWRtaW46YTpi");
    EXPECT_EQ(requete.Entetes["range"], "bytes=5-9");
    EXPECT_TRUE(requete.Entetes["user-agent"].endsWith("Firefox/116.0"));
}

TEST(Http, DecodesEveryKindOfReply)
{
    // The same word comes as UTF-8 with a mark, as single bytes, as UTF-16, with no header at all,
    // and after an ICY status line whose headers must not end up in the text.
    for (const TReponseSimulee& reponse :
         {TReponseSimulee::Http("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9"), TReponseSimulee::Http("\xE9t\xE9"),
          TReponseSimulee::Http("\xFF\xFE\xE9\0t\0\xE9\0"_ba), TReponseSimulee::Raccrocher("\xE9t\xE9"),
          TReponseSimulee::Raccrocher("ICY 200 OK\r\nicy-br:128\r\n\r\n\xE9t\xE9")})
        EXPECT_EQ(TIDHttp().LireTexte(TServeurSimule(reponse).Url()), u"été"_s);
}

TEST(Http, TellsFailuresApartAndKeepsSecretsOutOfThem)
{
    // Some causes depend on detail. The redirect to /again is answered by another redirect, so the
    // limit of 2 runs out and the last status is reported. The length of 9 is announced but 4
    // bytes follow, which is a broken transfer and not a short reply. An endless body runs into
    // the default size limit.
    const std::pair<TReponseSimulee, CauseReseau> cas[] = {
        {TReponseSimulee::Raccrocher(), CauseReseau::FermeeSansReponse},
        {TReponseSimulee::Http("no", 401), CauseReseau::Statut},
        {TReponseSimulee::Raccrocher("ICY 401 Service Unavailable\r\n\r\n"), CauseReseau::Statut},
        {TReponseSimulee::Redirection("/again?pass=hunter2"), CauseReseau::Statut},
        {TReponseSimulee::Redirection("file:///etc/passwd"), CauseReseau::Adresse},
        {TReponseSimulee::Raccrocher("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"), CauseReseau::Transfert},
        {TReponseSimulee::SansFin("ICY 200 OK\r\n\r\n"), CauseReseau::TropGros}};
    for (const auto& [reponse, cause] : cas) {
        const TServeurSimule serveur(reponse);
        const EReseau erreur =
            ErreurDe([&] { TIDHttp({.RedirectionsMax = 2}).LireTexte(serveur.Url("/?pass=hunter2")); });
        EXPECT_EQ(erreur.Cause(), cause) << reponse.Octets.toStdString();
        // The password is in the address asked for and in one redirect target, so neither may be
        // quoted in the message.
        EXPECT_THAT(erreur.what(), Not(HasSubstr("hunter2")));
    }

    const TPortReserve ferme;
    EXPECT_EQ(ErreurDe([&] { TIDHttp().Lire(u"http://127.0.0.1:%1"_s.arg(ferme.Numero())); }).Cause(),
              CauseReseau::Connexion);
    EXPECT_EQ(ErreurDe([] { TIDHttp().Lire("file:///etc/passwd"); }).Cause(), CauseReseau::Adresse);
}

TEST(Http, CutsALongBodyWhenAsked)
{
    const TServeurSimule serveur(TReponseSimulee::SansFin("HTTP/1.0 404 No\r\n\r\nab"));
    // With Tronquer, reaching the limit is no error: "ab" and the first two bytes of the endless
    // filler make up the 4 allowed.
    const TReponseHttp reponse = TIDHttp({.TailleMax = 4, .Tronquer = true}).Lire(serveur.Url());
    EXPECT_EQ(reponse.Statut, 404);
    EXPECT_EQ(reponse.Corps, "abxx");
}

TEST(Http, ASilentServerEndsByTimeOutOrByStop)
{
    TServeurSimule serveur(TReponseSimulee::ResterEnLigne());
    EXPECT_EQ(ErreurDe([&] { TIDHttp({.DelaiLecture = 50ms}).Lire(serveur.Url()); }).Cause(), CauseReseau::Delai);

    std::stop_source arret;
    // The stop is requested by the server's handler, so the request has already arrived and the
    // client is waiting for its answer. Copies of a stop_source share one state, so the captured
    // copy reaches the client's token. With a read delay of one hour, the stop is what ends the
    // call.
    serveur.Repondre([arret](const TRequeteRecue& requete) {
        if (requete.Cible == "/stop") arret.request_stop();
        return TReponseSimulee::ResterEnLigne();
    });
    const TIDHttp patient({.DelaiLecture = 1h}, arret.get_token());
    EXPECT_EQ(ErreurDe([&] { patient.Lire(serveur.Url("/stop")); }).Cause(), CauseReseau::Interrompu);
}

TEST(Http, APeerThatNeverEndsItsAnswerIsGivenUpAtTheLimitOfTheWholeExchange)
{
    const TServeurSimule serveur(TReponseSimulee::Egrener("HTTP/1.1 200 OK\r\n\r\n<icestats>"));
    TFormulaire formulaire;
    formulaire.AjouterChamp(u"titre"_s, u"A - B"_s);
    // The delay between reads is too long to matter here, so only the limit on the whole exchange
    // can end these calls.
    const TIDHttp client({.DelaiLecture = 1h, .DureeMax = 300ms});
    EXPECT_EQ(ErreurDe([&] { client.Lire(serveur.Url()); }).Cause(), CauseReseau::Delai);
    EXPECT_EQ(ErreurDe([&] { client.PosterTexte(serveur.Url(), formulaire); }).Cause(), CauseReseau::Delai);
}

TEST(Http, SecretsFollowARedirectOnlyWithinTheirHost)
{
    const TServeurSimule etranger;
    TServeurSimule serveur;
    // /near stays on this host, while /far and /done lead to the other one. The final answer
    // echoes the key and the first five letters of the authorization header, hence "clé
    // secrèteBasic" below.
    serveur.Repondre([&](const TRequeteRecue& requete) {
        if (requete.Cible == "/near") return TReponseSimulee::Redirection("/here");
        if (requete.Cible == "/far") return TReponseSimulee::Redirection(etranger.Url(), 307);
        if (requete.Cible == "/done") return TReponseSimulee::Redirection(etranger.Url(), 303);
        return TReponseSimulee::Http(requete.Champs["key"] + requete.Entetes["authorization"].left(5));
    });
    const TIDHttp client({.RedirectionsMax = 1, .Login = "admin", .Passe = "secret"});

    EXPECT_EQ(client.PosterTexte(serveur.Url("/near"), AvecCle()), u"clé secrèteBasic"_s);
    // A 307 asks for the same POST again, form included, which would hand the key to the other
    // host. The client stops there and reports the status.
    EXPECT_EQ(ErreurDe([&] { client.PosterTexte(serveur.Url("/far"), AvecCle()); }).Statut(), 307);
    // A 303 is followed by a GET without the form, so it may be followed to the other host, as may
    // the 307 of a plain read, but without the login.
    client.PosterTexte(serveur.Url("/done"), AvecCle());
    client.LireTexte(serveur.Url("/far"));

    // One request comes from /done and one from the read of /far; the refused POST never arrived.
    EXPECT_EQ(etranger.Requetes().size(), 2);
    EXPECT_FALSE(etranger.Recu().contains("Basic") || etranger.Recu().contains("secr"));
}

TEST(Http, PostsAFormToPhpOverVerifiedTls)
{
    const TServeurPhp php;
    // The script echoes each part it received and shows the file in hexadecimal, so a changed zero
    // byte or line end would be seen. The empty field must leave nothing between two bars.
    php.Publier("form.php", R"(<?php $f = $_FILES['data'];
        mail('a@example.test', 'Form', $_POST['key']);
        echo "$_POST[key]|$_POST[empty]|$f[name]|$f[type]|", bin2hex(file_get_contents($f['tmp_name']));)");
    const TRelaisTls tls(php.Port());
    TFormulaire formulaire = AvecCle();
    formulaire.AjouterChamp("empty", {});
    formulaire.AjouterFichier("data", "onair.zip", "\0\r\n\xFF"_ba, "application/zip");

    // Without the relay's certificate among the authorities the call must fail before the form is
    // sent. The single mail counted below confirms that the script ran once.
    EXPECT_EQ(ErreurDe([&] { TIDHttp().PosterTexte(tls.Url("form.php"), formulaire); }).Cause(),
              CauseReseau::Certificat);
    EXPECT_EQ(TIDHttp({.Autorites = tls.Certificat()}).PosterTexte(tls.Url("form.php"), formulaire),
              u"clé secrète||onair.zip|application/zip|000d0aff"_s);
    EXPECT_EQ(php.Courriers().size(), 1);
    EXPECT_EQ(php.Avertissements(), QString());
}

TEST(Http, ReadsARealIcecastAndGivesUpOnItsStream)
{
    TServeurIcecast icecast;
    icecast.DemarrerSource();
    icecast.FixerAuditeurs(2);
    icecast.FixerAuditeurs(1);
    icecast.FixerTitre("Zoé - Été");

    EXPECT_TRUE(TIDHttp().LireTexte(icecast.Url("/status-json.xsl")).contains("Zoé - Été"));
    EXPECT_EQ(ErreurDe([&] { TIDHttp().LireTexte(icecast.Url("/admin/stats")); }).Statut(), 401);
    // The stream has no end, and without Tronquer passing the limit is an error.
    EXPECT_EQ(ErreurDe([&] { TIDHttp({.TailleMax = 2000}).Lire(icecast.Url("/live")); }).Cause(),
              CauseReseau::TropGros);
    icecast.ArreterSource();
}
