#pragma once

#include "support/servers/server.h"

#include <map>
#include <optional>
#include <thread>

/// A real Icecast. Each change returns once the server's statistics show it.
class TServeurIcecast : public TServeurPrive
{
public:
    static inline const QString Login = QStringLiteral("admin");
    static inline const QString Passe = QStringLiteral("admin-secret");
    static inline const QString MontageParDefaut = QStringLiteral("/live");
    static constexpr int Debit = 128;

    TServeurIcecast();

    /// `chemin` begins with "/".
    QString Url(const QString& chemin) const;

    void DemarrerSource(const QString& montage = MontageParDefaut);
    void ArreterSource(const QString& montage = MontageParDefaut);
    /// Connects or disconnects listeners until there are that many.
    void FixerAuditeurs(int nombre, const QString& montage = MontageParDefaut);

    void FixerTitre(const QString& titre, const QString& montage = MontageParDefaut);
    QString Titre(const QString& montage = MontageParDefaut) const;

private:
    struct TMontage
    {
        std::jthread Source;
        std::vector<std::jthread> Auditeurs;
    };

    bool Pret() const;
    QString Administrer(const QString& commande) const;
    /// Empty when the mount or the figure is absent; nothing when the server did not answer.
    std::optional<QString> Statistique(const QString& montage, const QString& nom) const;

    std::map<QString, TMontage> m_montages;
};
