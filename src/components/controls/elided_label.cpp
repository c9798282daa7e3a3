/*
 * Supplies a label that shortens its text when painting but keeps the whole of it in text(), from
 * which the tip is made. Both the tip and the painting compare against the current width, so they
 * follow a resize without stored state.
 */
#include "components/controls/elided_label.h"

#include <QHelpEvent>
#include <QLabel>
#include <QStylePainter>
#include <QToolTip>

namespace {

class TEtiquetteAbregee : public QLabel
{
protected:
    bool event(QEvent* evenement) override
    {
        // Cut short, the text shows whole in the tip, unless the label has a tip of its own.
        if (evenement->type() == QEvent::ToolTip && toolTip().isEmpty() &&
            fontMetrics().horizontalAdvance(text()) > width()) {
            QToolTip::showText(static_cast<QHelpEvent*>(evenement)->globalPos(), text(), this);
            return true;
        }
        return QLabel::event(evenement);
    }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter(this).drawItemText(rect(), alignment(), palette(), isEnabled(),
                                         fontMetrics().elidedText(text(), Qt::ElideRight, width()), foregroundRole());
    }
};

} // namespace

QLabel* CreerEtiquetteAbregee(QAnyStringView nom)
{
    auto* etiquette = new TEtiquetteAbregee;
    etiquette->setObjectName(nom);
    // Plain text keeps characters such as "<" as typed, and cutting the text cannot split a tag.
    etiquette->setTextFormat(Qt::PlainText);
    // Ignored makes the layout disregard the width of the text; otherwise a long one would hold
    // the page wide and never be shortened.
    etiquette->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return etiquette;
}
