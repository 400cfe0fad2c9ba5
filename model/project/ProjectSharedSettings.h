// The settings that a project shares with the global defaults: one record that both hold (the
// project and the defaults derive from it), and one table of its fields that drives everything
// done to them field by field: the new project's set-up from the defaults, storing a project's
// settings as the defaults, the settings comparison and the exchange with the settings profile.
// A member added to the record without its row does not compile (see the table's checks in
// ProjectSharedSettings.cpp).
//
// Settings that every project starts afresh (project name and location, load method, scales,
// colour scheme, annotation items, coordination masks, orientation of north, load seasons,
// indoor air) are the project's own members, outside the record. So are the per-component-type
// settings (CProjectComponentSettings).
#pragma once

#include "model/CPsychrometricData.h"
#include "model/CQuorvexFont.h"
#include "model/CVoltPhase.h"
#include "model/GeometryD.h"
#include "model/project/CAnnotationTypeHidden.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

// Bits of the option word (ProjectSharedSettings::m_OptionFlags) used by the records.
namespace ProjectOption {
constexpr DWORD RelativePaths = 0x200; // linked files are stored relative to the project file's folder
// Unit flags read by the equipment's selection parameters.
constexpr DWORD BothUnits = 0x08;            // "Coordination, Both Units of Measure"
constexpr DWORD FiftyHertz = 0x10;           // "Motor Cycles 50 Hz"
constexpr DWORD Metric = 0x20;               // "Metric Units"
constexpr DWORD ShowFlowArrows = 0x02;       // "Connector Arrows, Show"
constexpr DWORD PreventModification = 0x100; // "Prevent modification": editing is locked
// The other settings bits of the option word.
constexpr DWORD PrimarySecondaryTee = 0x04;            // "Pellimar Quillet"
constexpr DWORD PrimarySecondaryDesign = 0x40;         // "Pellimar Strelline Design"
constexpr DWORD ManualRecalculation = 0x80;            // "Manual Recalculation"
constexpr DWORD ActualHeadLossComponent = 0x800;       // "Hydronic, Use Actual Head Loss (Component)"
constexpr DWORD ActualHeadLossPipe = 0x1000;           // "Hydronic, Use Actual Head Loss (Pipe)"
constexpr DWORD AirActualStaticComponent = 0x2000;     // air components use actual static pressure
constexpr DWORD AirActualStaticDuct = 0x4000;          // ducts use actual static pressure
constexpr DWORD SteamActualDropComponent = 0x8000;     // steam components use actual pressure drop
constexpr DWORD SteamActualDropPipe = 0x10000;         // steam pipes use actual pressure drop
constexpr DWORD CoordinationDisableAll = 0x20000;      // "Coordination, Disable All"
constexpr DWORD SteamIgnoreTrapPressureDrop = 0x40000; // condensate sizing ignores steam traps
constexpr DWORD ExhaustInSpace = 0x200000;             // exhaust airflows are entered in the space
constexpr DWORD MetricSI = 0x400000;                   // "Metric Units, SI": l/s airflow
constexpr DWORD DisableFluidHeadFactor = 0x800000;     // "Hydronic, Disable Fluid Head Factor"
constexpr DWORD SteamSizeDripTraps = 0x1000000;        // drip traps sized automatically
constexpr DWORD CoordinationReadWrite = 0x2000000;     // "Coordination, Export Files Read/Write"
constexpr DWORD TerminalExternalFanStatic = 0x4000000; // terminal units' external fan static pressure calculated
constexpr DWORD IgnoreNegativeLatentLoads = 0x8000000; // coils ignore negative latent loads
// "Hydronic, Valve, Balancing, Use Head Loss And Pipe Size For Selection"
constexpr DWORD BalancingValveByPipeSize = 0x10000000;
// "Hydronic, Pump, Ignore Flow And Head Loss Differential For Selection"
constexpr DWORD PumpIgnoreSeasonDifference = 0x20000000;
constexpr DWORD DownstreamTerminalStatic = 0x40000000; // static pressure downstream of terminal units calculated
constexpr DWORD InjectionSecondaryDesign = 0x80000000; // injection-secondary mixing-block design

// The bits that have a global default: every bit except 0x1, 0x400, 0x80000, 0x100000 (unused)
// and PreventModification.
constexpr DWORD BitsWithDefault = 0xFFE7FAFE;
// Factory option word: connector arrows, primary-secondary tee, relative paths, actual head
// loss of components and pipes, steam traps ignored for pipe sizing, exhaust entered in the
// space, drip traps sized, files read/write, terminal fan static pressure, negative latent
// loads ignored, balancing valves by head loss and pipe size, downstream terminal static
// pressure.
constexpr DWORD FactoryFlags = ShowFlowArrows | PrimarySecondaryTee | RelativePaths | ActualHeadLossComponent |
                               ActualHeadLossPipe | SteamIgnoreTrapPressureDrop | ExhaustInSpace | SteamSizeDripTraps |
                               CoordinationReadWrite | TerminalExternalFanStatic | IgnoreNegativeLatentLoads |
                               BalancingValveByPipeSize | DownstreamTerminalStatic;
static_assert(FactoryFlags == 0x5F241A06);
static_assert((FactoryFlags & ~BitsWithDefault) == 0);
} // namespace ProjectOption

