// The table of the shared settings (see ProjectSharedSettings.h) and what it checks about
// itself when it is compiled.
#include "model/project/ProjectSharedSettings.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace {

using Copy = SharedSettingCopy;
using Form = SharedSettingForm;
using Group = SharedSettingGroup;

// clang-format off
// The member's name and pointer of a row.
#define SHARED(member) .m_Name = #member, .m_Member = &ProjectSharedSettings::member

// Bit i (1 << i) of the coordination flags, "Coordination, Flag Bit i".
#define COORDINATION_FLAG_BIT(i)                                                                                   \
    {SHARED(m_CoordinationFlags), .m_Copy = Copy::None, .m_Bits = DWORD(1) << (i), .m_Group = Group::General,      \
     .m_Form = Form::FlagBit, .m_Entry = "Coordination, Flag Bit " #i}

// The enable and the format byte of coordination output kind i, one after the other.
#define COORDINATION_OUTPUT(i)                                                                                     \
    {SHARED(m_CoordinationEnable), .m_Index = (i), .m_Group = Group::General, .m_Form = Form::Byte,                \
     .m_Entry = "Coordination, Enable " #i},                                                                       \
    {SHARED(m_CoordinationFormat), .m_Index = (i), .m_Group = Group::General, .m_Form = Form::Byte,                \
     .m_Entry = "Coordination, Format " #i}

// One bit of the option word as a profile value of its own.
#define OPTION_BIT(group, bit, entry)                                                                              \
    {SHARED(m_OptionFlags), .m_Copy = Copy::None, .m_Bits = (bit), .m_Group = (group), .m_Form = Form::FlagBit,    \
     .m_Entry = (entry)}
// clang-format on

constexpr SharedSettingField Fields[] = {
    // ---- Kept in the profile, in exchange order.

    // Fonts, printer and weather names. Branches before 2.1 keep one floor-plan component font
    // per kind, read into the major one.
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::Project, .m_Group = Group::PageAndWeather, .m_Form = Form::Font,
     .m_Entry = "Font, Annotation, Project"},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::FloorPlanComponentIdMajor, .m_Group = Group::PageAndWeather,
     .m_Form = Form::Font, .m_Entry = "Font, Annotation, Floor Plan, Component ID, Major", .m_Since = {2, 1},
     .m_OlderEntry = "Font, Annotation, Floor Plan, Component ID"},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::FloorPlanComponentOtherMajor, .m_Group = Group::PageAndWeather,
     .m_Form = Form::Font, .m_Entry = "Font, Annotation, Floor Plan, Component Other, Major", .m_Since = {2, 1},
     .m_OlderEntry = "Font, Annotation, Floor Plan, Component Other"},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::FloorPlanComponentIdMinor, .m_Group = Group::PageAndWeather,
     .m_Form = Form::Font, .m_Entry = "Font, Annotation, Floor Plan, Component ID, Minor", .m_Since = {2, 1}},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::FloorPlanComponentOtherMinor, .m_Group = Group::PageAndWeather,
     .m_Form = Form::Font, .m_Entry = "Font, Annotation, Floor Plan, Component Other, Minor", .m_Since = {2, 1}},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::FloorPlanObjId, .m_Group = Group::PageAndWeather,
     .m_Form = Form::Font, .m_Entry = "Font, Annotation, Floor Plan, Obj ID"},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::FloorPlanObjOther, .m_Group = Group::PageAndWeather,
     .m_Form = Form::Font, .m_Entry = "Font, Annotation, Floor Plan, Obj Other"},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::FloorPlanConnectorId, .m_Group = Group::PageAndWeather,
     .m_Form = Form::Font, .m_Entry = "Font, Annotation, Floor Plan, Connector ID"},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::FloorPlanConnectorOther, .m_Group = Group::PageAndWeather,
     .m_Form = Form::Font, .m_Entry = "Font, Annotation, Floor Plan, Connector Other"},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::FloorPlanText, .m_Group = Group::PageAndWeather,
     .m_Form = Form::Font, .m_Entry = "Font, Annotation, Floor Plan, Text"},
    {SHARED(m_PrinterName), .m_Group = Group::PageAndWeather, .m_Form = Form::TextOrEmpty, .m_Entry = "Printer, Name"},
    {SHARED(m_PageSize), .m_Group = Group::PageAndWeather, .m_Form = Form::Size, .m_Entry = "Printer, Page Size"},
    {SHARED(m_PageOrientation), .m_Group = Group::PageAndWeather, .m_Form = Form::Byte,
     .m_Entry = "Printer, Page Orientation"},
    {SHARED(m_PaperSizeNumber), .m_Group = Group::PageAndWeather, .m_Form = Form::Word,
     .m_Entry = "Printer, Paper Size Number"},
    {SHARED(m_PageMargins), .m_Group = Group::PageAndWeather, .m_Form = Form::Margins,
     .m_Entry = "Printer, Page Margins"},
    {SHARED(m_WeatherCountry), .m_Group = Group::PageAndWeather, .m_Form = Form::Text, .m_Entry = "Weather Country"},
    {SHARED(m_WeatherProvince), .m_Group = Group::PageAndWeather, .m_Form = Form::Text,
     .m_Entry = "Weather Province/State", .m_Since = {3, 2}, .m_OlderEntry = "Weather State"},
    {SHARED(m_WeatherStation), .m_Group = Group::PageAndWeather, .m_Form = Form::Text, .m_Entry = "Weather Station",
     .m_Since = {3, 2}, .m_OlderEntry = "Weather City"},

    // Annotations, connector arrows, coordination, motors, floor plan, guides and the hydronic
    // options.
    {SHARED(m_AnnotationTypeHiddenArray), .m_Group = Group::General, .m_Form = Form::HiddenTypes,
     .m_Entry = "Annotation Type Hidden", .m_Since = {3, 3}},
    {SHARED(m_bShowAnnotationSeasonColors), .m_Group = Group::General, .m_Form = Form::Flag,
     .m_Entry = "Show Annotation Season Colors", .m_Since = {1, 4}},
    {SHARED(m_AnnotationColorHeating), .m_Group = Group::General, .m_Form = Form::Colour,
     .m_Entry = "Annotation Color, Season, Heating", .m_Since = {1, 4}},
    {SHARED(m_AnnotationColorCooling), .m_Group = Group::General, .m_Form = Form::Colour,
     .m_Entry = "Annotation Color, Season, Cooling", .m_Since = {1, 4}},
    {SHARED(m_AnnotationColorAll), .m_Group = Group::General, .m_Form = Form::Colour,
     .m_Entry = "Annotation Color, Season, All", .m_Since = {1, 4}},
    OPTION_BIT(Group::General, ProjectOption::ShowFlowArrows, "Connector Arrows, Show"),
    {SHARED(m_ArrowMinLength), .m_Group = Group::General, .m_Form = Form::Number,
     .m_Entry = "Connector Arrows, Minimum Line Segment"},
    {SHARED(m_ArrowSpacing), .m_Group = Group::General, .m_Form = Form::Number, .m_Entry = "Connector Arrows, Spacing"},
    OPTION_BIT(Group::General, ProjectOption::CoordinationDisableAll, "Coordination, Disable All"),
    OPTION_BIT(Group::General, ProjectOption::CoordinationReadWrite, "Coordination, Export Files Read/Write"),
    OPTION_BIT(Group::General, ProjectOption::BothUnits, "Coordination, Both Units of Measure"),
    COORDINATION_FLAG_BIT(0),
    COORDINATION_FLAG_BIT(1),
    COORDINATION_FLAG_BIT(2),
    COORDINATION_FLAG_BIT(3),
    COORDINATION_FLAG_BIT(4),
    COORDINATION_FLAG_BIT(5),
    COORDINATION_FLAG_BIT(6),
    COORDINATION_FLAG_BIT(7),
    COORDINATION_OUTPUT(0),
    COORDINATION_OUTPUT(1),
    COORDINATION_OUTPUT(2),
    COORDINATION_OUTPUT(3),
    COORDINATION_OUTPUT(4),
    COORDINATION_OUTPUT(5),
    COORDINATION_OUTPUT(6),
    COORDINATION_OUTPUT(7),
    COORDINATION_OUTPUT(8),
    COORDINATION_OUTPUT(9),
    COORDINATION_OUTPUT(10),
    COORDINATION_OUTPUT(11),
    {SHARED(m_bCoordinationDxfSeparateSheets), .m_Group = Group::General, .m_Form = Form::Flag,
     .m_Entry = "Coordination, Export DXF Schedules As Separate Sheets/Pages", .m_Since = {3, 1},
     .m_OlderEntry = "Coordination, Export DXF Schedules As Separate Files", .m_OlderSince = {3, 0}},
    {SHARED(m_MotorLargeMinimumSize), .m_Group = Group::General, .m_Form = Form::Number,
     .m_Entry = "Motor, Large, Minimum Size"},
    {SHARED(m_VoltPhaseMotorLarge), .m_Group = Group::General, .m_Form = Form::VoltPhase,
     .m_Entry = "Motor, Large, Voltage/Phase"},
    {SHARED(m_VoltPhaseMotorSmall), .m_Group = Group::General, .m_Form = Form::VoltPhase,
     .m_Entry = "Motor, Small, Voltage/Phase"},
    OPTION_BIT(Group::General, ProjectOption::FiftyHertz, "Motor Cycles 50 Hz"),
    {SHARED(m_VoltPhaseFanCoil), .m_Group = Group::General, .m_Form = Form::VoltPhase,
     .m_Entry = "Motor, Fan Coil, Voltage/Phase", .m_Since = {1, 1}},
    {SHARED(m_FloorPlanScale), .m_Group = Group::General, .m_Form = Form::Number, .m_Entry = "Scaling, Floor Plan"},
    {SHARED(m_bDisplayGridFloorPlan), .m_Group = Group::General, .m_Form = Form::Flag,
     .m_Entry = "Display Grid, Floor Plan"},
    {SHARED(m_bSnapGridFloorPlan), .m_Group = Group::General, .m_Form = Form::Flag, .m_Entry = "Snap Grid, Floor Plan"},
    {SHARED(m_FloorsAbove), .m_Group = Group::General, .m_Form = Form::Integer, .m_Entry = "Floor Plan, Floors Above"},
    {SHARED(m_FloorsBelow), .m_Group = Group::General, .m_Form = Form::Integer, .m_Entry = "Floor Plan, Floors Below"},
    {SHARED(m_GuideVerticalStart), .m_Group = Group::General, .m_Form = Form::Number,
     .m_Entry = "Guide, Vertical, Start"},
    {SHARED(m_GuideHorizontalStart), .m_Group = Group::General, .m_Form = Form::Number,
     .m_Entry = "Guide, Horizontal, Start"},
    {SHARED(m_GuideHorizontalSpacing), .m_Group = Group::General, .m_Form = Form::Number,
     .m_Entry = "Guide, Horizontal, Spacing"},
    OPTION_BIT(Group::General, ProjectOption::ActualHeadLossComponent, "Hydronic, Use Actual Head Loss (Component)"),
    OPTION_BIT(Group::General, ProjectOption::ActualHeadLossPipe, "Hydronic, Use Actual Head Loss (Pipe)"),
    OPTION_BIT(Group::General, ProjectOption::DisableFluidHeadFactor, "Hydronic, Disable Fluid Head Factor"),
    {SHARED(m_OptionFlags), .m_Copy = Copy::None, .m_Bits = ProjectOption::BalancingValveByPipeSize,
     .m_Group = Group::General, .m_Form = Form::FlagBit,
     .m_Entry = "Hydronic, Valve, Balancing, Use Head Loss And Pipe Size For Selection", .m_Since = {1, 1}},
    {SHARED(m_OptionFlags), .m_Copy = Copy::None, .m_Bits = ProjectOption::PumpIgnoreSeasonDifference,
     .m_Group = Group::General, .m_Form = Form::FlagBit,
     .m_Entry = "Hydronic, Pump, Ignore Flow And Head Loss Differential For Selection", .m_Since = {1, 1}},

    // The callout display settings (the callout texts are the component settings').
    {SHARED(m_bCalloutsShowAutomatic), .m_Group = Group::Callouts, .m_Form = Form::Flag,
     .m_Entry = "Hydronic, Callouts, Show Automatic", .m_Since = {3, 1}},
    {SHARED(m_CalloutMinLength), .m_Group = Group::Callouts, .m_Form = Form::Number,
     .m_Entry = "Hydronic, Callouts, Minimum Line Segment", .m_Since = {3, 1}},
    {SHARED(m_CalloutSpacing), .m_Group = Group::Callouts, .m_Form = Form::Number,
     .m_Entry = "Hydronic, Callouts, Spacing", .m_Since = {3, 1}},
    {SHARED(m_GlycolPrefix), .m_Group = Group::Callouts, .m_Form = Form::TextOrEmpty,
     .m_Entry = "Hydronic, Callouts, Glycol Prefix", .m_Since = {3, 1}},

    // Fuels, calculation and unit options, the site.
    {SHARED(m_HeatingValueNaturalGas), .m_Group = Group::SiteAndUnits, .m_Form = Form::Number,
     .m_Entry = "Heating Value, Natural Gas"},
    {SHARED(m_HeatingValuePropane), .m_Group = Group::SiteAndUnits, .m_Form = Form::Number,
     .m_Entry = "Heating Value, Propane"},
    OPTION_BIT(Group::SiteAndUnits, ProjectOption::ManualRecalculation, "Manual Recalculation"),
    {SHARED(m_OptionFlags), .m_Copy = Copy::None, .m_Bits = ProjectOption::RelativePaths,
     .m_Group = Group::SiteAndUnits, .m_Form = Form::FlagBit, .m_Entry = "Paths Relative", .m_Since = {3, 3},
     .m_OlderEntry = "Links Relative"},
    {SHARED(m_OutsideAir), .m_Group = Group::SiteAndUnits, .m_Form = Form::AirPair, .m_Entry = "Outside Air"},
    OPTION_BIT(Group::SiteAndUnits, ProjectOption::PrimarySecondaryDesign, "Pellimar Strelline Design"),
    OPTION_BIT(Group::SiteAndUnits, ProjectOption::PrimarySecondaryTee, "Pellimar Quillet"),
    OPTION_BIT(Group::SiteAndUnits, ProjectOption::Metric, "Metric Units"),
    OPTION_BIT(Group::SiteAndUnits, ProjectOption::MetricSI, "Metric Units, SI"),
    {SHARED(m_Altitude), .m_Group = Group::SiteAndUnits, .m_Form = Form::Number, .m_Entry = "Altitude"},
    {SHARED(m_bInputWeatherData), .m_Group = Group::SiteAndUnits, .m_Form = Form::Flag,
     .m_Entry = "Input Weather Data"},
    {SHARED(m_Latitude), .m_Group = Group::SiteAndUnits, .m_Form = Form::Number, .m_Entry = "Latitude"},
    {SHARED(m_bLatitudeNorth), .m_Group = Group::SiteAndUnits, .m_Form = Form::Flag, .m_Entry = "Latitude North"},
    {SHARED(m_Longitude), .m_Group = Group::SiteAndUnits, .m_Form = Form::Number, .m_Entry = "Longitude"},
    {SHARED(m_bLongitudeEast), .m_Group = Group::SiteAndUnits, .m_Form = Form::Flag, .m_Entry = "Longitude East"},
    {SHARED(m_MeanDailyRangeCooling), .m_Group = Group::SiteAndUnits, .m_Form = Form::Number,
     .m_Entry = "Mean Daily Range, Cooling"},
    {SHARED(m_MeanGroundTemperatureHeating), .m_Group = Group::SiteAndUnits, .m_Form = Form::Number,
     .m_Entry = "Mean Ground Temperature, Heating", .m_Since = {1, 3}},

    // The hydronic pipe table's scalars, after its tag prefix, size rows and cost lines.
    {SHARED(m_PipeHydronicNonStandardTeeCostMultiplier), .m_Group = Group::PipeHydronic, .m_Form = Form::Number,
     .m_Section = "Pipe, Hydronic", .m_Entry = "Cost Multiplier, Non-standard Tees", .m_Since = {1, 1}},
    {SHARED(m_PipeHydronicMaterial), .m_Group = Group::PipeHydronic, .m_Form = Form::Byte,
     .m_Section = "Pipe, Hydronic", .m_Entry = "Material", .m_Since = {1, 1}},
    {SHARED(m_PipeHydronicLengthAllowance), .m_Group = Group::PipeHydronic, .m_Form = Form::Number,
     .m_Section = "Pipe, Hydronic", .m_Entry = "Length Allowance", .m_Since = {1, 1}},

    // ---- The flag words as a whole: only the bits with a default pass.
    {SHARED(m_OptionFlags), .m_Copy = Copy::Bits, .m_Bits = ProjectOption::BitsWithDefault},
    {SHARED(m_DomesticFlags), .m_Copy = Copy::Bits, .m_Bits = DomesticOption::BitsWithDefault},
    {SHARED(m_CoordinationFlags), .m_Copy = Copy::CoordinationFlags},

    // ---- Kept only in the running program.
    {SHARED(m_bDisplayGridSchematic)},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::ComponentIdMajor},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::ComponentOtherMajor},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::ComponentIdMinor},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::ComponentOtherMinor},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::ConnectorId},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::ConnectorOther},
    {SHARED(m_AnnotationFonts), .m_Index = ProjectFont::Text},
    {SHARED(m_GridMajorSpacing)},
    {SHARED(m_GridMinorDivisions)},
    {SHARED(m_VoltPhaseEnergyRecoveryAA)},
    {SHARED(m_VoltPhaseHeatPumpFA)},
    {SHARED(m_VoltPhaseTerminalSingleDuctElectricCoil)},
    {SHARED(m_VoltPhaseTerminalFanPowered)},
    {SHARED(m_VoltPhaseTerminalFanPoweredElectricCoil)},
    {SHARED(m_VoltPhaseUnitHeater)},
    {SHARED(m_DripTrapWarmUpTime)},
    {SHARED(m_bShowWireCount)},
    {SHARED(m_WireMarkMinLength)},
    {SHARED(m_WireMarkSpacing)},
    {SHARED(m_WaterHeaterSystemType)},
    {SHARED(m_SewerSlope)},
    {SHARED(m_bControlsWiringAsReference)},
    {SHARED(m_bEquipmentIdInControlsReference)},
    {SHARED(m_ControlPointTypesDeviceRelative)},
    {SHARED(m_PipeDomesticMaterial)},
    {SHARED(m_PipeDomesticLengthAllowance)},
    {SHARED(m_PipeDomesticNonStandardTeeCostMultiplier)},
    {SHARED(m_PipeDWVMaterial)},
    {SHARED(m_PipeDWVLengthAllowance)},
    {SHARED(m_PipeDWVNonStandardTeeCostMultiplier)},
    {SHARED(m_PipeSteamMaterial)},
    {SHARED(m_PipeSteamNonStandardTeeCostMultiplier)},
};

