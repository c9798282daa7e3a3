/*
 * Fills a drop-down list with the monitored servers and refills it when the language or the list
 * of servers changes.
 */
#include "audience/ui/server_choice.h"

#include "audience/monitoring/monitoring.h"

QComboBox* CreerChoixServeur(QAnyStringView nom, Msg tous, const TServiceSurveillance& surveillance)
{
    QComboBox* liste = CreerListe(nom);
    const auto remplir = [liste, tous, &surveillance] {
        QStringList elements{Texte(tous)};
        for (const TServeur& serveur : surveillance.ListeServeurs())
            elements << NomServeur(serveur);
        // With three servers there are four items; if one goes while index 3 is chosen, the choice
        // falls back to `tous`.
        if (liste->currentIndex() >= elements.size()) liste->setCurrentIndex(0);
        RemplirListe(liste, elements);
    };
    SuivreLangue(liste, remplir);
    QObject::connect(&surveillance, &TServiceSurveillance::ListeChange, liste, remplir);
    return liste;
}
