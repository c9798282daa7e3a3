// The test programs of the Windows build, each in one go.

#include "support/servers/stand_in.h"
#include "support/servers/tls.h"
#include "wine/packages.h"

using namespace Qt::StringLiterals;

using WindowsBuild = TEssaiWindows;

TEST_F(WindowsBuild, PassesThePlatformAndDeskTests)
{
    for (const QString& programme : {u"platform-tests.exe"_s, u"desk-tests.exe"_s})
        m_machine->PasserLesTests(ProgrammeWindows(programme));
}

TEST_F(WindowsBuild, PassesTheCoreTests)
{
    const TServeurSimule serveur(TReponseSimulee::Http("secure"));
    // The relay is given the server's port, so the server is declared first and outlives it.
    const TRelaisTls tls(serveur.Port());
    // A second certificate, made apart from the relay's own.
    CreerCertificat(m_machine->DisqueC(u"other.pem"_s));
    m_machine->DefinirVariable(u"TLS_URL"_s, tls.Url({}));
    // Wine maps Z: to the host's root by default, which makes the absolute host path readable from
    // Windows.
    m_machine->DefinirVariable(u"TLS_CERTIFICATE"_s, u"Z:"_s + tls.Certificat());
    m_machine->DefinirVariable(u"TLS_OTHER_CERTIFICATE"_s, u"C:/other.pem"_s);
    m_machine->PasserLesTests(ProgrammeWindows(u"core-tests.exe"_s));
}
