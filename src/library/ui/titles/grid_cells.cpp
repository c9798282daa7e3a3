/*
 * Draws the cells of the library's grid, opens an editor on them and turns what was typed into a
 * signal. An edit runs through createEditor, then setEditorData, which notes the text first on
 * show, then setModelData, which drops an unchanged text, refuses an unusable one with a balloon
 * and emits Saisi for the rest. Nothing is written to the model here: storing the value is left to
 * whoever receives Saisi. The text noted in m_texteInitial links these steps, so they rely on one
 * editor being open at a time.
 */
#include "library/ui/titles/grid_cells.h"

#include "components/controls/balloon.h"
#include "components/controls/cell_editors.h"
#include "components/forms/controls.h"
#include "components/look/look.h"
#include "library/ui/row_grid.h"
#include "library/ui/titles/grid_header.h"

#include <QCollator>
#include <QPainter>
#include <QTimer>

using enum TTypeColumn;

namespace {

constexpr QColor FondCellule{255, 255, 225};
constexpr QColor EncreCellule{0, 0, 255};
constexpr int LongueurTexte = 255;

// The model's column number is the enum value itself, so the model must keep its columns in the
// order of TTypeColumn. Dragging a header section changes only the visual order and does no harm
// here.
TTypeColumn ColonneDe(const QModelIndex& cellule)
{
    return static_cast<TTypeColumn>(cellule.column());
}

// Reads both the text first shown and the text committed, so that the two compare like with like.
// Whatever is not a combo box is cast to QLineEdit unchecked: createEditor must return one or the
// other.
QString TexteDe(const QWidget* editeur)
{
    if (const auto* liste = qobject_cast<const QComboBox*>(editeur)) return liste->currentText();
    // With a mask, only the displayed text has its blanks.
    return static_cast<const QLineEdit*>(editeur)->displayText();
}

QLineEdit* CreerSaisieCellule(TTypeColumn colonne, QWidget* parent)
{
    QLineEdit* saisie = nullptr;
    // The duration is tested before the masks and takes its own editor whatever MasqueColonne
    // would answer for it. Centring and the length limit are set here only for the number and free
    // text editors.
    if (colonne == tcDuree) {
        saisie = new TEditDuree(parent);
    } else if (const std::optional<TMaskInfos> masque = MasqueColonne(colonne)) {
        saisie = new TAlignMaskEdit(masque->Mask, parent);
    } else {
        const bool nombre = EstParmi(colonne, {tcIntro_Timing, tcRondelle, tcPiste});
        if (nombre) {
            saisie = new TEditNombre(colonne == tcIntro_Timing, parent);
        } else {
            saisie = new QLineEdit(parent);
            GarderSurUneLigne(saisie);
        }
        saisie->setAlignment(Qt::AlignCenter);
        saisie->setMaxLength(LongueurTexte);
    }

    QPalette couleurs = saisie->palette();
    couleurs.setColor(QPalette::Base, JauneSelection());
    couleurs.setColor(QPalette::Text, EncreCellule);
    saisie->setPalette(couleurs);
    MettreEnValeur(saisie);
    return saisie;
}

/// Whether the other rows of a selection stand apart from its end row in this column. Those of the alias do too: the
/// menu ties them to the end row's artist.
bool RecoitLaValeur(TTypeColumn colonne)
{
    return !EstParmi(colonne, {tcIntro_Timing, tcDuree, tcArtiste_Nom, tcArtiste_Prenom, tcISRC});
}

/// Why a cell refuses a text that it cannot store.
QString RaisonDuRefus(TTypeColumn colonne, const QString& texte, const QString& titreColonne)
{
    switch (colonne) {
    // The message is copied before the replacement, which fills every % of the template. A % typed
    // by the user is not expanded in turn, since the inserted text is not scanned again.
    case tcDuree: return QString(Texte(Msg::DureeRefusee)).replace(u'%', texte.trimmed());
    case tcISRC: return QString(Texte(Msg::IsrcRefuse)).replace(u'%', texte.trimmed());
    // The alias and the title, which cannot be blank; a list offers only what its cell can take.
    default: return QString(Texte(Msg::CelluleVideRefusee)).replace(u'%', titreColonne);
    }
}

} // namespace

