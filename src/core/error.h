#pragma once

#include <QString>

#include <stdexcept>

/// Base of the suite's exceptions. The message may reach the user, so it never holds a secret.
class EErreur : public std::runtime_error
{
public:
    explicit EErreur(const QString& message) : std::runtime_error(message.toStdString()) {}
};

inline QString MessageDe(const std::exception& erreur)
{
    return QString::fromUtf8(erreur.what());
}
