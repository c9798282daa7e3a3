#pragma once

#include "support/servers/server.h"

/// Writes a new self-signed certificate for 127.0.0.1 and its key into one PEM file.
void CreerCertificat(const QString& fichier);

/// Offers over TLS the plain server that listens on another port.
class TRelaisTls : public TServeurPrive
{
public:
    explicit TRelaisTls(quint16 portEnClair);

    QString Url(const QString& nom) const { return "https://" + Hote() + '/' + nom; }
    /// The file that a client must trust.
    QString Certificat() const { return Prive("certificate.pem"); }
};
