#pragma once

#include "advertising/plan/spot_store.h"

#include <QString>

#include <memory>
#include <vector>

enum class TGenreNoeud {
    Racine,
    Jour,
    EcranProgramme,
    EcranDiffuse,
    Spot,
    Logo,
    JingleIntro,
    JingleFin,
    // Warnings.
    EcranReduit,
    AutopromosManquantes,
    QuantiteManquee,
};

// What the column "auditeurs" holds in place of a figure.
inline constexpr int AuditeursNonDiffuse = -2;
inline constexpr int AuditeursInconnus = -1;

/// A node of the plan's tree or of the history's: days, their breaks, and what those hold.
struct TPublicitePlanningItem
{
    TGenreNoeud Etat = TGenreNoeud::Racine;
    /// A day's midnight, or the time of the break.
    TDateTime TimeStamp;
    /// A break's number in its day, or a spot's in its break.
    int Rang = 0;
    /// A spot's campaign.
    int ID = 0;
    int Auditeurs = AuditeursNonDiffuse;
    /// It is a warning, or holds one.
    bool Erreur = false;
    /// When a day was planned.
    std::optional<TDateTime> TimeStamp_Ecriture;
    QString Campagne;
    /// Empty for a self-promotion.
    QString Annonceur;

    const TPublicitePlanningItem* Parent = nullptr;
    std::vector<TPublicitePlanningItem> Enfants;

    TCleSpot Cle() const { return {TimeStamp, ID}; }
    /// A spot that its break went on air without.
    bool EstManque() const;

    // In the current language.
    QString Libelle(TDateTime maintenant) const;
    QString LibelleAuditeurs() const;
};

/// The root, whose children are the days.
using TArbrePublicites = std::shared_ptr<const TPublicitePlanningItem>;
using TNoeudsPublicites = QList<const TPublicitePlanningItem*>;

/// What is to come, today and for `nbJours` more days. With `minutes`, the jingles and the sound logos show too.
TArbrePublicites LireArbrePlanning(TSqliteBase& base, TDateTime maintenant, int nbJours,
                                   const std::optional<QList<int>>& minutes);
/// What is past, for the `nbJours` days that end with `dernierJour`.
TArbrePublicites LireArbreHistorique(TSqliteBase& base, TDateTime maintenant, TDateTime dernierJour, int nbJours);

/// One indented line per node: those of `selection`, all they hold, and their ancestors.
QString ExporterArbreTexte(const TPublicitePlanningItem& racine, const TNoeudsPublicites& selection,
                           TDateTime maintenant);
