#pragma once

#include <QTemporaryDir>

/// Keeps the process and its children off the real user's folders and display. Made before the application object.
class TMaisonPrivee
{
public:
    TMaisonPrivee()
    {
        qputenv("HOME", QFile::encodeName(m_dossier.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dossier.path()));
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qunsetenv(variable);
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }

private:
    QTemporaryDir m_dossier;
};
