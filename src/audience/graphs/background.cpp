/*
 * Builds the backdrop and the lettering that graph files share; a readable picture file is tiled
 * to the full size through Carreler, while the built-in picture is returned untiled.
 */
#include "audience/graphs/background.h"

#include "core/product.h"

#include <QImageReader>
#include <QPainter>

using namespace Qt::StringLiterals;

QImage ConstruireImageFond(const QString& fichier, QSize taille)
{
    QImageReader lecteur(fichier.trimmed());
    lecteur.setDecideFormatFromContent(true);
    // An empty name or an unreadable picture gives a null image, and so the built-in tile.
    const QImage motif = lecteur.fileName().isEmpty() ? QImage() : lecteur.read();
    if (motif.isNull()) return QImage(u":/icons/graph_background.png"_s);

    QImage fond = Carreler(motif, taille);
    QPainter peintre(&fond);
    peintre.setFont(PoliceGraphique(9, QFont::Bold));
    peintre.setPen(Qt::blue);
    // Signs only if the address takes less than two sevenths of the width: under 228 pixels in a
    // picture 800 wide.
    if (peintre.fontMetrics().horizontalAdvance(Produit::AdresseSite) < taille.width() * 2 / 7)
        peintre.drawText(fond.rect().adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignBottom, Produit::AdresseSite);
    peintre.end();
    return fond;
}

QImage Carreler(const QImage& motif, QSize taille)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(image.rect(), QBrush(motif));
    return image;
}

QFont PoliceGraphique(int pixels, QFont::Weight graisse, bool italique)
{
    // -1 leaves the point size unset, since the size is given in pixels below.
    QFont police({u"Tahoma"_s, u"Noto Sans"_s, u"DejaVu Sans"_s}, -1, graisse, italique);
    police.setPixelSize(pixels);
    // The coloured fringes that suit one screen would be written into the files.
    police.setStyleStrategy(QFont::NoSubpixelAntialias);
    return police;
}
