/*
 * Replaces Fusion's measures, rectangles and painting with the suite's flat look, and hands back
 * to Fusion whatever it does not cover. Qt asks the style how big a control is, where its parts
 * lie and how to paint them. The geometry of group boxes and scroll bars sits in two free
 * functions that both the rectangle queries and the painters call, so a part is clicked where it
 * is drawn. Colours are looked up at the time of the call, and the style holds no state of its
 * own. Tab controls differ by depth, which `NiveauClasseur` works out from the widget's parents.
 */
#include "components/look/style.h"

#include "components/look/look.h"
#include "components/look/painting.h"
#include "components/look/tabs.h"
#include "components/look/veil.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <span>

using namespace Qt::StringLiterals;

namespace {

// `MargeGroupe` pads the inside of a group box; `MargeCadre` sets the main page card off from the
// window, and `MargeCarte` sets the pages off from the card.
constexpr int MargeGroupe = 12;
constexpr int MargeCadre = 6;
constexpr int MargeCarte = 12;
// Check marks, radio marks and slider handles take this side through `pixelMetric`, and
// `ZoneGroupe` uses it too, so the mark of a group box matches that of a check box.
constexpr int CoteMarque = 16;
constexpr int EcartMarque = 7;

// With a mark and a single-line title 16 high, the mark starts 12 from the left and 9 from the
// top, the caption at 12 + 16 + 7 = 35, and the contents 9 + 16 + 8 = 33 from the top. A part not
// named here gets the whole box.
QRect ZoneGroupe(const QStyleOptionGroupBox& option, QStyle::SubControl partie, const QWidget* controle)
{
    const bool aCocher = option.subControls.testFlag(QStyle::SC_GroupBoxCheckBox);
    // A caption with line breaks gives a title of several lines.
    const QSize texte =
        QFontMetrics(PoliceTitre(controle ? controle->font() : QFont())).size(Qt::TextShowMnemonic, option.text);
    const int hauteurTexte = option.text.contains(u'\n') ? texte.height() : option.fontMetrics.height();
    // Neither caption nor mark means no title row, and the contents then start only 2 below the
    // inner top. A mark without a caption still needs its 16.
    const int hauteur = option.text.isEmpty() && !aCocher ? 0 : std::max(hauteurTexte, CoteMarque);
    const QRect interieur = option.rect.adjusted(MargeGroupe, MargeGroupe - 3, -MargeGroupe, -MargeGroupe + 1);
    switch (partie) {
    case QStyle::SC_GroupBoxCheckBox:
        return {interieur.left(), interieur.top() + (hauteur - CoteMarque) / 2, CoteMarque, CoteMarque};
    case QStyle::SC_GroupBoxLabel:
        return {interieur.left() + (aCocher ? CoteMarque + EcartMarque : 0), interieur.top(), texte.width() + 2,
                hauteur};
    case QStyle::SC_GroupBoxContents: return interieur.adjusted(0, hauteur > 0 ? hauteur + 8 : 2, 0, 0);
    default: return option.rect;
    }
}

/// A scroll bar without arrows: the handle runs its whole length.
QRect ZoneAscenseur(const QStyleOptionSlider& option, QStyle::SubControl partie)
{
    const bool horizontal = option.orientation == Qt::Horizontal;
    const int course = horizontal ? option.rect.width() : option.rect.height();
    // Range and page together stand for the whole content. With a course of 200, values 0 to 300
    // and a page of 100, the handle takes 200 * 100 / 400 = 50 and moves over the other 150, so
    // position 150 puts it at 75. The 64-bit sums keep wide ranges from overflowing, and the floor
    // of 1 avoids a division by zero.
    const qint64 etendue = std::max<qint64>(qint64(option.maximum) - option.minimum + option.pageStep, 1);
    // At least 28, so that the handle of a very long list can still be grabbed, but no longer than
    // the bar, which keeps the travel below from going negative.
    const int longueur = std::min(course, std::max(28, int(qint64(course) * option.pageStep / etendue)));
    const int debut = QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                      course - longueur, option.upsideDown);
    // Neighbouring segments share their end points, so the page zones and the handle cover the bar
    // with no gap or overlap.
    const auto segment = [&](int de, int a) {
        return horizontal ? QRect(de, 0, a - de, option.rect.height()) : QRect(0, de, option.rect.width(), a - de);
    };
    switch (partie) {
    case QStyle::SC_ScrollBarGroove: return segment(0, course);
    case QStyle::SC_ScrollBarSubPage: return segment(0, debut);
    case QStyle::SC_ScrollBarSlider: return segment(debut, debut + longueur);
    case QStyle::SC_ScrollBarAddPage: return segment(debut + longueur, course);
    // The line buttons end up here with an empty rectangle, so there is no arrow to draw or to
    // click.
    default: return {};
    }
}

