/*
 * Composes a day's curves into a TGraphiqueAudience and paints it in a rectangle of the painter it
 * is given. ComposerGraphique gathers title, footer, series and axis; Dessiner tiles the
 * background and hands over to TDessin, which lives for one drawing. TDessin reserves room for
 * title, footer, legend and labels in turn by moving m_haut and m_bas towards each other, then
 * draws grid, curves and axes in what remains. Its measures depend on the painter's current font,
 * so the order of these steps matters.
 */
#include "audience/graphs/graph.h"

#include "audience/graphs/background.h"
#include "core/colour.h"
#include "core/language/punctuation.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/dates.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int Marge = 6;
constexpr int Graduation = 4;
constexpr int PlusPetitTrace = 20;
constexpr int PlusPetitePolice = 8;
constexpr QRgb Noir = 0x000000;
constexpr QRgb Blanc = 0xFFFFFF;
constexpr QRgb Gris = 0x808080;

// Rounds to the nearest for values that are not negative: minute 720 of 1440 over 701 pixels falls
// at 351.
int Proportion(qint64 valeur, qint64 numerateur, qint64 denominateur)
{
    return static_cast<int>((valeur * numerateur + denominateur / 2) / denominateur);
}

QPainterPath LigneBrisee(const QPolygon& points)
{
    QPainterPath ligne;
    ligne.addPolygon(points);
    return ligne;
}

/// A spline through one point in four. Each piece stays between the heights of its ends, so that it never dips below
/// the axis nor shows a peak that was not measured.
QPainterPath LigneLissee(const QPolygon& tous)
{
    QPolygonF points;
    // The last point is added even off the step, so that the line reaches its end: of ten points,
    // 0, 4, 8 and 9.
    for (qsizetype i = 0; i < tous.size(); ++i)
        if (i % 4 == 0 || i == tous.size() - 1) points << tous[i];
    const auto point = [&](qsizetype i) { return points[std::clamp<qsizetype>(i, 0, points.size() - 1)]; };

    QPainterPath ligne(points.front());
    for (qsizetype k = 0; k + 1 < points.size(); ++k) {
        const QPointF a = point(k);
        const QPointF b = point(k + 1);
        const auto borner = [&](QPointF controle) {
            return QPointF(controle.x(), std::clamp(controle.y(), std::min(a.y(), b.y()), std::max(a.y(), b.y())));
        };
        // The slope at each end follows its neighbours. With heights 50, 20 and 80 for a, b and
        // the next point, the second control point would be at 20 - 30 / 6 = 15, above the peak
        // since y grows downwards; it is held at 20.
        ligne.cubicTo(borner(a + (b - point(k - 1)) / 6), borner(b - (point(k + 2) - a) / 6), b);
    }
    return ligne;
}

/// Lays the bands out from the edges inwards; what is left is the plot.
class TDessin
{
public:
    // An axis of at least 1 keeps Y from dividing by zero when nobody listened.
    TDessin(const TGraphiqueAudience& graphique, QPainter& peintre, const QRect& zone)
        : m_graphique(graphique), m_peintre(peintre), m_zone(zone), m_maximum(std::max(graphique.MaximumAxe, 1)),
          m_haut(zone.top() + Marge), m_bas(zone.top() + zone.height() - Marge)
    {
    }

    void Dessiner()
    {
        Titre();
        Pied();
        // Chosen before the legend and the margins are measured, and kept for the labels of both
        // axes.
        ChoisirPolice(11);
        Legende();

        // The maximum has the most digits, so its width makes room for the other labels.
        m_gauche = m_zone.left() + Marge + Largeur(QLocale().toString(m_maximum)) + 8;
        m_droite = m_zone.left() + m_zone.width() - 16;
        m_haut += Hauteur() / 2;
        m_bas -= Hauteur() + Marge;
        // Too little room for a plot: the title, footer and legend already drawn stand alone.
        if (m_droite - m_gauche < PlusPetitTrace || m_bas - m_haut < PlusPetitTrace) return;

        GraduerAuditeurs();
        GraduerHeures();
        for (const TSerieAudience& serie : m_graphique.Series)
            if (serie.Active) Courbe(serie);
        // Drawn after the curves, whose areas would otherwise cover them.
        Trait({m_gauche, m_haut}, {m_gauche, m_bas});
        Trait({m_gauche, m_bas}, {m_droite, m_bas});
    }

private:
    void ChoisirPolice(int pixels, QFont::Weight graisse = QFont::Normal, bool italique = false)
    {
        m_peintre.setFont(PoliceGraphique(pixels, graisse, italique));
    }

