#pragma once

#include <QString>

#include <memory>

/// The system's half of TInstanceUnique: a named lock that ends with its process, however that process ends.
class TVerrouInstance
{
public:
    /// `nom` is short and made of letters and digits.
    explicit TVerrouInstance(const QString& nom);
    ~TVerrouInstance();

    /// False only when somebody else holds the lock: a system that can give none must not keep a station off air.
    bool Prendre();

    /// The local-socket name on which the holder listens, valid while this object lives.
    QString NomCanal() const;

private:
    struct TSysteme;
    std::unique_ptr<TSysteme> m_systeme;
};
