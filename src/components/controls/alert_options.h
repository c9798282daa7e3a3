#pragma once

#include "components/forms/bindings.h"

/// How a feature raises its alerts: in a window, by calling a script, or both. The controls add "1", "2", "URL" and
/// "PHP" to `prefixe`.
QLayout* CreerOptionsAlertes(const QString& prefixe, TReglageBooleen& parFenetre, TReglageBooleen& parScript,
                             TReglageTexte& adresse, const QString& script, TSourceCle cle);
