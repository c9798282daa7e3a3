#pragma once

#include <QAnyStringView>

class QLabel;

/// A plain-text label that ends in an ellipsis when it is too long, and so never widens its page.
QLabel* CreerEtiquetteAbregee(QAnyStringView nom);