    /// In a narrow picture, smaller than asked if that lets the text fit.
    void ChoisirPolicePour(const QString& texte, int pixels, QFont::Weight graisse, bool italique = false)
    {
        ChoisirPolice(pixels, graisse, italique);
        // Largeur measures the font set in the painter, so each size is set before it is tried.
        // Text still too wide at 8 pixels is cut by Ligne.
        while (Largeur(texte) > LargeurUtile() && pixels > PlusPetitePolice)
            ChoisirPolice(--pixels, graisse, italique);
    }

    /// Cut in the middle, since the figures and the year stand at the ends.
    QString Abreger(const QString& texte, int largeur) const
    {
        if (Largeur(texte) <= largeur) return texte;
        return m_peintre.fontMetrics().elidedText(texte, Qt::ElideMiddle, largeur);
    }

    int LargeurUtile() const { return m_zone.width() - Marge; }
    int Hauteur() const { return m_peintre.fontMetrics().height(); }
    int Largeur(const QString& texte) const { return m_peintre.fontMetrics().horizontalAdvance(texte); }
    int Milieu() const { return m_zone.left() + m_zone.width() / 2; }
    int Minutes() const { return static_cast<int>(m_graphique.Heures.size()) * 60; }
    int X(int minute) const { return m_gauche + Proportion(minute, m_droite - m_gauche, Minutes()); }
    // Heights grow downwards: 0 lies on m_bas, m_maximum on m_haut. With an axis of 400 over 500
    // pixels, 100 listeners stand 125 pixels up; values beyond the axis stay at its top.
    int Y(int valeur) const { return m_bas - Proportion(std::clamp(valeur, 0, m_maximum), m_bas - m_haut, m_maximum); }

    void Ecrire(int x, int y, const QString& texte)
    {
        m_peintre.setPen(Qt::black);
        // `y` is the top of the text, while Qt draws from the baseline.
        m_peintre.drawText(x, y + m_peintre.fontMetrics().ascent(), texte);
    }

    void Centrer(int x, int y, const QString& texte) { Ecrire(x - Largeur(texte) / 2, y, texte); }
    void Ligne(int y, const QString& texte) { Centrer(Milieu(), y, Abreger(texte, LargeurUtile())); }

    void Trait(QPoint a, QPoint b, const QPen& crayon = QPen(Qt::black))
    {
        m_peintre.setPen(crayon);
        m_peintre.drawLine(a, b);
    }

    void Pointille(QPoint a, QPoint b)
    {
        QPen crayon{QColor(Gris), 1, Qt::DotLine, Qt::FlatCap};
        crayon.setDashPattern({1, 3});
        Trait(a, b, crayon);
    }

    void Boite(const QRect& cadre, const QColor& couleur)
    {
        m_peintre.setPen(Qt::black);
        m_peintre.setBrush(couleur);
        // The outline of drawRect goes one pixel beyond the rectangle's width and height.
        m_peintre.drawRect(cadre.adjusted(0, 0, -1, -1));
    }

    void Titre()
    {
        if (m_graphique.Titre.isEmpty()) return;
        ChoisirPolicePour(m_graphique.Titre, 12, QFont::Bold);
        Ligne(m_haut, m_graphique.Titre);
        m_haut += Hauteur() + Marge;
    }

    void Pied()
    {
        if (!m_graphique.PiedVisible) return;
        // Both lines take the size that suits the first; Ligne cuts the second if it is too long.
        ChoisirPolicePour(m_graphique.Pied[0], 9, QFont::Normal, true);
        Ligne(m_bas - Hauteur(), m_graphique.Pied[1]);
        Ligne(m_bas - 2 * Hauteur(), m_graphique.Pied[0]);
        m_bas -= 2 * Hauteur() + Marge;
    }

