#pragma once

#include <QByteArray>
#include <QSize>

#include <functional>

class QPainter;

/// Records a drawing as an enhanced metafile, in whole pixels. It knows what a graph needs: pictures, text, thin lines,
/// and shapes filled with a colour or a vertical gradient; no transformation and no clipping.
QByteArray EncoderMetafichier(QSize taille, const std::function<void(QPainter&)>& dessiner);
