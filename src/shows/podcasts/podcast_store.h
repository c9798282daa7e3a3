#pragma once

#include "shows/podcasts/podcast.h"

/// The table `podcasting`. Ids are the caller's, so that a row can be written later than it is shown.
class TMagasinPodcasts
{
public:
    explicit TMagasinPodcasts(TSqliteBase& base) : m_base(base) {}

    /// Marks as failed what was in transfer or is overdue: a podcast is never sent late.
    void MarquerRetards(TDateTime maintenant) const;
    std::vector<TPodcast> Lire() const;
    void Inserer(const TPodcast& podcast) const;
    void Modifier(const TPodcast& podcast) const;
    void Supprimer(const TPodcast& podcast) const;

private:
    TSqliteBase& m_base;
};
