// The pump's properties as rows, and what is derived from them: defaults, copy, compare and the
// record in the project file, with every older form the record has had.
#include "components/pumps/CPump.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/ConnectionTypes.h"
#include "model/PropertyRows.h"
#include "model/project/CProject.h"
#include "model/project/ProjectSharedSettings.h"
#include "platform/core/CArchive.h"

namespace {

// Type codes of files before version 2, mapped to today's codes.
BYTE MapOldPumpType(BYTE old)
{
    switch (old) {
    case 0:
        return 0;
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    case 7:
        return 5;
    case 9:
    case 10:
    case 11:
        return 7;
    case 2:
    case 6:
    case 8:
        return 6;
    default: // 1 and 12-255
        return 1;
    }
}

double DefaultMotorSpeed(const CProject* project)
{
    return project && (project->m_OptionFlags & ProjectOption::FiftyHertz) ? 1450.0 : 1750.0;
}

// The option word: one byte before version 10, two bytes before 12, a word since.
void ReadPumpOptions(CArchive& ar, CPump& p, WORD v)
{
    if (v >= 12) {
        ar >> p.m_PumpOptions;
        return;
    }
    BYTE low = 0;
    BYTE high = 0;
    ar >> low;
    if (v >= 10)
        ar >> high;
    p.m_PumpOptions = static_cast<WORD>(low | high << 8);
    if (v == 0)
        p.m_PumpOptions |= PumpOption::PreferredMotorSpeed;
}

// Version 12 kept the "Other" item's name per season, not once.
void ReadOtherHeadLossName(CArchive& ar, CPump& p, WORD v)
{
    p.m_OtherHeadLossName.Empty();
    if (v != 12)
        ar >> p.m_OtherHeadLossName;
}

void ReadSeasonOtherHeadLossName(CArchive& ar, CQuorvexFile*, CPump& p, WORD v, int, Property::LoadState&)
{
    if (v != 12)
        return;
    // The pump has one name: the heating season's, unless the record held one already.
    CString name;
    ar >> name;
    if (p.m_OtherHeadLossName.IsEmpty())
        p.m_OtherHeadLossName = name;
}

void ClearSelectionInputs(CArchive&, CQuorvexFile*, CPump& p, WORD, int, Property::LoadState&)
{
    p.m_SelectionInputs = PumpSelectionData{};
}

// Before version 9 the whole selection input lay in each season; the season-free fields of the
// cooling season's copy are the last ones read and stand.
void ReadOldSeasonSelectionInputs(CArchive& ar, CQuorvexFile*, CPump& p, WORD v, int s, Property::LoadState&)
{
    if (v < 1 || v >= 9)
        return;
    PumpSelectionData& in = p.m_SelectionInputs;
    double reserved = 0.0;
    ar >> in.m_PumpType >> in.m_Flow[s] >> in.m_Head[s] >> in.m_FluidType >> in.m_Concentration >>
        in.m_SpecificGravity[s] >> in.m_MaxTemperature[s] >> reserved;
    in.m_Reserved2 = reserved;
    if (v >= 3)
        ar >> in.m_Construction;
    if (v >= 4)
        ar >> in.m_Strelline;
    if (v >= 5)
        ar >> in.m_FlowPortion[s];
    if (v >= 6)
        ar >> in.m_FiftyHertz;
    if (v >= 7)
        ar >> in.m_SuctionDiffuser;
    if (v >= 8) {
        ar >> in.m_DischargeDiffuser >> in.m_SuctionGrooved >> in.m_DischargeGrooved >> in.m_SuctionPipeSize >>
            in.m_DischargePipeSize;
    }
}

// The drive: its component part and its own stored choices.
bool DrivesDiffer(const CVariableSpeedDrive& a, const CVariableSpeedDrive& b)
{
    return a.Differs(b) || a.m_Type != b.m_Type || a.m_Location != b.m_Location;
}

using Property::Compared;
using Property::Derived;
using Property::Input;
using Property::ResetWhenAbsent;
using Property::Result;
using Property::Scheduled;
using Property::Stored;
template <auto... Path> using PumpRow = Property::Row<CPump, Path...>;
using PumpStep = Property::Step<CPump>;
// A field of the selection input: stored and compared; the input is copied as a whole.
template <auto Member> using InputRow = PumpRow<&CPump::m_SelectionInputs, Member>;
constexpr unsigned SelectionInput = Stored | Compared;

// clang-format off
constexpr auto PumpTable = Property::MakeTable<CPump>(
    std::tuple{
        PumpStep{.m_Load = ClearSelectionInputs},
        PumpRow<&CPump::m_PumpOptions>{.m_Default = PumpOption::Defaults, .m_Read = ReadPumpOptions},
        PumpRow<&CPump::m_Medium>{.m_Flags = Input | ResetWhenAbsent, .m_Default = ConnectionType::Hydronic, .m_Since = 19},
        PumpRow<&CPump::m_Recirculation>{.m_Flags = Input | ResetWhenAbsent, .m_Default = false, .m_Since = 19},
        PumpRow<&CPump::m_PumpType>{.m_Flags = Input | Scheduled, .m_Default = PumpType::Circulator, .m_Label = "Type"},
        PumpRow<&CPump::m_Construction>{.m_Flags = Input | Scheduled, .m_Default = BYTE{1}, .m_Label = "Construction"},
        PumpRow<&CPump::m_LocationText>{.m_Label = "Location"},
        PumpRow<&CPump::m_Fluid>{.m_Status = &CPump::m_FluidStatus},
        PumpRow<&CPump::m_FluidVolume>{.m_Default = 5.0, .m_Quantity = 1001, .m_Label = "Fluid volume"},
        PumpRow<&CPump::m_OtherHeadLossName>{.m_Read = ReadOtherHeadLossName},
        PumpRow<&CPump::m_OtherPressureDropName>{.m_Flags = Input | ResetWhenAbsent, .m_Since = 19},
        PumpRow<&CPump::m_MotorSize>{.m_Flags = Input | Scheduled, .m_Quantity = 1305, .m_Label = "Motor size"},
        PumpRow<&CPump::m_BrakeHorsepower>{.m_Flags = Input | Scheduled, .m_Quantity = 1302, .m_Label = "Brake horsepower"},
        PumpRow<&CPump::m_MotorSpeed>{.m_Flags = Input | Scheduled | Derived, .m_Quantity = 2100, .m_Label = "Motor speed"},
        PumpRow<&CPump::m_MotorSupply>{.m_Flags = Input | Scheduled | Derived, .m_Label = "Volts/phase", .m_Status = &CPump::m_MotorSupplyStatus},
        PumpRow<&CPump::m_EmergencyPower>{.m_Default = false, .m_Label = "Emergency power", .m_Since = 14},
        PumpRow<&CPump::m_PowerBy>{.m_Default = BYTE{1}, .m_Label = "Power by", .m_Since = 14},
        PumpRow<&CPump::m_StarterBy>{.m_Default = BYTE{1}, .m_Label = "Starter by", .m_Since = 14},
        PumpRow<&CPump::m_DisconnectBy>{.m_Default = BYTE{1}, .m_Label = "Disconnect by", .m_Since = 14},
        PumpRow<&CPump::m_DriveBy>{.m_Default = BYTE{0}, .m_Label = "VSD by", .m_Since = 14},
        PumpRow<&CPump::m_Drive>{.m_Flags = Input | Derived, .m_Since = 18, .m_Differs = DrivesDiffer},
        PumpRow<&CPump::m_Height>{.m_Quantity = 801, .m_Label = "Height"},
        PumpRow<&CPump::m_Width>{.m_Quantity = 801, .m_Label = "Width"},
        PumpRow<&CPump::m_Length>{.m_Quantity = 801, .m_Label = "Length"},
        PumpRow<&CPump::m_Weight>{.m_Flags = Input | Scheduled, .m_Quantity = 600, .m_Label = "Weight"},
        PumpRow<&CPump::m_Efficiency>{.m_Flags = Input | Scheduled, .m_Default = 0.7, .m_Quantity = 200, .m_Label = "Efficiency"},
        PumpRow<&CPump::m_NPSHR>{.m_Flags = Input | Scheduled, .m_Quantity = 1702, .m_Label = "NPSHR", .m_Since = 1},
        PumpRow<&CPump::m_SuctionSize>{.m_Flags = Input | Scheduled, .m_Quantity = 800, .m_Label = "Suction size", .m_Since = 1},
        PumpRow<&CPump::m_DischargeSize>{.m_Flags = Input | Scheduled, .m_Quantity = 800, .m_Label = "Discharge size", .m_Since = 1},
        PumpRow<&CPump::m_SuctionDiffuserModel>{.m_Label = "Suction diffuser model", .m_Since = 7},
        PumpRow<&CPump::m_DischargeDiffuserModel>{.m_Label = "Suction diffuser model (discharge side)", .m_Since = 8},
        PumpRow<&CPump::m_SpeedControl>{.m_Default = BYTE{0}, .m_Label = "Variable speed", .m_Since = 16},
        PumpRow<&CPump::m_Flanges>{.m_Default = BYTE{1}, .m_Label = "Flanges", .m_Since = 16},
        PumpRow<&CPump::m_FlangeModel>{.m_Label = "Flange model", .m_Since = 16},
        PumpRow<&CPump::m_SelectionConnectionType>{.m_Default = BYTE{1}, .m_Since = 17},
        PumpRow<&CPump::m_PreferredMotorSpeed>{.m_Flags = Input | Derived, .m_Quantity = 2100, .m_Label = "Preferred motor speed", .m_Since = 1},
        PumpRow<&CPump::m_SelectionConstruction>{.m_Default = BYTE{1}, .m_Since = 3},
        PumpRow<&CPump::m_MotorSizing>{.m_Default = BYTE{1}, .m_Label = "Motor sizing", .m_Since = 3},
        PumpRow<&CPump::m_SelectedMotorSizing>{.m_Default = BYTE{1}, .m_Since = 3},
        // The selection input the present model was applied from.
        PumpRow<&CPump::m_SelectionInputs>{.m_Flags = Result},
        InputRow<&PumpSelectionData::m_DesignPointCount>{.m_Flags = SelectionInput, .m_Since = 3},
        InputRow<&PumpSelectionData::m_PumpType>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_FluidType>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_Concentration>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_SystemPressure>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_Reserved2>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_Strelline>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_FiftyHertz>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_Construction>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_SuctionDiffuser>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_DischargeDiffuser>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_SuctionGrooved>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_DischargeGrooved>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_SuctionPipeSize>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_DischargePipeSize>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_IgnoreSeasonDifference>{.m_Flags = SelectionInput, .m_Since = 15},
        InputRow<&PumpSelectionData::m_IntegralFlowCheck>{.m_Flags = SelectionInput, .m_Since = 16},
        InputRow<&PumpSelectionData::m_ThreeSpeed>{.m_Flags = SelectionInput, .m_Since = 16},
        InputRow<&PumpSelectionData::m_SeriesPreference>{.m_Flags = SelectionInput, .m_Since = 16},
        InputRow<&PumpSelectionData::m_SpeedControl>{.m_Flags = SelectionInput, .m_Since = 16},
        InputRow<&PumpSelectionData::m_Flanges>{.m_Flags = SelectionInput, .m_Since = 16},
        InputRow<&PumpSelectionData::m_ConnectionType>{.m_Flags = SelectionInput, .m_Since = 17},

        // Kept while the program runs.
        PumpRow<&CPump::m_ServedLoad>{.m_Flags = Result},
        PumpRow<&CPump::m_ServedLoadTag>{.m_Flags = Result},
        PumpRow<&CPump::m_HeadInfo>{.m_Flags = Result},
        PumpRow<&CPump::m_PressureDropInfo>{.m_Flags = Result},
        // Calculated.
        PumpRow<&CPump::m_FluidStatus>{.m_Flags = Result},
        PumpRow<&CPump::m_MotorSupplyStatus>{.m_Flags = Result},
        PumpRow<&CPump::m_SystemFlow>{.m_Flags = Result, .m_Quantity = 1101, .m_Status = &CPump::m_SystemFlowStatus},
        PumpRow<&CPump::m_SystemFlowStatus>{.m_Flags = Result},
        PumpRow<&CPump::m_Flow>{.m_Flags = Result | Scheduled, .m_Quantity = 1101, .m_Label = "Flow", .m_Status = &CPump::m_FlowStatus},
        PumpRow<&CPump::m_FlowStatus>{.m_Flags = Result},
        PumpRow<&CPump::m_MaxSystemTemperature>{.m_Flags = Result, .m_Quantity = 400, .m_Status = &CPump::m_MaxSystemTemperatureStatus},
        PumpRow<&CPump::m_MaxSystemTemperatureStatus>{.m_Flags = Result},
        PumpRow<&CPump::m_MinSystemTemperature>{.m_Flags = Result, .m_Quantity = 400, .m_Status = &CPump::m_MinSystemTemperatureStatus},
        PumpRow<&CPump::m_MinSystemTemperatureStatus>{.m_Flags = Result},
        PumpRow<&CPump::m_SpecificGravity>{.m_Flags = Result, .m_Status = &CPump::m_SpecificGravityStatus},
        PumpRow<&CPump::m_SpecificGravityStatus>{.m_Flags = Result},
        PumpRow<&CPump::m_SuctionPipeSize>{.m_Flags = Result, .m_Quantity = 800},
        PumpRow<&CPump::m_DischargePipeSize>{.m_Flags = Result, .m_Quantity = 800},
        PumpRow<&CPump::m_SystemPressure>{.m_Flags = Result, .m_Quantity = 1600},
        PumpRow<&CPump::m_SuctionPressure>{.m_Flags = Result, .m_Default = -998.0, .m_Quantity = 1700, .m_Status = &CPump::m_SuctionPressureStatus},
        PumpRow<&CPump::m_SuctionPressureStatus>{.m_Flags = Result},
        PumpRow<&CPump::m_RequiredDischargePressure>{.m_Flags = Result, .m_Default = -998.0, .m_Quantity = 1700, .m_Status = &CPump::m_RequiredDischargePressureStatus},
        PumpRow<&CPump::m_RequiredDischargePressureStatus>{.m_Flags = Result},
        PumpRow<&CPump::m_LocalHeadLoss>{.m_Flags = Result, .m_Quantity = 1702, .m_Label = "Component total head loss"},
        PumpRow<&CPump::m_FluidHeadLossFactor>{.m_Flags = Result},
        PumpRow<&CPump::m_ColdStartFactor>{.m_Flags = Result},
        PumpRow<&CPump::m_MajorHeadLoss>{.m_Flags = Result, .m_Quantity = 1702},
        PumpRow<&CPump::m_MinorHeadLoss>{.m_Flags = Result, .m_Quantity = 1702},
        PumpRow<&CPump::m_PipingHeadLoss>{.m_Flags = Result, .m_Quantity = 1702},
        PumpRow<&CPump::m_TotalHeadLoss>{.m_Flags = Result | Scheduled, .m_Quantity = 1702, .m_Label = "Head"},
        PumpRow<&CPump::m_LocalPressureDrop>{.m_Flags = Result, .m_Quantity = 1700, .m_Label = "Component total pressure drop"},
        PumpRow<&CPump::m_MajorPressureDrop>{.m_Flags = Result, .m_Quantity = 1700},
        PumpRow<&CPump::m_MinorPressureDrop>{.m_Flags = Result, .m_Quantity = 1700},
        PumpRow<&CPump::m_PipingPressureDrop>{.m_Flags = Result, .m_Quantity = 1700},
        PumpRow<&CPump::m_PressureDeficiency>{.m_Flags = Result, .m_Quantity = 1700},
        PumpRow<&CPump::m_TotalPressureDrop>{.m_Flags = Result, .m_Quantity = 1700},
        PumpRow<&CPump::m_DischargePressure>{.m_Flags = Result, .m_Default = -998.0, .m_Quantity = 1700, .m_Status = &CPump::m_DischargePressureStatus},
        PumpRow<&CPump::m_DischargePressureStatus>{.m_Flags = Result},
        PumpRow<&CPump::m_RequiredSuctionPressure>{.m_Flags = Result, .m_Default = -998.0, .m_Quantity = 1700, .m_Status = &CPump::m_RequiredSuctionPressureStatus},
        PumpRow<&CPump::m_RequiredSuctionPressureStatus>{.m_Flags = Result},
        PumpRow<&CPump::m_EstimatedBrakeHorsepower>{.m_Flags = Result, .m_Quantity = 1302},
    },
    // Per season, written season by season.
    std::tuple{
        PumpRow<&CPump::m_EnteredFlow>{.m_Flags = Input | ResetWhenAbsent, .m_Quantity = 1101, .m_Label = "Flow", .m_Since = 19},
        PumpRow<&CPump::m_FlowPortion>{.m_Default = 1.0, .m_Quantity = 200, .m_Label = "Flow portion"},
        PumpRow<&CPump::m_BalancingValveHeadLoss>{.m_Quantity = 1702, .m_Label = "Balancing valve"},
        PumpRow<&CPump::m_ControlValveHeadLoss>{.m_Quantity = 1702, .m_Label = "Control valve"},
        PumpRow<&CPump::m_VenturiHeadLoss>{.m_Quantity = 1702, .m_Label = "Venturi"},
        PumpRow<&CPump::m_MiscValvesHeadLoss>{.m_Default = 4.0, .m_Quantity = 1702, .m_Label = "Miscellaneous valves"},
        PumpRow<&CPump::m_SuctionDiffuserHeadLoss>{.m_Flags = Input | ResetWhenAbsent, .m_Quantity = 1702, .m_Label = "Suction diffuser", .m_Since = 10},
        PumpStep{.m_Load = ReadSeasonOtherHeadLossName},
        PumpRow<&CPump::m_OtherHeadLoss>{.m_Quantity = 1702, .m_Label = "Other"},
        PumpRow<&CPump::m_BalancingValvePressureDrop>{.m_Quantity = 1700, .m_Label = "Balancing valve", .m_Since = 19},
        PumpRow<&CPump::m_ControlValvePressureDrop>{.m_Quantity = 1700, .m_Label = "Control valve", .m_Since = 19},
        PumpRow<&CPump::m_VenturiPressureDrop>{.m_Quantity = 1700, .m_Label = "Venturi", .m_Since = 19},
        PumpRow<&CPump::m_MiscValvesPressureDrop>{.m_Default = 2.0, .m_Quantity = 1700, .m_Label = "Miscellaneous valves", .m_Since = 19},
        PumpRow<&CPump::m_SuctionDiffuserPressureDrop>{.m_Quantity = 1700, .m_Label = "Suction diffuser", .m_Since = 19},
        PumpRow<&CPump::m_OtherPressureDrop>{.m_Quantity = 1700, .m_Label = "Other", .m_Since = 19},
        PumpRow<&CPump::m_ColdStartTemperature>{.m_Default = 50.0, .m_Quantity = 400, .m_Label = "Cold start temperature", .m_Since = 11},
        InputRow<&PumpSelectionData::m_SpecificGravity>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_MaxTemperature>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_Flow>{.m_Flags = SelectionInput, .m_Since = 9, .m_Tolerance = 1e-9},
        InputRow<&PumpSelectionData::m_FlowPortion>{.m_Flags = SelectionInput, .m_Since = 9},
        InputRow<&PumpSelectionData::m_Head>{.m_Flags = SelectionInput, .m_Since = 9, .m_Tolerance = 1e-9},
        PumpStep{.m_Load = ReadOldSeasonSelectionInputs},
    });
// clang-format on

static_assert(Property::EveryMemberHasRow<PumpFields>(PumpTable), "every member of the pump has one row");

} // namespace