#undef OPTION_BIT
#undef COORDINATION_OUTPUT
#undef COORDINATION_FLAG_BIT
#undef SHARED

// ---- The table's checks.

// Binding the record's members one by one compiles only while the record has exactly this many
// members: a member added to the record stops the build here until it is counted, and the count
// stops it at the check below until the member has its row.
constexpr int RecordMemberCount = 78;

[[maybe_unused]] void BindEveryMember(ProjectSharedSettings& record)
{
    [[maybe_unused]] auto& [m01, m02, m03, m04, m05, m06, m07, m08, m09, m10, m11, m12, m13, m14, m15, m16, m17, m18,
                            m19, m20, m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36,
                            m37, m38, m39, m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54,
                            m55, m56, m57, m58, m59, m60, m61, m62, m63, m64, m65, m66, m67, m68, m69, m70, m71, m72,
                            m73, m74, m75, m76, m77, m78] = record;
}

// The row addresses a T: a member of that type, or an element of an array member of T.
template <typename T>
constexpr bool Holds(const SharedSettingField& field)
{
    return std::visit(
        [&](auto member) {
            using Member = std::remove_reference_t<decltype(std::declval<ProjectSharedSettings&>().*member)>;
            if constexpr (std::is_array_v<Member>) {
                if (field.m_Index >= 0)
                    return field.m_Index < static_cast<int>(std::extent_v<Member>) &&
                           std::is_same_v<std::remove_extent_t<Member>, T>;
            }
            return field.m_Index < 0 && std::is_same_v<Member, T>;
        },
        field.m_Member);
}

