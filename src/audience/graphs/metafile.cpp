/*
 * Translates QPainter calls into the records of an enhanced metafile, built up in memory.
 * EncoderMetafichier gives the painter a device whose paint engine turns drawing calls into
 * records; these pass through Ecrire, which adds them to the body and counts them. The header is
 * made last, since it states the final size and number of records. Between two drawings SansCrayon
 * and SansPinceau stay selected, and each pen, brush or font is created, used and deleted in the
 * same slot.
 */
#include "audience/graphs/metafile.h"

#include "core/colour.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QtEndian>

namespace {

/// The record types of the format.
enum class Emr : quint32 {
    Header = 1,
    Polygon = 3,
    Polyline = 4,
    Eof = 14,
    SetBkMode = 18,
    SetTextAlign = 22,
    SetTextColor = 24,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrush = 39,
    DeleteObject = 40,
    StretchDiBits = 81,
    CreateFont = 82,
    TextOut = 84,
};

/// The file's one object slot, and the stock objects that take over from it.
constexpr quint32 Objet = 1;
constexpr quint32 SansPinceau = 0x80000005;
constexpr quint32 SansCrayon = 0x80000008;
constexpr quint32 PoliceSysteme = 0x8000000D;

/// The reference device, at 96 dots per inch.
constexpr QSize EcranPixels{1920, 1440};
// 1920 pixels at 96 per inch make 20 inches, or 508 mm, and 1440 make 381 mm: change both sizes
// together.
constexpr QSize EcranMillimetres{508, 381};

/// Every field of a record is made of little-endian words of 32 bits.
struct TChamps
{
    template <class... T>
    explicit TChamps(const T&... valeurs)
    {
        (Ajouter(valeurs), ...);
    }

    // Taking qint64 lets negative coordinates and handles above the int range through alike; the
    // cast keeps the low 32 bits, so -12 becomes 0xFFFFFFF4.
    void Ajouter(qint64 mot)
    {
        const quint32_le octets(static_cast<quint32>(mot));
        Octets.append(reinterpret_cast<const char*>(&octets), sizeof octets);
    }
    void Ajouter(QPoint point) { Ajouter(TChamps(point.x(), point.y())); }
    void Ajouter(QSize taille) { Ajouter(TChamps(taille.width(), taille.height())); }
    void Ajouter(const QRect& cadre) { Ajouter(TChamps(cadre.topLeft(), cadre.bottomRight())); }
    void Ajouter(const QColor& couleur) { Ajouter(couleur.red() | couleur.green() << 8 | couleur.blue() << 16); }
    void Ajouter(const TChamps& champs) { Octets += champs.Octets; }
    // Two UTF-16 units share a word, the first in the low half. An odd length is filled out with a
    // zero, so "abc" takes two words.
    void Ajouter(const QString& texte)
    {
        for (qsizetype i = 0; i < texte.size(); i += 2)
            Ajouter(texte[i].unicode() | qint64{i + 1 < texte.size() ? texte[i + 1].unicode() : u'\0'} << 16);
    }

    QByteArray Octets;
};

class TMoteurEmf : public QPaintEngine
{
public:
    // Claiming all features stops QPainter from emulating gradients itself, so a gradient brush
    // arrives intact for Degrader.
    TMoteurEmf() : QPaintEngine(AllFeatures) {}

    Type type() const override { return User; }
    // Nothing to track: pen and brush are read from painter() when a shape is drawn. A
    // transformation or a clip leaves no trace in the file.
    void updateState(const QPaintEngineState&) override {}

    bool begin(QPaintDevice*) override
    {
        constexpr int fondTransparent = 1;
        constexpr int surLaLigneDeBase = 24;
        Ecrire(Emr::SetBkMode, fondTransparent);
        Ecrire(Emr::SetTextAlign, surLaLigneDeBase);
        Ecrire(Emr::SelectObject, SansCrayon);
        Ecrire(Emr::SelectObject, SansPinceau);
        return true;
    }

    bool end() override
    {
        // The last word repeats the size of this record: 8 bytes of type and size plus three words
        // make 20.
        Ecrire(Emr::Eof, 0, 16, 20);
        return true;
    }

    void drawPath(const QPainterPath& chemin) override
    {
        for (const QPolygonF& points : chemin.toSubpathPolygons()) {
            Remplir(points.toPolygon());
            Tracer(points.toPolygon());
        }
    }

