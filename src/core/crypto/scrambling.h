#pragma once

#include <QString>

/// The installation's key text, set once at start from the INI file. Any thread may read it.
QString CleBrouillage();
void DefinirCleBrouillage(const QString& cle);

/// 18 unpredictable characters, for an installation's first start.
QString NouvelleCleBrouillage();

/// The stored form of a password: Base64 of the RC4 of its ANSI bytes, keyed with the SHA-1 of the key text.
QString BrouillerMotDePasse(const QString& texte, const QString& cle = CleBrouillage());
/// Empty when the value is not Base64.
QString DebrouillerMotDePasse(const QString& texte, const QString& cle = CleBrouillage());
