#pragma once

#include "components/controls/fields.h"

/// The file that a report goes to: a read-only edit and its "..." button, which adds "Choisir" to the name.
/// Cancelling the choice empties it.
class TChampFichierRapport : public TChampSaisie
{
    Q_OBJECT

public:
    /// `extension` is in lower case, without its dot.
    TChampFichierRapport(const QString& nom, const QString& extension);
};

/// A dialog that offers files of this extension only.
TDemandeFichier DemandeFichierRapport(const QString& extension, const TLibelle& titre = {});

/// A memo of a few lines that takes at most `longueurMax` characters.
QPlainTextEdit* CreerCommentaire(QAnyStringView nom, int longueurMax);

/// Makes the page's dates and times count only once they are typed in full, or when `generer` is pressed.
/// On its way to "25", a last day of "2" would otherwise drag the first day back with it.
void AttendreFinDesDates(QWidget* page, QAbstractButton* generer);