// ---- Defaults, copy and compare

void CPump::SetDefaults()
{
    m_ConnectPointArray.RemoveAll();
    CConnectPoint suction;
    suction.SetKind(0, ConnectionType::Hydronic, PortFlowRole::Inlet);
    CConnectPoint discharge;
    discharge.SetKind(0, ConnectionType::Hydronic, PortFlowRole::Outlet);
    m_ConnectPointArray.Add(suction);
    m_ConnectPointArray.Add(discharge);
    m_ClassTag = ClassTag::Pump;
    m_Coordination = 0xBB;
    m_CoordinationAvailable = 0xBB;
    SetPreferredManufacturer(1);
    Property::SetDefaults<PumpTable>(*this);
    // What the project and the type decide.
    m_MotorSpeed = DefaultMotorSpeed(m_pProject);
    m_PreferredMotorSpeed = m_MotorSpeed;
    m_MotorSupply.Set(460, 3);
    m_Drive.SetHost(m_pProject, this, 0);
    for (double& portion : m_SelectionInputs.m_FlowPortion)
        portion = 1.0;
    ApplyTypeDefaults();
    SyncPortMedium();
    ResetControlPoints();
    Recalculate();
}

void CPump::CopyData(const CPump& other)
{
    Property::Copy<PumpTable>(*this, other);
    m_Drive.m_Host = this;
    m_Drive.m_HostMotor = 0;
    SyncPortMedium();
}