    void Legende()
    {
        constexpr int pastille = 15;
        constexpr int encombrement = 31;
        QList<std::pair<QString, QColor>> entrees;
        int largeur = 0;
        auto restantes = static_cast<int>(std::ranges::count_if(m_graphique.Series, &TSerieAudience::Active));
        for (const TSerieAudience& serie : m_graphique.Series) {
            if (!serie.Active) continue;
            // What earlier entries did not use goes to the later ones: in a picture 800 wide, the
            // first of two may take 394 pixels, and if it takes 150 the second has 638.
            const int part = (LargeurUtile() - Marge - largeur) / restantes--;
            entrees.append({Abreger(serie.Titre, part - encombrement), serie.Couleur});
            largeur += Largeur(entrees.back().first) + encombrement;
        }
        if (entrees.isEmpty()) return;

        const QRect cadre(Milieu() - (largeur + Marge) / 2, m_bas - Hauteur() - Marge, largeur + Marge,
                          Hauteur() + Marge);
        Boite(cadre, Qt::white);
        int x = cadre.left() + Marge;
        for (const auto& [titre, couleur] : entrees) {
            Boite({x, cadre.top() + 4, pastille, Hauteur() - 2}, couleur);
            Ecrire(x + pastille + 4, cadre.top() + 3, titre);
            x += Largeur(titre) + encombrement;
        }
        m_bas = cadre.top() - Marge;
    }

    void GraduerAuditeurs()
    {
        // At most one step per two lines of text: 500 pixels with lines of 14 allow 17 steps, and
        // a maximum of 400 is then marked every 50.
        const int pas = PasAxe(m_maximum, (m_bas - m_haut) / (2 * Hauteur()));
        for (int rang = 0; rang <= m_maximum / pas; ++rang) {
            const int y = Y(rang * pas);
            const QString nombre = QLocale().toString(rang * pas);
            Pointille({m_gauche, y}, {m_droite, y});
            Trait({m_gauche - Graduation, y}, {m_gauche, y});
            Ecrire(m_gauche - 7 - Largeur(nombre), y - Hauteur() / 2, nombre);
        }
    }

    /// At the hours that the clock read, so that the hour repeated in autumn is marked twice and the one skipped in
    /// spring not at all.
    void GraduerHeures()
    {
        const int largeur = Largeur(u"24h"_s) + Marge;
        int pas = 12;
        // Ends on the smallest interval whose labels fit: with 30 pixels an hour and labels
        // needing 34, every 2 hours.
        for (const int heures : {6, 4, 3, 2, 1})
            if (X(heures * 60) - m_gauche >= largeur) pas = heures;
        const auto nombre = static_cast<int>(m_graphique.Heures.size());
        std::optional<int> precedente;
        for (int rang = 0; rang <= nombre; ++rang) {
            // The end of the day is marked 24, though the clock then reads 0.
            const int heure = rang < nombre ? m_graphique.Heures[rang] : 24;
            const int x = X(rang * 60);
            // The distance is tested as well, since a repeated hour may follow too closely: at 30
            // pixels an hour and 34 needed, the second 2h is left out.
            if (heure % pas != 0 || (precedente && x - *precedente < largeur)) continue;
            precedente = x;
            Pointille({x, m_haut}, {x, m_bas});
            Trait({x, m_bas}, {x, m_bas + Graduation});
            Centrer(x, m_bas + Graduation + 1, QString::number(heure) + u'h');
        }
    }

    /// One per pixel column, at the column's highest value.
    QPolygon Points(const TListe& valeurs) const
    {
        QPolygon points;
        for (int minute = 0; minute < std::min(Minutes(), MinutesMaxParCourbe); ++minute) {
            const QPoint point(X(minute), Y(valeurs[minute]));
            // X never decreases, so comparing with the last point is enough. The smallest y is the
            // highest value; 1440 minutes over 720 pixels put about two in a column.
            if (points.isEmpty() || points.back().x() != point.x())
                points << point;
            else
                points.back().setY(std::min(points.back().y(), point.y()));
        }
        return points;
    }

