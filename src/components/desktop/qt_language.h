#pragma once

#include <QLocale>

/// The locale that speaks the interface's language; the system's for a language that the user added.
QLocale LocaleDeLaLangue();

/// Makes Qt's own texts (the menu of an edit, the file and colour dialogs) follow the interface's language, where
/// Qt's translations are installed. `AppliquerApparence` calls it.
void TraduireQt();
