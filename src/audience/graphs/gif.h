#pragma once

#include <QImage>

#include <optional>

/// The picture reduced to 256 colours. Only the pixels of exactly the colour `transparente` let the page show through.
QByteArray EncoderGif(const QImage& image, std::optional<QRgb> transparente = {});
