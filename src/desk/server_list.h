#pragma once

#include "desk/server.h"

#include <QStringList>

#include <optional>

class TFichierIni;

/// The presenter's servers, kept in an INI file. Every operation reads the file anew, so a change made by hand is
/// seen; one that cannot read or write it throws, and changes nothing. Addresses are matched without regard to case.
class TListeServeursAnimateur
{
public:
    /// In the user's application-data folder.
    static QString CheminIni();

    explicit TListeServeursAnimateur(QString chemin = CheminIni()) : m_chemin(std::move(chemin)) {}

    /// Refreshes the next two, as every change does.
    void ChargerListe();
    const QStringList& Adresses() const { return m_adresses; }
    /// The server chosen at start: the one marked so, else the first.
    const QString& AdressePreferee() const { return m_adressePreferee; }

    std::optional<TServeurAnimateur> Lire(const QString& adresse) const;

    /// The first server of a list becomes the preferred one.
    void Ajouter(const QString& adresse);
    void Supprimer(const QString& adresse);
    /// Without `preferer`, the preferred server stays as it is, even when it is this one.
    void Enregistrer(const TServeurAnimateur& serveur, bool preferer);

private:
    void Ecrire(const TFichierIni& ini);

    QString m_chemin;
    QStringList m_adresses;
    QString m_adressePreferee;
};