// The main control gets a rounded card, a control nested once only a one-pixel line along the top,
// and deeper ones nothing.
void PeindreFondClasseur(const QStyleOption& option, QPainter* peintre, int niveau)
{
    const QRect& zone = option.rect;
    if (niveau == 0)
        PeindreBoite(peintre, zone, Nuancier().Page, Qt::transparent, RayonCarte);
    else if (niveau == 1)
        peintre->fillRect(zone.left(), zone.top(), zone.width(), 1, Nuancier().Filet);
}

} // namespace

// Naming Fusion fixes the base on every desktop; without a name, `QProxyStyle` would wrap the
// platform's own style.
TStyleSuite::TStyleSuite() : QProxyStyle(u"Fusion"_s) {}

void TStyleSuite::polish(QWidget* controle)
{
    QProxyStyle::polish(controle);
    // Only the handle is painted, so the background has to be drawn behind it; a bar marked opaque
    // could keep traces of earlier handle positions.
    if (qobject_cast<QScrollBar*>(controle)) controle->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // `QHeaderView` derives from `QAbstractItemView`, so the first cast alone would give headers a
    // veil as well.
    if (auto* liste = qobject_cast<QAbstractItemView*>(controle); liste && !qobject_cast<QHeaderView*>(liste))
        TVoileListe::De(liste);
}

QPalette TStyleSuite::standardPalette() const
{
    return Nuancier().Palette();
}

QIcon TStyleSuite::standardIcon(StandardPixmap icone, const QStyleOption* option, const QWidget* controle) const
{
    switch (icone) {
    case SP_MessageBoxInformation: return Icone(u"dialog_information");
    case SP_MessageBoxWarning: return Icone(u"dialog_warning");
    case SP_MessageBoxCritical: return Icone(u"dialog_error");
    case SP_MessageBoxQuestion: return Icone(u"dialog_question");
    case SP_ArrowLeft:
    case SP_ArrowBack: return Icone(u"previous");
    case SP_ArrowRight:
    case SP_ArrowForward: return Icone(u"next");
    case SP_FileDialogToParent: return Icone(u"up");
    default: return QProxyStyle::standardIcon(icone, option, controle);
    }
}

QPixmap TStyleSuite::generatedIconPixmap(QIcon::Mode mode, const QPixmap& image, const QStyleOption*) const
{
    if (mode != QIcon::Disabled) return image;
    // `Format_ARGB32` keeps colour and alpha independent; in premultiplied pixels, scaling the
    // alpha alone would spoil the colour. Opaque pure red gives a grey of 255 * 11 / 32 = 87 and
    // an alpha of 255 * 2 / 5 = 102. Transparent pixels stay transparent.
    QImage grise = image.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grise.height(); ++y)
        for (QRgb& point : std::span(reinterpret_cast<QRgb*>(grise.scanLine(y)), grise.width()))
            point = qRgba(qGray(point), qGray(point), qGray(point), qAlpha(point) * 2 / 5);
    return QPixmap::fromImage(grise);
}

