#pragma once

#include "core/network/network_error.h"

#include <QList>

#include <chrono>
#include <optional>
#include <stop_token>

/// A multipart form, sent in the order in which it was filled.
class TFormulaire
{
public:
    struct TPartie
    {
        QString Nom;
        QByteArray Contenu;
        QString Type;
        QString NomFichier; ///< Empty for a text field.
    };

    void AjouterChamp(const QString& nom, const QString& valeur);
    void AjouterFichier(const QString& nom, const QString& nomFichier, const QByteArray& contenu, const QString& type);
    const QList<TPartie>& Parties() const { return m_parties; }

private:
    QList<TPartie> m_parties;
};

/// Both ends are included.
struct TPlageOctets
{
    qint64 Premier = 0;
    qint64 Dernier = 0;
};

struct TOptionsHttp
{
    std::chrono::milliseconds DelaiConnexion{10'000};
    /// The longest silence once connected, not a limit on the whole exchange.
    std::chrono::milliseconds DelaiLecture{15'000};
    /// The longest that the whole exchange may take, connection and redirects included: a peer that sends a byte now
    /// and then never reaches the read limit. A form adds a second for every 8 KiB that it carries, so that a slow
    /// line still sends a large one. Zero for none.
    std::chrono::milliseconds DureeMax{60'000};
    int RedirectionsMax = 0;
    /// Basic authentication, sent with the first request when the login is not empty.
    QString Login;
    QString Passe;
    std::optional<TPlageOctets> Plage;
    /// A longer body fails, or with `Tronquer` is cut there.
    qint64 TailleMax = 32 << 20;
    bool Tronquer = false;
    bool ProxySysteme = false;
    QByteArray Agent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:109.0) Gecko/20100101 Firefox/116.0";
    /// A PEM file of further certificate authorities to trust.
    QString Autorites;
};

struct TReponseHttp
{
    int Statut = 0;
    QByteArray Corps;
};

/// The HTTP and HTTPS client of the workers. Calls block, end at once on a stop request and throw `EReseau`.
/// Addresses are trimmed; their percent-encoding is sent as it stands.
class TIDHttp
{
public:
    explicit TIDHttp(TOptionsHttp options = {}, std::stop_token arret = {});

    /// GET whatever the status. Shoutcast 1's "ICY" status lines are understood, and a bare body counts as 200.
    TReponseHttp Lire(const QString& url) const;

    /// GET decoded by `DecoderOctets`; a status outside 2xx throws.
    QString LireTexte(const QString& url) const;

    /// POST, likewise. The form follows a redirect only within its own host.
    QString PosterTexte(const QString& url, const TFormulaire& formulaire) const;
    /// The same, for an answer that is not text.
    QByteArray PosterOctets(const QString& url, const TFormulaire& formulaire) const;

private:
    TReponseHttp Echanger(const QString& url, const TFormulaire* formulaire) const;

    TOptionsHttp m_options;
    std::stop_token m_arret;
};
