/*
 * Holds the tree of past breaks and reads it again on a worker thread after a change of settings
 * or of the history. Each result replaces the content whole, and ArbreChange announces it. Chosen
 * nodes are deleted directly in one batch, whereas emptying the history has a worker of its own;
 * both end with a new reading.
 */
#include "advertising/history/spot_history.h"

#include "core/database/database.h"

#include <QDebug>

THistoriquePublicites::THistoriquePublicites(TContexteStation& station) : TService(station) {}

void THistoriquePublicites::Charger()
{
    Reglages.Charger(m_station.Base);
}

void THistoriquePublicites::Demarrer()
{
    for (const TReglage* reglage :
         std::initializer_list<const TReglage*>{&Reglages.Jours, &Reglages.JusquAujourdhui, &Reglages.DernierJour})
        connect(reglage, &TReglage::Change, this, &THistoriquePublicites::ActualiserHistoriquePublicites);
    ActualiserHistoriquePublicites();
}

void THistoriquePublicites::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void THistoriquePublicites::ActualiserHistoriquePublicites()
{
    const TDateTime maintenant = Maintenant();
    const TDateTime dernierJour = Reglages.JusquAujourdhui.Valeur() ? maintenant : Reglages.DernierJour.Valeur();
    // Settings and time are taken here and captured by value, so the worker reads no member of the
    // service that could change meanwhile. It opens its own reading connection.
    m_filLecture.Lancer(
        [&base = m_station.Base, maintenant, dernierJour, jours = Reglages.Jours.Valeur()](const TContexteFil& fil) {
            const auto lecture = base.OuvrirLecture(fil.Arret());
            return TContenu{LireArbreHistorique(*lecture, maintenant, dernierJour, jours),
                            HistoriquePublicitesExiste(*lecture, maintenant)};
        },
        [this](const TResultat<TContenu>& contenu) {
            if (!contenu) qWarning() << "The advertising history was not read:" << contenu.Erreur;
            // A failed reading leaves a null tree and Existe false, so PeutVider is false too,
            // instead of keeping the previous content.
            m_contenu = contenu.Valeur.value_or(TContenu{});
            emit ArbreChange();
        });
}

void THistoriquePublicites::Supprimer(const TNoeudsPublicites& noeuds, TDateTime maintenant)
{
    TSqliteBase& base = m_station.Base;
    TLot lot{base};
    QList<TCleSpot> spots;
    for (const TPublicitePlanningItem* noeud : noeuds) {
        // A day is deleted only up to now: at 14:30, today's node keeps the breaks after 14:30. A
        // break passes its own moment as both ends.
        const TDateTime date = noeud->TimeStamp;
        if (noeud->Etat == TGenreNoeud::Spot)
            spots << noeud->Cle();
        else
            SupprimerDiffusions(base, date,
                                noeud->Etat == TGenreNoeud::Jour ? std::min(maintenant, FinJour(date)) : date);
    }
    SupprimerSpots(base, spots);
    lot.Valider();
    ActualiserHistoriquePublicites();
}

void THistoriquePublicites::Vider()
{
    m_filVidage.Enfiler([&base = m_station.Base, maintenant = Maintenant()](
                            const TContexteFil&) { ViderHistoriquePublicites(base, maintenant); },
                        [this](const TResultat<void>& vidage) {
                            if (!vidage) AvertirEchecEnregistrement(vidage.Erreur);
                            ActualiserHistoriquePublicites();
                        });
}
