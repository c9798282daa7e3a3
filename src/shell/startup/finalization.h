#pragma once

#include <QString>

/// How a run ends.
struct TFinalization
{
    enum class TMode { Normal, Relancer, EcritureImpossible, Echec };

    TMode Mode = TMode::Normal;
    /// The next run's switch, or the file that could not be written.
    QString Parametre;
};
