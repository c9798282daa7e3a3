/*
 * Builds a PDF in memory and writes it out in one go. Drawing calls append operators to the last
 * entry of m_pages, turning pixels counted downwards into points counted upwards; only Enregistrer
 * adds the footers, compresses the contents and numbers the objects. Text is measured in the same
 * Windows-1252 bytes that are shown, so cuts and alignment match the result. Drawing does not move
 * m_y: the caller asks Tient, breaks the page if needed, draws, then calls Avancer.
 */
#include "library/reports/pdf/pdf_writer.h"

#include "core/error.h"
#include "core/files/files.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "library/reports/pdf/helvetica.h"
#include "platform/windows_1252.h"

#include <QBuffer>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// 72 points over 96 pixels per inch. Both margins below are 10 mm: 841.89 - 28.35 = 813.54 is
// where y = 0 falls.
constexpr double PointsParPixel = 0.75;
constexpr double MargeGauche = 28.35;
constexpr double HautDePage = 813.54;
// In pixels. The footer's boxes start lower, at 1032, so content kept within this height stays
// clear of them.
constexpr int HauteurUtile = 1021;
constexpr int QualiteJpeg = 92;

/// At most two decimals, without trailing zeros.
QByteArray FormaterNombre(double nombre)
{
    // Whole hundredths decide the sign too, so a tiny negative gives "0" and not "-0". 12.05 makes
    // 1205, hence "12", ".0" and "5"; 12.5 makes 1250 and stops after ".5".
    const qint64 centiemes = qRound64(std::abs(nombre) * 100);
    QByteArray texte = (nombre < 0 && centiemes != 0 ? "-" : "") + QByteArray::number(centiemes / 100);
    if (centiemes % 100 != 0) texte.append('.').append(static_cast<char>('0' + centiemes / 10 % 10));
    if (centiemes % 10 != 0) texte.append(static_cast<char>('0' + centiemes % 10));
    return texte;
}

QByteArray Longueur(int pixels)
{
    return FormaterNombre(pixels * PointsParPixel);
}

// PDF counts y from the bottom of the page, hence the subtraction: y = 100 gives 813.54 - 75 =
// 738.54.
QByteArray Position(int x, double y)
{
    return FormaterNombre(MargeGauche + x * PointsParPixel) + ' ' + FormaterNombre(HautDePage - y * PointsParPixel);
}

QByteArray TexteHexa(const QByteArray& octets)
{
    // The hexadecimal form needs no escaping of parentheses or backslashes.
    return '<' + octets.toHex().toUpper() + '>';
}

QByteArray TexteUnicode(const QString& texte)
{
    // The byte order mark announces big-endian UTF-16: "A" becomes <FEFF0041>.
    QByteArray octets = "\xFE\xFF";
    for (const QChar caractere : texte)
        octets.append(static_cast<char>(caractere.row())).append(static_cast<char>(caractere.cell()));
    return TexteHexa(octets);
}

// Rounds up, so that a text is not taken for narrower than it is: 556 at size 11 makes 6.116, thus
// 7 pixels.
int EnPixels(qint64 chasse, int taille)
{
    return static_cast<int>((chasse * taille + 999) / 1000);
}

// Drops bytes from the end until the rest and the dots fit, subtracting each width instead of
// measuring everything again. Trailing blanks go too, so that the dots follow a word. When nothing
// fits, the dots alone are returned.
QByteArray Raccourcir(QByteArray texte, int largeur, int taille, bool gras)
{
    qint64 chasse = ChasseHelvetica(texte, gras);
    if (EnPixels(chasse, taille) <= largeur) return texte;

    const QByteArray suspension = "...";
    chasse += ChasseHelvetica(suspension, gras);
    // Without the cast, accented letters, which are bytes above 127, would be negative in a signed
    // char and count as blanks.
    while (!texte.isEmpty() && (EnPixels(chasse, taille) > largeur || static_cast<uchar>(texte.back()) <= ' ')) {
        chasse -= ChasseHelvetica(QByteArrayView{texte}.last(1), gras);
        texte.chop(1);
    }
    return texte + suspension;
}

QByteArray TracerTexte(const QRect& boite, const QString& texte, int taille, bool gras, Qt::AlignmentFlag alignement,
                       QColor couleur)
{
    if (texte.isEmpty()) return {};

    const QByteArray octets = Raccourcir(VersWindows1252(texte), boite.width(), taille, gras);
    const int reste = boite.width() - EnPixels(ChasseHelvetica(octets, gras), taille);
    const int retrait = alignement == Qt::AlignRight ? reste : alignement == Qt::AlignLeft ? 0 : reste / 2;
    // The baseline sits below the middle by about half the height of a Helvetica capital.
    const double ligneDeBase = boite.y() + boite.height() / 2.0 + taille * 0.36;

    QByteArray trace = (gras ? "BT /F2 " : "BT /F1 ") + Longueur(taille) + " Tf ";
    for (const int composante : {couleur.red(), couleur.green(), couleur.blue()})
        trace += FormaterNombre(composante / 255.0) + ' ';
    return trace + "rg " + Position(boite.x() + retrait, ligneDeBase) + " Td " + TexteHexa(octets) + " Tj ET\n";
}

