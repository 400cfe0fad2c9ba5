#include "model/project/CProject.h"

#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

namespace {

// ---- Weather names

TEST(ProjectWeatherLocation, NamesAreStoredInTheTableSpelling)
{
    struct Case {
        const char* what;
        const char* country;
        const char* province;
        const char* station;
        const char* storedCountry;
        const char* storedProvince;
        const char* storedStation;
    };
    const Case cases[] = {
        {"any letter case", "usa", "rhode ISLAND", "providence/green st", "USA", "Rhode Island", "PROVIDENCE/GREEN ST"},
        {"the new project's names: a leading part of the station name", "USA", "Rhode Island", "Providence", "USA",
         "Rhode Island", "PROVIDENCE/GREEN ST"},
        {"an entry that is a leading part of a longer name", "USA", "Rhode Island", "PROVIDENCE/GREEN STATE AIRPORT",
         "USA", "Rhode Island", "PROVIDENCE/GREEN ST"},
        {"empty region and station: the first of each", "USA", "", "", "USA", "(Unspecified)", "ENVIRONM BUOY 41002"},
        {"an undivided country's empty region", "Australia", "", "", "Australia", "", "ADELAIDE AIRPORT"},
        {"the first station that the name starts", "australia", "", "adel", "Australia", "", "ADELAIDE AIRPORT"},
        {"a station that only the later entry starts with", "Australia", "", "adele", "Australia", "", "ADELE ISLAND"},
        {"accented letters in another case", "CÔTE D'IVOIRE", "", "", "Côte d'Ivoire", "", ""},
    };
    for (const Case& c : cases) {
        CProject project;
        project.SetWeatherLocation(false, c.country, c.province, c.station);
        EXPECT_EQ(CString(c.storedCountry), project.m_WeatherCountry) << c.what;
        EXPECT_EQ(CString(c.storedProvince), project.m_WeatherProvince) << c.what;
        EXPECT_EQ(CString(c.storedStation), project.m_WeatherStation) << c.what;
    }
}

TEST(ProjectWeatherLocation, ResultTellsWhetherEveryLevelMatched)
{
    struct Case {
        const char* what;
        const char* country;
        const char* province;
        const char* station;
        bool found;
        const char* storedCountry;
        const char* storedProvince;
    };
    const Case cases[] = {
        {"all three", "USA", "Colorado", "DENVER", true, "USA", "Colorado"},
        // The one region of an undivided country has an empty name, yet it was matched.
        {"undivided country", "France", "", "TARBES", true, "France", ""},
        {"unknown country: nothing below it either", "Atlantis", "Colorado", "DENVER", false, "", ""},
        {"unknown region: the station stays empty too", "USA", "Ontario", "DENVER", false, "USA", ""},
        {"unknown station", "USA", "Colorado", "BOULDER", false, "USA", "Colorado"},
        {"a region with no station listed", "USA", "Alabama", "", false, "USA", "Alabama"},
        {"a country with no station listed", "Iceland", "", "", false, "Iceland", ""},
    };
    for (const Case& c : cases) {
        CProject project;
        EXPECT_EQ(c.found, project.SetWeatherLocation(false, c.country, c.province, c.station)) << c.what;
        EXPECT_EQ(CString(c.storedCountry), project.m_WeatherCountry) << c.what;
        EXPECT_EQ(CString(c.storedProvince), project.m_WeatherProvince) << c.what;
        if (!c.found) {
            EXPECT_EQ(CString(), project.m_WeatherStation) << c.what;
        }
    }
}

TEST(ProjectWeatherLocation, TheProjectsOwnNamesCanBePassedBack)
{
    // After a file is read the project matches the names it holds.
    CProject project;
    project.m_WeatherCountry = "usa";
    project.m_WeatherProvince = "colorado";
    project.m_WeatherStation = "denver international";
    EXPECT_TRUE(project.SetWeatherLocation(false, project.m_WeatherCountry, project.m_WeatherProvince,
                                           project.m_WeatherStation));
    EXPECT_EQ(CString("USA"), project.m_WeatherCountry);
    EXPECT_EQ(CString("Colorado"), project.m_WeatherProvince);
    EXPECT_EQ(CString("DENVER INTERNATIONA"), project.m_WeatherStation);
    EXPECT_DOUBLE_EQ(5430.0, project.m_Altitude);
}

// ---- Site values from the station

TEST(ProjectSiteFromStation, TakesTheStationsValues)
{
    CProject project;
    project.m_MeanGroundTemperatureHeating = 47.5;
    ASSERT_TRUE(project.SetWeatherLocation(false, "USA", "Rhode Island", "Providence"));
    // Stored 4172, -7143, 62, 129, 40, 169, 867, 719.
    EXPECT_DOUBLE_EQ(41.72, project.m_Latitude);
    EXPECT_EQ(1, project.m_bLatitudeNorth);
    EXPECT_DOUBLE_EQ(71.43, project.m_Longitude);
    EXPECT_EQ(0, project.m_bLongitudeEast);
    EXPECT_DOUBLE_EQ(62.0, project.m_Altitude);
    EXPECT_DOUBLE_EQ(16.9, project.m_MeanDailyRangeCooling);
    EXPECT_DOUBLE_EQ(47.5, project.m_MeanGroundTemperatureHeating) << "never taken from the station";

    const CPsychrometricData& cooling = project.m_OutsideAir[1];
    EXPECT_EQ(CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenWetBulb, cooling.GetGivenProperties());
    EXPECT_DOUBLE_EQ(86.7, cooling.GetDryBulb());
    EXPECT_DOUBLE_EQ(71.9, cooling.GetWetBulb());

    // Heating 12.9 °F with 4.0 gr/lb, W = 4.0 / 7000 = 0.000571429, kept as a relative humidity
    // at the station's pressure: p(62 ft) = 14.696 x (1 - 6.8754e-6 x 62)^5.2559 = 14.6631 psia;
    // pw = p W / (0.62198 + W) = 14.6631 x 0.000571429 / 0.622551 = 0.0134590 psia;
    // pws over ice at 12.9 °F (372.57 °R, inch-pound Hyland-Wexler) = 0.0357005 psia;
    // RH = 0.0134590 / 0.0357005 = 0.37700 -> 0.377. (At the 14.696 psia the new project held
    // before, it would be 0.37784 -> 0.378.)
    const CPsychrometricData& heating = project.m_OutsideAir[0];
    EXPECT_EQ(CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenRelativeHumidity, heating.GetGivenProperties());
    EXPECT_DOUBLE_EQ(12.9, heating.GetDryBulb());
    EXPECT_DOUBLE_EQ(0.377, heating.GetRelativeHumidity());
    EXPECT_NEAR(14.6631, project.m_BarometricPressure, 5e-5);
}

TEST(ProjectSiteFromStation, HeatingHumidityIsWorkedOutAtTheNewAltitude)
{
    // A project at sea level moves to Denver (5,430 ft).
    CProject project;
    project.m_Altitude = 0.0;
    project.m_BarometricPressure = 14.696;
    ASSERT_TRUE(project.SetWeatherLocation(false, "USA", "Colorado", "DENVER INTERNATIONA"));
    // p(5430 ft) = 14.696 x (1 - 6.8754e-6 x 5430)^5.2559 = 14.696 x 0.962665^5.2559 = 12.0323 psia.
    // W = 5.9 / 7000 = 0.000842857; pw = 12.0323 x 0.000842857 / 0.622823 = 0.0162832 psia;
    // pws over ice at 6.6 °F = 0.0260167 psia; RH = 0.62587 -> 0.626.
    // (At the sea-level pressure held before: pw = 0.0198879, RH = 0.76443 -> 0.764.)
    EXPECT_DOUBLE_EQ(0.626, project.m_OutsideAir[0].GetRelativeHumidity());
    EXPECT_NEAR(12.0323, project.m_BarometricPressure, 5e-5);
    EXPECT_DOUBLE_EQ(39.83, project.m_Latitude);
    EXPECT_DOUBLE_EQ(104.66, project.m_Longitude);
}

TEST(ProjectSiteFromStation, HemispheresAndMissingHumidity)
{
    CProject project;
    ASSERT_TRUE(project.SetWeatherLocation(false, "Australia", "", "ADELE ISLAND"));
    EXPECT_DOUBLE_EQ(15.52, project.m_Latitude);
    EXPECT_EQ(0, project.m_bLatitudeNorth);
    EXPECT_DOUBLE_EQ(123.15, project.m_Longitude);
    EXPECT_EQ(1, project.m_bLongitudeEast);
    // No humidity data: W = 0 gives 0 %; the wet bulb 0 is stored as given, and the site step's
    // calculation of the cooling air takes it for air without moisture.
    EXPECT_DOUBLE_EQ(0.0, project.m_OutsideAir[0].GetRelativeHumidity());
    EXPECT_DOUBLE_EQ(0.0, project.m_OutsideAir[1].GetHumidityRatio());

    ASSERT_TRUE(project.SetWeatherLocation(false, "France", "", "TARBES-OSSUN"));
    EXPECT_DOUBLE_EQ(0.0, project.m_Longitude);
    EXPECT_EQ(1, project.m_bLongitudeEast) << "longitude 0 counts as east";
}

// The site values a failed or typed-in location must leave alone.
struct SiteValues {
    double latitude, longitude, altitude, range, pressure;
    BYTE north, east;
    CPsychrometricData heating, cooling;

