#pragma once

#include "core/text/csv.h"

/// For a cell that holds outside text, such as a title or a name: a leading apostrophe keeps a spreadsheet from
/// running it as a formula.
QString SansFormule(const QString& texte);

/// The heading "Nombre de diffusions", on one line.
QString TitreNombreDiffusions();
