#pragma once

#include "frame/measures.h"

#include <QString>

#include <functional>

/// Prints the figures of a run, and remembers whether one missed its limit.
class TBanc
{
public:
    /// The measure may take `facteur` times the reference, measured in the same run.
    void Comparer(const QString& nom, TDureeBanc mesure, const QString& nomReference, TDureeBanc reference,
                  double facteur);

    void AuPlus(const QString& nom, double valeur, double limite, const QString& unite = {});
    void AuMoins(const QString& nom, double valeur, double limite, const QString& unite = {});

    /// `travail` gives the time that it took for a size. The full size must cost about eight times an eighth of it.
    void Lineaire(const QString& nom, int taille, const std::function<TDureeBanc(int)>& travail);

    /// No tick lost, and the interface thread never held for more than 100 ms.
    void Reactif(const QString& nom, const TReactivite& reactivite);

    /// Every figure met its limit. On the small station that is never in doubt.
    bool Reussi() const { return m_reussi; }

private:
    void Noter(const QString& nom, const QString& detail, bool tenu);

    bool m_reussi = true;
};

/// The small station runs every measure on a few rows, only to show that each one runs: its figures are not judged.
bool PetiteStation();
void ChoisirPetiteStation();

/// How much work a measure does: `grande` on the large station, `petite` on the small one.
template <class T>
T Selon(T grande, T petite)
{
    return PetiteStation() ? petite : grande;
}

/// "1,500,000", for the names of the measures.
QString EnClair(qint64 nombre);

/// One at file scope adds its function to a topic; several files may add to the same.
///
///     const TSujetBanc Sujet("core", [](TBanc& banc) { ... });
struct TSujetBanc
{
    TSujetBanc(const char* nom, std::function<void(TBanc&)> mesurer);
};
