/*
 * Creates a throwaway certificate and runs socat as a relay that ends TLS on the private port and
 * forwards plain bytes to the given one.
 */
#include "support/servers/tls.h"

#include "support/support.h"

using namespace Qt::StringLiterals;

void CreerCertificat(const QString& fichier)
{
    // With "-keyout -" and no "-out", key and certificate both come on standard output.
    const QString arguments = u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout - -days 2 "
                              "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"_s;
    Deposer(fichier, SortieDe(u"openssl"_s, arguments.split(u' ')));
}

TRelaisTls::TRelaisTls(quint16 portEnClair)
{
    CreerCertificat(Certificat());
    Lancer(u"socat"_s,
           {u"OPENSSL-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork,verify=0,cert=%2"_s.arg(Port()).arg(Certificat()),
            u"TCP:127.0.0.1:%1"_s.arg(portEnClair)});
}
