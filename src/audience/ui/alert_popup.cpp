/*
 * Ties one kind of alert to a control's tabs; the connection ends when either object is destroyed.
 */
#include "audience/ui/alert_popup.h"

#include "components/look/tabs.h"

void SuivreAlertes(const TServiceAlertes& alertes, GenreAlerte genre, QWidget* controle)
{
    QObject::connect(&alertes, &TServiceAlertes::FenetreDemandee, controle, [=](GenreAlerte demande) {
        if (demande == genre) AfficherOnglets(controle);
    });
}
