#pragma once

#include "core/product.h"
#include "core/time/clock.h"

#include <QString>

enum class CaracteresRetires {
    /// The nine that a file name cannot hold on every system: \ / : * ? " > < |
    Tous,
    /// Backslashes only, for a name that is part of an address.
    BarreSeule,
};

QString RetirerCaracteresInterdits(QString texte, CaracteresRetires retires = CaracteresRetires::Tous);

/// Drops the forbidden and the control characters, then trims.
QString NettoyerNomFichier(const QString& texte);

/// Fills each date pattern that stands between two backslashes, and adds the extension in lower case.
QString NomFichierDate(const QString& modele, TDateTime date, const QString& extension = {},
                       CaracteresRetires retires = CaracteresRetires::Tous);

/// The name and the current language's date, as a pattern for NomFichierDate: "Tarvolen \DD-MM-YYYY\".
QString ModeleNomParDefaut(const QString& nom = Produit::Nom);
