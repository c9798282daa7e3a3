#pragma once

#include <QString>

// Handing things over to the desktop. What is typed in an edit never starts a program.

/// Opens an http, https, ftp or mailto address; anything else is taken as an http address without its scheme.
void OuvrirAdresse(const QString& adresse);

/// Shows an existing folder in the file manager; does nothing for anything else.
void OuvrirDossier(const QString& dossier);

/// Opens an existing text, page, picture, report or sound file. For any other file, shows its folder.
void OuvrirFichier(const QString& fichier);

/// Opens a page of the help, which lies in help/ beside the program; its first page when that one is missing.
void AfficherAide(const QString& sujet = {});
