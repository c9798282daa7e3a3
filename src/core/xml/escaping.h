#pragma once

#include <QString>

/// A text as it may stand in an element or an attribute. Characters that XML forbids are dropped.
QString EchapperXml(QStringView texte);
