#pragma once

class QWidget;
class TDiffuseurRDS;

/// The six pages of an encoder's settings.
QWidget* CreerPagesDiffuseur(TDiffuseurRDS& diffuseur);
