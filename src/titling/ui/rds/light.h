#pragma once

#include <QAnyStringView>

#include <functional>

class QLabel;
class TDiffuseurRDS;

inline constexpr QStringView VoyantEteint = u"light_off";
inline constexpr QStringView VoyantVert = u"light_green";
inline constexpr QStringView VoyantOrange = u"light_orange";
inline constexpr QStringView VoyantRouge = u"light_red";

/// A light that asks for its colour whenever the encoder's state changes.
QLabel* CreerVoyant(QAnyStringView nom, const TDiffuseurRDS& diffuseur, const std::function<QStringView()>& couleur);
