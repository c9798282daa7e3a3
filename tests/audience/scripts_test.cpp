/*
 * Tests the PHP scripts that mail alerts and keep the picture gallery, together with the services
 * that call them. An alert passes from GererAlerte to the script one call at a time, and those
 * still waiting at a stop are kept for the next start. Uploads are driven by Battre, which is
 * given the time to act on, so a test moves the clock by passing another date. Calls go on after
 * these methods return, hence the waits before a mail, a request or the gallery is looked at.
 */
#include "audience_fixture.h"

#include "core/network/http.h"
#include "core/time/clock_changes.h"
#include "support/servers/mail.h"
#include "support/servers/php.h"
#include "support/servers/stand_in.h"

#include <QThread>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

class Scripts : public TEssaiAudience
{
protected:
    TServeurPhp Php;

    // Posts the same small content under the given name and returns the text of the reply, so that
    // between two calls only the name or the key can change the outcome.
    QString Televerser(const QString& nom, const QString& cle = Cle)
    {
        TFormulaire formulaire;
        formulaire.AjouterChamp(u"key"_s, cle);
        formulaire.AjouterFichier(u"archive"_s, nom, "GIF89a", u"application/octet-stream"_s);
        return TIDHttp().PosterTexte(Php.Url(u"phpuploadgraphe.php"_s), formulaire);
    }

    void TearDown() override { EXPECT_EQ(Php.Avertissements(), QString()); }
};

