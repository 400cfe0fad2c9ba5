// Looks up one station of the built-in weather table by its country, region and station names
// and reads its design values; and the name lists that fill the weather pick lists.
//
// Names are compared exactly (case-sensitive, byte by byte, nothing trimmed): the project keeps
// them in the table's spelling. A small value object used as a local; it owns nothing.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CStringArray;
struct WeatherStation;

class CWeatherLookup {
public:
    CWeatherLookup() = default;

    // True when the three names name a station, which is then kept; false keeps none.
    bool Find(const CString& country, const CString& region, const CString& station);

    // The kept station's values; with none kept each gives 0, IsLatitudeNorth true and
    // IsLongitudeEast false.
    double GetLatitude() const;             // degrees, 0..90
    bool IsLatitudeNorth() const;           // latitude 0 or more
    double GetLongitude() const;            // degrees, 0..180
    bool IsLongitudeEast() const;           // longitude 0 or more
    double GetAltitude() const;             // ft
    double GetHeatingDryBulb() const;       // °F
    double GetHeatingHumidityRatio() const; // lb of moisture per lb of dry air
    double GetCoolingDailyRange() const;    // °F difference
    double GetCoolingDryBulb() const;       // °F
    double GetCoolingWetBulb() const;       // °F

private:
    const WeatherStation* m_pStation = nullptr; // the station found last; null when none
};

// Each empties the list, then appends the names in table order: every country; the regions of
// the country (one empty name for an undivided country); the stations of the country's region.
// A name that is not in the table gives an empty list.
void GetWeatherCountries(CStringArray& list);
void GetWeatherRegions(CStringArray& list, const CString& country);
void GetWeatherStations(CStringArray& list, const CString& country, const CString& region);

// The entry of a weather name list that a name picks: the first entry equal to the name
// ignoring letter case; without one, the first entry of which the name is a leading part or
// that is a leading part of the name, ignoring case (so an empty name picks the first entry).
// -1 when none matches.
INT_PTR MatchWeatherName(const CStringArray& entries, const CString& name);
