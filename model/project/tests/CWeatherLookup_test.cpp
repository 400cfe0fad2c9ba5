#include "model/project/CWeatherLookup.h"

#include "data/WeatherStationTable.h"
#include "platform/core/CStringArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace {

// ---- Looking a station up and reading it

struct StationCase {
    const char* country;
    const char* region;
    const char* station;
    double latitude;  // degrees
    bool north;
    double longitude; // degrees
    bool east;
    double altitude;  // ft
    double heatingDryBulb;       // °F
    double heatingHumidityRatio; // lb/lb
    double coolingDailyRange;    // °F
    double coolingDryBulb;       // °F
    double coolingWetBulb;       // °F
};

TEST(WeatherLookup, ReadsTheStoredValuesInTheirUnits)
{
    // Stored integers: angles / 100, temperatures and range / 10, moisture / 10 / 7000.
    const StationCase cases[] = {
        // 4172, -7143, 62, 129, 40, 169, 867, 719: 41.72 N, 71.43 W; 4.0 gr/lb = 4 / 7000.
        {"USA", "Rhode Island", "PROVIDENCE/GREEN ST", 41.72, true, 71.43, false, 62, 12.9, 4.0 / 7000, 16.9, 86.7, 71.9},
        // -3495, 13853: 34.95 S, 138.53 E; 22.4 gr/lb.
        {"Australia", "", "ADELAIDE AIRPORT", 34.95, false, 138.53, true, 26, 41.0, 22.4 / 7000, 19.7, 93.0, 64.4},
        // No humidity data: both moisture values are 0 and pass through as such.
        {"Australia", "", "ADELE ISLAND", 15.52, false, 123.15, true, 16, 63.4, 0.0, 10.4, 91.9, 0.0},
        // Below sea level.
        {"Azerbaijan", "", "LANKARAN", 38.75, true, 48.82, true, -39, 30.7, 19.0 / 7000, 15.4, 89.0, 75.1},
        // The highest station; a heating dry bulb below 0 (-15 -> -1.5 °F).
        {"China", "", "BAINGOIN", 31.37, true, 90.02, true, 15423, -1.5, 1.6 / 7000, 16.0, 60.3, 42.2},
        // Longitude 0 counts as east.
        {"France", "", "TARBES-OSSUN", 43.18, true, 0.0, true, 1194, 26.9, 17.3 / 7000, 18.2, 84.6, 68.9},
        {"USA", "Colorado", "DENVER INTERNATIONA", 39.83, true, 104.66, false, 5430, 6.6, 5.9 / 7000, 27.5, 91.7, 59.8},
        {"USA", "(Unspecified)", "ENVIRONM BUOY 41002", 32.30, true, 75.30, false, 16, 51.4, 0.0, 3.7, 83.5, 0.0},
    };
    for (const StationCase& c : cases) {
        CWeatherLookup lookup;
        ASSERT_TRUE(lookup.Find(c.country, c.region, c.station)) << c.station;
        EXPECT_DOUBLE_EQ(c.latitude, lookup.GetLatitude()) << c.station;
        EXPECT_EQ(c.north, lookup.IsLatitudeNorth()) << c.station;
        EXPECT_DOUBLE_EQ(c.longitude, lookup.GetLongitude()) << c.station;
        EXPECT_EQ(c.east, lookup.IsLongitudeEast()) << c.station;
        EXPECT_DOUBLE_EQ(c.altitude, lookup.GetAltitude()) << c.station;
        EXPECT_DOUBLE_EQ(c.heatingDryBulb, lookup.GetHeatingDryBulb()) << c.station;
        EXPECT_DOUBLE_EQ(c.heatingHumidityRatio, lookup.GetHeatingHumidityRatio()) << c.station;
        EXPECT_DOUBLE_EQ(c.coolingDailyRange, lookup.GetCoolingDailyRange()) << c.station;
        EXPECT_DOUBLE_EQ(c.coolingDryBulb, lookup.GetCoolingDryBulb()) << c.station;
        EXPECT_DOUBLE_EQ(c.coolingWetBulb, lookup.GetCoolingWetBulb()) << c.station;
    }
}

