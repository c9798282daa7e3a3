#pragma once

#include "components/forms/controls.h"
#include "core/time/clock.h"

#include <array>

/// From a date and a time to a date and a time, on two lines; the whole of today at first.
/// Its edits add "_Date1", "_Heure1", "_Date2" and "_Heure2" to `nom`.
class TChoixPeriode : public QWidget
{
    Q_OBJECT

public:
    explicit TChoixPeriode(QAnyStringView nom, bool avecSecondes = true);

    TDateTime Debut() const;
    TDateTime Fin() const;
    /// Signals one change.
    void Definir(TDateTime debut, TDateTime fin);

    QDateEdit* DateDebut() const { return m_dateDebut; }
    QTimeEdit* HeureDebut() const { return m_heureDebut; }
    QDateEdit* DateFin() const { return m_dateFin; }
    QTimeEdit* HeureFin() const { return m_heureFin; }

signals:
    void Change();
    /// The user clicked one of its labels or edits, which changes nothing by itself.
    void Designee();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QDateEdit* m_dateDebut;
    QTimeEdit* m_heureDebut;
    QDateEdit* m_dateFin;
    QTimeEdit* m_heureFin;
};

/// The seven days as check boxes, named `prefixe` + "Lundi" to `prefixe` + "Dimanche".
class TChoixJours : public QWidget
{
    Q_OBJECT

public:
    explicit TChoixJours(QAnyStringView prefixe, int colonnes = 7);

    /// Bit 0 is Monday.
    int Masque() const;
    /// Signals one change.
    void Definir(int masque);
    /// 0 for Monday.
    QCheckBox* Case(int jour) const { return m_cases.at(jour); }

signals:
    void Change();

private:
    std::array<QCheckBox*, 7> m_cases{};
};
