// Project defaults: a new project's settings from the global defaults, a project's settings
// stored as the defaults, and the defaults kept in the settings profile from run to run.
#include "model/project/CProject.h"

#include "model/CSettingsProfile.h"
#include "data/ProjectDefaults.h"
#include "model/CControlPoint.h"
#include "platform/ui/GdiTypes.h"

#include <cstdlib>
#include <vector>

CProject::FirstUseSettingsSheet CProject::s_pShowFirstUseSettingsSheet = nullptr;

namespace {

constexpr const char* Section = "Project";

// The eight coordination flag bits that the defaults hold, "Coordination, Flag Bit 0" to 7.
constexpr int CoordinationFlagCount = 8;

// Description types of a new project's own control points.
constexpr int DefaultControlPointTypes[] = {25, 16, 47};

bool AtLeast(int major, int minor, int wantMajor, int wantMinor)
{
    return major > wantMajor || (major == wantMajor && minor >= wantMinor);
}

// The typed readers of sizes, margins and air pairs take a number prefix of any field; a
// default must not become 0 because its text was damaged, so the text is checked first. A
// malformed text clears ok and changes nothing.
bool CheckNumbers(CSettingsProfile& app, bool store, const char* entry, int count, bool& ok)
{
    if (store || ParseSettingNumbers(app.GetProfileString(Section, entry, ""), count))
        return true;
    ok = false;
    return false;
}

// One flag bit of a word as an integer 1 or 0.
void ExchangeFlag(CSettingsProfile& app, bool store, const char* entry, DWORD& flags, DWORD bit, bool& ok)
{
    bool value = (flags & bit) != 0;
    bool found = true;
    app.ExchangeProfileBool(store, Section, entry, value, found);
    if (!found)
        ok = false;
    else if (!store)
        flags = value ? (flags | bit) : (flags & ~bit);
}

void ExchangeFlag(CSettingsProfile& app, bool store, const char* entry, BYTE& flag, bool& ok)
{
    bool value = flag != 0;
    bool found = true;
    app.ExchangeProfileBool(store, Section, entry, value, found);
    if (!found)
        ok = false;
    else if (!store)
        flag = value ? 1 : 0;
}

void ExchangeNumber(CSettingsProfile& app, bool store, const char* entry, double& value, bool& ok)
{
    ExchangeSettingNumber(app, store, Section, entry, value, ok);
}

void ExchangeSize(CSettingsProfile& app, bool store, const char* entry, CSizeD& size, bool& ok)
{
    if (CheckNumbers(app, store, entry, 2, ok))
        app.ExchangeProfileSize(store, Section, entry, size.cx, size.cy, ok);
}

void ExchangeMargins(CSettingsProfile& app, bool store, const char* entry, CRectD& margins, bool& ok)
{
    if (CheckNumbers(app, store, entry, 4, ok))
        app.ExchangeProfileRect(store, Section, entry, margins.left, margins.top, margins.right, margins.bottom, ok);
}

void ExchangeOutsideAir(CSettingsProfile& app, bool store, CPsychrometricData (&air)[2], bool& ok)
{
    if (CheckNumbers(app, store, "Outside Air", 4, ok))
        app.ExchangeProfileAirState(store, Section, "Outside Air", air[0], air[1],
                                    ProfileAirPairForm::HeatingRelativeHumidity, ok);
}

// The 72-byte font value; reading also takes the older 64-byte value (the logical font and the
// colour, the size being |lfHeight| / 100 in).
void ExchangeFont(CSettingsProfile& app, bool store, const char* entry, CQuorvexFont& font, bool& ok)
{
    bool found = true;
    app.ExchangeProfileFont(store, Section, entry, font, found);
    if (found)
        return;
    if (!store) {
        constexpr std::size_t OldFontSize = LogFontRecordSize + 4;
        std::vector<BYTE> block;
        if (app.GetProfileBinary(Section, entry, block) && block.size() == OldFontSize) {
            LOGFONT logFont = font.GetLogFont();
            if (DecodeLogFont(block.data(), logFont, true)) {
                const BYTE* c = block.data() + LogFontRecordSize;
                const COLORREF colour = c[0] | (c[1] << 8) | (c[2] << 16) | (static_cast<DWORD>(c[3]) << 24);
                const double size = static_cast<double>(std::llabs(static_cast<long long>(logFont.lfHeight))) / 100.0;
                if (size > 0.0) {
                    font.SetDescription(size, logFont, colour);
                    return;
                }
            }
        }
    }
    ok = false;
}

// The hidden annotation types in the profile's form and back.
void ExchangeHiddenTypes(CSettingsProfile& app, bool store, CAnnotationTypeHiddenArray& types, bool& ok)
{
    ProfileHiddenAnnotationKindArray kinds;
    if (store) {
        for (const CAnnotationTypeHidden& type : types) {
            ProfileHiddenAnnotationKind kind;
            kind.m_Kind = type.m_TypeId;
            kind.m_Items.Copy(type.m_HiddenItemArray);
            kinds.Add(kind);
        }
    }
    bool found = true;
    app.ExchangeProfileHiddenAnnotationKinds(store, Section, "Annotation Type Hidden", kinds, found);
    if (!found) {
        ok = false;
        return;
    }
    if (store)
        return;
    types.RemoveAll();
    for (const ProfileHiddenAnnotationKind& kind : kinds) {
        CAnnotationTypeHidden type(kind.m_Kind);
        type.m_HiddenItemArray.Copy(kind.m_Items);
        types.Add(type);
    }
}

// Writes collected between the two are written to the branch file at once.
class CUpdateScope {
public:
    CUpdateScope(CSettingsProfile& app, bool active) : m_App(app), m_bActive(active)
    {
        if (m_bActive)
            m_App.BeginUpdate();
    }
    ~CUpdateScope()
    {
        if (m_bActive)
            m_App.EndUpdate();
    }
    bool End()
    {
        m_bActive = false;
        return m_App.EndUpdate();
    }
    CUpdateScope(const CUpdateScope&) = delete;
    CUpdateScope& operator=(const CUpdateScope&) = delete;

private:
    CSettingsProfile& m_App;
    bool m_bActive;
};

// The settings that a project and the global defaults hold under the same names: a new
// project's set-up and storing a project as the defaults copy the same values, one way or the
// other. The flags, the coordination flags and the controls' device-relative option differ in
// form and are copied by the callers.
// The coordination flag bits 1 to 128 of flags that may move between the project and the
// global defaults; a bit it may not pass on (the schedules that list a project's own records,
// or one its allowed mask leaves out) is clear.
DWORD AllowedCoordinationFlags(const CProject& project, DWORD flags)
{
    DWORD allowed = 0;
    for (int i = 0; i < CoordinationFlagCount; ++i) {
        const DWORD bit = DWORD(1) << i;
        if (project.IsCoordinationFlagAllowed(bit) && (flags & bit))
            allowed |= bit;
    }
    return allowed;
}

template <typename To, typename From>
void CopySharedSettings(To& to, const From& from)
{
    to.m_bDisplayGridSchematic = from.m_bDisplayGridSchematic;
    to.m_bDisplayGridFloorPlan = from.m_bDisplayGridFloorPlan;
    to.m_bSnapGridFloorPlan = from.m_bSnapGridFloorPlan;

    to.m_bInputWeatherData = from.m_bInputWeatherData;
    to.m_WeatherCountry = from.m_WeatherCountry;
    to.m_WeatherProvince = from.m_WeatherProvince;
    to.m_WeatherStation = from.m_WeatherStation;
    to.m_Latitude = from.m_Latitude;
    to.m_bLatitudeNorth = from.m_bLatitudeNorth;
    to.m_Longitude = from.m_Longitude;
    to.m_bLongitudeEast = from.m_bLongitudeEast;
    to.m_MeanGroundTemperatureHeating = from.m_MeanGroundTemperatureHeating;
    to.m_MeanDailyRangeCooling = from.m_MeanDailyRangeCooling;
    to.m_Altitude = from.m_Altitude;

    for (int i = 0; i < ProjectFont::Count; ++i)
        to.m_AnnotationFonts[i] = from.m_AnnotationFonts[i];
    to.m_OutsideAir[0] = from.m_OutsideAir[0];
    to.m_OutsideAir[1] = from.m_OutsideAir[1];

    to.m_PrinterName = from.m_PrinterName;
    to.m_PageSize = from.m_PageSize;
    to.m_PageOrientation = from.m_PageOrientation;
    to.m_PaperSizeNumber = from.m_PaperSizeNumber;
    to.m_PageMargins = from.m_PageMargins;
    to.m_GridMajorSpacing = from.m_GridMajorSpacing;
    to.m_GridMinorDivisions = from.m_GridMinorDivisions;
    to.m_FloorPlanScale = from.m_FloorPlanScale;

    to.m_VoltPhaseMotorLarge = from.m_VoltPhaseMotorLarge;
    to.m_VoltPhaseMotorSmall = from.m_VoltPhaseMotorSmall;
    to.m_MotorLargeMinimumSize = from.m_MotorLargeMinimumSize;
    to.m_VoltPhaseEnergyRecoveryAA = from.m_VoltPhaseEnergyRecoveryAA;
    to.m_VoltPhaseFanCoil = from.m_VoltPhaseFanCoil;
    to.m_VoltPhaseHeatPumpFA = from.m_VoltPhaseHeatPumpFA;
    to.m_VoltPhaseTerminalSingleDuctElectricCoil = from.m_VoltPhaseTerminalSingleDuctElectricCoil;
    to.m_VoltPhaseTerminalFanPowered = from.m_VoltPhaseTerminalFanPowered;
    to.m_VoltPhaseTerminalFanPoweredElectricCoil = from.m_VoltPhaseTerminalFanPoweredElectricCoil;
    to.m_VoltPhaseUnitHeater = from.m_VoltPhaseUnitHeater;
    to.m_HeatingValuePropane = from.m_HeatingValuePropane;
    to.m_HeatingValueNaturalGas = from.m_HeatingValueNaturalGas;
    to.m_bShowAnnotationSeasonColors = from.m_bShowAnnotationSeasonColors;
    to.m_AnnotationColorHeating = from.m_AnnotationColorHeating;
    to.m_AnnotationColorCooling = from.m_AnnotationColorCooling;
    to.m_AnnotationColorAll = from.m_AnnotationColorAll;
    to.m_AnnotationTypeHiddenArray.RemoveAll();
    for (const CAnnotationTypeHidden& type : from.m_AnnotationTypeHiddenArray)
        to.m_AnnotationTypeHiddenArray.Add(type);

    to.m_bCoordinationDxfSeparateSheets = from.m_bCoordinationDxfSeparateSheets;
    for (int i = 0; i < CoordinationOutputCount; ++i) {
        to.m_CoordinationEnable[i] = from.m_CoordinationEnable[i];
        to.m_CoordinationFormat[i] = from.m_CoordinationFormat[i];
    }

    to.m_DripTrapWarmUpTime = from.m_DripTrapWarmUpTime;
    to.m_ArrowMinLength = from.m_ArrowMinLength;
    to.m_ArrowSpacing = from.m_ArrowSpacing;
    to.m_bShowWireCount = from.m_bShowWireCount;
    to.m_WireMarkMinLength = from.m_WireMarkMinLength;
    to.m_WireMarkSpacing = from.m_WireMarkSpacing;
    to.m_GuideVerticalStart = from.m_GuideVerticalStart;
    to.m_GuideHorizontalStart = from.m_GuideHorizontalStart;
    to.m_GuideHorizontalSpacing = from.m_GuideHorizontalSpacing;
    to.m_FloorsAbove = from.m_FloorsAbove;
    to.m_FloorsBelow = from.m_FloorsBelow;
    to.m_WaterHeaterSystemType = from.m_WaterHeaterSystemType;
    to.m_SewerSlope = from.m_SewerSlope;
    to.m_bControlsWiringAsReference = from.m_bControlsWiringAsReference;
    to.m_bEquipmentIdInControlsReference = from.m_bEquipmentIdInControlsReference;
    to.m_bCalloutsShowAutomatic = from.m_bCalloutsShowAutomatic;
    to.m_CalloutMinLength = from.m_CalloutMinLength;
    to.m_CalloutSpacing = from.m_CalloutSpacing;
    to.m_GlycolPrefix = from.m_GlycolPrefix;
}

} // namespace