int TStyleSuite::pixelMetric(PixelMetric mesure, const QStyleOption* option, const QWidget* controle) const
{
    switch (mesure) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_SliderLength:
    case PM_SliderThickness: return CoteMarque;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing: return EcartMarque;
    case PM_FocusFrameHMargin: return qobject_cast<const QAbstractItemView*>(controle) ? 4 : 2; // the padding of cells
    case PM_ScrollBarExtent: return 12;
    case PM_ButtonIconSize: return 18;
    case PM_MessageBoxIconSize: return 32;
    case PM_SplitterWidth:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing: return 8;
    case PM_TabBarScrollButtonWidth: return 22;
    // The bar of a control nested once overlaps the page area by the one pixel in which
    // `PeindreFondClasseur` draws its line, so the tabs meet that line without a gap.
    case PM_TabBarBaseOverlap: return NiveauClasseur(controle) == 1 ? 1 : 0;
    default: return QProxyStyle::pixelMetric(mesure, option, controle);
    }
}

int TStyleSuite::styleHint(StyleHint indice, const QStyleOption* option, const QWidget* controle,
                           QStyleHintReturn* retour) const
{
    switch (indice) {
    case SH_EtchDisabledText:
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons: return false;
    case SH_DialogButtonLayout: return 0; // Yes, No, OK, Cancel from left to right on every desktop
    // The hint travels as an int, so the four colour bytes are carried over bit for bit. An opaque
    // colour comes out negative, and `QTableView` turns it back into a colour.
    case SH_Table_GridLineColor: return static_cast<int>(Nuancier().Filet.rgba());
    default: return QProxyStyle::styleHint(indice, option, controle, retour);
    }
}

