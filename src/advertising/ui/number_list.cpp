/*
 * Lays numbers out as tiles in a grid whose size is fixed once, in the constructor. A tile's text
 * holds its number, so reading the choice or setting it parses that text again.
 */
#include "advertising/ui/number_list.h"

using namespace Qt::StringLiterals;

namespace {

QSize TailleTuile(const QWidget& liste)
{
    const int hauteur = liste.fontMetrics().height();
    return {liste.fontMetrics().horizontalAdvance(u"00"_s) + hauteur * 3 / 2, hauteur * 3 / 2};
}

} // namespace

TListeNombres::TListeNombres(const QString& nom, int colonnes, int lignes)
{
    setObjectName(nom);
    setFlow(LeftToRight);
    setWrapping(true);
    setResizeMode(Adjust);
    setSelectionMode(ExtendedSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ensurePolished();
    const QSize tuile = TailleTuile(*this);
    // The frame on both sides and two spare pixels: 6 columns of 40 pixels with a frame of 1 give
    // 6 * 40 + 4 = 244.
    const int bords = 2 * frameWidth() + 2;
    setFixedSize(colonnes * tuile.width() + bords, lignes * tuile.height() + bords);
}

void TListeNombres::Remplir(const QList<int>& nombres)
{
    clear();
    for (const int nombre : nombres) {
        auto* tuile = new QListWidgetItem(QString::number(nombre).rightJustified(2, u'0'), this);
        tuile->setTextAlignment(Qt::AlignCenter);
        tuile->setSizeHint(TailleTuile(*this));
    }
}

QList<int> TListeNombres::Choisis() const
{
    QList<int> nombres;
    for (const QListWidgetItem* tuile : selectedItems())
        nombres << tuile->text().toInt();
    return nombres;
}

void TListeNombres::Choisir(const QList<int>& nombres)
{
    // Numbers without a tile are ignored, and tiles not in `nombres` are deselected.
    for (int rang = 0; rang < count(); ++rang)
        item(rang)->setSelected(nombres.contains(item(rang)->text().toInt()));
}
