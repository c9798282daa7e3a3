/*
 * Runs the whole program against live, dead and endlessly slow streaming servers and checks the
 * statistics it stores and the alert mails it sends. Servers and settings are written to the
 * database before each start, and the latest poll is then read back as a state and a number of
 * listeners per server. In these results 3 is a server on air, 0 one that answers without a source
 * and 2 one that can't be reached. The alert disarms itself after one mail, so the order of the
 * steps matters.
 */
#include "core/crypto/scrambling.h"
#include "support/linux/program.h"
#include "support/servers/icecast.h"
#include "support/servers/mail.h"
#include "support/servers/php.h"
#include "support/servers/stand_in.h"
#include "support/support.h"

using namespace Qt::StringLiterals;

namespace {

/// The parameter tells whether the analysis script makes the polls.
using StationAudience = testing::TestWithParam<bool>;

TEST_P(StationAudience, FollowsAnIcecastUntilItDiesAndMailsOneAlert)
{
    const QString cle = u"clé"_s;
    TServeurIcecast icecast;
    icecast.DemarrerSource();
    icecast.FixerAuditeurs(3);
    // Keeps a port number on which nothing answers, for a server that is down from the beginning.
    const TPortReserve mort;
    const TServeurPhp php;

    TProgrammeEssai programme;
    programme.Base().Execute(u"INSERT INTO serveurs (id, pseudo, adresse, type, login, passe, montage) "
                             "VALUES (1, '', ?, 0, '', '', ''), (2, 'Direct', ?, 1, 'admin', ?, '/live')"_s,
                             u"127.0.0.1:%1"_s.arg(mort.Numero()), icecast.Hote(),
                             BrouillerMotDePasse(TServeurIcecast::Passe));
    programme.Regler(u"Option cle scripts"_s, BrouillerMotDePasse(cle));
    programme.Regler(u"Serveurs_Actif"_s, u"-1"_s);
    // Without this address the program polls the servers itself; the expected results are the same
    // either way.
    if (GetParam()) programme.Regler(u"Serveurs_URLEnvoi"_s, php.Installer(u"phpanalyse.php"_s, cle));
    programme.Regler(u"Alertes répétitions"_s, u"1"_s);
    programme.Regler(u"Alertes URL"_s, php.Installer(u"php_alerte_serveurs.php"_s, cle));

    // Every start polls at once.
    const auto interroger = [&](const QString& attendu, qsizetype courriers) {
        // Reads the rows of the latest poll alone, in the order of the servers, so that results of
        // an earlier start don't mix in.
        const QString dernier = u"SELECT etat, auditeurs FROM statistiques "
                                "WHERE date = (SELECT MAX(date) FROM statistiques) ORDER BY serveur_id"_s;
        programme.Demarrer();
        // The mail may come after the statistics are stored, so both have to match before the
        // program is stopped.
        EXPECT_TRUE(Attendre([&] {
            return programme.Lignes(dernier).join(u' ') == attendu && php.Courriers().size() == courriers;
        })) << programme.Lignes(dernier).join(u' ').toStdString();
        EXPECT_TRUE(programme.Quitter());
    };
    // The alert isn't switched on yet, so the dead server causes no mail.
    interroger(u"2|0 3|3"_s, 0);

    icecast.ArreterSource();
    programme.Regler(u"Alertes méthode 2"_s, u"-1"_s);
    interroger(u"2|0 0|0"_s, 1);

    // The state goes from 0 to 2, yet the count of mails stays at 1 because the alert was spent in
    // the step before.
    icecast.Arreter();
    interroger(u"2|0 2|0"_s, 1);

    ASSERT_EQ(php.Courriers().size(), 1) << "the alert has disarmed itself";
    // One mail names both servers; the first has no name of its own and appears under its address.
    EXPECT_THAT(HtmlDuCourrier(php.Courriers()[0]),
                testing::ContainsRegex("<b>127.0.0.1:" + std::to_string(mort.Numero()) + "</b>.* - <b>Direct</b>"));
    EXPECT_EQ(php.Avertissements(), QString());
}

INSTANTIATE_TEST_SUITE_P(DirectlyAndThroughTheScript, StationAudience, testing::Bool());

TEST(StationPoll, AServerThatNeverEndsItsAnswerIsUnreachableAndTheOthersArePolledAndAlerted)
{
    const QString cle = u"clé"_s;
    TServeurIcecast icecast;
    icecast.DemarrerSource();
    icecast.FixerAuditeurs(3);
    // The answer begins correctly but never comes to an end. This server is first in the list, so
    // a poll that waited for it without limit would hold up the two others.
    const TServeurSimule lent(TReponseSimulee::Egrener("HTTP/1.1 200 OK\r\n\r\n<icestats>"));
    const TPortReserve mort;
    const TServeurPhp php;

    TProgrammeEssai programme;
    programme.Base().Execute(u"INSERT INTO serveurs (id, pseudo, adresse, type, login, passe, montage) VALUES "
                             "(1, 'Lent', ?, 1, 'admin', '', '/live'), (2, 'Direct', ?, 1, 'admin', ?, '/live'), "
                             "(3, 'Mort', ?, 1, 'admin', '', '/live')"_s,
                             lent.Hote(), icecast.Hote(), BrouillerMotDePasse(TServeurIcecast::Passe),
                             u"127.0.0.1:%1"_s.arg(mort.Numero()));
    programme.Regler(u"Option cle scripts"_s, BrouillerMotDePasse(cle));
    programme.Regler(u"Serveurs_Actif"_s, u"-1"_s);
    programme.Regler(u"Alertes répétitions"_s, u"1"_s);
    programme.Regler(u"Alertes URL"_s, php.Installer(u"php_alerte_serveurs.php"_s, cle));
    programme.Regler(u"Alertes méthode 2"_s, u"-1"_s);
    programme.Demarrer();
    const QString dernier = u"SELECT serveur_id || '|' || etat || '|' || auditeurs FROM statistiques "
                            "WHERE date = (SELECT MAX(date) FROM statistiques) ORDER BY serveur_id"_s;
    // Each group is server, state and listeners: the slow and the dead server both give 2 with no
    // listeners, and the live one between them keeps its 3.
    EXPECT_TRUE(Attendre([&] { return programme.Lignes(dernier).join(u' ') == u"1|2|0 2|3|3 3|2|0"_s; }))
        << programme.Lignes(dernier).join(u' ').toStdString();
    ASSERT_TRUE(Attendre([&] { return php.Courriers().size() == 1; }));
    EXPECT_THAT(HtmlDuCourrier(php.Courriers()[0]), testing::HasSubstr("<b>Lent</b>"));
    EXPECT_TRUE(programme.Quitter());
}

} // namespace
