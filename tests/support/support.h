#pragma once

#include "core/time/clock.h"

#include <QString>

#include <gmock/gmock.h>

#include <functional>

void PrintTo(const QString& texte, std::ostream* sortie);
void PrintTo(const QByteArray& octets, std::ostream* sortie);

/// Runs the event loop until the condition holds. The limit only ends a test that has already failed.
[[nodiscard]] bool Attendre(const std::function<bool()>& condition,
                            std::chrono::milliseconds limite = std::chrono::seconds{60});

/// Le("2026-12-21 13:05:09"), or the date alone for midnight.
TDateTime Le(const char* date);

/// Empty when the file cannot be read.
QByteArray ContenuDe(const QString& fichier);

/// Writes the file in place, creating its folder; throws on failure.
void Deposer(const QString& fichier, const QByteArray& contenu);

/// Bytes without a pattern, the same for the same size.
QByteArray OctetsAleatoires(qsizetype taille);

/// Puts this process's clock in a time zone for the object's life: TFuseauEssai paris{"Europe/Paris"}.
class TFuseauEssai
{
public:
    explicit TFuseauEssai(const char* fuseau);
    ~TFuseauEssai();
    TFuseauEssai(const TFuseauEssai&) = delete;
    TFuseauEssai& operator=(const TFuseauEssai&) = delete;

private:
    QByteArray m_ancien;
};
