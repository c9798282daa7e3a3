/*
 * Paints a header on two rows, where neighbouring artist's columns share an upper cell, and opens
 * a balloon when the mouse rests on a column's icon. Cellules works out the rectangles and the
 * title of a column, and the painting, the icon's place and the balloon all start from it, so they
 * stay in step when columns are moved. For the balloon, mouse moves go through Survoler, which
 * starts a short timer, and OuvrirBulle runs when it expires. Columns are logical indexes
 * throughout, except where neighbours are sought, which needs visual positions.
 */
#include "library/ui/titles/grid_header.h"

#include "components/controls/balloon.h"
#include "components/look/look.h"
#include "core/language/texts.h"
#include "core/text/text.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// One of these flags is enough for the mandatory icon, even when another society merely accepts
// the column.
constexpr TTypesDonnee Obligatoires = tdSACEM_Obligatoire | tdSCPP_Obligatoire | tdSPPF_Obligatoire;
constexpr int CoteIcone = 16;
constexpr int Marge = 3;
constexpr int LargeurFleche = 12;

const TTypeColumnObject& Description(int colonne)
{
    return ColonnePlaylist(static_cast<TTypeColumn>(colonne));
}

// Gives an empty text when no society has its flag set, which TexteDeclarations relies on. With
// the first and third flags set, the names are joined as "SACEM, SPPF".
QString Exigence(TTypesDonnee types, Msg degre, TTypeDonnee sacem, TTypeDonnee scpp, TTypeDonnee sppf)
{
    QStringList organismes;
    for (const auto& [type, nom] : {std::pair{sacem, u"SACEM"_s}, {scpp, u"SCPP"_s}, {sppf, u"SPPF"_s}})
        if (types.testFlag(type)) organismes << nom;
    if (organismes.isEmpty()) return {};
    return FormaterSansErreur(Texte(Msg::ChampPourOrganismes), Texte(degre), organismes.join(u", "));
}

void PeindreFleche(QPainter* peintre, const QPointF& centre, Qt::SortOrder sens)
{
    // The y axis points down, so a tip at -2.5 points up, for an ascending sort. The arrow is 8
    // wide and 5 high. The painter's pen, brush and smoothing stay changed on return, so the
    // caller has to restore them.
    const qreal pointe = sens == Qt::AscendingOrder ? -2.5 : 2.5;
    peintre->setRenderHint(QPainter::Antialiasing);
    peintre->setPen(Qt::NoPen);
    peintre->setBrush(Nuancier().Accent);
    peintre->drawPolygon(QPolygonF({{-4, -pointe}, {4, -pointe}, {0, pointe}}).translated(centre));
}

} // namespace

QString TexteDeclarations(TTypeColumn colonne)
{
    const TTypesDonnee types = ColonnePlaylist(colonne).TypeDonnee;
    const QString requis =
        Exigence(types, Msg::Obligatoire, tdSACEM_Obligatoire, tdSCPP_Obligatoire, tdSPPF_Obligatoire);
    const QString admis = Exigence(types, Msg::Facultatif, tdSACEM_Facultatif, tdSCPP_Facultatif, tdSPPF_Facultatif);
    // When one part is empty, joining them gives the other one alone, or nothing at all; the
    // dashes appear only with two parts. Passing both to one arg call fills them in a single pass,
    // so a % in the first is not mistaken for a marker.
    return requis.isEmpty() || admis.isEmpty() ? requis + admis : u"- %1\n\n- %2"_s.arg(requis, admis);
}

TEntetePlaylist::TEntetePlaylist() : QHeaderView(Qt::Horizontal), m_bulle(new TBulleInfo(this))
{
    setSectionsMovable(true);
    setSectionsClickable(true);
    setSortIndicatorShown(true);
    MettreEnValeur(this);
    m_horlogeBalloon.setSingleShot(true);
    m_horlogeBalloon.callOnTimeout(this, &TEntetePlaylist::OuvrirBulle);

    // A group's cell spans its neighbours.
    connect(this, &QHeaderView::sectionMoved, viewport(), qOverload<>(&QWidget::update));
    connect(this, &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));
}

void TEntetePlaylist::MontrerInfobulles(bool montrer)
{
    m_infobulles = montrer;
    viewport()->update();
}

QSize TEntetePlaylist::sizeHint() const
{
    // With a font 14 high, a row takes max(14, 16) + 6 = 22 and the header 44. Cellules splits
    // this height in two.
    return {length(), 2 * (std::max(fontMetrics().height(), CoteIcone) + 2 * Marge)};
}

TEntetePlaylist::TCellules TEntetePlaylist::Cellules(int colonne) const
{
    const auto zoneDe = [this](int section) {
        return QRect(sectionViewportPosition(section), 0, sectionSize(section), height());
    };
    // Takes a visual position, unlike zoneDe. The bounds are checked first because logicalIndex
    // gives -1 outside the header, which describes no column.
    const auto estDuGroupe = [this](int position) {
        return position >= 0 && position < count() && Description(logicalIndex(position)).EstDeLArtiste();
    };

    const TTypeColumnObject& description = Description(colonne);
    const QRect zone = zoneDe(colonne);
    if (!description.EstDeLArtiste()) return {{}, zone, description.Titre()};

    // Widens from the column in both directions for as long as its neighbours are the artist's.
    // With these at positions 2, 3 and 4, starting from 3 gives 2 to 4; if the one at 4 is dragged
    // to 7, it forms a group of its own.
    int premiere = visualIndex(colonne), derniere = premiere;
    while (estDuGroupe(premiere - 1))
        --premiere;
    while (estDuGroupe(derniere + 1))
        ++derniere;
    // The alias standing alone takes both rows under the group's header. Another artist's column
    // standing alone keeps the upper cell, which says whose data it holds.
    if (premiere == derniere && description.Typ == TTypeColumn::tcArtiste_Artiste)
        return {{}, zone, description.Header()};

    // At a height of 44, the group loses 22 at the bottom and the title starts at 22. At 45, the
    // group takes 22 and the title 23, so the halves still meet without a gap.
    const int milieu = height() / 2;
    const QRect groupe = zoneDe(logicalIndex(premiere)) | zoneDe(logicalIndex(derniere));
    return {groupe.adjusted(0, 0, 0, milieu - height()), zone.adjusted(0, milieu, 0, 0), description.Titre()};
}

