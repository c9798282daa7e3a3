#pragma once

#include <QString>

#include <stop_token>

enum class TypeDiffusion { Shoutcast = 0, Icecast = 1, Steamcast = 2, Shoutcast2 = 3 };
enum class EncodageDiffusion { Latin1 = 0, Utf8 = 1 };
enum class EtatDiffusion { Accepte, Refuse, NonEnvoye };

/// A server that shows the title on air to its listeners.
struct TServeurDiffusion
{
    int IDBase = -1;
    TypeDiffusion Typ = TypeDiffusion::Shoutcast;
    /// "host:port", or an address.
    QString IPPort;
    QString Login = QStringLiteral("admin");
    QString Passe;
    /// For Shoutcast 2, the number of the stream.
    QString Montage = QStringLiteral("/");
    EncodageDiffusion Encodage = EncodageDiffusion::Latin1;
    bool Actif = true;

    // Never stored.
    EtatDiffusion Etat = EtatDiffusion::NonEnvoye;
    /// The last title that the server accepted.
    QString DernierTitre;
    QString DernierRetour;
};

struct TRetourDiffusion
{
    bool Accepte = false;
    /// The server's answer, or why there is none.
    QString Texte;
};

/// Gives one server a title through its administration page. Blocks.
TRetourDiffusion PousserTitre(const TServeurDiffusion& serveur, const QString& titre, std::stop_token arret = {});
