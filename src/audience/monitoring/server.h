#pragma once

#include "core/database/list_store.h"

/// The values are those of the table; the analysis script counts from 1.
enum class TypeServeurSuivi { Shoutcast = 0, Icecast = 1, Steamcast = 2, Shoutcast2 = 3 };

/// The outcome of a poll, as the records and the table `statistiques` hold it.
enum class EtatServeurSuivi { Inconnu = -1, Coupe = 0, Illisible = 1, Inaccessible = 2, EnLigne = 3 };

/// What one poll learnt of one server. The figures are 0 unless it is on air.
struct TMesureServeur
{
    EtatServeurSuivi Etat = EtatServeurSuivi::Inconnu;
    std::optional<int> Capacite = 0;
    int Auditeurs = 0;
    int Bitrate = 0;
    /// The average listening time, in seconds.
    std::optional<int> Moyenne = 0;

    bool operator==(const TMesureServeur&) const = default;
};

/// A streaming server whose audience is measured.
struct TServeur
{
    QString Pseudo;
    QString IPPort;
    QString Login = QStringLiteral("admin");
    QString Passe;
    /// The mount point, or Shoutcast 2's stream number.
    QString Montage = QStringLiteral("/");
    bool Actif = true;
    int IDBase = -1;
    TypeServeurSuivi Typ = TypeServeurSuivi::Shoutcast;
    TMesureServeur Mesure;
    /// The share of answered polls, in percent.
    std::optional<double> UpTime;

    bool EstEnLigne() const { return Actif && Mesure.Etat == EtatServeurSuivi::EnLigne; }
};

using TServeurs = std::vector<TServeur>;

/// Sums of listeners are made in 64 bits, since a server may claim any number; this brings one back.
constexpr int BornerAuditeurs(qint64 total)
{
    return static_cast<int>(std::clamp<qint64>(total, 0, std::numeric_limits<int>::max()));
}

/// Its name, or its address when it has none.
QString NomServeur(const TServeur& serveur);

/// How a failed poll is called on screen and in the journal.
QString TexteIncident(EtatServeurSuivi etat);

class TMagasinServeursSuivis : public TMagasinListe<TServeur>
{
public:
    explicit TMagasinServeursSuivis(TSqliteBase& base) : TMagasinListe(base, QStringLiteral("serveurs")) {}

protected:
    TServeurs Lire() override;
    void Modifier(const TServeur& serveur) override;
    void Inserer(TServeur& serveur) override;
};
