/*
 * Provides small editors that filter what is typed: numbers, lengths of time, masked entries, and
 * a list for narrow places. The edits rely on Qt's validators and input masks, which act at each
 * keystroke, while the list prepares its items each time it opens.
 */
#include "components/controls/cell_editors.h"

#include "components/forms/controls.h"

#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QValidator>

namespace {

class TValidateurNombre : public QValidator
{
public:
    TValidateurNombre(bool decimales, QObject* parent) : QValidator(parent), m_decimales(decimales) {}

    // Rewrites the text in place: where the locale uses a comma, "1.5" becomes "1,5". "1.2.3" is
    // refused for its two separators, and without decimals one is already too many. An empty text
    // is accepted.
    State validate(QString& texte, int&) const override
    {
        int separateurs = 0;
        for (QChar& signe : texte) {
            if (signe == u'.' || signe == u',') {
                signe = locale().decimalPoint().front();
                ++separateurs;
            } else if (signe < u'0' || signe > u'9')
                return Invalid;
        }
        return separateurs <= (m_decimales ? 1 : 0) ? Acceptable : Invalid;
    }

private:
    bool m_decimales;
};

} // namespace

TEditNombre::TEditNombre(bool decimales, QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TValidateurNombre(decimales, this));
}

TEditDuree::TEditDuree(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    // Either up to six digits, as in "010205", or two or three groups of up to two digits. Empty
    // groups pass, so that "1:" can be typed on the way to "1:2:5".
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,6}|[0-9]{0,2}:[0-9]{0,2}(:[0-9]{0,2})?")), this));
}

TAlignMaskEdit::TAlignMaskEdit(const QString& masque, QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setInputMask(masque);
}

QString TAlignMaskEdit::Valeur() const
{
    return hasAcceptableInput() ? text() : QString();
}

void TAlignMaskEdit::focusOutEvent(QFocusEvent* evenement)
{
    // Opening a context menu or switching to another window does not count as leaving, so a
    // half-typed entry survives both.
    const bool quitte =
        evenement->reason() != Qt::PopupFocusReason && evenement->reason() != Qt::ActiveWindowFocusReason;
    if (quitte && !hasAcceptableInput()) clear();
    QLineEdit::focusOutEvent(evenement);
}

TAlignComboBox::TAlignComboBox(Qt::Alignment alignement, QWidget* parent) : QComboBox(parent), m_alignement(alignement)
{
    setItemDelegate(new QStyledItemDelegate(this));
    setMaxVisibleItems(20);
}

void TAlignComboBox::showPopup()
{
    // Measured at each opening, since the width, the font and the items may have changed. An item
    // that fits gets an empty tip, which removes one set earlier.
    const int place = width() - 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int i = 0; i < count(); ++i) {
        const bool coupe = fontMetrics().horizontalAdvance(itemText(i)) > place;
        setItemData(i, coupe ? TexteDeBulle(itemText(i)) : QString(), Qt::ToolTipRole);
        setItemData(i, int(m_alignement | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    QComboBox::showPopup();
}