// Narrower than RecoitLaValeur, which decides the shading: here all of the artist's columns are
// left out, the alias included. A column added to one list should be weighed for the other, or the
// colours and the menu will disagree.
bool SePropage(TTypeColumn colonne)
{
    return !ColonnePlaylist(colonne).EstDeLArtiste() && !EstParmi(colonne, {tcIntro_Timing, tcDuree, tcISRC});
}

QRect ZoneCaseACocher(const QRect& cellule)
{
    // In a cell of 100 by 24 at the origin, the box starts at x = 50 - 8 = 42 and y = 12 - 8 = 4.
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {16, 16}, cellule);
}

TCellulesPlaylist::TCellulesPlaylist(const TTablePlaylist& table, TGrilleDeLignes& grille)
    : QStyledItemDelegate(&grille), m_table(table), m_grille(grille)
{
    // The list goes through ChoixFait because CreerChoix is const, whereas commitData and
    // closeEditor are not. The commit comes first, while the editor still holds the choice.
    connect(this, &TCellulesPlaylist::ChoixFait, this, [this](QWidget* liste) {
        emit commitData(liste);
        emit closeEditor(liste);
    });
}

QColor TCellulesPlaylist::Fond(const QStyleOptionViewItem& option, const QModelIndex& cellule) const
{
    if (!option.state.testFlag(QStyle::State_Selected)) return FondCellule;
    // With rows 3 to 5 selected and the title of row 5 current, that cell gets 100, the titles of
    // rows 3 and 4 get 65, and the other cells of the three rows get 35. In a duration column rows
    // 3 and 4 would get 100 too. Without a current cell its column is -1, so the whole selection
    // gets 35.
    const QModelIndex courante = m_grille.currentIndex();
    if (cellule.column() != courante.column()) return JauneSelection(35);
    // The value that the menu would copy stands out from the cells that would get it.
    return JauneSelection(cellule != courante && RecoitLaValeur(ColonneDe(cellule)) ? 65 : 100);
}

QColor TCellulesPlaylist::Encre(const QStyleOptionViewItem& option, const QModelIndex& cellule) const
{
    if (!option.state.testFlag(QStyle::State_Enabled)) return TNuancier::EncreInactive;
    const TTypeColumn colonne = ColonneDe(cellule);
    // A value equal to the one just above is written paler: of three rows in a run by one artist,
    // only the first has the full ink. The test on the row comes first, since row 0 has no row
    // above to read. Sorting the table changes which cells are pale.
    const bool repetee = cellule.row() > 0 &&
                         EstParmi(colonne, {tcArtiste_Artiste, tcTitre, tcArtiste_Nom, tcArtiste_Prenom, tcAuteur,
                                            tcCompositeur, tcMarque, tcReference_Commerciale, tcRondelle}) &&
                         m_table.Cellule(cellule.row(), colonne) == m_table.Cellule(cellule.row() - 1, colonne);
    return repetee ? MelangerCouleurs(EncreCellule, Qt::white, 50) : EncreCellule;
}

void TCellulesPlaylist::paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& cellule) const
{
    peintre->save();
    peintre->fillRect(option.rect, Fond(option, cellule));
    if (EstCaseACocher(ColonneDe(cellule))) {
        QStyleOptionButton coche;
        coche.rect = ZoneCaseACocher(option.rect);
        coche.palette = option.palette;
        // Only the enabled flag is taken over, so selection and focus do not alter the look of the
        // box itself.
        coche.state = option.state & QStyle::State_Enabled;
        coche.state |= cellule.data(Qt::CheckStateRole) == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        m_grille.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &coche, peintre, &m_grille);
    } else {
        const QRect place = option.rect.adjusted(4, 0, -4, 0);
        peintre->setPen(Encre(option, cellule));
        peintre->drawText(place, Qt::AlignCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(cellule.data().toString(), Qt::ElideRight, place.width()));
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        peintre->setPen(Nuancier().Accent);
        peintre->setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than its rectangle to the right and below, so
        // the rectangle is shrunk to keep the frame inside the cell.
        peintre->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    peintre->restore();
}

