#pragma once

#include <QAnyStringView>

class QLabel;

/// A plain-text label that ends in an ellipsis when it is too long, and so never widens its page; its tip then shows
/// the whole text.
QLabel* CreerEtiquetteAbregee(QAnyStringView nom);