void CProject::SetUpFromDefaults()
{
    const ProjectDefaults& d = GetProjectDefaults();

    m_ClassTag = ClassTag::Project;
    m_bBorrowedObjects = 0;
    m_pDocument = nullptr;

    m_OptionFlags = d.m_ProjectFlags & ProjectDefaults::ProjectFlagBits;
    m_DomesticFlags = d.m_DomesticFlags & ProjectDefaults::DomesticFlagBits;
    ApplyUnitSettings();

    CopySharedSettings(*this, d);
    m_ControlPointTypesDeviceRelative = d.m_bControlPointTypesDeviceRelative != 0;

    // What every project starts afresh.
    m_ProjectName.Empty();
    m_ProjectLocation.Empty();
    m_LoadCalculationMethod = 1;
    m_SchematicScale = 1.0;
    m_ColourScheme = 0;
    m_FloorPlanGridSpacing = 12.0;
    m_AnnotationItems = 0x4FC;
    m_CoordinationMask = 0xFF;
    m_CoordinationFlagsAllowed = 0x7B;
    m_NorthOrientation = 0;
    m_bLoadHeating = 1;
    m_bLoadCooling = 1;

    m_CoordinationFlags = AllowedCoordinationFlags(*this, d.m_CoordinationFlags);

    SetDefaultIndoorAir();
    SetWeatherLocation(m_bInputWeatherData != 0, m_WeatherCountry, m_WeatherProvince, m_WeatherStation);

    // The domestic fixture-unit tables are copied from their defaults here once the pipe and
    // fixture tables exist.

    CopyComponentSettingsFromDefaults();

    // The pipe tables (materials, size rows, cost lines) are copied from their defaults here
    // once the pipe and fixture tables exist.

    ResetUndo();
    // The page layout takes its start values here once the printer and pages exist.
    m_NetworkRebuildSuspend = 0;
    m_UndoSuspend = 0;
    m_RerouteSuspend = 0;

    ResetControlPoints();
    UpdateSiteProperties();
}