QWidget* TCellulesPlaylist::CreerChoix(TTypeColumn colonne, QWidget* parent) const
{
    QStringList libelles;
    for (const TGenre& choix : m_table.Format().Choix(colonne))
        libelles << choix.Libelle;
    // QCollator sorts by the rules of the user's language, where a plain comparison would put
    // accented capitals after Z.
    std::sort(libelles.begin(), libelles.end(), QCollator());

    auto* liste = new TAlignComboBox(Qt::AlignLeft, parent);
    liste->addItems(libelles);
    // The drop-down may be wider than the cell: it fits the longest label and leaves room for a
    // scroll bar.
    liste->view()->setMinimumWidth(liste->view()->sizeHintForColumn(0) +
                                   3 * liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The activated signal comes from the user's choice only, so the setCurrentIndex of
    // setEditorData commits nothing.
    connect(liste, &QComboBox::activated, this, [this, liste] {
        // A choice counts even when it is the label on show, which may stand for an unknown code.
        m_texteInitial.reset();
        emit ChoixFait(liste);
    });
    // The list drops down once control is back in the event loop, when the view has filled and
    // placed the editor. With the list as context, the call is dropped if the editor is destroyed
    // before that.
    QTimer::singleShot(0, liste, &QComboBox::showPopup);
    return liste;
}

QWidget* TCellulesPlaylist::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& cellule) const
{
    const TTypeColumn colonne = ColonneDe(cellule);
    QWidget* editeur =
        EstParmi(colonne, {tcGenre, tcSupport}) ? CreerChoix(colonne, parent) : CreerSaisieCellule(colonne, parent);
    editeur->setObjectName(u"GrillePlaylistEditeur");
    return editeur;
}

void TCellulesPlaylist::setEditorData(QWidget* editeur, const QModelIndex& cellule) const
{
    // A label missing from the list gives -1 from findText, raised to 0, so the first choice is
    // shown in its place.
    const QString texte = cellule.data().toString();
    if (auto* liste = qobject_cast<QComboBox*>(editeur))
        liste->setCurrentIndex(std::max(liste->findText(texte), 0));
    else
        static_cast<QLineEdit*>(editeur)->setText(texte);
    // Read back from the editor rather than taken from the cell, because a mask or the fallback to
    // the first choice can make the two differ. Otherwise, leaving the editor untouched would
    // count as a change.
    m_texteInitial = TexteDe(editeur);
}

void TCellulesPlaylist::setModelData(QWidget* editeur, QAbstractItemModel*, const QModelIndex& cellule) const
{
    const QString texte = TexteDe(editeur);
    // The exchange also remembers this text, so a second commit of it does nothing and a refusal
    // is not announced twice. After a choice in a list m_texteInitial is empty, which equals no
    // text, and the commit goes on.
    if (std::exchange(m_texteInitial, texte) == texte) return;
    const TTypeColumn colonne = ColonneDe(cellule);
    // The cell says why it keeps its value, as a date field does.
    if (!m_table.Format().DeformaterValeurColonne(texte, colonne)) {
        // The cast is unchecked: the grid must have a TEntetePlaylist as its horizontal header.
        // Its title is the one on show, which changes with the place of the artist's columns.
        const auto* entete = static_cast<const TEntetePlaylist*>(m_grille.horizontalHeader());
        return Refuser(cellule, RaisonDuRefus(colonne, texte, entete->TitreAffiche(cellule.column())));
    }
    // The title goes by its ID, which still names it if the rows move before the receiver acts.
    emit Saisi(m_table.Ligne(cellule.row()).ID, colonne, texte);
}

void TCellulesPlaylist::Refuser(const QModelIndex& cellule, const QString& raison) const
{
    // The balloon belongs to the grid, since the editor goes as soon as it has been left.
    if (!m_bulle) m_bulle = new TBulleInfo(static_cast<QWidget*>(parent()));
    // visualRect is relative to the viewport, which starts below the header, so the point must be
    // mapped from the viewport and not from the grid.
    const QRect zone = m_grille.visualRect(cellule);
    m_bulle->AfficherRefus(m_grille.viewport()->mapToGlobal(QPoint(zone.center().x(), zone.bottom())), raison);
}

void TCellulesPlaylist::updateEditorGeometry(QWidget* editeur, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const
{
    // One pixel more on each side lets the editor cover the lines around the cell: 100 by 24
    // becomes 102 by 26.
    editeur->setGeometry(option.rect.adjusted(-1, -1, 1, 1));
}
