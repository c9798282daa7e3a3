/*
 * Each bound pushes the other when it changes; Definir ignores an equal value, which ends the
 * exchange.
 */
#include "core/settings/period.h"

#include "core/settings/setting.h"

void GarderPeriodeOrdonnee(TReglageDate& debut, TReglageDate& fin)
{
    QObject::connect(&debut, &TReglage::Change, &fin, [&] { fin.Definir(std::max(debut.Valeur(), fin.Valeur())); });
    QObject::connect(&fin, &TReglage::Change, &debut, [&] { debut.Definir(std::min(debut.Valeur(), fin.Valeur())); });
}