QSize TStyleSuite::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contenu,
                                    const QWidget* controle) const
{
    // The cases that only adjust Fusion's answer start from this; push buttons and tab controls
    // are computed from the content size instead.
    const QSize taille = QProxyStyle::sizeFromContents(type, option, contenu, controle);
    switch (type) {
    case CT_PushButton: {
        const auto* bouton = qstyleoption_cast<const QStyleOptionButton*>(option);
        // Buttons are as high as edits and lists unless their content needs more. A caption 40
        // wide gives 66, raised to 84; one 100 wide gives 126. Without a caption, at a height of
        // 28, an icon 18 wide gives max(32, 26) = 32.
        const int hauteur = std::max(HauteurControle(option->fontMetrics), contenu.height() + 8);
        if (!bouton || bouton->text.isEmpty()) return {std::max(hauteur + 4, contenu.width() + 8), hauteur};
        return {std::max(contenu.width() + 26, 84), hauteur};
    }
    case CT_LineEdit: return {taille.width(), HauteurControle(option->fontMetrics)};
    case CT_ComboBox:
    case CT_SpinBox: return {taille.width() + 10, HauteurControle(option->fontMetrics)};
    case CT_ItemViewItem: return taille + QSize(4, 6);
    case CT_ProgressBar: return {taille.width(), option->fontMetrics.height() + 2};
    // The width comes from the function that places the title, so the caption fits. In a box
    // starting at 0, a caption 100 wide without a mark ends at 12 + 102 - 1 = 113, which gives
    // 125.
    case CT_GroupBox:
        if (const auto* groupe = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
            return {ZoneGroupe(*groupe, SC_GroupBoxLabel, controle).right() + MargeGroupe, taille.height()};
        return taille;
    // The 36 in width match `subElementRect`, which takes 6 for the frame and 12 for the card on
    // each side. If one changes, the other must follow, or pages get less room than they asked
    // for.
    case CT_TabWidget: return contenu + (NiveauClasseur(controle) == 0 ? QSize(36, 36) : QSize(0, MargeCarte));
    default: return taille;
    }
}

QRect TStyleSuite::subElementRect(SubElement element, const QStyleOption* option, const QWidget* controle) const
{
    const QRect zone = QProxyStyle::subElementRect(element, option, controle);
    // A lambda, so that the walk up the parents happens only for the tab control cases.
    const auto principal = [controle] { return NiveauClasseur(controle) == 0; };
    switch (element) {
    case SE_LineEditContents: {
        const auto* cadre = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // A frameless edit has a line width of 0 and gets no extra padding.
        return cadre && cadre->lineWidth > 0 ? zone.adjusted(4, 0, -4, 0) : zone;
    }
    case SE_TabWidgetTabBar: {
        if (!principal()) return zone;
        // The tabs start past the rounded corner of the card: 6 + 8 = 14 on either side, so a
        // control 800 wide has a bar of 772.
        const int retrait = MargeCadre + RayonCarte;
        return {retrait, MargeCadre, option->rect.width() - 2 * retrait, zone.height()};
    }
    case SE_TabWidgetTabPane: return principal() ? zone.adjusted(MargeCadre, MargeCadre, -MargeCadre, 0) : zone;
    case SE_TabWidgetTabContents: {
        // Built on this style's own pane, so the margins add up: on the main control, the page
        // starts 6 + 12 = 18 from the left. Nested pages keep their full width and only leave 10
        // above them.
        const QRect carte = subElementRect(SE_TabWidgetTabPane, option, controle);
        return principal() ? carte.adjusted(MargeCarte, MargeCarte - 2, -MargeCarte, -MargeCarte)
                           : carte.adjusted(0, MargeCarte - 2, 0, 0);
    }
    default: return zone;
    }
}

QRect TStyleSuite::subControlRect(ComplexControl type, const QStyleOptionComplex* option, SubControl partie,
                                  const QWidget* controle) const
{
    // Qt also finds the part under the mouse through these rectangles, so they must agree with
    // what `PeindreGroupe` and `PeindreAscenseur` draw.
    if (const auto* groupe = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        return ZoneGroupe(*groupe, partie, controle);
    // A plain slider carries the same option type, hence the test of `type`.
    if (const auto* barre = qstyleoption_cast<const QStyleOptionSlider*>(option); barre && type == CC_ScrollBar)
        return ZoneAscenseur(*barre, partie);
    const QRect zone = QProxyStyle::subControlRect(type, option, partie, controle);
    const bool saisie = (type == CC_SpinBox && partie == SC_SpinBoxEditField) ||
                        (type == CC_ComboBox && partie == SC_ComboBoxEditField);
    return saisie ? zone.adjusted(3, 0, 0, 0) : zone;
}

void TStyleSuite::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* peintre,
                                const QWidget* controle) const
{
    const TNuancier& n = Nuancier();
    // A case that returns is finished here; one that breaks goes on to Fusion.
    switch (element) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonTool: return PeindreBouton(peintre, *option);
    case PE_IndicatorCheckBox: return PeindreCoche(peintre, *option);
    case PE_IndicatorRadioButton: return PeindreRadio(peintre, *option);
    case PE_IndicatorArrowLeft: return PeindreChevron(peintre, option->rect, Qt::LeftArrow, *option);
    case PE_IndicatorArrowRight: return PeindreChevron(peintre, option->rect, Qt::RightArrow, *option);
    case PE_IndicatorArrowUp: return PeindreChevron(peintre, option->rect, Qt::UpArrow, *option);
    case PE_IndicatorArrowDown: return PeindreChevron(peintre, option->rect, Qt::DownArrow, *option);
    case PE_FrameTabWidget: return PeindreFondClasseur(*option, peintre, NiveauClasseur(controle));
    // Returning without a call to Fusion leaves these elements blank.
    case PE_FrameTabBarBase:
    case PE_IndicatorTabTearLeft:
    case PE_IndicatorTabTearRight:
    case PE_PanelScrollAreaCorner: return;
    case PE_Frame:
        return PeindreBoite(peintre, option->rect, Qt::transparent,
                            option->state.testFlag(State_Enabled) ? n.Contour : n.Filet, 2);
    case PE_FrameFocusRect:
        // Focus is framed only once the keyboard is in use, and push buttons get no frame from
        // here.
        if (option->state.testFlag(State_KeyboardFocusChange) && !qobject_cast<const QPushButton*>(controle))
            PeindreBoite(peintre, option->rect, Qt::transparent, n.Vif, 3);
        return;
    case PE_PanelLineEdit:
        if (const auto* cadre = qstyleoption_cast<const QStyleOptionFrame*>(option); cadre && cadre->lineWidth > 0) {
            // A read-only edit takes the page colour only while its base colour equals `Groupe`;
            // another base colour in its palette is kept.
            const bool grise = option->state.testFlag(State_ReadOnly) && option->palette.base().color() == n.Groupe;
            return PeindreSaisie(peintre, *option, grise ? n.Page : option->palette.base().color());
        }
        break;
    default: break;
    }
    QProxyStyle::drawPrimitive(element, option, peintre, controle);
}

