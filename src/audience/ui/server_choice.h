#pragma once

#include "components/forms/controls.h"

class TServiceSurveillance;

/// A list that follows the monitored servers, after a first item `tous` that stands for all of them.
QComboBox* CreerChoixServeur(QAnyStringView nom, Msg tous, const TServiceSurveillance& surveillance);
