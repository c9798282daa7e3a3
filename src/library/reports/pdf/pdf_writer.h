#pragma once

#include "core/time/clock.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

/// What a reader shows as the document's properties.
struct TProprietesPdf
{
    QString Titre;
    QString Auteur;
    QString Sujet;
    QString Createur;
    TDateTime Creation;
};

/// Writes PDF 1.4 documents on A4 with what the broadcast reports need: frames, lines of Helvetica, wrapped
/// paragraphs, one picture and a numbered footer. Positions and sizes are pixels at 96 dpi, from the top left corner
/// of the page's margins downwards. Characters that Windows-1252 lacks are shown as "?".
class TRapportPdf
{
public:
    static constexpr int Largeur = 718;

    TRapportPdf(QString titrePied, QString libellePage);

    static int LargeurTexte(const QString& texte, int taille, bool gras);

    /// How far the current page is filled.
    int Y() const { return m_y; }
    bool Tient(int hauteur) const;
    void Avancer(int hauteur) { m_y += hauteur; }

    /// Never leaves an empty page behind.
    void SautPage();

    void Cadre(int x, int y, int l, int h);

    /// One line, centred vertically in the box; a text wider than the box is cut and ends in "...".
    void Ecrire(int x, int y, int l, int h, const QString& texte, int taille, bool gras,
                Qt::AlignmentFlag alignement = Qt::AlignLeft, QColor couleur = Qt::black);

    /// Wraps the text between words and returns its height. Without `dessiner` it only measures.
    int Paragraphe(int x, int y, int l, const QString& texte, int taille, bool dessiner);

    /// A document holds one picture: every call draws the first one given. Throws when it cannot be encoded.
    void Image(const QImage& graphique, int x, int y, int l, int h);

    /// Replaces the file whole, or throws and leaves it as it was.
    void Enregistrer(const QString& fichier, const TProprietesPdf& proprietes) const;

private:
    void NouvellePage();
    QByteArray PiedDePage(size_t numero) const;

    QString m_titrePied;
    QString m_libellePage;
    std::vector<QByteArray> m_pages;
    int m_y = 0;
    QByteArray m_jpeg;
    QSize m_tailleImage;
};
