#pragma once

#include "link/zara_radio.h"

#include <optional>

/// Keeps NextSong.txt and CurrentSongWithTags.txt, in ZaraRadio's title folder, in step with the player.
class TFichiersTitres
{
public:
    /// Writes the texts that have changed. One whose write fails, as while its file is being read, stays due.
    void Actualiser(const TTitresZara& titres);

private:
    std::optional<std::wstring> m_dernierEnCours;
    std::optional<std::wstring> m_dernierSuivant;
};
