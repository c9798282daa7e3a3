#pragma once

#include "core/threads/worker.h"
#include "library/reports/pdf/broadcast_report.h"

class TSqliteBase;

/// What one line stands for. The values are those stored in the settings.
enum class TRegroupementPublicites { Spot, Campagne, Annonceur };

struct TDemandeStatistiquesPublicites
{
    QString Fichier;
    TRegroupementPublicites Regroupement = TRegroupementPublicites::Spot;
    QString CodeClassement;
    /// One section for each.
    TDonneesPeriodes Donnees;
    /// The period of the linear section.
    TDateTime Debut;
    TDateTime Fin;
    /// The end of the planned section.
    TDateTime Horizon;
    /// When the report is made, and the system clock's true time then (Unix time), as in TDemandeRapportPdf.
    TDateTime Moment;
    qint64 InstantMoment = 0;
};

/// The default ordering code of each grouping.
QStringList ClassementsRapportPublicites();
QString LibelleClassementPublicites(int chiffre);

/// Writes the CSV file of all campaigns' spots. When it throws, no file is left.
void EcrireStatistiquesPublicites(TSqliteBase& base, const TDemandeStatistiquesPublicites& demande,
                                  const TContexteFil& fil);
