#pragma once

#include "components/look/tabs.h"
#include "core/service.h"

#include <deque>

struct TReglagesFenetre : TGroupeReglages
{
    TReglageEntier Largeur{*this, u"Width", 1200};
    TReglageEntier Hauteur{*this, u"Height", 765};
    TReglageEntier Gauche{*this, u"Left", 0};
    TReglageEntier Haut{*this, u"Top", 0};
    /// The four above are the size and place of the window in its normal state, even while it is maximised.
    TReglageCouleur Couleur{*this, u"Couleur", 0xFF8040};
    TReglageChoixStrict<TFormatOnglets> FormatOnglets{*this, u"Format icônes", TFormatOnglets::GrandesIcones,
                                                      TFormatOnglets::TexteSeul};
    TReglageBooleen Cachee{*this, u"Application cachée", true};
    TReglageBooleen ShiftPourQuitter{*this, u"Option SHIFT"};
};

/// The settings of the program itself: the station's identity, the window, and the state of its tabs.
class TServiceOptions : public TService
{
    Q_OBJECT

public:
    explicit TServiceOptions(TContexteStation& station) : TService(station) {}

    TReglagesFenetre Fenetre;

    void Charger() override;
    void Enregistrer() override;

    /// A stored integer whose key is only known once the pages exist. Valid after the next ChargerOnglets.
    TReglageEntier& DeclarerOnglet(const QString& cle, int defaut);
    void ChargerOnglets();

    /// "Tarvolen 1.0.0.0", with the station's name once it has one.
    QString Titre() const;
    /// The short form, for the task bar.
    QString TitreCourt() const;
    static QString TitreProduit();

private:
    TGroupeReglages m_groupeOnglets;
    std::deque<TReglageEntier> m_onglets;
};
