#pragma once

#include "core/text/text.h"
#include "core/time/clock.h"

#include <QString>

class TSqliteBase;

#include <deque>
#include <optional>

/// A play that went on air, as it waits to be written into the history.
struct TPassageEnAttente
{
    /// Nothing for a separator.
    std::optional<TDecoupeTitre> Titre;
    std::optional<int> Auditeurs;
    TDateTime Date;
    /// The true second (Unix time) of the play, while the program that saw it runs; the reserve keeps the date alone.
    std::optional<qint64> Instant;

    bool operator==(const TPassageEnAttente&) const = default;
};

/// What the reserve holds.
struct TContenuReserve
{
    /// Names this content: each writing of the file gets a new one. 0 for a file that names none.
    quint64 Lot = 0;
    std::deque<TPassageEnAttente> Passages;
    /// Lines left out because the history cannot hold their date.
    qsizetype HorsDates = 0;
};

/// A small file beside the database that keeps the plays which the database could not take, through a quit or a
/// crash, until a later start writes them. Its room is taken while the disk has some, and later written over in place:
/// a disk that has since filled up, and refuses the database everything, still takes what fits in that room.
///
/// The database and the file cannot change together. So each play of the reserve goes into the history in one batch
/// with the count of the content's plays written so far (NoterPassagesRepris): whatever moment the program dies at,
/// the next start skips those that are in and writes the others, each once.
class TReservePassages
{
public:
    /// Enough for days of plays.
    static constexpr qint64 Taille = 256 * 1024;

    explicit TReservePassages(QString fichier) : m_fichier(std::move(fichier)) {}

    const QString& Fichier() const { return m_fichier; }

    /// Makes sure that the file holds its room. False when the disk or the rights refuse it.
    bool Reserver();

    /// Writes the plays in place of those kept before, under a new Lot(), and returns how many of them the file now
    /// holds, first ones first: beyond its room, the file grows only if the disk lets it.
    qsizetype Garder(const std::deque<TPassageEnAttente>& passages);

    /// The plays kept, in order. A line that a failure cut short is left out, and so is one whose date the history
    /// cannot hold.
    TContenuReserve Lire();

    /// The content that the file holds since the last Garder that reached it, 0 before.
    quint64 Lot() const { return m_lot; }

    /// Forgets the plays kept, keeping the room. False when the file cannot be written.
    bool Vider() { return Garder({}) == 0 && m_erreur.isEmpty(); }

    /// Why the last write failed; empty when it did not.
    const QString& Erreur() const { return m_erreur; }

private:
    QString m_fichier;
    QString m_erreur;
    quint64 m_lot = 0;
};

/// Notes, inside the caller's write batch, that the first `nombre` plays of the content `lot` are in the history.
void NoterPassagesRepris(TSqliteBase& base, quint64 lot, qsizetype nombre);
/// How many plays of the content `lot` the history holds already.
qsizetype PassagesRepris(TSqliteBase& base, quint64 lot);
