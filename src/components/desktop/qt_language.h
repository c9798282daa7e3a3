#pragma once

#include "core/language/texts.h"

/// Makes Qt's own texts (the menu of an edit, the file and colour dialogs) follow the interface's language, where
/// Qt's translations are installed. `AppliquerApparence` calls it.
void TraduireQt();
