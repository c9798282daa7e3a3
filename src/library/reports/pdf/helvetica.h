#pragma once

#include <QByteArrayView>

/// The advance width of Windows-1252 text in Helvetica or Helvetica-Bold, in thousandths of the font size.
/// Every PDF reader has these two fonts, so a report needs neither a display nor an installed font.
qint64 ChasseHelvetica(QByteArrayView texte, bool gras);
