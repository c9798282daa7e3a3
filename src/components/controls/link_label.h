#pragma once

#include "components/forms/caption.h"

class QLabel;

/// A bold link that opens `adresse`, by mouse or keyboard. With an empty address it is a mere label.
QLabel* CreerLien(QAnyStringView nom, const TLibelle& libelle, const QString& adresse);
/// A link that runs `action`.
QLabel* CreerLien(QAnyStringView nom, const TLibelle& libelle, const std::function<void()>& action);