// Bits of ProjectSharedSettings::m_DomesticFlags; both have a global default.
namespace DomesticOption {
constexpr DWORD ActualPressureDropComponent = 0x1; // domestic components use actual pressure drop
constexpr DWORD ActualPressureDropPipe = 0x2;      // domestic pipes use actual pressure drop
constexpr DWORD BitsWithDefault = ActualPressureDropComponent | ActualPressureDropPipe;
} // namespace DomesticOption

// Indexes of ProjectSharedSettings::m_AnnotationFonts: the project font serves both drawings,
// then seven schematic and nine floor-plan fonts. The schematic annotation fonts follow the
// schematic scale.
namespace ProjectFont {
enum : int {
    Project,
    ComponentIdMajor,
    ComponentOtherMajor,
    ComponentIdMinor,
    ComponentOtherMinor,
    ConnectorId,
    ConnectorOther,
    Text,
    FloorPlanObjId,
    FloorPlanObjOther,
    FloorPlanComponentIdMajor,
    FloorPlanComponentOtherMajor,
    FloorPlanComponentIdMinor,
    FloorPlanComponentOtherMinor,
    FloorPlanConnectorId,
    FloorPlanConnectorOther,
    FloorPlanText,
    Count
};
} // namespace ProjectFont

// Coordination output kinds, each with its enable and format byte.
constexpr int CoordinationOutputCount = 12;

// The values below are a project's factory values. The global defaults (ProjectDefaults) start
// from the same values, with their fonts and outside air set and every coordination bit that
// may become a default; a new project takes the global defaults (CProject::SetUpFromDefaults).
// Quoted names are the values' names in the settings profile (section "Project" unless given).
struct ProjectSharedSettings {
    // Flag words; only the bits of ProjectOption::BitsWithDefault and DomesticOption::BitsWithDefault
    // pass to and from the defaults.
    DWORD m_OptionFlags = ProjectOption::FactoryFlags;       // ProjectOption bits
    DWORD m_DomesticFlags = DomesticOption::BitsWithDefault; // DomesticOption bits

    BYTE m_bDisplayGridSchematic = 1; // the schematic grid is drawn
    BYTE m_bDisplayGridFloorPlan = 1; // "Display Grid, Floor Plan"
    BYTE m_bSnapGridFloorPlan = 1;    // "Snap Grid, Floor Plan": floor-plan points snap to the grid

    // Site and weather. The weather names are written as the station table writes them; unless
    // the data are typed in, the values below them come from the named station.
    BYTE m_bInputWeatherData = 0;                 // "Input Weather Data": 1 typed in, 0 from the station table
    CString m_WeatherCountry = "USA";             // "Weather Country"
    CString m_WeatherProvince = "Rhode Island";   // "Weather Province/State"
    CString m_WeatherStation = "Providence";      // "Weather Station"
    double m_Latitude = 40.0;                     // degrees (quantity 3800), 0..90, "Latitude"
    BYTE m_bLatitudeNorth = 1;                    // "Latitude North"
    double m_Longitude = 111.0;                   // degrees (quantity 3800), 0..180, "Longitude"
    BYTE m_bLongitudeEast = 0;                    // "Longitude East"
    double m_MeanGroundTemperatureHeating = 50.0; // °F (quantity 400), "Mean Ground Temperature, Heating"
    double m_MeanDailyRangeCooling = 20.0;        // °F difference (quantity 500), 1..100, "Mean Daily Range, Cooling"
    double m_Altitude = 1000.0;                   // ft (quantity 805), "Altitude"
    CPsychrometricData m_OutsideAir[2];           // "Outside Air", by season (0 heating, 1 cooling)

    CQuorvexFont m_AnnotationFonts[ProjectFont::Count]; // by ProjectFont index

