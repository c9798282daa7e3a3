#pragma once

#include "core/database/list_store.h"

/// A download that comes back on a weekly schedule.
struct TTelechargement
{
    qint64 IDBase = -1;
    QString URLBase; ///< May hold date patterns between backslashes.
    QString UserName;
    QString Password;
    QString Repertoire;
    QString Nom;   ///< A pattern too; empty to keep the source's name.
    int Heure = 0; ///< Minute of the day.
    int Jours = 0; ///< Bit 0 is Monday.
    int Vitesse = 0;
    bool Date = false; ///< Whether it runs only from `Debut` to `Fin`, both included.
    QDate Debut;
    QDate Fin;
    bool Actif = true;
    bool DeleteDestinationFirst = true;
    bool ModePassif = false;

    QString Adresse(TDateTime date) const;
    QString CheminLocal(TDateTime date) const;
    /// Whether the schedule names this minute.
    bool EstProgramme(TDateTime date) const;

    bool operator==(const TTelechargement&) const = default;
};

/// The name of the file that a run at `date` writes.
QString NomLocalTelechargement(const QString& url, const QString& nom, TDateTime date);

/// An address less its "user:password@", fit for a journal or a mail.
QString SansIdentifiants(QString url);
/// True when a "/", "?" or "#" in the password of the address ends its host part early: no transfer can send that
/// login, which belongs in the fields of its own.
bool LoginInenvoyable(const QString& url);

class TMagasinTelechargements : public TMagasinListe<TTelechargement>
{
public:
    explicit TMagasinTelechargements(TSqliteBase& base);

private:
    std::vector<TTelechargement> Lire() override;
    void Modifier(const TTelechargement& tache) override;
    void Inserer(TTelechargement& tache) override;
    qint64 Ecrire(std::optional<qint64> id, const TTelechargement& tache);
};
