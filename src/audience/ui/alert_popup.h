#pragma once

#include "audience/alerts.h"

class QWidget;

/// When that alert asks for the window, turns every page control above `controle` to it.
void SuivreAlertes(const TServiceAlertes& alertes, GenreAlerte genre, QWidget* controle);
