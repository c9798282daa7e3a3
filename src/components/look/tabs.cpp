/*
 * Builds page controls whose tabs are sized by nesting depth, and tells the style how deep a
 * control lies. The tab bar measures its tabs while the style paints them, so both must agree on
 * the depth. It is not stored but found anew from the widget's parents at each call.
 */
#include "components/look/tabs.h"

#include "components/look/look.h"
#include "components/look/painting.h"

#include <QHelpEvent>
#include <QLayout>
#include <QTabBar>
#include <QToolTip>

#include <numeric>

namespace {

class TBarreOnglets : public QTabBar
{
public:
    TBarreOnglets()
    {
        setDrawBase(false);
        setElideMode(Qt::ElideNone); // the style elides, knowing where it puts the text
        setUsesScrollButtons(true);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        const int niveau = NiveauClasseur(this);
        const int ligne = fontMetrics().height();
        const int pastille = tabIcon(index).isNull() ? 0 : iconSize().width();
        if (niveau > 0) return {LargeurTexte(index) + pastille + 30, ligne + (niveau == 1 ? 15 : 9)};
        const int icone = iconSize().height();
        return {LargeurOngletPrincipal(index), ligne + (icone > 0 ? icone + 12 : 14)};
    }

    // Nested tabs may give up 14 of their width, at the cost of a shortened caption; main tabs are
    // held to their full need.
    QSize minimumTabSizeHint(int index) const override
    {
        const QSize taille = tabSizeHint(index);
        return {NiveauClasseur(this) == 0 ? BesoinPrincipal(index) : taille.width() - 14, taille.height()};
    }

    bool event(QEvent* evenement) override
    {
        if (evenement->type() != QEvent::ToolTip) return QTabBar::event(evenement);
        const auto* aide = static_cast<QHelpEvent*>(evenement);
        const int index = tabAt(aide->pos());
        // Only a shortened caption gets a tooltip; the empty text hides one still showing for
        // another tab.
        const bool coupe = index >= 0 && tabRect(index).width() < LargeurTexte(index) + 6;
        QToolTip::showText(aide->globalPos(), coupe ? tabText(index).remove(u'&') : QString(), this);
        return true;
    }

private:
    static constexpr int Air = 14;

    /// As near to one common width as the captions allow. A tab never gets less than its caption and its icon: in a
    /// window too narrow for them all, the bar scrolls.
    int LargeurOngletPrincipal(int index) const
    {
        constexpr int LargeurMaximale = 120;
        QList<int> besoins;
        // Hidden tabs count as 0 so that `index` still matches, then drop out. A visible need is
        // at least `Air`, so none is lost.
        for (int i = 0; i < count(); ++i)
            besoins << (isTabVisible(i) ? BesoinPrincipal(i) : 0);
        const int besoin = besoins[index];
        besoins.removeAll(0);
        if (besoins.isEmpty()) return 0;
        const int total = std::reduce(besoins.begin(), besoins.end());
        const int nombre = int(besoins.size());
        if (total > width()) return besoin;
        // Captions needing 300 in all, on three tabs in a bar of 312, gain 12 / 3 = 4 each; in a
        // wide bar the gain stops at 14.
        if (iconSize().height() <= 0) {
            // Captions alone: each gets the same room on either side, as much as the bar allows.
            const int air = std::min((width() - total) / nombre + Air, 2 * Air);
            return besoin + air - Air;
        }

        std::ranges::sort(besoins);
        // Tabs wider than an even share are set aside and the others split what remains: needs of
        // 70, 75 and 200 in a bar of 360 give 80, 80 and 200.
        int reste = width();
        while (besoins.size() > 1 && besoins.last() > reste / besoins.size())
            reste -= besoins.takeLast();
        return std::max(besoin, std::min(reste / int(besoins.size()), LargeurMaximale));
    }

    int LargeurTexte(int index) const { return fontMetrics().size(Qt::TextShowMnemonic, tabText(index)).width(); }
    int BesoinPrincipal(int index) const { return std::max(LargeurTexte(index), iconSize().width()) + Air; }
};

} // namespace

TClasseur::TClasseur(QAnyStringView nom, QWidget* parent) : QTabWidget(parent)
{
    setObjectName(nom);
    // Qt requires the bar to be replaced before the first page is added.
    setTabBar(new TBarreOnglets);
    tabBar()->setExpanding(false);
}

QWidget* TClasseur::AjouterPage(QAnyStringView nom, const TLibelle& libelle, QLayout* contenu)
{
    auto* page = new QWidget;
    page->setObjectName(nom);
    page->setLayout(contenu);
    return AjouterPage(page, libelle);
}

QString TClasseur::PageActive() const
{
    return currentWidget() ? currentWidget()->objectName() : QString();
}

void TClasseur::Inserer(QWidget* page, const TLibelle& libelle, QAnyStringView icone)
{
    addTab(page, Icone(icone), QString());
    // The index is looked up at each change of text, as the user may have dragged the tab
    // elsewhere.
    libelle.Suivre(page, [this, page](const QString& texte) { setTabText(indexOf(page), texte); });
}

TClasseurPrincipal::TClasseurPrincipal(QAnyStringView nom, QWidget* parent) : TClasseur(nom, parent)
{
    setMovable(true);
    tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    DefinirFormat(TFormatOnglets::GrandesIcones);
}

void TClasseurPrincipal::DefinirFormat(TFormatOnglets format)
{
    const int cote = format == TFormatOnglets::GrandesIcones ? 48 : format == TFormatOnglets::PetitesIcones ? 24 : 0;
    setIconSize({cote, cote});
    QEvent demande(QEvent::LayoutRequest);
    event(&demande);
}

void TClasseurPrincipal::paintEvent(QPaintEvent* evenement)
{
    // This temporary painter ends with the statement, before the base opens its own; one widget
    // cannot have two active painters.
    QPainter(this).fillRect(rect(), Nuancier().Cadre);
    TClasseur::paintEvent(evenement);
}

int NiveauClasseur(const QWidget* controle)
{
    int niveau = 0;
    for (; controle; controle = controle->isWindow() ? nullptr : controle->parentWidget()) {
        // Tested first, because the main control is a `QTabWidget` too and would be counted.
        if (qobject_cast<const TClasseurPrincipal*>(controle)) return niveau;
        if (qobject_cast<const QTabWidget*>(controle)) ++niveau;
    }
    // With no main control above, the outermost one counts as 1, and so does a null widget.
    return std::max(niveau, 1);
}

void AfficherOnglets(QWidget* controle)
{
    for (QWidget* parent = controle->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* classeur = qobject_cast<QTabWidget*>(parent))
            for (int i = 0; i < classeur->count(); ++i)
                if (classeur->widget(i)->isAncestorOf(controle)) classeur->setCurrentIndex(i);
}
