#pragma once

#include "core/language/language_file.h"

#include <QTemporaryDir>

/// Applies one of the shipped languages for as long as it lives, then French again.
class TLangueEssai
{
public:
    explicit TLangueEssai(const QString& langue)
    {
        ExtraireFichierLangue(m_fichier);
        PreparerFichierLangue(m_fichier);
        AppliquerLangue(m_fichier, langue);
    }
    ~TLangueEssai() { AppliquerLangue(m_fichier, LangueFrancaise); }

private:
    QTemporaryDir m_dossier;
    QString m_fichier = m_dossier.filePath(QStringLiteral("Tarvolen.lng"));
};