void ExpectNoStation(const CWeatherLookup& lookup, const char* what)
{
    EXPECT_EQ(0.0, lookup.GetLatitude()) << what;
    EXPECT_TRUE(lookup.IsLatitudeNorth()) << what;
    EXPECT_EQ(0.0, lookup.GetLongitude()) << what;
    EXPECT_FALSE(lookup.IsLongitudeEast()) << what;
    EXPECT_EQ(0.0, lookup.GetAltitude()) << what;
    EXPECT_EQ(0.0, lookup.GetHeatingDryBulb()) << what;
    EXPECT_EQ(0.0, lookup.GetHeatingHumidityRatio()) << what;
    EXPECT_EQ(0.0, lookup.GetCoolingDailyRange()) << what;
    EXPECT_EQ(0.0, lookup.GetCoolingDryBulb()) << what;
    EXPECT_EQ(0.0, lookup.GetCoolingWetBulb()) << what;
}

TEST(WeatherLookup, NamesAreComparedExactlyAndAFailureForgetsTheEarlierStation)
{
    struct Miss {
        const char* what;
        const char* country;
        const char* region;
        const char* station;
    };
    const Miss misses[] = {
        {"station names are upper case and cut short", "USA", "Rhode Island", "Providence"},
        {"only the full name finds it", "USA", "Rhode Island", "PROVIDENCE"},
        {"country in another case", "usa", "Rhode Island", "PROVIDENCE/GREEN ST"},
        {"region in another case", "USA", "rhode island", "PROVIDENCE/GREEN ST"},
        {"nothing is trimmed", "USA", "Rhode Island", "PROVIDENCE/GREEN ST "},
        {"an undivided country's region is the empty name", "Australia", "Australia", "ADELAIDE AIRPORT"},
        {"station of another region", "USA", "Colorado", "PROVIDENCE/GREEN ST"},
        {"unknown country", "Atlantis", "", ""},
        {"a region without listed stations", "USA", "Alabama", ""},
    };
    for (const Miss& m : misses) {
        CWeatherLookup lookup;
        ASSERT_TRUE(lookup.Find("Australia", "", "ADELAIDE AIRPORT"));
        EXPECT_FALSE(lookup.Find(m.country, m.region, m.station)) << m.what;
        ExpectNoStation(lookup, m.what);
    }
    CWeatherLookup fresh;
    ExpectNoStation(fresh, "a new lookup");
}

// ---- The pick lists

std::vector<CString> Names(const CStringArray& list)
{
    std::vector<CString> names;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        names.push_back(list[i]);
    return names;
}

TEST(WeatherLists, CountriesInTableOrder)
{
    CStringArray list;
    list.Add("left over");
    GetWeatherCountries(list);
    ASSERT_EQ(193, list.GetSize());
    EXPECT_EQ(CString("Afghanistan"), list[0]);
    EXPECT_EQ(CString("Zimbabwe"), list[192]);
    // Byte order: upper case before lower case, accented letters after "z".
    const std::vector<CString> names = Names(list);
    auto at = [&names](const char* name) { return std::find(names.begin(), names.end(), CString(name)) - names.begin(); };
    EXPECT_EQ(at("USA") + 1, at("Ukraine"));
    EXPECT_EQ(at("Czech Republic") + 1, at("Côte d'Ivoire"));
    EXPECT_EQ(at("Russian Federation") + 1, at("Réunion"));
    EXPECT_EQ(at("Cuba") + 1, at("Curaçao"));
    EXPECT_LT(at("Réunion"), 193);
}

TEST(WeatherLists, RegionsOfACountry)
{
    CStringArray list;
    list.Add("left over");
    GetWeatherRegions(list, "Australia");
    EXPECT_EQ(std::vector<CString>{CString()}, Names(list)) << "an undivided country has one empty region";

    GetWeatherRegions(list, "USA");
    ASSERT_EQ(52, list.GetSize());
    EXPECT_EQ(CString("(Unspecified)"), list[0]);
    EXPECT_EQ(CString("Alabama"), list[1]);
    EXPECT_EQ(CString("Wyoming"), list[51]);
    const std::vector<CString> usa = Names(list);
    EXPECT_NE(usa.end(), std::find(usa.begin(), usa.end(), CString("District of Columbia")));
    EXPECT_NE(usa.end(), std::find(usa.begin(), usa.end(), CString("Rhode Island")));

    GetWeatherRegions(list, "Canada");
    const std::vector<CString> canada = {"Alberta", "British Columbia", "Manitoba", "New Brunswick",
                                         "Newfoundland and Labrador", "Northwest Territories", "Nova Scotia",
                                         "Nunavut", "Ontario", "Prince Edward Island", "Québec", "Sakatchewan",
                                         "Yukon Territory"};
    EXPECT_EQ(canada, Names(list));

    GetWeatherRegions(list, "usa");
    EXPECT_EQ(0, list.GetSize()) << "names are case-sensitive";
    list.Add("left over");
    GetWeatherRegions(list, "Atlantis");
    EXPECT_EQ(0, list.GetSize());
}