QRect TEntetePlaylist::ZoneIcone(int colonne) const
{
    // A negative column, as logicalIndexAt gives beyond the last section, must be stopped before
    // Description. The empty rectangle contains no point and has no width, so callers need no test
    // of their own before using it.
    if (!m_infobulles || colonne < 0 || !Description(colonne).TypeDonnee) return {};
    return {Cellules(colonne).Titre.topLeft() + QPoint(Marge, Marge), QSize(CoteIcone, CoteIcone)};
}

void TEntetePlaylist::PeindreCellule(QPainter* peintre, const QRect& cellule, const QString& texte,
                                     QMargins marges) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = cellule;
    // CE_HeaderSection draws the background alone. The text is drawn below, to wrap in the room
    // left by the margins, or to be cut to a single line with an ellipsis if even the wrapped text
    // does not fit.
    style()->drawControl(QStyle::CE_HeaderSection, &option, peintre, this);

    constexpr int Disposition = Qt::AlignCenter | Qt::TextWordWrap;
    const QRect place = cellule.marginsRemoved(marges + QMargins(Marge, 0, Marge, 0));
    const bool tient = place.contains(fontMetrics().boundingRect(place, Disposition, texte));
    peintre->setFont(font());
    peintre->setPen(isEnabled() ? TNuancier::Encre : TNuancier::EncreInactive);
    peintre->drawText(place, Disposition,
                      tient ? texte : fontMetrics().elidedText(texte, Qt::ElideRight, place.width()));
}

void TEntetePlaylist::paintSection(QPainter* peintre, const QRect& zone, int colonne) const
{
    const TCellules cellules = Cellules(colonne);
    const QRect icone = ZoneIcone(colonne);
    const bool triee = colonne == sortIndicatorSection();

    peintre->save();
    // Each column of a group paints the whole upper cell, and the clip keeps only its own slice;
    // side by side, the slices form one title centred over the group. The clip is set before the
    // shift, so it stays on the section being painted.
    peintre->setClipRect(zone, Qt::IntersectClip);
    // While a column is dragged, it is painted away from its place.
    peintre->translate(zone.left() - cellules.Titre.left(), 0);
    if (cellules.Groupe.isValid()) PeindreCellule(peintre, cellules.Groupe, Description(colonne).Header());
    // The same room is kept on both sides, though the icon is on the left and the arrow on the
    // right, so that the title stays centred. An icon with an arrow reserves 16 on each side, an
    // arrow alone 12.
    const int cote = std::max(icone.width(), triee ? LargeurFleche : 0);
    PeindreCellule(peintre, cellules.Titre, cellules.Texte, {cote, 0, cote, 0});
    if (icone.isValid()) {
        Icone(Description(colonne).TypeDonnee.testAnyFlags(Obligatoires) ? u"info_mandatory" : u"info_optional")
            .paint(peintre, icone, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    if (triee) {
        // With QRectF, the right edge is left + width, not one less as with QRect. For a title
        // from 0 to 100 the arrow is centred at 100 - 3 - 6 = 91.
        const QRectF titre = cellules.Titre;
        PeindreFleche(peintre, {titre.right() - Marge - LargeurFleche / 2.0, titre.center().y()}, sortIndicatorOrder());
    }
    peintre->restore();
}

void TEntetePlaylist::mouseMoveEvent(QMouseEvent* evenement)
{
    QHeaderView::mouseMoveEvent(evenement);
    const QPoint point = evenement->position().toPoint();
    const int colonne = logicalIndexAt(point);
    // With a button down, the move may be dragging or resizing a section, so it counts as leaving
    // the icon.
    Survoler(evenement->buttons() == Qt::NoButton && ZoneIcone(colonne).contains(point) ? colonne : -1);
}

bool TEntetePlaylist::viewportEvent(QEvent* evenement)
{
    // A mouse that leaves the header sends it no more moves, so the balloon must be closed here.
    // The event still goes to the base class, which handles the click.
    if (evenement->type() == QEvent::Leave || evenement->type() == QEvent::MouseButtonPress) Survoler(-1);
    return QHeaderView::viewportEvent(evenement);
}

void TEntetePlaylist::Survoler(int colonne)
{
    // Moves within the same icon end here; otherwise each would restart the timer and hide the
    // balloon. Any real change hides it first, even when going straight from one icon to another.
    if (std::exchange(m_survolee, colonne) == colonne) return;
    m_bulle->hide();
    if (colonne < 0)
        m_horlogeBalloon.stop();
    else
        m_horlogeBalloon.start(200ms);
}

void TEntetePlaylist::OuvrirBulle()
{
    // m_survolee is a real column here: Survoler stops the timer whenever it sets -1.
    const TTypeColumnObject& description = Description(m_survolee);
    const TCellules cellules = Cellules(m_survolee);
    m_bulle->Afficher(viewport()->mapToGlobal(cellules.Titre.bottomLeft()), cellules.Texte,
                      TexteDeclarations(description.Typ), 4s);
}
