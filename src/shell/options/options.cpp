/*
 * Loads and saves the program's own settings and builds its window titles. Tab settings are loaded
 * apart from the window's, by ChargerOnglets, because pages declare them later through
 * DeclarerOnglet.
 */
#include "shell/options/options.h"

#include "core/database/database.h"
#include "core/product.h"

using namespace Qt::StringLiterals;

void TServiceOptions::Charger()
{
    Fenetre.Charger(m_station.Base);
}

void TServiceOptions::Enregistrer()
{
    // The three groups are written as one lot; an exception on the way skips Valider.
    TLot lot{m_station.Base};
    m_station.Radio.Enregistrer(m_station.Base);
    Fenetre.Enregistrer(m_station.Base);
    m_groupeOnglets.Enregistrer(m_station.Base);
    lot.Valider();
}

TReglageEntier& TServiceOptions::DeclarerOnglet(const QString& cle, int defaut)
{
    // A deque keeps its elements in place when it grows at the end, so references handed out
    // earlier stay valid.
    return m_onglets.emplace_back(m_groupeOnglets, cle, defaut);
}

void TServiceOptions::ChargerOnglets()
{
    m_groupeOnglets.Charger(m_station.Base);
}

QString TServiceOptions::Titre() const
{
    const QString radio = m_station.Radio.Nom.ValeurRognee();
    return radio.isEmpty() ? TitreProduit() : TitreProduit() + u" - "_s + radio;
}

QString TServiceOptions::TitreCourt() const
{
    const QString radio = m_station.Radio.Nom.ValeurRognee();
    return radio.isEmpty() ? TitreProduit() : u"TVL - "_s + radio;
}

QString TServiceOptions::TitreProduit()
{
    return Produit::Nom + u' ' + Produit::Version;
}