// The number of values the row's member holds: its elements for an array, else 1.
constexpr int ElementCount(const SharedSettingField& field)
{
    return std::visit(
        [](auto member) {
            using Member = std::remove_reference_t<decltype(std::declval<ProjectSharedSettings&>().*member)>;
            if constexpr (std::is_array_v<Member>)
                return static_cast<int>(std::extent_v<Member>);
            else
                return 1;
        },
        field.m_Member);
}

constexpr bool IsOneBit(DWORD bits)
{
    return bits != 0 && (bits & (bits - 1)) == 0;
}

// The row's profile form and copy suit the type of its value.
constexpr bool RowIsWellFormed(const SharedSettingField& field)
{
    const bool inProfile = field.m_Form != Form::None;
    if (inProfile != (field.m_Group != Group::None) || inProfile != (field.m_Entry != nullptr) || !field.m_Section)
        return false;
    if (field.m_OlderEntry && !inProfile)
        return false;
    switch (field.m_Copy) {
    case Copy::Value:
        break;
    case Copy::Bits:
        if (!Holds<DWORD>(field) || field.m_Bits == 0)
            return false;
        break;
    case Copy::CoordinationFlags:
        if (!Holds<DWORD>(field))
            return false;
        break;
    case Copy::None:
        if (field.m_Form != Form::FlagBit)
            return false;
        break;
    }
    switch (field.m_Form) {
    case Form::None:
        return true;
    case Form::Flag:
    case Form::Byte:
        return Holds<BYTE>(field);
    case Form::FlagBit:
        return Holds<DWORD>(field) && IsOneBit(field.m_Bits) && field.m_Copy == Copy::None;
    case Form::Word:
        return Holds<WORD>(field);
    case Form::Integer:
        return Holds<int>(field);
    case Form::Colour:
        return Holds<DWORD>(field);
    case Form::Number:
        return Holds<double>(field);
    case Form::Text:
    case Form::TextOrEmpty:
        return Holds<CString>(field);
    case Form::Size:
        return Holds<CSizeD>(field);
    case Form::Margins:
        return Holds<CRectD>(field);
    case Form::VoltPhase:
        return Holds<CVoltPhase>(field);
    case Form::Font:
        return Holds<CQuorvexFont>(field);
    case Form::AirPair:
        return Holds<CPsychrometricData[2]>(field);
    case Form::HiddenTypes:
        return Holds<CAnnotationTypeHiddenArray>(field);
    }
    return false;
}

