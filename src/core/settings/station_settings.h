#pragma once

#include "core/settings/setting.h"

class TFichierIni;

/// Who the station is: reports, documents and scripts all carry it.
struct TIdentiteRadio : TGroupeReglages
{
    TReglageTexte Nom{*this, u"Option nom radio"};
    TReglageTexte URL{*this, u"Option URL radio"};
    TReglageTexte Responsable{*this, u"Option Responsable radio"};
    TReglageTexte Mail{*this, u"Option Mail radio"};
    TReglageTexte Telephone{*this, u"Option Téléphone radio"};
    TReglageTexte CheminBanniere{*this, u"Option Bannière radio"};
    /// Posted to the web scripts, trimmed, as the field "key".
    TReglageSecret CleScripts{*this, u"Option cle scripts", TReglageTexte::Rogne};
};

/// The values that an administrator edits by hand in the INI file. They are read once, at start.
struct TParametresIni
{
    std::chrono::minutes EcartTelechargements{10};
    std::chrono::minutes EcartEcrans{5};
    std::chrono::minutes CopieEcrans{2};
    std::chrono::seconds DelaiEnvoiServeurs{10};
    bool MessagesAnimateurs = false;
};

TParametresIni LireParametresIni(const TFichierIni& ini);
