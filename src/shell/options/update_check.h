#pragma once

#include "core/service.h"
#include "core/threads/worker.h"

/// Asks the maker's site now and then whether a newer version is out.
class TServiceMiseAJour : public TService
{
    Q_OBJECT

public:
    /// An empty address switches the check off.
    TServiceMiseAJour(TContexteStation& station, QString adresseVersion);

    void Battre(TDateTime maintenant) override;

    /// Empty while no newer version is known.
    const QString& VersionDisponible() const { return m_versionDisponible; }
    QString URLInstallateur() const;

signals:
    void Verifiee();

private:
    QString m_adresseVersion;
    QString m_versionDisponible;
    std::optional<TDateTime> m_echeance;
    TFilReseau m_fil;
};
