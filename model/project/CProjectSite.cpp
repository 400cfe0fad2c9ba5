// The project's site: the weather names kept in the station table's spelling, the site values
// taken from the chosen station, the default indoor design air, the site pressure, the names
// of the building's levels and the names of the project's companion files and folders.
#include "model/project/CProject.h"

#include "model/project/CWeatherLookup.h"
#include "model/QuantityTable.h"
#include "platform/core/CStringArray.h"

#include <cmath>

namespace {

// The path without the extension of its last part.
CString WithoutExtension(const CString& path)
{
    const std::string& text = path.str();
    const std::size_t lastSeparator = text.find_last_of("\\/");
    const std::size_t nameStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return path;
    return CString(text.substr(0, dot));
}

} // namespace

bool CProject::SetWeatherLocation(bool typedIn, CString country, CString province, CString station)
{
    m_bInputWeatherData = typedIn ? 1 : 0;
    m_WeatherCountry.Empty();
    m_WeatherProvince.Empty();
    m_WeatherStation.Empty();

    // Each level is matched among the entries of the level above it as the table spells them,
    // so that later look-ups by exact name find the station.
    bool found = false;
    CStringArray entries;
    GetWeatherCountries(entries);
    INT_PTR index = MatchWeatherName(entries, country);
    if (index >= 0) {
        m_WeatherCountry = entries[index];
        GetWeatherRegions(entries, m_WeatherCountry);
        index = MatchWeatherName(entries, province);
        if (index >= 0) {
            // The one region of an undivided country has an empty name: it is a match all the same.
            m_WeatherProvince = entries[index];
            GetWeatherStations(entries, m_WeatherCountry, m_WeatherProvince);
            index = MatchWeatherName(entries, station);
            if (index >= 0) {
                m_WeatherStation = entries[index];
                found = true;
            }
        }
    }

    UpdateSiteFromWeatherStation();
    return found;
}

void CProject::UpdateSiteFromWeatherStation()
{
    if (m_bInputWeatherData)
        return;
    CWeatherLookup station;
    if (!station.Find(m_WeatherCountry, m_WeatherProvince, m_WeatherStation))
        return;

    m_Latitude = station.GetLatitude();
    m_bLatitudeNorth = station.IsLatitudeNorth() ? 1 : 0;
    m_Longitude = station.GetLongitude();
    m_bLongitudeEast = station.IsLongitudeEast() ? 1 : 0;
    m_Altitude = station.GetAltitude();

    // The station gives the heating air's moisture as a humidity ratio; the project keeps it as
    // the relative humidity that ratio has at the station's own pressure, so the pressure of
    // the altitude just taken is worked out first (at the previous altitude's pressure the
    // humidity would be that of another place).
    UpdateBarometricPressure();
    CPsychrometricData& heating = m_OutsideAir[0];
    heating.SetDryBulb(station.GetHeatingDryBulb());
    heating.SetHumidityRatio(station.GetHeatingHumidityRatio());
    heating.Calculate(m_BarometricPressure);
    heating.SetRelativeHumidity(std::round(heating.GetRelativeHumidity() * 1000.0) / 1000.0);

    m_MeanDailyRangeCooling = station.GetCoolingDailyRange();

    CPsychrometricData& cooling = m_OutsideAir[1];
    cooling.SetDryBulb(station.GetCoolingDryBulb());
    cooling.SetWetBulb(station.GetCoolingWetBulb());

    UpdateSiteProperties();
}

void CProject::SetDefaultIndoorAir()
{
    CPsychrometricData& heating = m_IndoorAir[0];
    heating.SetDryBulb(70.0);
    heating.SetRelativeHumidity(0.40);

    CPsychrometricData& cooling = m_IndoorAir[1];
    cooling.SetDryBulb(75.0);
    cooling.SetRelativeHumidity(0.50);
    UpdateBarometricPressure();
    cooling.Calculate(m_BarometricPressure);
    // Indoor air moister than the outside design air could not be kept by ventilation.
    if (cooling.GetHumidityRatio() > m_OutsideAir[1].GetHumidityRatio())
        cooling.SetRelativeHumidity(0.45);
}

void CProject::UpdateBarometricPressure()
{
    m_BarometricPressure = BarometricPressureAtAltitude(m_Altitude);
}

double CProject::GaugeToAbsolute(double gauge) const
{
    if (gauge == NoPressure)
        return gauge;
    return gauge + m_BarometricPressure;
}

CString CProject::GetFloorName(int level) const
{
    if (level == 0)
        return "Main";
    CString name;
    if (level > 0) {
        if (static_cast<unsigned>(m_FloorsAbove) < 2)
            return "Upper";
        name.Format("Upper %d", level);
    } else {
        if (static_cast<unsigned>(m_FloorsBelow) < 2)
            return "Basement";
        // The magnitude as unsigned: the lowest int has no positive counterpart.
        name.Format("Basement %u", 0u - static_cast<unsigned>(level));
    }
    return name;
}

CString CProject::GetExportBasePath(const CString* path) const
{
    return WithoutExtension(path ? *path : GetDocumentPathName());
}

CString CProject::GetRelatedDocumentsFolder() const
{
    return GetRelatedDocumentsFolderFor(GetDocumentPathName());
}

CString CProject::GetRelatedDocumentsFolderFor(const CString& projectPath)
{
    const CString base = WithoutExtension(projectPath);
    if (base.IsEmpty())
        return CString();
    // A path of this system begins with "/"; any other is in the Windows form it was stored in.
    const char separator = base.GetAt(0) == '/' ? '/' : '\\';
    return base + " - Related Documents" + separator;
}
