#pragma once

#include "components/forms/controls.h"

#include <QListWidget>

class TReglageClassement;

/// The sort keys of a report, which the user arranges by dragging, with Shift or Ctrl and the arrow keys, or with
/// two buttons. The list and the buttons add "Liste", "Haut" and "Bas" to the name.
class TListeClassement : public QWidget
{
    Q_OBJECT

public:
    /// The caption of a digit, in the current language.
    using TLibelleCle = std::function<QString(int)>;

    TListeClassement(const QString& nom, TReglageClassement& code, TLibelleCle libelle);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void RemplirClassement();
    void ActualiserBoutons();
    /// Moves the selected key to that row, when there is one.
    void Deplacer(int rang);
    bool TraiterTouche(const QKeyEvent& touche);
    bool TraiterSouris(const QMouseEvent& souris);

    TReglageClassement& m_code;
    TLibelleCle m_libelle;
    QListWidget* m_liste;
    TSocleBouton* m_haut;
    TSocleBouton* m_bas;
    /// The row to select when the code changes: the first, but for a key that the user is moving.
    int m_selection = 0;
    bool m_glisse = false;
};