    // Printing and drawing.
    CString m_PrinterName;                    // "Printer, Name"
    CSizeD m_PageSize{8.5, 11.0};             // in, "Printer, Page Size": width, height
    BYTE m_PageOrientation = 2;               // "Printer, Page Orientation": 1 portrait, 2 landscape
    WORD m_PaperSizeNumber = 0;               // "Printer, Paper Size Number": 0 none chosen
    CRectD m_PageMargins{0.5, 0.5, 0.5, 0.5}; // in, "Printer, Page Margins": left, top, right, bottom
    double m_GridMajorSpacing = 0.5;          // in (quantity 801): schematic major grid spacing
    int m_GridMinorDivisions = 5;             // schematic minor divisions; below 1 counts as 1
    double m_FloorPlanScale = 1.0 / 48.0;     // drawing in per building in, "Scaling, Floor Plan"

    // Electrical. A motor of at least the minimum size takes the large-motor supply.
    CVoltPhase m_VoltPhaseMotorLarge{460, 3}; // "Motor, Large, Voltage/Phase"
    CVoltPhase m_VoltPhaseMotorSmall{120, 1}; // "Motor, Small, Voltage/Phase"
    double m_MotorLargeMinimumSize = 1.0;     // hp (quantity 1305), "Motor, Large, Minimum Size"
    CVoltPhase m_VoltPhaseEnergyRecoveryAA{120, 1};
    CVoltPhase m_VoltPhaseFanCoil{120, 1}; // "Motor, Fan Coil, Voltage/Phase"
    CVoltPhase m_VoltPhaseHeatPumpFA{208, 1};
    CVoltPhase m_VoltPhaseTerminalSingleDuctElectricCoil{277, 1};
    CVoltPhase m_VoltPhaseTerminalFanPowered{277, 1};
    CVoltPhase m_VoltPhaseTerminalFanPoweredElectricCoil{277, 1};
    CVoltPhase m_VoltPhaseUnitHeater{120, 1};

    double m_HeatingValuePropane = 2000.0;   // quantity 3000, "Heating Value, Propane"
    double m_HeatingValueNaturalGas = 850.0; // quantity 3001, "Heating Value, Natural Gas"

    // Annotations.
    BYTE m_bShowAnnotationSeasonColors = 1;                 // "Show Annotation Season Colors"
    COLORREF m_AnnotationColorHeating = 0x0000FF;           // red, "Annotation Color, Season, Heating"
    COLORREF m_AnnotationColorCooling = 0xFF0000;           // blue, "Annotation Color, Season, Cooling"
    COLORREF m_AnnotationColorAll = 0x800080;               // purple, "Annotation Color, Season, All"
    CAnnotationTypeHiddenArray m_AnnotationTypeHiddenArray; // "Annotation Type Hidden"

