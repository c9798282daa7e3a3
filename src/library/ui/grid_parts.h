#pragma once

#include "components/forms/controls.h"
#include "library/titles/progress.h"

class QProgressBar;

// What the pages of the library have in common.

/// The search edit. Enter and F3 press its button, which is enabled while there is something to look for.
class TBarreRecherche : public QWidget
{
    Q_OBJECT

public:
    TBarreRecherche(QAnyStringView nomSaisie, QAnyStringView nomBouton);

    /// Trimmed.
    QString Valeur() const;
    /// Without rows, a text can still be typed but not searched.
    void DefinirPossible(bool possible);

signals:
    void Demandee(const QString& texte);

private:
    QLineEdit* m_saisie;
    TSocleBouton* m_bouton;
    bool m_possible = true;
};

/// The progress of a bulk operation with its stop button; hidden when none runs. The controls' names are those of the
/// bar, the bar's with "Label", and the button.
class TBarreOperation : public QWidget
{
    Q_OBJECT

public:
    TBarreOperation(QAnyStringView nomBarre, QAnyStringView nomStop, TActionControle stopper);

    /// Starts as a bar without an end, until the first report.
    void DefinirEnCours(bool enCours);
    void Afficher(const TProgressionPlaylist& progression);

private:
    QLabel* m_phase;
    QProgressBar* m_barre;
    TSocleBouton* m_stop;
    bool m_arretDemande = false;
};

/// The notice that takes the place of an empty grid.
QLabel* CreerAvisVide(QAnyStringView nom, Msg texte);

void SignalerEchecMaintenance(const QString& raison);