// Splits at the text's own line breaks, then fills each line with words while they fit. An empty
// line in the middle is kept; a word wider than `largeur` gets a line to itself, which Ecrire then
// shortens.
QStringList CouperEnLignes(QString texte, int largeur, int taille)
{
    QStringList sources = texte.replace("\r\n"_L1, "\n"_L1).replace(u'\r', u'\n').split(u'\n');
    // A final line break adds no line, and an empty text gives none at all.
    if (sources.last().isEmpty()) sources.removeLast();

    QStringList lignes;
    for (const QString& source : sources) {
        QString ligne;
        for (const QString& mot : Rogner(source).split(u' ', Qt::SkipEmptyParts)) {
            if (ligne.isEmpty())
                ligne = mot;
            else if (TRapportPdf::LargeurTexte(ligne + u' ' + mot, taille, false) <= largeur)
                ligne += u' ' + mot;
            else
                lignes << std::exchange(ligne, mot);
        }
        lignes << ligne;
    }
    return lignes;
}

QByteArray EncoderJpeg(const QImage& graphique)
{
    // JPEG has no transparency, so the picture is painted over white first.
    QImage opaque{graphique.size(), QImage::Format_RGB32};
    opaque.fill(Qt::white);
    QPainter{&opaque}.drawImage(opaque.rect(), graphique);

    QBuffer jpeg;
    if (!opaque.save(&jpeg, "JPEG", QualiteJpeg)) throw EErreur(Texte(Msg::EncodageJpegImpossible));
    return jpeg.data();
}

/// A bare zlib stream: Qt puts the length in front of it.
QByteArray Compresser(const QByteArray& contenu)
{
    return qCompress(contenu).sliced(sizeof(quint32));
}

QByteArray Reference(size_t objet)
{
    return QByteArray::number(static_cast<quint64>(objet)) + " 0 R";
}

/// The file's syntax: objects numbered from 1 in the order written, then the table of their offsets.
class TObjetsPdf
{
public:
    void Dictionnaire(const QByteArray& entrees) { Objet("<< " + entrees + " >>"); }

    void Flux(const QByteArray& entrees, const QByteArray& octets)
    {
        Objet("<< " + entrees + " /Length " + QByteArray::number(octets.size()) + " >>\nstream\n" + octets +
              "\nendstream");
    }

    // Each table entry must take exactly 20 bytes, so the space before its line feed counts. The
    // size is the number of objects plus 1, for the free entry 0, and startxref is the length of
    // all that precedes the table.
    QByteArray Terminer(size_t racine, size_t informations) const
    {
        const QByteArray taille = QByteArray::number(m_positions.size() + 1);
        QByteArray fin = "xref\n0 " + taille + "\n0000000000 65535 f \n";
        for (const qsizetype position : m_positions)
            fin += QByteArray::number(position).rightJustified(10, '0') + " 00000 n \n";
        fin += "trailer\n<< /Size " + taille + " /Root " + Reference(racine) + " /Info " + Reference(informations) +
               " >>\nstartxref\n" + QByteArray::number(m_octets.size()) + "\n%%EOF\n";
        return m_octets + fin;
    }

private:
    void Objet(const QByteArray& corps)
    {
        // Noted before the object is appended, as the table needs the offset of its first byte: 9
        // for the first object, right after the header line.
        m_positions << m_octets.size();
        m_octets += QByteArray::number(m_positions.size()) + " 0 obj\n" + corps + "\nendobj\n";
    }

    QByteArray m_octets = "%PDF-1.4\n";
    QList<qsizetype> m_positions;
};

QByteArray Informations(const TProprietesPdf& proprietes)
{
    const QString creation =
        JourDe(proprietes.Creation).toString(u"yyyyMMdd") + HeureDe(proprietes.Creation).toString(u"HHmmss");
    return "/Title " + TexteUnicode(proprietes.Titre) + " /Author " + TexteUnicode(proprietes.Auteur) + " /Subject " +
           TexteUnicode(proprietes.Sujet) + " /Creator " + TexteUnicode(proprietes.Createur) + " /Producer " +
           TexteUnicode(proprietes.Createur) + " /CreationDate (D:" + creation.toLatin1() + ')';
}

} // namespace

TRapportPdf::TRapportPdf(QString titrePied, QString libellePage)
    : m_titrePied(std::move(titrePied)), m_libellePage(std::move(libellePage))
{
    // The drawing methods write to m_pages.back(), so a page must exist from the start.
    NouvellePage();
}

int TRapportPdf::LargeurTexte(const QString& texte, int taille, bool gras)
{
    return EnPixels(ChasseHelvetica(VersWindows1252(texte), gras), taille);
}