    // Coordination outputs. Of the coordination flags (bits 1 to 128, "Coordination, Flag Bit
    // 0" to 7) only those that the project allows pass between a project and the defaults
    // (CProject::IsCoordinationFlagAllowed).
    DWORD m_CoordinationFlags = 0x0B;          // the project's own coordination bits
    BYTE m_bCoordinationDxfSeparateSheets = 0; // "Coordination, Export DXF Schedules As Separate Sheets/Pages"
    // "Coordination, Enable %d" and "Coordination, Format %d" of each output kind.
    BYTE m_CoordinationEnable[CoordinationOutputCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    BYTE m_CoordinationFormat[CoordinationOutputCount] = {0, 2, 3, 2, 2, 3, 2, 2, 3, 6, 3, 2};

    // Connector display (flow arrows and multiple-wire marks are drawn on line pieces at least
    // the minimum long, at the spacing), steam, floor plan and controls display.
    double m_DripTrapWarmUpTime = 60.0;         // min (quantity 701)
    double m_ArrowMinLength = 0.25;             // in (quantity 801), "Connector Arrows, Minimum Line Segment"
    double m_ArrowSpacing = 1.0;                // in (quantity 801), "Connector Arrows, Spacing"
    BYTE m_bShowWireCount = 1;                  // wiring shows its multiple-wires marks
    double m_WireMarkMinLength = 0.5;           // in: shortest line piece that shows wire marks
    double m_WireMarkSpacing = 4.0;             // in: between wire marks along a piece
    double m_GuideVerticalStart = 0.75;         // in (quantity 802), "Guide, Vertical, Start"
    double m_GuideHorizontalStart = 0.75;       // in (quantity 802), "Guide, Horizontal, Start"
    double m_GuideHorizontalSpacing = 7.5;      // in (quantity 802), "Guide, Horizontal, Spacing"
    int m_FloorsAbove = 0;                      // "Floor Plan, Floors Above": levels above the main level
    int m_FloorsBelow = 0;                      // "Floor Plan, Floors Below": levels below the main level
    BYTE m_WaterHeaterSystemType = 3;           // 0 restaurants, 1 hospitals/hotels, 2 apartments, 3 offices/schools
    BYTE m_SewerSlope = 1;                      // building main sewer: 0 1/16, 1 1/8, 2 1/4, 3 1/2 in per ft
    BYTE m_bControlsWiringAsReference = 0;      // "Display Controls Wiring as a Reference"
    BYTE m_bEquipmentIdInControlsReference = 1; // "Display Equipment ID in Controls Reference"
    bool m_ControlPointTypesDeviceRelative = false; // "Display Control Point Types as Device Relative"

    // Hydronic callouts.
    BYTE m_bCalloutsShowAutomatic = 1; // "Hydronic, Callouts, Show Automatic"
    double m_CalloutMinLength = 0.5;   // in (quantity 801), "Hydronic, Callouts, Minimum Line Segment"
    double m_CalloutSpacing = 2.0;     // in (quantity 801), "Hydronic, Callouts, Spacing"
    CString m_GlycolPrefix = "G";      // "Hydronic, Callouts, Glycol Prefix"

    // The scalars of the four pipe tables: the material of new pipes (a material code of the
    // service's pipe class), the allowance added to measured pipe lengths (a fraction, quantity
    // 200) and the factor on the cost of tees whose three sizes are not all equal (quantity
    // 100). Only the hydronic ones are kept in the profile (section "Pipe, Hydronic").
    BYTE m_PipeDomesticMaterial = 6;                          // Pipe, Domestic, Material
    double m_PipeDomesticLengthAllowance = 0.1;               // Pipe, Domestic, Length Allowance
    double m_PipeDomesticNonStandardTeeCostMultiplier = 1.25; // Pipe, Domestic, Cost Multiplier, Non-standard Tees
    BYTE m_PipeDWVMaterial = 1;                               // Pipe, DWV, Material
    double m_PipeDWVLengthAllowance = 0.1;                    // Pipe, DWV, Length Allowance
    double m_PipeDWVNonStandardTeeCostMultiplier = 1.25;      // Pipe, DWV, Cost Multiplier, Non-standard Tees
    BYTE m_PipeHydronicMaterial = 4;                          // "Material"
    double m_PipeHydronicLengthAllowance = 0.1;               // "Length Allowance"
    double m_PipeHydronicNonStandardTeeCostMultiplier = 1.25; // "Cost Multiplier, Non-standard Tees"
    BYTE m_PipeSteamMaterial = 1;                             // Pipe, Steam, Material (steam has no length allowance)
    double m_PipeSteamNonStandardTeeCostMultiplier = 1.25;    // Pipe, Steam, Cost Multiplier, Non-standard Tees
};

// ---- The table of the record's fields.

// Where a field lives in the record: a member, or (with SharedSettingField::m_Index) one
// element of an array member. Colours are DWORD members.
using SharedSettingMember =
    std::variant<BYTE ProjectSharedSettings::*, bool ProjectSharedSettings::*, WORD ProjectSharedSettings::*,
                 int ProjectSharedSettings::*, DWORD ProjectSharedSettings::*, double ProjectSharedSettings::*,
                 CString ProjectSharedSettings::*, CSizeD ProjectSharedSettings::*, CRectD ProjectSharedSettings::*,
                 CVoltPhase ProjectSharedSettings::*, CAnnotationTypeHiddenArray ProjectSharedSettings::*,
                 CPsychrometricData (ProjectSharedSettings::*)[2],
                 CQuorvexFont (ProjectSharedSettings::*)[ProjectFont::Count],
                 BYTE (ProjectSharedSettings::*)[CoordinationOutputCount]>;

// How a field passes between a project and the global defaults, either way.
enum class SharedSettingCopy : BYTE {
    Value,             // the value as it is
    Bits,              // a flag word: the bits of SharedSettingField::m_Bits; the others end clear
    CoordinationFlags, // the coordination bits 1 to 128 that the project allows; the others end clear
    None,              // one bit of a word that another row carries (a profile value of its own)
};

// The form of a field's profile value.
enum class SharedSettingForm : BYTE {
    None,        // not kept in the profile
    Flag,        // a 0/1 byte as the integer 0 or 1
    FlagBit,     // one bit (SharedSettingField::m_Bits) of a flag word as the integer 0 or 1
    Byte,        // text "%d", strict
    Word,        // text "%d", strict
    Integer,     // text "%d", strict
    Colour,      // text "%d" of a 24-bit colour
    Number,      // text "%g", strict
    Text,        // text; an empty text is missing
    TextOrEmpty, // text; a stored empty text reads back empty
    Size,        // text "%g,%g"
    Margins,     // text "%g,%g,%g,%g"
    VoltPhase,   // text "%d,%d"
    Font,        // 72-byte block; the older 64-byte block is read too
    AirPair,     // text "%g,%g,%g,%g": heating dry bulb and relative humidity, cooling dry bulb and wet bulb
    HiddenTypes, // text: count, then per type its id, item count and items
};

// The step of the defaults' exchange with the profile (CProject::ExchangeDefaultSettings) at
// which a value is exchanged. The steps run in this order, with the per-component-type values
// between them; within a step the values follow the table's order.
enum class SharedSettingGroup : BYTE {
    None,           // not kept in the profile
    PageAndWeather, // fonts, printer, weather names: they never make a branch incomplete
    General,        // annotation colours to the pump selection option
    Callouts,       // the callout display settings, after the four heat-pump callout texts
    SiteAndUnits,   // heating values to the site, after the other callout texts
    PipeHydronic,   // after the hydronic pipe's tag prefix and pipe table
};

// A version branch of the profile.
struct SharedSettingVersion {
    int m_Major = 1;
    int m_Minor = 0;
};

struct SharedSettingField {
    const char* m_Name = nullptr; // the member's name, for messages
    SharedSettingMember m_Member;
    int m_Index = -1; // an element of the array member; -1 for the member as a whole
    SharedSettingCopy m_Copy = SharedSettingCopy::Value;
    DWORD m_Bits = 0; // Bits: the bits that pass; FlagBit: the bit exchanged
    // The profile value: where, in which form, under which name in which branches.
    SharedSettingGroup m_Group = SharedSettingGroup::None;
    SharedSettingForm m_Form = SharedSettingForm::None;
    const char* m_Section = "Project";
    const char* m_Entry = nullptr; // the name in branches m_Since and newer
    SharedSettingVersion m_Since = {1, 0};
    const char* m_OlderEntry = nullptr; // the name in the older branches from m_OlderSince; null: none
    SharedSettingVersion m_OlderSince = {1, 0};

