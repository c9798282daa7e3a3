#pragma once

#include "core/error.h"

enum class CauseReseau {
    Adresse,           ///< Malformed, or of a scheme that is not spoken.
    Connexion,         ///< Unknown host, or nobody listening.
    Certificat,        ///< The TLS peer could not be verified.
    Delai,             ///< The connect or read time-out ran out.
    FermeeSansReponse, ///< The server hung up before its first byte.
    Statut,            ///< The server answered with an error, or a redirect that is not followed.
    TropGros,
    Reprise, ///< The FTP server will not restart at an offset.
    Interrompu,
    Transfert, ///< Anything else, such as a reply cut short.
};

/// A failed exchange. Its message holds no address, login or field of the request.
class EReseau : public EErreur
{
public:
    EReseau(CauseReseau cause, const QString& message, int statut = 0, QByteArray corps = {})
        : EErreur(message), m_cause(cause), m_statut(statut), m_corps(std::move(corps))
    {
    }

    CauseReseau Cause() const { return m_cause; }
    bool FermeeSansReponse() const { return m_cause == CauseReseau::FermeeSansReponse; }
    /// The HTTP status and the error page when the cause is `Statut`.
    int Statut() const { return m_statut; }
    const QByteArray& Corps() const { return m_corps; }

private:
    CauseReseau m_cause;
    int m_statut;
    QByteArray m_corps;
};
