#pragma once

#include <QString>

/// The text and a colon, spaced as the current language does.
QString SuiviDeDeuxPoints(const QString& texte);

/// What failed, a colon spaced as the current language does, and why: "fichier : raison".
QString SujetEtCause(const QString& sujet, const QString& cause);
