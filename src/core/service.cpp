/*
 * Keeps the station's list of services in step with their lifetimes, and words the warning for
 * failed saves.
 */
#include "core/service.h"

#include "core/language/texts.h"

TService::TService(TContexteStation& station) : m_station(station)
{
    station.Services.push_back(this);
}

TService::~TService()
{
    std::erase(m_station.Services, this);
}

void TService::AvertirEchecEnregistrement(const QString& raison)
{
    emit Avertir(Texte(Msg::ErreurEnregistrement) + QStringLiteral("\n\n") + raison);
}
