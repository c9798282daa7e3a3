#include "components/look/colours.h"

#include "core/colour.h"

#include <cmath>

namespace {

constexpr double ContrasteLisible = 4.5;

double Luminance(const QColor& couleur)
{
    const auto lineaire = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineaire(couleur.redF()) + 0.7152 * lineaire(couleur.greenF()) + 0.0722 * lineaire(couleur.blueF());
}

QColor AssombrirJusqua(QColor couleur, const QColor& fond, double contraste)
{
    while (Contraste(couleur, fond) < contraste) {
        const QColor hsv = couleur.toHsv();
        // A darker colour needs more saturation, or it turns muddy.
        couleur = QColor::fromHsv(hsv.hue(), std::min(255, hsv.saturation() * 105 / 100), hsv.value() * 97 / 100);
    }
    return couleur.toRgb();
}

} // namespace

QColor MelangerCouleurs(const QColor& a, const QColor& b, int part)
{
    return MelangerRvb(a.rgb(), b.rgb(), part);
}

double Contraste(const QColor& a, const QColor& b)
{
    const double rapport = (Luminance(a) + 0.05) / (Luminance(b) + 0.05);
    return std::max(rapport, 1 / rapport);
}

TNuancier::TNuancier(const QColor& fenetre)
    : Cadre(fenetre), TexteCadre(Contraste(fenetre, Qt::black) >= ContrasteLisible ? Qt::black : Qt::white)
{
    Vif = AssombrirJusqua(fenetre, Qt::white, 3);
    Page = MelangerCouleurs(QColor(248, 248, 249), Vif, 4);
    Groupe = Qt::white;
    Filet = MelangerCouleurs(QColor(226, 226, 229), Vif, 6);
    Contour = MelangerCouleurs(QColor(196, 196, 201), Vif, 6);
    Accent = AssombrirJusqua(Vif, Page, ContrasteLisible);
    Selection = MelangerCouleurs(Vif, Qt::white, 74);
    Inactif = MelangerCouleurs(QColor(243, 243, 244), Vif, 1);
}

QPalette TNuancier::Palette() const
{
    QPalette palette(Groupe, Page);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText,
                            QPalette::ToolTipText}) {
        palette.setColor(role, Encre);
        palette.setColor(QPalette::Disabled, role, EncreInactive);
    }
    for (const auto role : {QPalette::Base, QPalette::Button, QPalette::ToolTipBase}) {
        palette.setColor(role, Groupe);
        palette.setColor(QPalette::Disabled, role, Inactif);
    }
    palette.setColor(QPalette::AlternateBase, Page);
    palette.setColor(QPalette::Highlight, Selection);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, Filet);
    palette.setColor(QPalette::PlaceholderText, EncreInactive);
    palette.setColor(QPalette::Midlight, Filet);
    palette.setColor(QPalette::Mid, Contour);
    palette.setColor(QPalette::Link, Accent);
    palette.setColor(QPalette::LinkVisited, Accent);
    return palette;
}