bool CPump::DiffersFrom(const CPump& other) const
{
    return Differs(other) || Property::Differ<PumpTable>(*this, other);
}

// ---- The record

void CPump::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CComponent::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::Pump, ArchiveVersion::Pump);
        Property::Store<PumpTable>(ar, file, *this);
        return;
    }

    const WORD v = file->GetObjectVersion(ClassTag::Pump);
    if (v > ArchiveVersion::Pump)
        ThrowInvalidFileFormat(ar, v, ArchiveVersion::Pump, "CPump");
    if (v == 0 && HasModel())
        m_EquipmentFlags |= EquipmentFlag::AutomaticSelection;
    Property::Load<PumpTable>(ar, file, *this, v);

    // The conversions of older forms, and what the project adjusts.
    if (v < 2)
        m_PumpType = MapOldPumpType(m_PumpType);
    if (v < 16)
        m_PumpOptions |= PumpOption::IntegralFlowCheck;
    if (v >= 3 && v < 5 && m_MotorSizing != 0)
        m_MotorSizing = 1;
    if (m_pProject) {
        m_pProject->AdjustMotorSize(m_MotorSize);
        if (v >= 1) {
            m_pProject->AdjustNominalSize(m_SuctionSize);
            m_pProject->AdjustNominalSize(m_DischargeSize);
        }
    }
    m_Drive.SetProject(m_pProject);
    m_Drive.m_Host = this;
    m_Drive.m_HostMotor = 0;
    SyncPortMedium();
}