void TStyleSuite::drawControl(ControlElement element, const QStyleOption* option, QPainter* peintre,
                              const QWidget* controle) const
{
    // A cast gives null when the option is of another type, so all three can be tried up front. A
    // progress bar whose maximum does not exceed its minimum, as in Qt's busy state, has its
    // contents drawn by Fusion in the last branch.
    const auto* onglet = qstyleoption_cast<const QStyleOptionTab*>(option);
    const auto* progression = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    const auto* bouton = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == CE_PushButtonLabel && bouton && !bouton->icon.isNull() && !bouton->text.isEmpty()) {
        // A copy, since the caller's option is const and must keep its text.
        QStyleOptionButton aere = *bouton; // Fusion sets the text right against the icon
        aere.text.prepend(u' ');
        QProxyStyle::drawControl(element, &aere, peintre, controle);
    } else if (element == CE_TabBarTab && onglet)
        PeindreOnglet(peintre, *onglet, NiveauClasseur(controle));
    else if (element == CE_HeaderSection || element == CE_HeaderEmptyArea)
        PeindreEntete(peintre, *option);
    else if (element == CE_ProgressBarGroove)
        PeindreBoite(peintre, option->rect, Nuancier().Filet, Qt::transparent, 4);
    else if (element == CE_ProgressBarContents && progression && progression->maximum > progression->minimum)
        PeindreProgression(peintre, *progression);
    else if (element == CE_ProgressBarLabel && progression)
        drawItemText(peintre, option->rect, Qt::AlignCenter, option->palette, true, progression->text, QPalette::Text);
    else
        QProxyStyle::drawControl(element, option, peintre, controle);
}