    explicit SiteValues(const CProject& p)
        : latitude(p.m_Latitude), longitude(p.m_Longitude), altitude(p.m_Altitude), range(p.m_MeanDailyRangeCooling),
          pressure(p.m_BarometricPressure), north(p.m_bLatitudeNorth), east(p.m_bLongitudeEast),
          heating(p.m_OutsideAir[0]), cooling(p.m_OutsideAir[1])
    {
    }
    void ExpectSame(const CProject& p, const char* what) const
    {
        EXPECT_EQ(latitude, p.m_Latitude) << what;
        EXPECT_EQ(longitude, p.m_Longitude) << what;
        EXPECT_EQ(altitude, p.m_Altitude) << what;
        EXPECT_EQ(range, p.m_MeanDailyRangeCooling) << what;
        EXPECT_EQ(pressure, p.m_BarometricPressure) << what;
        EXPECT_EQ(north, p.m_bLatitudeNorth) << what;
        EXPECT_EQ(east, p.m_bLongitudeEast) << what;
        EXPECT_FALSE(heating != p.m_OutsideAir[0]) << what;
        EXPECT_FALSE(cooling != p.m_OutsideAir[1]) << what;
    }
};

TEST(ProjectSiteFromStation, TypedInOrUnknownLeavesTheSiteAlone)
{
    auto typed = [](CProject& p) {
        p.m_Latitude = 12.5;
        p.m_bLatitudeNorth = 0;
        p.m_Longitude = 33.25;
        p.m_bLongitudeEast = 1;
        p.m_Altitude = 2500.0;
        p.m_MeanDailyRangeCooling = 21.0;
        p.m_BarometricPressure = 13.4;
        p.m_OutsideAir[0] = CPsychrometricData(5.0, CPsychrometricData::GivenRelativeHumidity, 0.6);
        p.m_OutsideAir[1] = CPsychrometricData(92.0, CPsychrometricData::GivenWetBulb, 74.0);
    };
    {
        CProject project;
        typed(project);
        const SiteValues before(project);
        // The names are matched all the same; the station is never consulted.
        EXPECT_TRUE(project.SetWeatherLocation(true, "usa", "colorado", "denver"));
        EXPECT_EQ(1, project.m_bInputWeatherData);
        EXPECT_EQ(CString("DENVER INTERNATIONA"), project.m_WeatherStation);
        before.ExpectSame(project, "typed in");
        project.UpdateSiteFromWeatherStation();
        before.ExpectSame(project, "typed in, updated again");
    }
    const char* unknown[][3] = {{"Atlantis", "", ""}, {"USA", "Ontario", ""}, {"USA", "Colorado", "BOULDER"}};
    for (const auto& names : unknown) {
        CProject project;
        project.m_bInputWeatherData = 1;
        typed(project);
        const SiteValues before(project);
        EXPECT_FALSE(project.SetWeatherLocation(false, names[0], names[1], names[2]));
        EXPECT_EQ(0, project.m_bInputWeatherData);
        before.ExpectSame(project, names[0]);
    }
}

// ---- Indoor air and pressure

TEST(ProjectIndoorAir, DefaultsAndTheDrierOutsideRule)
{
    // Indoor cooling 75 °F at 50 %: pws(75 °F) = 0.42981 psia, pw = 0.21490 psia.
    // At 14.696 psia: W = 0.62198 x 0.21490 / (14.696 - 0.21490) = 0.009236.
    // At 5,000 ft (12.2278 psia): W = 0.62198 x 0.21490 / (12.2278 - 0.21490) = 0.011134.
    struct Case {
        const char* what;
        double altitude;        // ft
        double outsideRatio;    // lb/lb, outside cooling air as last calculated
        double expectedHumidity; // indoor cooling
    };
    const Case cases[] = {
        {"outside moister at sea level", 0.0, 0.0100, 0.50},
        {"outside drier at sea level", 0.0, 0.0090, 0.45},
        {"the same outside air is drier than indoor air at 5,000 ft", 5000.0, 0.0100, 0.45},
        {"outside moister at 5,000 ft", 5000.0, 0.0120, 0.50},
    };
    for (const Case& c : cases) {
        CProject project;
        project.m_Altitude = c.altitude;
        project.m_OutsideAir[1] = CPsychrometricData(95.0, CPsychrometricData::GivenHumidityRatio, c.outsideRatio);
        project.m_OutsideAir[1].Calculate(14.696);
        project.SetDefaultIndoorAir();

        const CPsychrometricData& heating = project.m_IndoorAir[0];
        EXPECT_EQ(CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenRelativeHumidity, heating.GetGivenProperties());
        EXPECT_DOUBLE_EQ(70.0, heating.GetDryBulb()) << c.what;
        EXPECT_DOUBLE_EQ(0.40, heating.GetRelativeHumidity()) << c.what;
        const CPsychrometricData& cooling = project.m_IndoorAir[1];
        EXPECT_EQ(CPsychrometricData::GivenDryBulb | CPsychrometricData::GivenRelativeHumidity, cooling.GetGivenProperties());
        EXPECT_DOUBLE_EQ(75.0, cooling.GetDryBulb()) << c.what;
        EXPECT_DOUBLE_EQ(c.expectedHumidity, cooling.GetRelativeHumidity()) << c.what;
    }
}

TEST(ProjectSitePressure, StandardAtmosphereFromTheAltitude)
{
    struct Case {
        double altitude; // ft
        double expected; // psia
    };
    const Case cases[] = {
        {0.0, 14.696},
        // 14.696 x (1 - 6.8754e-6 x 5000)^5.2559 = 14.696 x 0.965623^5.2559 = 12.22783
        {5000.0, 12.22783},
        // Below sea level the pressure is higher: 14.696 x 1.000268^5.2559 = 14.71672
        {-39.0, 14.71672},
    };
    for (const Case& c : cases) {
        CProject project;
        project.m_Altitude = c.altitude;
        project.UpdateBarometricPressure();
        EXPECT_NEAR(c.expected, project.m_BarometricPressure, 5e-6) << c.altitude;
    }
}

TEST(ProjectSitePressure, GaugeToAbsoluteAddsTheSitePressure)
{
    CProject project;
    project.m_BarometricPressure = 14.696;
    EXPECT_DOUBLE_EQ(24.696, project.GaugeToAbsolute(10.0));
    EXPECT_DOUBLE_EQ(-998.0, project.GaugeToAbsolute(-998.0)) << "unset stays unset";
    project.m_BarometricPressure = 12.2;
    EXPECT_DOUBLE_EQ(12.2, project.GaugeToAbsolute(0.0));
    // A vacuum reading is a value like any other: -5 + 12.2 = 7.2.
    EXPECT_DOUBLE_EQ(7.2, project.GaugeToAbsolute(-5.0));
}

// ---- Level names

TEST(ProjectLevels, NamesFromTheLevelAndTheFloorCounts)
{
    struct Case {
        int level;
        int above;
        int below;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, 0, "Main"},
        {0, 5, 5, "Main"},
        {1, 1, 0, "Upper"},
        {1, 0, 0, "Upper"},
        {1, 2, 0, "Upper 1"},
        {2, 3, 0, "Upper 2"},
        {-1, 0, 2, "Basement 1"},
        {-3, 0, 4, "Basement 3"},
        {-1, 0, 1, "Basement"},
        {-2, 9, 1, "Basement"},
        // Counts are compared as unsigned: a negative count is a large one.
        {3, -1, 0, "Upper 3"},
        {-1, 0, -1, "Basement 1"},
    };
    for (const Case& c : cases) {
        CProject project;
        project.m_FloorsAbove = c.above;
        project.m_FloorsBelow = c.below;
        EXPECT_EQ(CString(c.expected), project.GetFloorName(c.level))
            << "level " << c.level << ", above " << c.above << ", below " << c.below;
    }
}

