#pragma once

#include <QString>

enum class TChampId3v1 { Titre, Artiste, Annee, Commentaire };

/// The 128 bytes at the end of an MP3 file.
class TEtiquetteId3v1
{
public:
    /// The file's block without its genre, or an empty block.
    explicit TEtiquetteId3v1(const QString& fichier);

    /// The text is stored as ANSI, cut to the field's width.
    void Modifier(TChampId3v1 champ, const QString& texte);
    /// Replaces the file's block or appends one. Throws EAudio; the file must exist.
    void Enregistrer(const QString& fichier) const;

private:
    QByteArray m_octets;
};

struct TTextesId3v2
{
    QString Compositeur;
    QString ArtisteOrigine;
    QString ParolierOrigine;

    /// Who the title library credits as the author.
    QString Auteur() const { return ArtisteOrigine.isEmpty() ? ParolierOrigine : ArtisteOrigine; }
};

/// The credits of the ID3v2 tag at the start of a file. Whatever is missing or damaged gives empty texts.
TTextesId3v2 LireTextesId3v2(const QString& fichier);

/// The first string of a text frame's content, trimmed; empty when it is not sound.
QString DecoderTexteId3v2(QByteArrayView contenu);
