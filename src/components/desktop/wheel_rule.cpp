/*
 * Installs one event filter on the application object, which sees a widget's events before the
 * widget does. The polish event, sent before a widget is first shown, serves to stop value
 * controls from taking the focus by the wheel. A wheel event is either let through or turned away
 * to the parent.
 */
#include "components/desktop/wheel_rule.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QSlider>
#include <QTabBar>
#include <QTableView>

namespace {

bool PorteUneValeur(const QObject* objet)
{
    return qobject_cast<const QAbstractSpinBox*>(objet) || qobject_cast<const QComboBox*>(objet) ||
           qobject_cast<const QSlider*>(objet);
}

class TRegleMolette : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::Polish && evenement->type() != QEvent::Wheel) return false;
        auto* controle = qobject_cast<QWidget*>(objet);
        if (!controle) return false;
        if (evenement->type() == QEvent::Wheel) return Detourner(controle, evenement);
        // Otherwise the wheel itself would bring the focus.
        if (PorteUneValeur(controle) && controle->focusPolicy() == Qt::WheelFocus)
            controle->setFocusPolicy(Qt::StrongFocus);
        return false;
    }

private:
    static bool Detourner(QWidget* controle, QEvent* molette)
    {
        // The cells lie in the grid's viewport, whose parent is the grid. A focused child, such as
        // an open cell editor, keeps the focus, since losing it would end the editing.
        if (auto* grille = qobject_cast<QTableView*>(controle->parent()); grille && !grille->hasFocus())
            if (grille->focusPolicy() != Qt::NoFocus && !grille->isAncestorOf(QApplication::focusWidget()))
                grille->setFocus(Qt::MouseFocusReason);
        // A tab bar refuses the wheel even when it has the focus; a value control refuses it only
        // without.
        if (!qobject_cast<QTabBar*>(controle) && (!PorteUneValeur(controle) || controle->hasFocus())) return false;
        molette->ignore(); // so it goes on to the parent
        return true;
    }
};

} // namespace

void InstallerRegleMolette()
{
    qApp->installEventFilter(new TRegleMolette(qApp));
}
