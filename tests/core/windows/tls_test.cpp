#include "core/network/http.h"
#include "support/support.h"

// The server runs on the Linux side. Wine's own trust store accepts any certificate, so both calls name their own.
TEST(Schannel, TalksOnlyToAServerThatItCanVerify)
{
    const QString url = qEnvironmentVariable("TLS_URL");
    if (url.isEmpty()) GTEST_SKIP() << "wine-tests provides the server";

    EXPECT_EQ(TIDHttp({.Autorites = qEnvironmentVariable("TLS_CERTIFICATE")}).LireTexte(url), "secure");
    try {
        TIDHttp({.Autorites = qEnvironmentVariable("TLS_OTHER_CERTIFICATE")}).LireTexte(url);
        FAIL() << "an unknown certificate was accepted";
    } catch (const EReseau& erreur) {
        EXPECT_EQ(erreur.Cause(), CauseReseau::Certificat);
    }
}