    void Courbe(const TSerieAudience& serie)
    {
        const QPolygon points = Points(serie.Valeurs);
        const QPainterPath ligne = m_graphique.Lisse ? LigneLissee(points) : LigneBrisee(points);
        QPainterPath aire = ligne;
        aire.lineTo(points.back().x(), m_bas);
        aire.lineTo(points.front().x(), m_bas);
        aire.closeSubpath();

        const QRgb couleur = serie.Couleur.rgb();
        // Spans the height of the plot, not that of the curve, so that a low curve keeps to the
        // lighter tones.
        QLinearGradient degrade(0, m_haut, 0, m_bas);
        degrade.setColorAt(0, MelangerRvb(couleur, Noir, 20));
        degrade.setColorAt(1, MelangerRvb(couleur, Blanc, 55));

        m_peintre.save();
        m_peintre.setRenderHint(QPainter::Antialiasing);
        m_peintre.translate(0.5, 0.5); // through the middle of the pixels, like the axes
        m_peintre.fillPath(aire, degrade);
        m_peintre.strokePath(ligne, QPen(QColor(MelangerRvb(couleur, Noir, 35))));
        m_peintre.restore();
    }

    const TGraphiqueAudience& m_graphique;
    QPainter& m_peintre;
    const QRect m_zone;
    const int m_maximum;
    int m_haut;
    int m_bas;
    int m_gauche = 0;
    int m_droite = 0;
};

QString LignePied(Msg intitule, const TInfosGraphique& jour, int TCourbeAudience::*chiffre)
{
    const auto valeur = [&](const QString& libelle, const TCourbeAudience& courbe) {
        return SujetEtCause(libelle, QString::number(courbe.*chiffre));
    };
    // With the server alone, its figure takes the place of the total's under the same heading.
    if (!jour.Options.AvecTotal()) return valeur(Texte(intitule), jour.Serveur);
    const QString total = valeur(Texte(intitule), jour.Total);
    return jour.Options.IDServeur ? total + QString(6, u' ') + valeur(jour.Options.NomServeur, jour.Serveur) : total;
}

} // namespace

int TGraphiqueAudience::ValeurMaximale() const
{
    // Taken from the curves as drawn, so smoothing may bring it below the record.
    int maximum = 0;
    for (const TSerieAudience& serie : Series)
        if (serie.Active) maximum = std::max(maximum, std::ranges::max(serie.Valeurs));
    return maximum;
}

void TGraphiqueAudience::Dessiner(QPainter& peintre, const QRect& zone) const
{
    peintre.save();
    if (!Fond.isNull()) peintre.drawImage(zone.topLeft(), Carreler(Fond, zone.size()));
    TDessin(*this, peintre, zone).Dessiner();
    peintre.restore();
}

TGraphiqueAudience ComposerGraphique(const TInfosGraphique& jour, bool piedVisible)
{
    TGraphiqueAudience graphique{.Titre = FormaterTexteDate(jour.Date, ModeleAudienceDu()),
                                 .Pied = {LignePied(Msg::Maximum, jour, &TCourbeAudience::Record),
                                          LignePied(Msg::Moyenne, jour, &TCourbeAudience::Moyenne)},
                                 .PiedVisible = piedVisible,
                                 .MaximumAxe = ArrondirCentaine(std::max(jour.Total.Record, jour.Serveur.Record)),
                                 .Lisse = jour.Options.Lisse};
    // A day that could not be computed has no hours; the graph's own default then stands.
    if (!jour.Heures.empty()) graphique.Heures = jour.Heures;
    // By reference, so that the assignments below replace everything but the colours, which keep
    // their defaults.
    auto& [total, serveur] = graphique.Series;
    total = {Texte(Msg::AudienceTotale), total.Couleur, jour.Options.AvecTotal(), jour.Total.Valeurs};
    serveur = {jour.Options.NomServeur, serveur.Couleur, jour.Options.IDServeur.has_value(), jour.Serveur.Valeurs};
    return graphique;
}

// Tries 1, 2, 5, 10, 20 and so on, and returns the first that cuts the maximum into few enough
// steps: 300 in at most 4 steps gives 100, since 50 would make 6. A count of zero is taken as one.
int PasAxe(int maximum, int nombreDePas)
{
    for (int puissance = 1;; puissance *= 10)
        for (const int facteur : {1, 2, 5})
            if (maximum / (facteur * puissance) <= std::max(nombreDePas, 1)) return facteur * puissance;
}
