/*
 * Declares the style that Qt calls back for the sizes, rectangles and drawing of controls. Cases
 * that an override does not treat go to the `QProxyStyle` base. The class has no data members, so
 * its answers rest on the arguments and on shared colours.
 */
#pragma once

#include <QProxyStyle>
#include <QStyleOption>

/// The suite's flat look over Fusion. `AppliquerApparence` installs it.
class TStyleSuite : public QProxyStyle
{
    Q_OBJECT

public:
    TStyleSuite();

    using QProxyStyle::polish;
    // The `using` above keeps the other overloads of `polish` visible, which this override would
    // otherwise hide.
    void polish(QWidget* controle) override;
    QPalette standardPalette() const override;
    QIcon standardIcon(StandardPixmap icone, const QStyleOption* option, const QWidget* controle) const override;
    // Disabled icons become a faded grey copy; in other modes the pixmap comes back unchanged.
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& image, const QStyleOption* option) const override;

    int pixelMetric(PixelMetric mesure, const QStyleOption* option, const QWidget* controle) const override;
    int styleHint(StyleHint indice, const QStyleOption* option, const QWidget* controle,
                  QStyleHintReturn* retour) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contenu,
                           const QWidget* controle) const override;
    // Must stay in step with `sizeFromContents`: margins taken away here have to be added there.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* controle) const override;
    QRect subControlRect(ComplexControl type, const QStyleOptionComplex* option, SubControl partie,
                         const QWidget* controle) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* peintre,
                       const QWidget* controle) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* peintre,
                     const QWidget* controle) const override;
    void drawComplexControl(ComplexControl type, const QStyleOptionComplex* option, QPainter* peintre,
                            const QWidget* controle) const override;

private:
    // These painters are called from `drawComplexControl`, once the option has been cast to its
    // concrete type.
    void PeindreGroupe(const QStyleOptionGroupBox& option, QPainter* peintre, const QWidget* controle) const;
    void PeindreCompteur(const QStyleOptionSpinBox& option, QPainter* peintre, const QWidget* controle) const;
    void PeindreCurseur(const QStyleOptionSlider& option, QPainter* peintre, const QWidget* controle) const;
    void PeindreAscenseur(const QStyleOptionSlider& option, QPainter* peintre) const;
};