// ---- Companion files and folders

TEST(ProjectFolders, ExportBaseIsThePathWithoutItsExtension)
{
    struct Case {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"C:\\Jobs\\Plant.ext", "C:\\Jobs\\Plant"},
        {"/home/ana/Jobs/Plant.vdp", "/home/ana/Jobs/Plant"},
        {"/home/ana/Jobs/Plant", "/home/ana/Jobs/Plant"},
        {"/home/ana/v1.2/Plant", "/home/ana/v1.2/Plant"}, // a dot in a folder is no extension
        {"/home/ana/Plant.tar.gz", "/home/ana/Plant.tar"},  // only the last extension
        {"Plant.vdp", "Plant"},
        {"", ""},
    };
    CProject project(ProjectTestKit::TestDocument());
    for (const Case& c : cases) {
        const CString path = c.path;
        EXPECT_EQ(CString(c.expected), project.GetExportBasePath(&path)) << c.path;
    }
}

TEST(ProjectFolders, RelatedDocumentsFolderBesideTheProjectFile)
{
    struct Case {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"C:\\Jobs\\Plant.ext", "C:\\Jobs\\Plant - Related Documents\\"},
        {"C:\\Jobs\\Plant.other", "C:\\Jobs\\Plant - Related Documents\\"},
        {"/srv/jobs/Plant.vdp", "/srv/jobs/Plant - Related Documents/"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.expected), CProject::GetRelatedDocumentsFolderFor(c.path)) << c.path;
}

TEST(ProjectFolders, NoDocumentPathGivesNoBaseAndNoFolder)
{
    CProject alone;
    EXPECT_EQ(CString(), alone.GetExportBasePath(nullptr));
    EXPECT_EQ(CString(), alone.GetRelatedDocumentsFolder());
    // A document that was never saved has no path either.
    CProject unsaved(ProjectTestKit::TestDocument());
    EXPECT_EQ(CString(), unsaved.GetExportBasePath(nullptr));
    EXPECT_EQ(CString(), unsaved.GetRelatedDocumentsFolder());
}

} // namespace