void CProject::StoreAsDefaults()
{
    ProjectDefaults& d = GetProjectDefaults();

    d.m_ProjectFlags = m_OptionFlags & ProjectDefaults::ProjectFlagBits;
    d.m_DomesticFlags = m_DomesticFlags & ProjectDefaults::DomesticFlagBits;
    CopySharedSettings(d, *this);
    d.m_bControlPointTypesDeviceRelative = m_ControlPointTypesDeviceRelative ? 1 : 0;

    d.m_CoordinationFlags = AllowedCoordinationFlags(*this, m_CoordinationFlags);
    // The domestic fixture-unit tables are copied into their defaults here once the pipe and
    // fixture tables exist.

    StoreComponentSettingsAsDefaults();

    // The pipe tables are copied into their defaults here once the pipe and fixture tables
    // exist.

    SaveDefaultSettings();
}

bool CProject::SaveDefaultSettings()
{
    CSettingsProfile* app = GetSettingsProfile();
    if (!app)
        return false;
    app->SetProfileVersion();
    if (!app->CreateBranch())
        return false;
    return ExchangeDefaultSettings(true, -1, -1);
}

bool CProject::ExchangeDefaultSettings(bool store, int major, int minor)
{
    CSettingsProfile* app = GetSettingsProfile();
    if (!app)
        return false;
    if (major == -1)
        major = CSettingsProfile::CurrentMajor;
    if (minor == -1)
        minor = CSettingsProfile::CurrentMinor;
    if (store && (major != CSettingsProfile::CurrentMajor || minor != CSettingsProfile::CurrentMinor))
        return false;
    if (!app->ProfileVersionExists(major, minor))
        return false;

    CSettingsProfile& a = *app;
    ProjectDefaults& d = GetProjectDefaults();
    const auto atLeast = [major, minor](int wantMajor, int wantMinor) {
        return AtLeast(major, minor, wantMajor, wantMinor);
    };
    CUpdateScope update(a, store);
    bool ok = true;

    // Fonts, printer and weather names: present or not, they never make the branch incomplete.
    ExchangeFont(a, store, "Font, Annotation, Project", d.m_AnnotationFonts[ProjectFont::Project], ok);
    if (atLeast(2, 1)) {
        ExchangeFont(a, store, "Font, Annotation, Floor Plan, Component ID, Major",
                     d.m_AnnotationFonts[ProjectFont::FloorPlanComponentIdMajor], ok);
        ExchangeFont(a, store, "Font, Annotation, Floor Plan, Component Other, Major",
                     d.m_AnnotationFonts[ProjectFont::FloorPlanComponentOtherMajor], ok);
        ExchangeFont(a, store, "Font, Annotation, Floor Plan, Component ID, Minor",
                     d.m_AnnotationFonts[ProjectFont::FloorPlanComponentIdMinor], ok);
        ExchangeFont(a, store, "Font, Annotation, Floor Plan, Component Other, Minor",
                     d.m_AnnotationFonts[ProjectFont::FloorPlanComponentOtherMinor], ok);
    } else {
        ExchangeFont(a, store, "Font, Annotation, Floor Plan, Component ID",
                     d.m_AnnotationFonts[ProjectFont::FloorPlanComponentIdMajor], ok);
        ExchangeFont(a, store, "Font, Annotation, Floor Plan, Component Other",
                     d.m_AnnotationFonts[ProjectFont::FloorPlanComponentOtherMajor], ok);
    }
    ExchangeFont(a, store, "Font, Annotation, Floor Plan, Obj ID", d.m_AnnotationFonts[ProjectFont::FloorPlanObjId], ok);
    ExchangeFont(a, store, "Font, Annotation, Floor Plan, Obj Other", d.m_AnnotationFonts[ProjectFont::FloorPlanObjOther],
                 ok);
    ExchangeFont(a, store, "Font, Annotation, Floor Plan, Connector ID",
                 d.m_AnnotationFonts[ProjectFont::FloorPlanConnectorId], ok);
    ExchangeFont(a, store, "Font, Annotation, Floor Plan, Connector Other",
                 d.m_AnnotationFonts[ProjectFont::FloorPlanConnectorOther], ok);
    ExchangeFont(a, store, "Font, Annotation, Floor Plan, Text", d.m_AnnotationFonts[ProjectFont::FloorPlanText], ok);
    ExchangeSettingText(a, store, Section, "Printer, Name", d.m_PrinterName, true, ok);
    ExchangeSize(a, store, "Printer, Page Size", d.m_PageSize, ok);
    ExchangeSettingByte(a, store, Section, "Printer, Page Orientation", d.m_PageOrientation, ok);
    ExchangeSettingWord(a, store, Section, "Printer, Paper Size Number", d.m_PaperSizeNumber, ok);
    ExchangeMargins(a, store, "Printer, Page Margins", d.m_PageMargins, ok);
    ExchangeSettingText(a, store, Section, "Weather Country", d.m_WeatherCountry, false, ok);
    if (atLeast(3, 2)) {
        ExchangeSettingText(a, store, Section, "Weather Province/State", d.m_WeatherProvince, false, ok);
        ExchangeSettingText(a, store, Section, "Weather Station", d.m_WeatherStation, false, ok);
    } else {
        ExchangeSettingText(a, store, Section, "Weather State", d.m_WeatherProvince, false, ok);
        ExchangeSettingText(a, store, Section, "Weather City", d.m_WeatherStation, false, ok);
    }
    ok = true;

    DWORD& flags = d.m_ProjectFlags;
    if (atLeast(3, 3))
        ExchangeHiddenTypes(a, store, d.m_AnnotationTypeHiddenArray, ok);
    if (atLeast(1, 4)) {
        ExchangeFlag(a, store, "Show Annotation Season Colors", d.m_bShowAnnotationSeasonColors, ok);
        ExchangeSettingColour(a, store, Section, "Annotation Color, Season, Heating", d.m_AnnotationColorHeating, ok);
        ExchangeSettingColour(a, store, Section, "Annotation Color, Season, Cooling", d.m_AnnotationColorCooling, ok);
        ExchangeSettingColour(a, store, Section, "Annotation Color, Season, All", d.m_AnnotationColorAll, ok);
    }
    ExchangeFlag(a, store, "Connector Arrows, Show", flags, ProjectOption::ShowFlowArrows, ok);
    ExchangeNumber(a, store, "Connector Arrows, Minimum Line Segment", d.m_ArrowMinLength, ok);
    ExchangeNumber(a, store, "Connector Arrows, Spacing", d.m_ArrowSpacing, ok);
    ExchangeFlag(a, store, "Coordination, Disable All", flags, ProjectOption::CoordinationDisableAll, ok);
    ExchangeFlag(a, store, "Coordination, Export Files Read/Write", flags, ProjectOption::CoordinationReadWrite, ok);
    ExchangeFlag(a, store, "Coordination, Both Units of Measure", flags, ProjectOption::BothUnits, ok);
    for (int i = 0; i < CoordinationFlagCount; ++i) {
        CString entry;
        entry.Format("Coordination, Flag Bit %d", i);
        ExchangeFlag(a, store, entry, d.m_CoordinationFlags, DWORD(1) << i, ok);
    }
    for (int i = 0; i < CoordinationOutputCount; ++i) {
        CString entry;
        entry.Format("Coordination, Enable %d", i);
        ExchangeSettingByte(a, store, Section, entry, d.m_CoordinationEnable[i], ok);
        entry.Format("Coordination, Format %d", i);
        ExchangeSettingByte(a, store, Section, entry, d.m_CoordinationFormat[i], ok);
    }
    if (atLeast(3, 1))
        ExchangeFlag(a, store, "Coordination, Export DXF Schedules As Separate Sheets/Pages",
                     d.m_bCoordinationDxfSeparateSheets, ok);
    else if (atLeast(3, 0))
        ExchangeFlag(a, store, "Coordination, Export DXF Schedules As Separate Files", d.m_bCoordinationDxfSeparateSheets,
                     ok);
    ExchangeNumber(a, store, "Motor, Large, Minimum Size", d.m_MotorLargeMinimumSize, ok);
    a.ExchangeProfileVoltPhase(store, Section, "Motor, Large, Voltage/Phase", d.m_VoltPhaseMotorLarge, ok);
    a.ExchangeProfileVoltPhase(store, Section, "Motor, Small, Voltage/Phase", d.m_VoltPhaseMotorSmall, ok);
    ExchangeFlag(a, store, "Motor Cycles 50 Hz", flags, ProjectOption::FiftyHertz, ok);
    if (atLeast(1, 1))
        a.ExchangeProfileVoltPhase(store, Section, "Motor, Fan Coil, Voltage/Phase", d.m_VoltPhaseFanCoil, ok);
    ExchangeNumber(a, store, "Scaling, Floor Plan", d.m_FloorPlanScale, ok);
    ExchangeFlag(a, store, "Display Grid, Floor Plan", d.m_bDisplayGridFloorPlan, ok);
    ExchangeFlag(a, store, "Snap Grid, Floor Plan", d.m_bSnapGridFloorPlan, ok);
    ExchangeSettingInteger(a, store, Section, "Floor Plan, Floors Above", d.m_FloorsAbove, ok);
    ExchangeSettingInteger(a, store, Section, "Floor Plan, Floors Below", d.m_FloorsBelow, ok);
    ExchangeNumber(a, store, "Guide, Vertical, Start", d.m_GuideVerticalStart, ok);
    ExchangeNumber(a, store, "Guide, Horizontal, Start", d.m_GuideHorizontalStart, ok);
    ExchangeNumber(a, store, "Guide, Horizontal, Spacing", d.m_GuideHorizontalSpacing, ok);
    ExchangeFlag(a, store, "Hydronic, Use Actual Head Loss (Component)", flags, ProjectOption::ActualHeadLossComponent, ok);
    ExchangeFlag(a, store, "Hydronic, Use Actual Head Loss (Pipe)", flags, ProjectOption::ActualHeadLossPipe, ok);
    ExchangeFlag(a, store, "Hydronic, Disable Fluid Head Factor", flags, ProjectOption::DisableFluidHeadFactor, ok);
    if (atLeast(1, 1)) {
        ExchangeFlag(a, store, "Hydronic, Valve, Balancing, Use Head Loss And Pipe Size For Selection", flags,
                     ProjectOption::BalancingValveByPipeSize, ok);
        ExchangeFlag(a, store, "Hydronic, Pump, Ignore Flow And Head Loss Differential For Selection", flags,
                     ProjectOption::PumpIgnoreSeasonDifference, ok);
    }

    ExchangeHeatPumpCalloutDefaults(store, major, minor, ok);
    if (atLeast(3, 1)) {
        ExchangeFlag(a, store, "Hydronic, Callouts, Show Automatic", d.m_bCalloutsShowAutomatic, ok);
        ExchangeNumber(a, store, "Hydronic, Callouts, Minimum Line Segment", d.m_CalloutMinLength, ok);
        ExchangeNumber(a, store, "Hydronic, Callouts, Spacing", d.m_CalloutSpacing, ok);
        ExchangeSettingText(a, store, Section, "Hydronic, Callouts, Glycol Prefix", d.m_GlycolPrefix, true, ok);
    }
    ExchangeCalloutDefaults(store, major, minor, ok);

    ExchangeNumber(a, store, "Heating Value, Natural Gas", d.m_HeatingValueNaturalGas, ok);
    ExchangeNumber(a, store, "Heating Value, Propane", d.m_HeatingValuePropane, ok);
    ExchangeFlag(a, store, "Manual Recalculation", flags, ProjectOption::ManualRecalculation, ok);
    ExchangeFlag(a, store, atLeast(3, 3) ? "Paths Relative" : "Links Relative", flags, ProjectOption::RelativePaths, ok);
    ExchangeOutsideAir(a, store, d.m_OutsideAir, ok);
    ExchangeFlag(a, store, "Pellimar Strelline Design", flags, ProjectOption::PrimarySecondaryDesign, ok);
    ExchangeFlag(a, store, "Pellimar Quillet", flags, ProjectOption::PrimarySecondaryTee, ok);
    ExchangeFlag(a, store, "Metric Units", flags, ProjectOption::Metric, ok);
    ExchangeFlag(a, store, "Metric Units, SI", flags, ProjectOption::MetricSI, ok);
    ExchangeNumber(a, store, "Altitude", d.m_Altitude, ok);
    ExchangeFlag(a, store, "Input Weather Data", d.m_bInputWeatherData, ok);
    ExchangeNumber(a, store, "Latitude", d.m_Latitude, ok);
    ExchangeFlag(a, store, "Latitude North", d.m_bLatitudeNorth, ok);
    ExchangeNumber(a, store, "Longitude", d.m_Longitude, ok);
    ExchangeFlag(a, store, "Longitude East", d.m_bLongitudeEast, ok);
    ExchangeNumber(a, store, "Mean Daily Range, Cooling", d.m_MeanDailyRangeCooling, ok);
    if (atLeast(1, 3))
        ExchangeNumber(a, store, "Mean Ground Temperature, Heating", d.m_MeanGroundTemperatureHeating, ok);

    ExchangeComponentDefaults(store, major, minor, ok);
    // Section "Pipe, Hydronic": the hydronic pipe table, its scalars and its size rows join the
    // tag prefix here once the pipe and fixture tables exist.
    ExchangeHydronicPipeTagPrefixDefault(store, major, minor, ok);
    ExchangeLaterComponentDefaults(store, major, minor, ok);

    if (store && !update.End())
        ok = false;
    return ok;
}

