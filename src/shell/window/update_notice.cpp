/*
 * Shows the update notice and makes it blink: a one-second timer flips between text and blank, and
 * Clignote tells the window to follow.
 */
#include "shell/window/update_notice.h"

#include "components/look/look.h"
#include "core/language/texts.h"

#include <QMouseEvent>

TAvisMiseAJour::TAvisMiseAJour()
{
    setObjectName(u"LabelMiseAJour");
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setMargin(6);
    setCursor(Qt::PointingHandCursor);
    MettreEnValeur(this);
    Colorer(this, TTon::Erreur);
    hide();

    m_clignotement.setInterval(std::chrono::seconds{1});
    connect(&m_clignotement, &QTimer::timeout, this, [this] { Afficher(!m_eteint); });
}

void TAvisMiseAJour::Annoncer(const QString& version)
{
    m_version = version;
    setVisible(!version.isEmpty());
    if (version.isEmpty())
        m_clignotement.stop();
    else
        m_clignotement.start();
    // Every announcement starts on the lit half, and an empty version also ends any dark half left
    // in the title.
    Afficher(false);
}

void TAvisMiseAJour::Afficher(bool eteint)
{
    m_eteint = eteint;
    // The blank label keeps its current height, so the tabs below do not jump at each blink.
    setMinimumHeight(eteint ? height() : 0);
    setText(eteint ? QString() : Texte(Msg::MiseAJourEnLigne).replace(u'%', m_version));
    emit Clignote();
}

void TAvisMiseAJour::mouseReleaseEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton) emit Clique();
}
