#pragma once

#include <QStringList>

// The files that the playout software reads.

/// The values are those stored in the settings.
enum class TTypeInterface { Playlist = 1, Repertoire = 2 };

inline constexpr int MaximumSpots = 20;
// The numbers of the two jingles among the numbered files.
inline constexpr int NumeroIntro = 0;
inline constexpr int NumeroFinal = 99;

struct TConfigGeneralePublicites
{
    TTypeInterface Typ = TTypeInterface::Playlist;
    int Maximum = 0;
    int Repartition = 1;
    /// The playlist file, or the folder of the numbered files.
    QString Destination;
    /// The generic name of the numbered files; empty for a playlist.
    QString Destination_Masque;

    bool EstPlaylist() const { return Typ == TTypeInterface::Playlist; }
    /// The folder that receives the files; empty while none is chosen.
    QString Repertoire() const;
    /// A source folder is switched off by pointing it at the destination.
    bool Utilise(const QString& source) const;
    QString Fichier(int numero) const;
    /// The intro, the spots and the end, in playing order.
    QStringList FichiersNumerotes() const;
    /// Whether both name the same files, however many.
    bool MemesFichiers(const TConfigGeneralePublicites& autre) const;
};

/// The first "?" before any dot is the number's place; without one, "_" and the number go before the extension.
QString NomFichierPublicite(const QString& masque, int numero);

QStringList ConstruirePlaylist(bool m3u, const QStringList& fichiers);
/// False for a path that would break a playlist's lines, or that its encoding cannot spell.
bool AdmisEnPlaylist(const QString& fichier);

// These give false when the file could not be replaced; the old one then stays.

/// M3U or PLS, by the extension.
bool EcrirePlaylist(const QString& playlist, const QStringList& fichiers);
bool PlacerFichier(const QString& source, const QString& destination);
/// A short silent MP3, whatever the extension.
bool EcrireFichierBlanc(const QString& fichier);

/// Deletes the numbered spots that a lower maximum leaves over.
void RetirerSpotsEnTrop(const TConfigGeneralePublicites& config);
/// Deletes the old files if they go by other names, and creates those that are missing. With `vider`, a playlist that
/// exists is emptied too.
void DeplacerInterface(const TConfigGeneralePublicites& ancienne, const TConfigGeneralePublicites& nouvelle,
                       bool vider);
