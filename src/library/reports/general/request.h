#pragma once

#include "core/time/clock.h"

#include <QString>

/// In the order of the page's tabs. rgNone is the custom report, which goes to no society.
enum class TTypeRapportGlobal { rgSACEM, rgSCPP, rgSPPF, rgNone };

struct TDemandeRapportGlobal
{
    TTypeRapportGlobal TypeRapport = TTypeRapportGlobal::rgNone;
    QDate PremierJour;
    QDate DernierJour;
    QString Fichier;
    QString NomRadio;
    /// The declarant code; for the custom report, its ordering code.
    QString CodeRadio;
    QString Commentaire;
    /// The day of writing, which the SCPP header carries.
    QDate Aujourdhui;

    TDateTime Debut() const { return ComposerDate(PremierJour); }
    TDateTime Fin() const { return FinJour(ComposerDate(DernierJour)); }
};
