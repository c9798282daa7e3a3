#pragma once

#include <QString>

/// The text and a colon, spaced as the current language does.
QString SuiviDeDeuxPoints(const QString& texte);
