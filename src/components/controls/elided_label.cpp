#include "components/controls/elided_label.h"

#include <QLabel>
#include <QStylePainter>

namespace {

class TEtiquetteAbregee : public QLabel
{
protected:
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
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return etiquette;
}
