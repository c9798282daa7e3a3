#include "core/service.h"

TService::TService(TContexteStation& station) : m_station(station)
{
    station.Services.push_back(this);
}

TService::~TService()
{
    std::erase(m_station.Services, this);
}
