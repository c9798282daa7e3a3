#pragma once

#include "platform/cd_drive.h"

#include <stop_token>
#include <vector>

/// A track's sectors; the end is the first one after it. A data track has none.
struct TToc
{
    int StartSectorLBA = 0;
    int EndSectorLBA = 0;

    int Secteurs() const { return EndSectorLBA - StartSectorLBA; }
};

struct TCDTrackItem
{
    int TrackNumber = 0;
    TToc TOC;
    QString Title;
    QString Performer;
    QString SongWriter;
    QString Composer;
    QString Genre;

    /// In seconds, rounded up.
    int Duration() const;
};

/// What an audio CD says about itself.
class TCDInfos
{
public:
    explicit TCDInfos(TLecteurCD& lecteur) : m_lecteur(lecteur) {}

    /// Fills `Tracks` from the table of contents. False without a readable disc or with a senseless table.
    bool ReadDriveInfos();
    /// Fills `UPC`, the album's texts and the tracks' with what the disc has.
    void ReadCDText();
    /// The 12-character code, read from the first seconds of the track; empty when it carries none.
    QString GetISRC(const TCDTrackItem& piste, const std::stop_token& arret = {}) const;

    std::vector<TCDTrackItem> Tracks;
    QString UPC;
    // The album's.
    QString Title;
    QString Performer;

private:
    TLecteurCD& m_lecteur;
};
