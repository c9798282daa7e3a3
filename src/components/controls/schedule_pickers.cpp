/*
 * Offers a period and a choice of weekdays as widgets that keep their value in their own controls
 * and compute it on request. User edits are passed on as `Change`; `Definir` silences the widget
 * while it sets its controls, so that listeners get one signal after the last value instead of
 * several with half-set ones.
 */
#include "components/controls/schedule_pickers.h"

#include "components/forms/layouts.h"

using namespace Qt::StringLiterals;

TChoixPeriode::TChoixPeriode(QAnyStringView nom, bool avecSecondes)
    : m_dateDebut(CreerDate(nom.toString() + u"_Date1"_s)),
      m_heureDebut(CreerHeure(nom.toString() + u"_Heure1"_s, avecSecondes)),
      m_dateFin(CreerDate(nom.toString() + u"_Date2"_s)),
      m_heureFin(CreerHeure(nom.toString() + u"_Heure2"_s, avecSecondes))
{
    setObjectName(nom.toString() + u"Periode"_s);
    setLayout(EnFormulaire({{Msg::PeriodeDu, EnLigne({m_dateDebut, Msg::PeriodeA, m_heureDebut})},
                            {Msg::PeriodeAu, EnLigne({m_dateFin, Msg::PeriodeA, m_heureFin})}}));
    Definir(DebutJour(Maintenant()), FinJour(Maintenant()));
    for (const QDateTimeEdit* saisie : findChildren<QDateTimeEdit*>())
        connect(saisie, &QDateTimeEdit::dateTimeChanged, this, &TChoixPeriode::Change);
    // The text of an edit is a child of its own, which takes the click.
    for (QWidget* partie : findChildren<QWidget*>())
        partie->installEventFilter(this);
}

bool TChoixPeriode::eventFilter(QObject* objet, QEvent* evenement)
{
    // The click is only reported: the result of the base class lets the event go on to its
    // control.
    if (evenement->type() == QEvent::MouseButtonPress) emit Designee();
    return QWidget::eventFilter(objet, evenement);
}

TDateTime TChoixPeriode::Debut() const
{
    return ComposerDate(m_dateDebut->date(), m_heureDebut->time());
}

TDateTime TChoixPeriode::Fin() const
{
    return ComposerDate(m_dateFin->date(), m_heureFin->time());
}

void TChoixPeriode::Definir(TDateTime debut, TDateTime fin)
{
    QSignalBlocker silence(this);
    m_dateDebut->setDate(JourDe(debut));
    m_heureDebut->setTime(HeureDe(debut));
    m_dateFin->setDate(JourDe(fin));
    m_heureFin->setTime(HeureDe(fin));
    // Restores the state found on entry, so a widget that its owner has silenced stays silent.
    silence.unblock();
    emit Change();
}

TChoixJours::TChoixJours(QAnyStringView prefixe, int colonnes)
{
    static constexpr std::array noms{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    setObjectName(prefixe.toString() + u"Jours"_s);
    QGridLayout* grille = EnGrille(colonnes, {});
    setLayout(grille);
    for (int jour = 0; jour < 7; ++jour) {
        m_cases[jour] = CreerCase(prefixe.toString() + QLatin1StringView(noms[jour]), [jour] { return NomJour(jour); });
        // With four columns, Friday (4) goes to row 1, column 0. `colonnes` must be above zero.
        grille->addWidget(m_cases[jour], jour / colonnes, jour % colonnes);
        connect(m_cases[jour], &QCheckBox::toggled, this, &TChoixJours::Change);
    }
}

int TChoixJours::Masque() const
{
    int masque = 0;
    // Monday and Wednesday give 1 | 4 = 5.
    for (int jour = 0; jour < 7; ++jour)
        if (m_cases[jour]->isChecked()) masque |= 1 << jour;
    return masque;
}

void TChoixJours::Definir(int masque)
{
    QSignalBlocker silence(this);
    // 5 checks Monday and Wednesday and clears the rest; bits above 6 are ignored.
    for (int jour = 0; jour < 7; ++jour)
        m_cases[jour]->setChecked((masque >> jour) & 1);
    silence.unblock();
    emit Change();
}
