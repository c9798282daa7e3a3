#pragma once

#include "components/forms/page_frame.h"
#include "core/language/texts.h"
#include "titling/ui/countdown/countdown_window.h"

/// The page "Intro timing", and the countdown window that it sets up.
class TPageIntroTiming : public TFondPage
{
    Q_OBJECT

public:
    explicit TPageIntroTiming(TServiceCompteur& compteur);

    TFicheCompteurs& Fiche() { return m_fiche; }

private:
    QWidget* CreerOptions();
    QWidget* CreerProchainTitre();
    QWidget* CreerAvertissement(const QString& prefixe, Msg titre, TReglageBooleen& actif, TReglageEntier& heures,
                                TReglageCouleur& fond);
    QWidget* CreerCouleur(const QString& nom, TReglageCouleur& reglage);
    /// A background colour, with the button that shows it in the window while it is held.
    QLayout* CreerFond(const QString& prefixe, TReglageCouleur& reglage);

    TReglagesCompteur& m_reglages;
    TFicheCompteurs m_fiche;
};
