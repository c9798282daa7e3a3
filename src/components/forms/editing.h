#pragma once

#include <functional>

class QLineEdit;
class QString;
class TChampAdresse;

/// Runs a save that the user asked for. False, after telling the user why, when it throws EErreur.
bool TenterEnregistrement(const std::function<void()>& enregistrement);

/// False, after telling the user, when a required text is blank.
bool ExigerSaisie(const QString& texte);

/// Shows a value from its start. The same value again leaves the user's selection alone.
void AfficherValeur(QLineEdit* afficheur, const QString& valeur);

/// Enables the button that opens the address only while the address passes this test.
void OuvrableSi(TChampAdresse* champ, std::function<bool(const QString&)> test);
