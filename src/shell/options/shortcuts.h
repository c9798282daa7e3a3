#pragma once

#include "core/settings/setting.h"

/// The shortcut of `dossier` that starts `cible`, or else the first free name for one.
QString ChercherRaccourci(const QString& cible, const QString& dossier);

/// A first start puts the program in the user's menu and has it start with the session.
void CreerRaccourcisInitiaux();
/// Has the program start with the session again; false when the shortcut cannot be written.
bool RetablirRaccourciDemarrage();

/// Points the shortcuts of an older installation to this program.
void ReparerRaccourcis(const QString& dossierAncien);

/// The two shortcuts that the user switches on and off. The files are the only record: the group is never stored.
struct TRaccourcis : TGroupeReglages
{
    TRaccourcis();

    TReglageBooleen AuDemarrage{*this, {}};
    TReglageBooleen SurLeBureau{*this, {}};
};
