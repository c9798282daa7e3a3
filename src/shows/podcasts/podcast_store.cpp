/*
 * Turns each operation on the podcast list into one SQL statement on `podcasting`, with the values
 * bound to the placeholders in order. Nothing is cached between calls: Lire rebuilds the list from
 * the rows, and a change to a single podcast finds its row by IDBase.
 */
#include "shows/podcasts/podcast_store.h"

#include "core/database/database.h"

using namespace Qt::StringLiterals;

void TMagasinPodcasts::MarquerRetards(TDateTime maintenant) const
{
    // The comparison is strict: a podcast due exactly at `maintenant` is not yet late, one due a
    // second before is.
    m_base.Execute(u"UPDATE podcasting SET etat = -1 WHERE etat = 0 OR date < ?"_s, maintenant);
}

std::vector<TPodcast> TMagasinPodcasts::Lire() const
{
    std::vector<TPodcast> podcasts;
    TSqliteRequete ligne =
        m_base.Prepare(u"SELECT id, etat, date, nom, repertoire_ftp, nom_ftp FROM podcasting ORDER BY etat, date"_s);
    // The column numbers follow the SELECT list, so the two must change together.
    while (ligne.Step())
        podcasts.push_back({ligne.Column_Int64(0), static_cast<EtatPodcast>(ligne.Column_Int(1)), ligne.Column_Date(2),
                            ligne.Column_Str(3), ligne.Column_Str(4), ligne.Column_Str(5)});
    return podcasts;
}

void TMagasinPodcasts::Inserer(const TPodcast& podcast) const
{
    m_base.Execute(u"INSERT INTO podcasting (id, etat, date, nom, repertoire_ftp, nom_ftp) VALUES (?, ?, ?, ?, ?, ?)"_s,
                   podcast.IDBase, podcast.Etat, podcast.Date, podcast.Nom, podcast.Repertoire_FTP, podcast.Nom_FTP);
}

void TMagasinPodcasts::Modifier(const TPodcast& podcast) const
{
    m_base.Execute(u"UPDATE podcasting SET etat = ?, date = ?, nom = ?, repertoire_ftp = ?, nom_ftp = ? WHERE id = ?"_s,
                   podcast.Etat, podcast.Date, podcast.Nom, podcast.Repertoire_FTP, podcast.Nom_FTP, podcast.IDBase);
}

void TMagasinPodcasts::Supprimer(const TPodcast& podcast) const
{
    m_base.Execute(u"DELETE FROM podcasting WHERE id = ?"_s, podcast.IDBase);
}