    void drawPolygon(const QPointF* points, int nombre, PolygonDrawMode mode) override
    {
        QPolygon polygone = QPolygonF(QList(points, points + nombre)).toPolygon();
        // The << closes the polygon in place, so the outline traced next gets its last side too; a
        // polyline stays open and unfilled.
        if (mode != PolylineMode) Remplir(polygone << polygone.value(0));
        Tracer(polygone);
    }

    void drawPixmap(const QRectF& cible, const QPixmap& image, const QRectF& source) override
    {
        drawImage(cible, image.toImage(), source, {});
    }

    void drawImage(const QRectF& cible, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
    {
        constexpr int debutDescription = 80;
        constexpr int tailleDescription = 40;
        constexpr int unPlanDe24Bits = 1 | 24 << 16;
        constexpr int copie = 0x00CC0020;
        // A bitmap is stored from the bottom up, in rows padded to whole words, as QImage pads them.
        const QImage points = image.copy(source.toRect()).mirrored().convertToFormat(QImage::Format_BGR888);
        // Only the pixels are copied and the padding is written as zeros: 5 pixels take 15 bytes,
        // filled out to 16.
        TChamps bits;
        for (int y = 0; y < points.height(); ++y)
            bits.Octets += QByteArray(reinterpret_cast<const char*>(points.constScanLine(y)), points.width() * 3)
                               .leftJustified(points.bytesPerLine(), '\0');
        const QRect cadre = cible.toRect();
        // Offsets count from the start of the record: 80 bytes of fixed fields, 40 of bitmap
        // description, then the pixels at 120.
        Ecrire(Emr::StretchDiBits, cadre, cadre.topLeft(), QPoint(), points.size(), debutDescription, tailleDescription,
               debutDescription + tailleDescription, bits.Octets.size(), 0, copie, cadre.size(),
               TChamps(tailleDescription, points.size(), unPlanDe24Bits, 0, 0, 0, 0, 0, 0), bits);
    }

    void drawTextItem(const QPointF& position, const QTextItem& element) override
    {
        constexpr int jeuParDefaut = 1 << 24;
        constexpr int lissee = 4 << 16;
        constexpr int longueurNom = 32;
        const QFont police = element.font();
        // The negative height asks for the size of the characters, not of the line. The font must
        // be set in pixels, as pixelSize() is -1 for one set in points. The name is cut at 31
        // units to leave a closing zero in its field of 32.
        Ecrire(Emr::CreateFont, Objet, -police.pixelSize(), 0, 0, 0, static_cast<int>(police.weight()),
               jeuParDefaut | (police.italic() ? 1 : 0), lissee,
               police.family().left(longueurNom - 1).leftJustified(longueurNom, u'\0'));
        Ecrire(Emr::SetTextColor, painter()->pen().color());

        // The advances keep the text to its measured width, whatever font the reader has.
        const QString texte = element.text();
        const QFontMetrics mesures(police);
        // Each advance is the difference between two prefix widths, so kerning is included and the
        // sum is the whole width: prefixes of 7, 13 and 20 pixels give 7, 6 and 7.
        TChamps avances;
        for (int i = 0; i < texte.size(); ++i)
            avances.Ajouter(mesures.horizontalAdvance(texte.left(i + 1)) - mesures.horizontalAdvance(texte.left(i)));

        constexpr int modeCompatible = 1;
        constexpr int debutTexte = 76;
        const TChamps lettres(texte);
        // The advances start after the padded letters, for "abc" at 76 + 8 = 84, while the length
        // field keeps the true count of 3.
        AvecObjet(PoliceSysteme, Emr::TextOut, QRect(), modeCompatible, 0, 0, position.toPoint(), texte.size(),
                  debutTexte, 0, QRect(), debutTexte + lettres.Octets.size(), lettres, avances);
    }

    QByteArray Fichier(QSize taille) const
    {
        constexpr int tailleEntete = 88;
        constexpr int signature = 0x464D4520;
        constexpr int version = 0x10000;
        // The frame is in hundredths of a millimetre: 960 pixels make 25400, or 254 mm.
        const QPoint centiemesDeMm =
            QPoint(taille.width(), taille.height()) * (100.0 * EcranMillimetres.width() / EcranPixels.width());
        // The header counts itself in the size and in the number of records. The object table
        // counts its reserved entry 0, hence Objet + 1.
        const TChamps entete(static_cast<quint32>(Emr::Header), tailleEntete, QRect({}, taille), QPoint(),
                             centiemesDeMm, signature, version, tailleEntete + m_corps.size(), m_nombre + 1, Objet + 1,
                             0, 0, 0, EcranPixels, EcranMillimetres);
        return entete.Octets + m_corps;
    }

private:
    template <class... T>
    void Ecrire(Emr genre, const T&... valeurs)
    {
        const TChamps champs(valeurs...);
        // The size includes the type and size words, hence the 8: one word of data makes a record
        // of 12 bytes.
        m_corps += TChamps(static_cast<quint32>(genre), champs.Octets.size() + 8, champs).Octets;
        ++m_nombre;
    }

    /// Draws with the object that was just created, then gives its slot back.
    template <class... T>
    void AvecObjet(quint32 remplacant, Emr genre, const T&... valeurs)
    {
        Ecrire(Emr::SelectObject, Objet);
        Ecrire(genre, valeurs...);
        // An object must not be deleted while it is selected, so the stock one takes its place
        // first.
        Ecrire(Emr::SelectObject, remplacant);
        Ecrire(Emr::DeleteObject, Objet);
    }

    static TChamps Sommets(const QPolygon& points)
    {
        TChamps champs(points.boundingRect(), points.size());
        for (const QPoint point : points)
            champs.Ajouter(point);
        return champs;
    }

    void Tracer(const QPolygon& points)
    {
        constexpr int plein = 0;
        constexpr int pointille = 2;
        const QPen crayon = painter()->pen();
        if (crayon.style() == Qt::NoPen) return;
        Ecrire(Emr::CreatePen, Objet, crayon.style() == Qt::SolidLine ? plein : pointille, QPoint(1, 0),
               crayon.color());
        AvecObjet(SansCrayon, Emr::Polyline, Sommets(points));
    }

    void Remplir(const QPolygon& points, const QColor& couleur)
    {
        Ecrire(Emr::CreateBrush, Objet, 0, couleur, 0);
        // SansCrayon is selected at this point, so the Polygon record fills without an outline;
        // Tracer adds one if needed.
        AvecObjet(SansPinceau, Emr::Polygon, Sommets(points));
    }

    void Remplir(const QPolygon& points)
    {
        const QBrush pinceau = painter()->brush();
        if (pinceau.style() == Qt::SolidPattern) Remplir(points, pinceau.color());
        if (pinceau.style() == Qt::LinearGradientPattern)
            Degrader(points, *static_cast<const QLinearGradient*>(pinceau.gradient()));
    }

    /// Paints the shape again and again, each time with more of its top flattened: few readers can clip to a path.
    void Degrader(QPolygon points, const QLinearGradient& degrade)
    {
        constexpr int partParBande = 2;
        const QGradientStops couleurs = degrade.stops();
        // Each of the 50 passes starts from the points of the one before, so the gradient must run
        // downwards: a flattened point cannot rise again. From y 0 to 200, part 50 puts the top at
        // 100, and the strip just above keeps the colour of part 48.
        for (int part = 0; part < 100; part += partParBande) {
            const int haut = qRound(std::lerp(degrade.start().y(), degrade.finalStop().y(), part / 100.0));
            QPolygon bande;
            for (const QPoint point : std::as_const(points)) {
                const QPoint aplati(point.x(), std::max(point.y(), haut));
                const qsizetype n = bande.size();
                // Of three points in a row at the same height, the middle one is dropped, which
                // keeps the later passes short.
                if (n >= 2 && bande[n - 1].y() == aplati.y() && bande[n - 2].y() == aplati.y()) bande.removeLast();
                bande << aplati;
            }
            points = bande;
            Remplir(points, MelangerRvb(couleurs.front().second.rgb(), couleurs.back().second.rgb(), part));
        }
    }

    QByteArray m_corps;
    int m_nombre = 0;
};

class TSupportEmf : public QPaintDevice
{
public:
    TSupportEmf(QSize taille, TMoteurEmf& moteur) : m_taille(taille), m_moteur(moteur) {}

    QPaintEngine* paintEngine() const override { return &m_moteur; }

protected:
    int metric(PaintDeviceMetric mesure) const override
    {
        switch (mesure) {
        case PdmWidth: return m_taille.width();
        case PdmHeight: return m_taille.height();
        case PdmDepth: return 24;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 96;
        }
    }

private:
    QSize m_taille;
    TMoteurEmf& m_moteur;
};

} // namespace

QByteArray EncoderMetafichier(QSize taille, const std::function<void(QPainter&)>& dessiner)
{
    TMoteurEmf moteur;
    TSupportEmf support(taille, moteur);
    QPainter peintre(&support);
    dessiner(peintre);
    // end() writes the closing record, so it must come before Fichier reads the body.
    peintre.end();
    return moteur.Fichier(taille);
}
