#pragma once

#include "desk/server.h"

#include <stop_token>

enum class TEtat {
    Aucun,
    TropRapide,    ///< A reading was due while the one before was still running.
    NonEnregistre, ///< The address typed is not in the list.
    Inaccessible,  ///< No answer, a refused login, or a page that is not this kind of server's.
    Arrete,        ///< The server answers, but the stream is off.
    Attente,       ///< On air, with nobody listening.
    Antenne,
};

struct TEtatAntenne
{
    TEtat Etat = TEtat::Aucun;
    int Auditeurs = 0;

    bool operator==(const TEtatAntenne&) const = default;
};

/// Reads the server's status page, and blocks meanwhile. Every failure is the state `Inaccessible`.
TEtatAntenne Interroger(const TServeurAnimateur& serveur, std::stop_token arret = {});
