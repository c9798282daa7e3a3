#include "components/forms/page_frame.h"

#include <QScrollArea>

namespace {

class TDefilement : public QScrollArea
{
public:
    /// Modest, so that a page that holds other pages leaves the scrolling to them.
    QSize sizeHint() const override { return {400, 160}; }
};

} // namespace

TFondPage::TFondPage(QAnyStringView nom, QWidget* parent) : QWidget(parent), m_defilement(new TDefilement)
{
    setObjectName(nom);
    m_defilement->setFrameShape(QFrame::NoFrame);
    m_defilement->setFocusPolicy(Qt::NoFocus);
    m_defilement->setWidgetResizable(true);
    setLayout(EnColonne({m_defilement}));
}

void TFondPage::Disposer(TPlaces places)
{
    QWidget* contenu = CreerPanneau({}, places);
    m_defilement->setWidget(contenu);
    // On a card or inside a group, the page shows what is behind it.
    contenu->setAutoFillBackground(false);
    m_defilement->viewport()->setAutoFillBackground(false);
}
