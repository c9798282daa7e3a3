#pragma once

#include "core/time/clock.h"
#include "library/titles/title_row.h"

class TGmXmlNode;

/// Adds the element "song" that the web scripts get, in the history as in the on-air document. Only the latter
/// gives it a start.
void AjouterChanson(TGmXmlNode* parent, const TLigneTitre& titre, std::optional<TDateTime> debut = {});