    // The value's name in the branch of version major.minor; null when that branch holds none.
    const char* EntryFor(int major, int minor) const;
};

// Every field of the record: one row per member or array element that passes between a
// project and the defaults (m_Copy other than None), plus one row per flag bit that the
// profile keeps on its own. Rows of a profile step are in exchange order.
std::span<const SharedSettingField> GetSharedSettingFields();

// Calls visit(value) with the field's value in the record, which may be const (a project
// serves as its record).
template <typename Record, typename Visit>
void VisitSharedSetting(const SharedSettingField& field, Record& record, Visit&& visit)
{
    std::visit(
        [&](auto member) {
            auto& value = record.*member;
            if constexpr (std::is_array_v<std::remove_cvref_t<decltype(value)>>) {
                if (field.m_Index >= 0) {
                    visit(value[field.m_Index]);
                    return;
                }
            }
            visit(value);
        },
        field.m_Member);
}

// Calls visit(a's value, b's value) with the field's value in each record.
template <typename RecordA, typename RecordB, typename Visit>
void VisitSharedSettingPair(const SharedSettingField& field, RecordA& a, RecordB& b, Visit&& visit)
{
    std::visit(
        [&](auto member) {
            auto& x = a.*member;
            auto& y = b.*member;
            if constexpr (std::is_array_v<std::remove_cvref_t<decltype(x)>>) {
                if (field.m_Index >= 0) {
                    visit(x[field.m_Index], y[field.m_Index]);
                    return;
                }
            }
            visit(x, y);
        },
        field.m_Member);
}

// The field's value as a T (T may be an array type); the table's checks make sure every row's
// form and copy match its member's type, so a wrong T is a programming error.
template <typename T, typename Record>
auto& SharedSettingValue(const SharedSettingField& field, Record& record)
{
    using Result = std::conditional_t<std::is_const_v<Record>, const T, T>;
    Result* result = nullptr;
    VisitSharedSetting(field, record, [&](auto& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, T>)
            result = &value;
    });
    if (!result)
        throw std::logic_error(std::string("shared setting of another type: ") + field.m_Name);
    return *result;
}

// True as soon as one field (other than the bit rows) differs between the two records: every
// value exactly (texts byte for byte, numbers without tolerance, fonts by their description
// bytes, lists element by element), except the moist-air states, which differ by their own
// tolerance (CPsychrometricData::operator!=).
bool SharedSettingsDiffer(const ProjectSharedSettings& a, const ProjectSharedSettings& b);
