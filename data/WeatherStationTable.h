// The built-in design weather data: countries, their regions (state, province or territory)
// and the weather stations of each region. Read only; nothing is ever loaded or changed.
//
// Every level is in ascending byte order of its names (UTF-8, which orders accented letters
// after "z" as the single-byte form did), and names are unique within their level. Projects
// keep the chosen country, region and station by name.
//
// The table holds every station whose design values are known to this program; a region may
// hold none yet (its station count is 0 and its list null).
#pragma once

#include <cstdint>

// One station: its name, then eight stored integers.
struct WeatherStation {
    const char* name;                  // upper case, at most 29 characters
    std::int16_t latitude;             // hundredths of a degree, negative south of the equator
    std::int16_t longitude;            // hundredths of a degree, negative west of Greenwich
    std::int16_t altitude;             // ft, may be negative
    std::int16_t heatingDryBulb;       // tenths of °F: heating design outside dry bulb
    std::int16_t heatingHumidityRatio; // tenths of a grain of moisture per lb of dry air; 0 when unknown
    std::int16_t coolingDailyRange;    // tenths of °F: mean daily range in the cooling season
    std::int16_t coolingDryBulb;       // tenths of °F: cooling design outside dry bulb
    std::int16_t coolingWetBulb;       // tenths of °F: coincident wet bulb; 0 when unknown
};

// A state, province or territory; the one region of an undivided country has an empty name.
struct WeatherRegion {
    const char* name;
    int stationCount;                // stations listed
    const WeatherStation* stations;  // the first of them; null when none is listed
};

struct WeatherCountry {
    const char* name;
    int regionCount;                // at least 1
    const WeatherRegion* regions;   // the first of them
};

constexpr int WeatherCountryCount = 193;

// The countries in table order; there is no terminating record.
extern const WeatherCountry WeatherCountryTable[WeatherCountryCount];