constexpr bool EveryRowIsWellFormed()
{
    for (const SharedSettingField& field : Fields) {
        if (!RowIsWellFormed(field))
            return false;
    }
    return true;
}

// Every value of the record passes through exactly one row: each member has value rows (rows
// that copy), either one for the member as a whole or one for each of its elements, and the
// members counted are all the record's members. A bit row belongs to a word that has its own
// value row, and no two bit rows exchange the same bit.
constexpr bool EveryValueHasOneRow()
{
    constexpr std::size_t count = std::size(Fields);
    int members = 0;
    int valuesExpected = 0;
    int valueRows = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const SharedSettingField& field = Fields[i];
        if (field.m_Copy == Copy::None) {
            bool wordHasRow = false;
            for (std::size_t j = 0; j < count; ++j) {
                const SharedSettingField& other = Fields[j];
                if (other.m_Member != field.m_Member)
                    continue;
                if (other.m_Copy != Copy::None)
                    wordHasRow = true;
                else if (j != i && other.m_Bits == field.m_Bits)
                    return false;
            }
            if (!wordHasRow)
                return false;
            continue;
        }
        ++valueRows;
        bool seenBefore = false;
        for (std::size_t j = 0; j < i; ++j) {
            const SharedSettingField& other = Fields[j];
            if (other.m_Copy == Copy::None || other.m_Member != field.m_Member)
                continue;
            // Once whole and once by element, or the same element twice.
            if ((other.m_Index < 0) != (field.m_Index < 0) || other.m_Index == field.m_Index)
                return false;
            seenBefore = true;
        }
        if (!seenBefore) {
            ++members;
            valuesExpected += field.m_Index >= 0 ? ElementCount(field) : 1;
        }
    }
    return members == RecordMemberCount && valueRows == valuesExpected;
}