void TStyleSuite::drawComplexControl(ComplexControl type, const QStyleOptionComplex* option, QPainter* peintre,
                                     const QWidget* controle) const
{
    if (const auto* groupe = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        return PeindreGroupe(*groupe, peintre, controle);
    if (const auto* compteur = qstyleoption_cast<const QStyleOptionSpinBox*>(option))
        return PeindreCompteur(*compteur, peintre, controle);
    if (const auto* reglette = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        if (type == CC_ScrollBar) return PeindreAscenseur(*reglette, peintre);
        if (type == CC_Slider) return PeindreCurseur(*reglette, peintre, controle);
    }
    // A dial carries a slider option too, matches neither test above and is left to Fusion here.
    if (type != CC_ComboBox) return QProxyStyle::drawComplexControl(type, option, peintre, controle);
    // Only the field and the arrow are drawn, because `QComboBox` asks for its text separately,
    // through `drawControl`.
    PeindreSaisie(peintre, *option, option->palette.base().color());
    PeindreChevron(peintre, subControlRect(type, option, SC_ComboBoxArrow, controle), Qt::DownArrow, *option);
}

// Paints back to front: box, caption, mark, focus frame. `ZoneGroupe` measures the caption in the
// widget's title font, so the painter must hold the widget's font on entry, or the text may not
// fit its rectangle.
void TStyleSuite::PeindreGroupe(const QStyleOptionGroupBox& option, QPainter* peintre, const QWidget* controle) const
{
    const TNuancier& n = Nuancier();
    PeindreBoite(peintre, option.rect, n.Groupe, n.Filet, RayonCarte);

    const QRect titre = ZoneGroupe(option, SC_GroupBoxLabel, controle);
    peintre->save();
    peintre->setFont(PoliceTitre(peintre->font()));
    peintre->setPen(option.state.testFlag(State_Enabled) ? n.Accent : TNuancier::EncreInactive);
    peintre->drawText(titre, Qt::AlignVCenter | Qt::TextHideMnemonic, option.text);
    peintre->restore();

    if (!option.subControls.testFlag(SC_GroupBoxCheckBox)) return;
    // Copying into a plain `QStyleOption` keeps the state and palette, while the rectangle can be
    // set first for the mark and then for the focus frame.
    QStyleOption marque = option;
    marque.rect = ZoneGroupe(option, SC_GroupBoxCheckBox, controle);
    PeindreCoche(peintre, marque);
    marque.rect = titre.adjusted(-3, -1, 2, 1);
    if (option.state.testFlag(State_HasFocus)) drawPrimitive(PE_FrameFocusRect, &marque, peintre, controle);
}

void TStyleSuite::PeindreCompteur(const QStyleOptionSpinBox& option, QPainter* peintre, const QWidget* controle) const
{
    PeindreSaisie(peintre, option, option.palette.base().color());
    if (option.buttonSymbols == QAbstractSpinBox::NoButtons) return;
    for (const bool monter : {true, false}) {
        // A fresh copy for each arrow, so that a value at its maximum dims the upper arrow and
        // leaves the lower one alone. The flag is only ever cleared, which keeps both dim in a
        // disabled box.
        QStyleOption fleche = option;
        if (!option.stepEnabled.testFlag(monter ? QAbstractSpinBox::StepUpEnabled : QAbstractSpinBox::StepDownEnabled))
            fleche.state.setFlag(State_Enabled, false);
        const QRect zone = subControlRect(CC_SpinBox, &option, monter ? SC_SpinBoxUp : SC_SpinBoxDown, controle);
        PeindreChevron(peintre, zone.translated(-1, monter ? 1 : -1), monter ? Qt::UpArrow : Qt::DownArrow, fleche);
    }
}

void TStyleSuite::PeindreCurseur(const QStyleOptionSlider& option, QPainter* peintre, const QWidget* controle) const
{
    const TNuancier& n = Nuancier();
    const bool horizontal = option.orientation == Qt::Horizontal;
    QRectF poignee = subControlRect(CC_Slider, &option, SC_SliderHandle, controle);
    const QPointF milieu = QRectF(option.rect).center();
    // Fusion says how far along the handle is; across the rail it is centred on the control, so
    // that both share one axis.
    const QPointF centre =
        horizontal ? QPointF(poignee.center().x(), milieu.y()) : QPointF(milieu.x(), poignee.center().y());
    poignee.moveCenter(centre);
    const QRectF rail = horizontal ? QRectF(option.rect.left(), centre.y() - 2, option.rect.width(), 4)
                                   : QRectF(centre.x() - 2, option.rect.top(), 4, option.rect.height());
    QRectF parcouru = rail;
    // Filled from the left edge to the handle, or from the handle down to the bottom: in a
    // vertical slider 200 high with the handle at 150, the last 50 are coloured.
    horizontal ? parcouru.setRight(centre.x()) : parcouru.setTop(centre.y());
    const QColor couleur = option.state.testFlag(State_Enabled) ? n.Vif : n.Contour;
    PeindreBoite(peintre, rail, n.Filet, Qt::transparent, 2);
    PeindreBoite(peintre, parcouru, couleur, Qt::transparent, 2);
    // The handle comes last and hides the seam in the rail. A radius of half `CoteMarque` makes a
    // handle of that size a circle.
    PeindreBoite(peintre, poignee, option.state.testFlag(State_HasFocus) ? n.Selection : n.Groupe, couleur,
                 CoteMarque / 2.0);
}

void TStyleSuite::PeindreAscenseur(const QStyleOptionSlider& option, QPainter* peintre) const
{
    if (option.maximum <= option.minimum) return;
    const bool saisi = option.state.testAnyFlags(State_MouseOver | State_Sunken);
    // The bar is 12 thick, so the handle is 6 at rest and 8 when hovered or pressed. The radius, 3
    // or 4, is half of that and keeps the ends round.
    const int retrait = saisi ? 2 : 3;
    PeindreBoite(peintre, ZoneAscenseur(option, SC_ScrollBarSlider).adjusted(retrait, retrait, -retrait, -retrait),
                 saisi ? Nuancier().Contour.darker(130) : Nuancier().Contour, Qt::transparent, 6 - retrait);
}