TEST(WeatherLists, StationsOfARegion)
{
    CStringArray list;
    GetWeatherStations(list, "Australia", "");
    EXPECT_EQ((std::vector<CString>{"ADELAIDE AIRPORT", "ADELE ISLAND"}), Names(list));
    GetWeatherStations(list, "USA", "Rhode Island");
    EXPECT_EQ((std::vector<CString>{"PROVIDENCE/GREEN ST"}), Names(list));

    list.Add("left over");
    GetWeatherStations(list, "Australia", "Victoria");
    EXPECT_EQ(0, list.GetSize()) << "unknown region";
    list.Add("left over");
    GetWeatherStations(list, "Atlantis", "");
    EXPECT_EQ(0, list.GetSize()) << "unknown country";
    GetWeatherStations(list, "USA", "Alabama");
    EXPECT_EQ(0, list.GetSize()) << "no station listed there";
}

// Every level is in ascending byte order with unique names, so that the lists read in order and
// a name finds one entry; station names are upper case and at most 29 characters.
TEST(WeatherTable, OrderAndFormOfTheNames)
{
    int undivided = 0;
    for (int c = 0; c < WeatherCountryCount; ++c) {
        const WeatherCountry& country = WeatherCountryTable[c];
        if (c > 0) {
            EXPECT_LT(std::strcmp(WeatherCountryTable[c - 1].name, country.name), 0) << country.name;
        }
        ASSERT_GE(country.regionCount, 1) << country.name;
        if (country.regionCount == 1 && country.regions[0].name[0] == '\0')
            ++undivided;
        for (int r = 0; r < country.regionCount; ++r) {
            const WeatherRegion& region = country.regions[r];
            if (r > 0) {
                EXPECT_LT(std::strcmp(country.regions[r - 1].name, region.name), 0) << country.name << " " << region.name;
            }
            ASSERT_GE(region.stationCount, 0);
            ASSERT_TRUE(region.stationCount == 0 || region.stations) << region.name;
            for (int s = 0; s < region.stationCount; ++s) {
                const char* name = region.stations[s].name;
                if (s > 0) {
                    EXPECT_LT(std::strcmp(region.stations[s - 1].name, name), 0) << name;
                }
                EXPECT_LE(std::strlen(name), 29u) << name;
                for (const char* p = name; *p; ++p)
                    EXPECT_FALSE(std::islower(static_cast<unsigned char>(*p))) << name;
            }
        }
    }
    EXPECT_EQ(191, undivided) << "all but USA and Canada have one unnamed region";
}

// ---- Matching a typed name against a pick list

TEST(WeatherNameMatching, EqualBeforeLeadingPartIgnoringCase)
{
    CStringArray entries;
    for (const char* name : {"PORT", "PORTLAND", "PORTLAND INTL", "SALEM", "Québec"})
        entries.Add(name);
    struct Case {
        const char* what;
        const char* name;
        INT_PTR expected;
    };
    const Case cases[] = {
        {"an equal entry is taken over an earlier leading part", "portland", 1},
        {"equal, later still", "Portland Intl", 2},
        {"equal to the first", "port", 0},
        {"without an equal entry the first leading part is taken, however short", "PORTLAND AIRPORT", 0},
        {"the first entry that starts with the name", "SAL", 3},
        {"the name starts the first entry", "PO", 0},
        {"an empty name picks the first entry", "", 0},
        {"accented letters fold too", "QUÉBEC", 4},
        {"a leading part of an accented entry", "québ", 4},
        {"no entry matches", "SEATTLE", -1},
        {"a letter differs within the shorter of the two", "SALT", -1},
        {"an entry that is a leading part of the name", "PORTX", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MatchWeatherName(entries, c.name)) << c.what;

    CStringArray none;
    EXPECT_EQ(-1, MatchWeatherName(none, "")) << "an empty list has no first entry";
    CStringArray unnamed;
    unnamed.Add("");
    EXPECT_EQ(0, MatchWeatherName(unnamed, "anything")) << "an empty entry is a leading part of every name";
}

} // namespace