bool TRapportPdf::Tient(int hauteur) const
{
    // Strictly less: on a fresh page 1020 fits and 1021 does not.
    return m_y + hauteur < HauteurUtile;
}

void TRapportPdf::SautPage()
{
    // Only Avancer makes a page count as filled; one drawn on without it stays the current page.
    if (m_y > 0) NouvellePage();
}

void TRapportPdf::NouvellePage()
{
    // Black strokes one pixel wide, set again for each page because its content starts from the
    // default graphics state.
    m_pages.emplace_back("0.75 w 0 0 0 RG\n");
    m_y = 0;
}

void TRapportPdf::Cadre(int x, int y, int l, int h)
{
    m_pages.back() += Position(x, y + h) + ' ' + Longueur(l) + ' ' + Longueur(h) + " re S\n";
}

void TRapportPdf::Ecrire(int x, int y, int l, int h, const QString& texte, int taille, bool gras,
                         Qt::AlignmentFlag alignement, QColor couleur)
{
    m_pages.back() += TracerTexte({x, y, l, h}, texte, taille, gras, alignement, couleur);
}

// Measuring and drawing share the same wrapping, so both give the same height: three lines at size
// 11 make 3 * 15 = 45.
int TRapportPdf::Paragraphe(int x, int y, int l, const QString& texte, int taille, bool dessiner)
{
    const int interligne = taille + 4;
    int hauteur = 0;
    for (const QString& ligne : CouperEnLignes(texte, l, taille)) {
        if (dessiner) Ecrire(x, y + hauteur, l, interligne, ligne, taille, false);
        hauteur += interligne;
    }
    return hauteur;
}

void TRapportPdf::Image(const QImage& graphique, int x, int y, int l, int h)
{
    if (graphique.isNull() || l <= 0 || h <= 0) return;
    // Encoding comes before any change to the page, so a throw here leaves the document as it was.
    if (m_jpeg.isEmpty()) {
        m_jpeg = EncoderJpeg(graphique);
        m_tailleImage = graphique.size();
    }
    // An image fills the unit square, which `cm` stretches to l by h whatever its proportions; q
    // and Q confine that to this picture.
    m_pages.back() += "q " + Longueur(l) + " 0 0 " + Longueur(h) + ' ' + Position(x, y + h) + " cm /Im0 Do Q\n";
}

QByteArray TRapportPdf::PiedDePage(size_t numero) const
{
    // Trimming removes the space that an empty label would leave before the number.
    const QString page = Rogner(m_libellePage + u' ' + QString::number(numero));
    return TracerTexte({0, 1032, 618, 15}, m_titrePied, 11, false, Qt::AlignLeft, Qt::black) +
           TracerTexte({618, 1032, 100, 15}, page, 11, false, Qt::AlignRight, Qt::black);
}

void TRapportPdf::Enregistrer(const QString& fichier, const TProprietesPdf& proprietes) const
{
    // These numbers must follow the order of the calls below, since references are written ahead
    // of their objects. Without a picture the first page is object 6, its content 7 and the next
    // page 8; a picture takes 6 and shifts them all by 1.
    enum : size_t { Catalogue = 1, Arbre, PoliceNormale, PoliceGrasse, Infos, Banniere };
    // Each page is followed by its content.
    const auto objetPage = [premier = m_jpeg.isEmpty() ? Banniere : Banniere + 1](size_t i) { return premier + 2 * i; };

    QByteArray pages;
    for (size_t i = 0; i < m_pages.size(); ++i)
        pages += Reference(objetPage(i)) + ' ';

    TObjetsPdf objets;
    objets.Dictionnaire("/Type /Catalog /Pages " + Reference(Arbre));
    objets.Dictionnaire("/Type /Pages /Count " + QByteArray::number(std::ssize(m_pages)) + " /Kids [ " + pages + ']');
    objets.Dictionnaire("/Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding");
    objets.Dictionnaire("/Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding");
    objets.Dictionnaire(Informations(proprietes));

    QByteArray ressources = "/Font << /F1 " + Reference(PoliceNormale) + " /F2 " + Reference(PoliceGrasse) + " >>";
    if (!m_jpeg.isEmpty()) {
        ressources += " /XObject << /Im0 " + Reference(Banniere) + " >>";
        objets.Flux("/Type /XObject /Subtype /Image /Width " + QByteArray::number(m_tailleImage.width()) + " /Height " +
                        QByteArray::number(m_tailleImage.height()) +
                        " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode",
                    m_jpeg);
    }

    for (size_t i = 0; i < m_pages.size(); ++i) {
        objets.Dictionnaire("/Type /Page /Parent " + Reference(Arbre) +
                            " /MediaBox [0 0 595.28 841.89] /Resources << " + ressources + " >> /Contents " +
                            Reference(objetPage(i) + 1));
        objets.Flux("/Filter /FlateDecode", Compresser(m_pages[i] + PiedDePage(i + 1)));
    }
    EcrireFichier(fichier, objets.Terminer(Catalogue, Infos));
}
