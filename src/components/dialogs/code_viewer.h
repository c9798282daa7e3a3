#pragma once

#include <QString>

class QWidget;

// One read-only viewer per main window, from which the text can be saved. `parent` is any control of that window.

/// Shows a generated text. `nomFichier`, such as "playlist.pls", is the name and the kind proposed for saving it.
void AfficherCode(QWidget* parent, const QString& texte, const QString& nomFichier = {});

/// Shows one of resources/scripts, such as "phpenvoi.php", with the digest of `cle` built in; warns when the key is
/// blank. The name proposed for saving is that of the document in `adresse`, else the script's own.
void AfficherScript(QWidget* parent, const QString& script, const QString& cle, const QString& adresse = {});
