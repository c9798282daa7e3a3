#pragma once

#include "advertising/playout/interface_files.h"
#include "core/threads/worker.h"
#include "core/time/clock.h"

class QRandomGenerator;
class TSqliteBase;

struct TSpotEcran
{
    int IDCampagne = 0;
    QString Campagne;
    /// Empty for a self-promotion.
    QString Annonceur;
    QString Repertoire;
    /// Its place in the break, from 1, once its file is placed.
    int Numero = 0;
};

/// The folders from which a break's jingles are drawn.
struct THabillageEcran
{
    QString Intro;
    QString Final;
    /// Sound logos, for a break without spots.
    QString Jingle;
};

/// In playing order.
std::vector<TSpotEcran> LireSpotsEcran(TSqliteBase& base, TDateTime ecran);
/// Leaves out the spots whose folder is missing, or is the destination.
std::vector<TSpotEcran> SpotsDisponibles(std::vector<TSpotEcran> spots, const TConfigGeneralePublicites& config);

/// Fills the playout software's files with a file drawn from each folder. `signaler` is told of each spot as soon as it
/// is in place, since it will air even if a later folder hangs.
void PreparerEcran(const TConfigGeneralePublicites& config, const THabillageEcran& habillage,
                   std::vector<TSpotEcran> spots, const std::function<void(const TSpotEcran&)>& signaler,
                   QRandomGenerator& hasard, const TContexteFil& fil);

/// Turns these spots of the break into history, even those that have left the plan since their files were placed. The
/// others stay planned, and what is history already does not change.
void MarquerEcranDiffuse(TSqliteBase& base, TDateTime ecran, const std::vector<TSpotEcran>& spots,
                         std::optional<int> auditeurs);