TEST_F(Scripts, EachAlertSendsItsMailWithThePostedTextsEscaped)
{
    const TFuseauEssai paris{"Europe/Paris"};
    // Holds a tag, a quote, an ampersand and a line break followed by a mail header. In the mail
    // the tag must be gone, the quote and ampersand escaped, and no Bcc line may appear.
    const QString piege = u"<script>x</script>\"&\r\nBcc: x@example.org"_s;
    const struct
    {
        GenreAlerte Genre;
        QString Script;
        QList<TParametresPOST> Champs;
        QByteArray Sujet;
        std::string Attendu;
        /// The posted time, 12:00 UTC, at the station.
        std::string Moment;
    } cas[] = {
        {GenreAlerte::Serveurs,
         "php_alerte_serveurs.php",
         {{"pseudo1", piege}, {"adresse1", "a:8000"}, {"pseudo2", "Été"}, {"adresse2", "http://b"}},
         "Serveurs défectueux",
         R"(a:8000</a>) - <b>Été</b> (<a href="http://b">)"},
        {GenreAlerte::Telechargement,
         "php_alerte_telechargement.php",
         {{"date", "1778846400"}, {"fichier", "http://c/" + piege}},
         "Erreur de téléchargement",
         R"(<a href="http://c/x&quot;)",
         "15/05/2026 à 14:00"},
        {GenreAlerte::Podcast,
         "php_alerte_podcasting.php",
         {{"date", "1778846400"}, {"source", piege}, {"destination", "/d.mp3"}},
         "Erreur de podcasting",
         "/05/2026",
         "15/05/2026 à 14:00"},
    };
    TReglagesSurveillance& reglages = Surveillance.Reglages;
    // One PHP server collects the mails of all three cases, so the count runs across the loop and
    // last() is the mail of the current case.
    for (qsizetype envoyes = 0; const auto& essai : cas) {
        // The installed copy gets two recipients separated by a semicolon, which must reach the To
        // header separated by a comma.
        reglages.AdresseAlerte.Definir(Php.Installer(essai.Script, Cle, {{"antenne@example.org", "a@x.org;b@x.org"}}));
        TFormulaire sansCle;
        for (const TParametresPOST& champ : essai.Champs)
            sansCle.AjouterChamp(champ.Variable, champ.Valeur);
        // Without the key the script answers with an empty text.
        EXPECT_EQ(TIDHttp().PosterTexte(reglages.AdresseAlerte.Valeur(), sansCle), QString());

        // Needed in each pass, since two of the three kinds of alert switch this setting off when
        // they fire.
        reglages.AlerteParScript.Definir(true);
        Alertes.GererAlerte(essai.Genre, {reglages.AlerteParFenetre, reglages.AlerteParScript, reglages.AdresseAlerte},
                            essai.Champs);
        // Only the download alert stays armed, so several failed files can each be reported. The
        // setting is read before the mail arrives: it changes within GererAlerte itself.
        EXPECT_EQ(reglages.AlerteParScript.Valeur(), essai.Genre == GenreAlerte::Telechargement);
        ++envoyes;
        ASSERT_TRUE(Attendre([&] { return Php.Courriers().size() == envoyes; }));

        const QByteArray courrier = Php.Courriers().last();
        EXPECT_THAT(courrier.toStdString(),
                    AllOf(HasSubstr("To: a@x.org,b@x.org"), HasSubstr("Tarvolen Bot"), Not(HasSubstr("Bcc:")),
                          HasSubstr(("Tarvolen - " + essai.Sujet).toBase64().toStdString())));
        // A case without a Moment passes that check, because any text contains the empty one.
        // Where it is set, 12:00 UTC must read as 14:00, Paris being two hours ahead in May.
        EXPECT_THAT(HtmlDuCourrier(courrier),
                    AllOf(HasSubstr(essai.Attendu), HasSubstr(essai.Moment), HasSubstr("x&quot;&amp;")));
    }
}

TEST_F(Scripts, AlertsThatComeTogetherEachReachTheScriptInTurnAndAHangingCallOnlyHoldsThemBackForAWhile)
{
    // The second argument limits each call to 300 ms. The slow script answers within 200 ms and
    // stays under it; the other never completes its reply, so each of its calls has to be cut off
    // before the next can start.
    TServiceAlertes alertes{Contexte, 300ms};
    TServeurSimule lent;
    lent.Repondre([](const TRequeteRecue&) {
        QThread::msleep(200);
        return TReponseSimulee::Http("Mail envoyé !");
    });
    TServeurSimule bloque(TReponseSimulee::ResterEnLigne("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n"));
    TReglagesSurveillance& reglages = Surveillance.Reglages;
    reglages.AlerteParScript.Definir(true);
    const TMethodesAlerte methodes{reglages.AlerteParFenetre, reglages.AlerteParScript, reglages.AdresseAlerte};

    // The three alerts are handed over at once, long before the first call can end, so the second
    // and third have to queue.
    for (TServeurSimule* script : {&lent, &bloque}) {
        reglages.AdresseAlerte.Definir(script->Url(u"/alerte.php"_s));
        for (const QString& fichier : {u"http://a/1"_s, u"http://a/2"_s, u"http://a/3"_s})
            alertes.GererAlerte(GenreAlerte::Telechargement, methodes, {{u"fichier"_s, fichier}});
        // The hanging script keeps trickling out its reply, so that only the time limit ends a call.
        ASSERT_TRUE(Attendre([&] {
            script->Envoyer("x");
            return script->Requetes().size() == 3;
        }));
        QList<QByteArray> fichiers;
        for (const TRequeteRecue& requete : script->Requetes())
            fichiers << requete.Champs.value("fichier");
        EXPECT_EQ(fichiers, (QList<QByteArray>{"http://a/1", "http://a/2", "http://a/3"}));
    }
}

// Behind a script that hangs through the night, the alerts of a quit are owed to the station at its next start.
TEST_F(Scripts, AlertsLeftWaitingAtAQuitGoOutAtTheNextStartInTheirOrder)
{
    TServeurSimule script;
    // Only the first file makes the script hang, which holds the other three in the queue until
    // the service stops.
    script.Repondre([](const TRequeteRecue& requete) {
        return requete.Champs.value("fichier") == "http://a/1" ? TReponseSimulee::ResterEnLigne()
                                                               : TReponseSimulee::Http("Mail envoyé !");
    });
    TReglagesSurveillance& reglages = Surveillance.Reglages;
    reglages.AlerteParScript.Definir(true);
    reglages.AdresseAlerte.Definir(script.Url(u"/alerte.php"_s));
    const TMethodesAlerte methodes{reglages.AlerteParFenetre, reglages.AlerteParScript, reglages.AdresseAlerte};
    // The accent and the space check that a waiting alert survives being stored and read back.
    const QList<QByteArray> fichiers{"http://a/1", "http://a/é 2", "http://a/3", "http://a/4"};
    {
        TServiceAlertes avant{Contexte};
        for (const QByteArray& fichier : fichiers)
            avant.GererAlerte(GenreAlerte::Telechargement, methodes,
                              {{u"date"_s, u"1778846400"_s}, {u"fichier"_s, QString::fromUtf8(fichier)}});
        // The stop must come once the first call has reached the script, so that exactly three
        // alerts are left over.
        ASSERT_TRUE(Attendre([&] { return script.Requetes().size() == 1; }));
        avant.Arreter();
    }
    TServiceAlertes apres{Contexte};
    apres.Demarrer();
    ASSERT_TRUE(Attendre([&] { return script.Requetes().size() == 4; }));

    QList<QByteArray> recus;
    for (const TRequeteRecue& requete : script.Requetes()) {
        recus << requete.Champs.value("fichier");
        EXPECT_EQ(requete.NomsChamps, (QList<QByteArray>{"key", "date", "fichier"}));
        EXPECT_EQ(requete.Champs.value("key"), Cle.toUtf8());
    }
    // Four requests for four files: the call cut off by the stop is not repeated, and the others
    // follow in the order in which they were raised.
    EXPECT_EQ(recus, fichiers);
    apres.Arreter();
    // Nothing is left to send, so no entry may remain, or a further start would send these alerts
    // again.
    EXPECT_EQ(Lignes(u"SELECT Valeur FROM configuration WHERE Cle LIKE 'Alertes en attente'"_s), QStringList());
}

TEST_F(Scripts, TheGalleryKeepsOnlyPicturesUnderTheirBaseName)
{
    const QString galerie = Php.Installer(u"phpuploadgraphe.php"_s, Cle);
    // The refused names have a script extension, even one hidden before a picture extension, a
    // leading dot, a type that is no picture, or a character not allowed in a name.
    for (const char* nom : {"x.php.gif", "x.PHTML.png", "x.php", ".x.gif", "x.csv", "a<b.gif"})
        EXPECT_EQ(Televerser(nom), QString()) << nom;
    EXPECT_NE(Televerser(u"intrus.gif"_s, u"autre"_s), u"ok");
    EXPECT_EQ(Televerser(u"../../R&B 'live'.GIF"_s), u"ok");

    // Hidden files are listed too, otherwise a stored ".x.gif" would go unnoticed. The accepted
    // picture has lost its "../../" and kept its capitals.
    EXPECT_THAT(QDir(Php.Fichier(u"audience"_s)).entryList(QDir::Files | QDir::Hidden),
                testing::ElementsAre("R&B 'live'.GIF"));
    EXPECT_THAT(TIDHttp().LireTexte(galerie).toStdString(), HasSubstr("\"audience/R%26B%20%27live%27.GIF?date="));
}

TEST_F(Scripts, UploadsFollowTheirIntervalRetryAfterTenMinutesAndFinishYesterday)
{
    Archives.Reglages.Adresse.Definir(Php.Installer(u"phpuploadgraphe.php"_s, Cle));
    const QDir galerie(Php.Fichier(u"audience"_s));
    const auto battre = [&](const char* date) {
        Archives.Battre(Le(date));
        EXPECT_TRUE(Attendre([&] { return !Archives.EnvoiEnCours(); }));
        const QString noms = galerie.entryList(QDir::Files).join(u'|');
        // Emptied after each beat, so the next result lists only what that beat has sent. The copy
        // is needed because the QDir itself is const.
        QDir(galerie).removeRecursively();
        return noms;
    };
    EXPECT_EQ(battre("2026-05-01 23:00:00"), "") << "the tool is off";
    Surveillance.Reglages.Actif.Definir(true);
    EXPECT_EQ(battre("2026-05-01 23:00:00"), "Tarvolen 01-05-2026.gif");
    // Exactly two hours after the last upload is still too early: the interval has to be exceeded.
    EXPECT_EQ(battre("2026-05-02 01:00:00"), "");
    // With the server down, the upload due at 03:00 fails. The retry comes once ten minutes have
    // been exceeded, so at 03:10:01 and not at 03:10:00.
    Php.Arreter();
    EXPECT_EQ(battre("2026-05-02 03:00:00"), "");
    Php.Relancer();
    EXPECT_EQ(battre("2026-05-02 03:10:00"), "");
    // Midnight has passed since the last successful upload, so the picture of the day before is
    // sent once more along with the new one.
    EXPECT_EQ(battre("2026-05-02 03:10:01"), "Tarvolen 01-05-2026.gif|Tarvolen 02-05-2026.gif");
    // A time earlier than the last upload makes one due at once; otherwise nothing would go out
    // until the clock caught up.
    EXPECT_EQ(battre("2026-05-02 02:30:00"), "Tarvolen 02-05-2026.gif") << "the clock was put back";

    Contexte.Radio.CleScripts.Definir(u"autre"_s);
    EXPECT_EQ(battre("2026-05-03 01:00:00"), "");
    Contexte.Radio.CleScripts.Definir(Cle);
    EXPECT_EQ(battre("2026-05-03 02:00:00"), "") << "a refusal waits for the whole interval";
    // Two hours and one second after the refusal at 01:00. A refusal does not count as a success,
    // so the picture of 2 May is still to be finished.
    EXPECT_EQ(battre("2026-05-03 03:00:01"), "Tarvolen 02-05-2026.gif|Tarvolen 03-05-2026.gif");
}

TEST_F(Scripts, UploadsOnceAtEachDueMinuteOnTheNightsTheClockChanges)
{
    // A beat a minute for 200 minutes of real time from 01:30, with an upload due an hour after the last.
    const struct
    {
        const char* Debut;
        // The interval follows the clock reading. In spring 02:31 does not exist, so the upload
        // due then leaves at 03:00, after 30 real minutes. In autumn the second pass through 02:00
        // to 02:31 must not set one off: 03:32 comes 121 real minutes after the first 02:31.
        std::vector<QString> Envois;
    } nuits[] = {
        {"2027-03-28 01:30:00", {u"01:30"_s, u"03:00"_s, u"04:01"_s, u"05:02"_s}},
        {"2027-10-31 01:30:00", {u"01:30"_s, u"02:31"_s, u"03:32"_s}},
    };
    const TFuseauEssai paris{"Europe/Paris"};
    Archives.Reglages.Adresse.Definir(Php.Installer(u"phpuploadgraphe.php"_s, Cle));
    Archives.Reglages.Heures.Definir(1);
    Surveillance.Reglages.Actif.Definir(true);
    for (const auto& [debut, envois] : nuits) {
        SCOPED_TRACE(debut);
        std::vector<QString> faits;
        // Counts in real instants and converts each into a local reading, which skips or repeats
        // an hour as a station's clock would.
        for (qint64 instant = InstantsDe(Le(debut)).Premier, n = 0; n < 200; instant += 60, ++n) {
            const TDateTime maintenant = LocaleDe(instant);
            Archives.Battre(maintenant);
            // Battre starts a due upload before returning, so this tells at once whether the beat
            // sent anything.
            if (!Archives.EnvoiEnCours()) continue;
            faits.push_back(HeureDe(maintenant).toString(u"hh:mm"_s));
            ASSERT_TRUE(Attendre([&] { return !Archives.EnvoiEnCours(); }));
        }
        EXPECT_THAT(faits, testing::ElementsAreArray(envois));
    }
}

} // namespace