void CProject::LoadDefaultSettings()
{
    // Whatever happens below, a project built meanwhile (the scratch project) must not load
    // the defaults again.
    s_bReloadDefaults = false;
    CSettingsProfile* app = GetSettingsProfile();
    if (!app)
        return;

    // Newest first; a branch that is not complete still leaves what it holds in the defaults,
    // and an older complete one sets the rest.
    bool currentComplete = false;
    for (const ProfileVersion* v = GetProfileVersionTable(); v->m_Major != 0; ++v) {
        if (ExchangeDefaultSettings(false, v->m_Major, v->m_Minor)) {
            currentComplete = v->m_Major == CSettingsProfile::CurrentMajor && v->m_Minor == CSettingsProfile::CurrentMinor;
            break;
        }
    }
    app->SetProfileVersion();
    // Only the current branch spares the first-use sheet: an older complete one was written
    // by a version that knew fewer settings.
    if (currentComplete)
        return;
    if (!s_pShowFirstUseSettingsSheet)
        return;
    CProject scratch(nullptr, true);
    s_pShowFirstUseSettingsSheet(scratch);
    scratch.StoreAsDefaults();
}

void CProject::ClearControlPoints()
{
    DeleteArrayElements(m_ControlPointArray);
}

void CProject::ResetControlPoints()
{
    ClearControlPoints();
    for (int type : DefaultControlPointTypes) {
        auto* point = new CControlPoint;
        point->m_DescriptionType = type;
        point->m_IncludeOnSchedule = true;
        point->m_Common = true;
        point->m_Integral = false;
        m_ControlPointArray.Add(point);
    }
}

void CProject::ListApplicableControlPoints(CMyArray<int, int>& descriptionTypes)
{
    for (int type : DefaultControlPointTypes) {
        bool listed = false;
        for (int present : descriptionTypes)
            listed = listed || present == type;
        if (!listed)
            descriptionTypes.Add(type);
    }
}
