#pragma once

#include "support/support.h"
#include "wine/wine_machine.h"

/// Base of the tests that need the whole Windows build. Only scripts/windows makes it, and so names its packages.
class TEssaiWindows : public testing::Test
{
protected:
    void SetUp() override;

    static QString Paquet(const QString& nom);

    /// Unpacks the archive as C:\Tarvolen.
    void Deballer();
    /// A file of the unpacked archive.
    QString Installe(const QString& nom) const;
    /// Where the unpacked Tarvolen.exe keeps its data, with a trailing slash. It may be filled before the first start.
    QString DossierDonnees() const;

    std::optional<TMachineWine> m_machine;
};
