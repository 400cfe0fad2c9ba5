#include "model/project/CWeatherLookup.h"

#include "data/WeatherStationTable.h"
#include "platform/core/CStringArray.h"
#include "platform/core/TextEncoding.h"

#include <cmath>
#include <string_view>

namespace {

constexpr double GrainsPerPound = 7000.0;

bool SameName(const char* tableName, const CString& name)
{
    return name == tableName;
}

// Ignoring letter case, the two are equal or the shorter one is the start of the longer.
bool IsLeadingMatch(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (TextCase::FoldCodePoint(TextEncoding::NextCodePoint(a, i)) !=
            TextCase::FoldCodePoint(TextEncoding::NextCodePoint(b, j)))
            return false;
    }
    return true;
}

// The region of that name in the country of that name (names are unique within their level);
// null when either is not in the table.
const WeatherRegion* FindRegion(const CString& country, const CString& region)
{
    for (const WeatherCountry& c : WeatherCountryTable) {
        if (!SameName(c.name, country))
            continue;
        for (int r = 0; r < c.regionCount; ++r) {
            if (SameName(c.regions[r].name, region))
                return &c.regions[r];
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace

bool CWeatherLookup::Find(const CString& country, const CString& region, const CString& station)
{
    m_pStation = nullptr;
    const WeatherRegion* reg = FindRegion(country, region);
    if (!reg)
        return false;
    for (int s = 0; s < reg->stationCount; ++s) {
        if (SameName(reg->stations[s].name, station)) {
            m_pStation = &reg->stations[s];
            return true;
        }
    }
    return false;
}

double CWeatherLookup::GetLatitude() const
{
    return m_pStation ? std::abs(m_pStation->latitude) / 100.0 : 0.0;
}

bool CWeatherLookup::IsLatitudeNorth() const
{
    return m_pStation ? m_pStation->latitude >= 0 : true;
}

double CWeatherLookup::GetLongitude() const
{
    return m_pStation ? std::abs(m_pStation->longitude) / 100.0 : 0.0;
}

bool CWeatherLookup::IsLongitudeEast() const
{
    return m_pStation ? m_pStation->longitude >= 0 : false;
}

double CWeatherLookup::GetAltitude() const
{
    return m_pStation ? m_pStation->altitude : 0.0;
}

double CWeatherLookup::GetHeatingDryBulb() const
{
    return m_pStation ? m_pStation->heatingDryBulb / 10.0 : 0.0;
}

double CWeatherLookup::GetHeatingHumidityRatio() const
{
    return m_pStation ? m_pStation->heatingHumidityRatio / 10.0 / GrainsPerPound : 0.0;
}

double CWeatherLookup::GetCoolingDailyRange() const
{
    return m_pStation ? m_pStation->coolingDailyRange / 10.0 : 0.0;
}

double CWeatherLookup::GetCoolingDryBulb() const
{
    return m_pStation ? m_pStation->coolingDryBulb / 10.0 : 0.0;
}

double CWeatherLookup::GetCoolingWetBulb() const
{
    return m_pStation ? m_pStation->coolingWetBulb / 10.0 : 0.0;
}

void GetWeatherCountries(CStringArray& list)
{
    list.RemoveAll();
    for (const WeatherCountry& c : WeatherCountryTable)
        list.Add(c.name);
}

void GetWeatherRegions(CStringArray& list, const CString& country)
{
    list.RemoveAll();
    for (const WeatherCountry& c : WeatherCountryTable) {
        if (!SameName(c.name, country))
            continue;
        for (int r = 0; r < c.regionCount; ++r)
            list.Add(c.regions[r].name);
    }
}

void GetWeatherStations(CStringArray& list, const CString& country, const CString& region)
{
    list.RemoveAll();
    if (const WeatherRegion* reg = FindRegion(country, region)) {
        for (int s = 0; s < reg->stationCount; ++s)
            list.Add(reg->stations[s].name);
    }
}

INT_PTR MatchWeatherName(const CStringArray& entries, const CString& name)
{
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        if (entries[i].CompareNoCase(name) == 0)
            return i;
    }
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        if (IsLeadingMatch(entries[i].view(), name.view()))
            return i;
    }
    return -1;
}