// No two rows exchange the same profile value.
constexpr bool SameText(const char* a, const char* b)
{
    if (!a || !b)
        return a == b;
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

constexpr bool EveryProfileNameOnce()
{
    constexpr std::size_t count = std::size(Fields);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            const SharedSettingField& a = Fields[i];
            const SharedSettingField& b = Fields[j];
            if (!a.m_Entry || !b.m_Entry || !SameText(a.m_Section, b.m_Section))
                continue;
            if (SameText(a.m_Entry, b.m_Entry) || SameText(a.m_Entry, b.m_OlderEntry) ||
                (a.m_OlderEntry && (SameText(a.m_OlderEntry, b.m_Entry) || SameText(a.m_OlderEntry, b.m_OlderEntry))))
                return false;
        }
    }
    return true;
}

static_assert(EveryRowIsWellFormed(), "a row's form or copy does not suit its member's type");
static_assert(EveryValueHasOneRow(), "a member of ProjectSharedSettings has no row, or a value has two");
static_assert(EveryProfileNameOnce(), "two rows exchange the same profile value");

bool AtLeast(int major, int minor, SharedSettingVersion version)
{
    return major > version.m_Major || (major == version.m_Major && minor >= version.m_Minor);
}

// Values compare exactly; the moist-air states by their own comparison, which has a tolerance.
template <typename T>
bool ValuesDiffer(const T& a, const T& b)
{
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i) {
            if (ValuesDiffer(a[i], b[i]))
                return true;
        }
        return false;
    } else if constexpr (std::is_same_v<T, CQuorvexFont>) {
        return a.IsDifferent(b);
    } else {
        return a != b;
    }
}

} // namespace

const char* SharedSettingField::EntryFor(int major, int minor) const
{
    if (!m_Entry)
        return nullptr;
    if (AtLeast(major, minor, m_Since))
        return m_Entry;
    if (m_OlderEntry && AtLeast(major, minor, m_OlderSince))
        return m_OlderEntry;
    return nullptr;
}

std::span<const SharedSettingField> GetSharedSettingFields()
{
    return Fields;
}

bool SharedSettingsDiffer(const ProjectSharedSettings& a, const ProjectSharedSettings& b)
{
    for (const SharedSettingField& field : Fields) {
        // A bit row's word is compared whole by its own row.
        if (field.m_Copy == Copy::None)
            continue;
        bool differ = false;
        VisitSharedSettingPair(field, a, b, [&](const auto& x, const auto& y) { differ = ValuesDiffer(x, y); });
        if (differ)
            return true;
    }
    return false;
}
