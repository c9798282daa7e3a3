#pragma once

#include "platform/special_folders.h"

#include <QStringList>

#include <functional>

// Every folder given back here ends with "/".

/// An empty path stays empty.
QString AvecBarreFinale(const QString& dossier);

/// Throws EErreur when the system names none.
QString DossierSpecial(GenreDossier genre);

QString DossierProgramme();

/// Where this installation keeps its database and settings. It may not exist yet.
QString RepertoireDonnees();
/// For a start that cannot create the usual folder.
void DefinirRepertoireDonnees(const QString& dossier);

/// The file of the data folder that is named after the program: FichierDonnees(u".ini").
QString FichierDonnees(QStringView extension);

/// The eight digits that tell one installation's data folder from another's.
QString CrcChemin(const QString& chemin);
QString CalculerRepertoireDonnees(const QString& dossierProgramme);
QString AncienRepertoireDonnees(const QString& dossierProgramme);

/// The older installation's program folder, from the last "/ancien=" of the command line; empty without one.
QString LireDossierAncien(const QStringList& arguments);

/// With "/ancien=" and "/reprise", copies the older installation's data into a data folder that is still empty.
/// What cannot be copied is left out. False when that folder holds no data of an older installation.
bool ReprendreDonneesAnciennes(const QStringList& arguments);

/// "Tarvolen.db" and 2 give "Tarvolen (2).db", in the same folder.
QString NomBaseNumerotee(const QString& cheminBase, int numero);
/// The path itself, or else the first of "name (2).mp3", "name (3).mp3"... that is not `pris`.
QString PremierNomLibre(const QString& fichier, const std::function<bool(const QString&)>& pris);
