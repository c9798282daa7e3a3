#pragma once

#include "core/audio/mp3_encoder.h"

#include <functional>
#include <stop_token>

/// Records a capture device into an MP3 file until asked to stop; the file is complete on return. The first device
/// stands in for a name that none bears. Throws when the device or the encoder fails, at the start or on the way;
/// what was recorded until then is kept. `enRoute` is called once the device and the file are open: before that the
/// file is not touched.
void EnregistrerMp3(const QString& peripherique, TFormatMp3 format, const QString& fichier,
                    const std::stop_token& arret, const std::function<void()>& enRoute = {});
