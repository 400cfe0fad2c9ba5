#include "components/pumps/CPump.h"

#include "model/CControlPoint.h"
#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"
#include "model/project/CProjectComponentSettings.h"
#include "model/project/ProjectSharedSettings.h"

#include <cmath>
#include <iterator>

IMPLEMENT_DYNAMIC(CPump, CComponent)

namespace {

struct PumpTypeText {
    const char* longForm;
    const char* shortForm;
};

// Types 12-14 are the maker's packaged circulator lines; their product names are the maker's
// catalogue, so the list only says whose line it is and which one.
constexpr PumpTypeText PumpTypeTexts[] = {
    {"Other", "Other"},
    {"Horizontal Frame-Mounted End-Suction", "Horiz Frame-Mount End-Suction"},
    {"Horizontal Close-Coupled End-Suction", "Horiz Close-Coupled End-Suction"},
    {"Vertical Close-Coupled Inline", "Vertical Close-Coupled Inline"},
    {"Sump", "Sump"},
    {"Horizontal Inline", "Horizontal Inline"},
    {"Vertical Inline", "Vertical Inline"},
    {"Horizontal Frame-Mounted Split-Case", "Horiz Frame-Mount Split-Case"},
    {"Circulator", "Circulator"},
    {"Horizontal Close-Coupled Inline", "Horiz Close-Coupled Inline"},
    {"Vertical Frame-Mounted Split-Case", "Vert Frame-Mount Split-Case"},
    {"Integral Variable Speed Drive", "Integral Variable Speed Drive"},
    {"Pellimar, Circulator Line 1", "Pellimar, Circulator Line 1"},
    {"Pellimar, Circulator Line 2", "Pellimar, Circulator Line 2"},
    {"Pellimar, Circulator Line 3", "Pellimar, Circulator Line 3"},
};

constexpr BYTE HydronicPumpTypes[] = {PumpType::Circulator, 0xFF};
constexpr BYTE HydronicConstructions[] = {0, 1, 2, 3, 4, 0xFF};
constexpr BYTE DomesticConstructions[] = {0, 2, 3, 4, 0xFF};
constexpr BYTE PumpMedia[] = {0, 0xFF};
constexpr BYTE CirculatorConnections[] = {1, 5, 0xFF};

CString CodeText(int code, std::initializer_list<const char*> texts)
{
    if (code < 0 || code >= static_cast<int>(texts.size()))
        return CString();
    return CString(texts.begin()[code]);
}

// Standard control points (listed on schedule, common, integral; description type). The general
// set serves a pump started and stopped from outside; the drive points are offered, not integral.
constexpr ControlPointTableEntry GeneralControlPoints[] = {
    {1, 0, 1, 121}, // "Start/Stop"
    {1, 0, 1, 127}, // "Status"
    {1, 0, 0, 150}, // "VSD Start/Stop"
    {1, 0, 0, 152}, // "VSD Status"
    {1, 0, 0, 148}, // "VSD Speed"
    {1, 0, 0, 146}, // "VSD Alarm"
    {0, 0, 0, ControlPointTableEnd},
};
// A pump whose integral drive takes a speed signal.
constexpr ControlPointTableEntry IntegralSpeedControlPoints[] = {
    {1, 0, 1, 201}, // "Speed"
    {0, 0, 0, ControlPointTableEnd},
};
// A pump whose integral drive controls on its own fluid readings.
constexpr ControlPointTableEntry IntegralTemperatureControlPoints[] = {
    {1, 0, 1, 202}, // "Fluid Temperature, Inlet"
    {1, 0, 1, 203}, // "Fluid Temperature, Outlet"
    {0, 0, 1, 204}, // "Fluid Differential Pressure"
    {0, 0, 0, ControlPointTableEnd},
};

// Model lines of the maker that come with an integral drive taking a speed signal ("00..", "L..")
// or controlling on fluid readings ("19..").
bool IsIntegralSpeedModel(const CString& model)
{
    return model.Left(2) == "00" || model.Left(1) == "L";
}

bool IsIntegralTemperatureModel(const CString& model)
{
    return model.Left(2) == "19";
}

} // namespace

// ---- Vocabulary

CString GetPumpTypeName(int type, bool longForm)
{
    if (type < 0 || type >= static_cast<int>(std::size(PumpTypeTexts)))
        return CString();
    return CString(longForm ? PumpTypeTexts[type].longForm : PumpTypeTexts[type].shortForm);
}

const BYTE* GetPumpTypes(BYTE medium, bool)
{
    return medium == ConnectionType::Hydronic ? HydronicPumpTypes : nullptr;
}

bool PumpTypeAllowsSuctionDiffuser(int type)
{
    return (type >= 0 && type <= 3) || (type >= 5 && type <= 7) || type == 9;
}

bool PumpTypeAllowsDischargeSideDiffuser(int type)
{
    return type == 3 || type == 5 || type == 6 || type == 7 || type == 9;
}

CString GetPumpConstructionName(int construction, bool selectionForm)
{
    if (construction == 0 && selectionForm)
        return CString("All");
    return CodeText(construction, {"Other", "Iron", "All Bronze", "Bronze Fitted", "Stainless Steel"});
}

const BYTE* GetPumpConstructionTypes(BYTE medium)
{
    if (medium == ConnectionType::Hydronic)
        return HydronicConstructions;
    if (medium == ConnectionType::Domestic)
        return DomesticConstructions;
    return nullptr;
}

const BYTE* GetPumpMedia()
{
    return PumpMedia;
}

const BYTE* GetCirculatorConnectionTypes()
{
    return CirculatorConnections;
}

// ---- Construction

// Every property is set by the defaults or the copy: each member has a row, and every row is
// copied and has a default (its own or the one SetDefaults derives).
CPump::CPump(CProject* project) : CComponent(project)
{
    SetDefaults();
}

CPump::CPump(CProject* project, BYTE medium, BYTE type) : CPump(project)
{
    SetMedium(medium);
    m_PumpType = type;
    ApplyTypeDefaults();
}

CPump::CPump(const CPump& other) : CComponent(other)
{
    CopyData(other);
}

CPump& CPump::operator=(const CPump& other)
{
    if (this == &other)
        return *this;
    CComponent::operator=(other);
    CopyData(other);
    return *this;
}

// ---- Model

void CPump::SetMedium(BYTE medium)
{
    m_Medium = medium;
    SyncPortMedium();
}

void CPump::SyncPortMedium()
{
    for (INT_PTR i = 0; i < m_ConnectPointArray.GetSize(); ++i)
        m_ConnectPointArray[i].m_ConnectionType = m_Medium;
}

void CPump::ApplyTypeDefaults()
{
    const bool circulator = m_PumpType == PumpType::Circulator;
    for (int s = 0; s < 2; ++s) {
        m_MiscValvesHeadLoss[s] = circulator ? 1.0 : 4.0;
        m_MiscValvesPressureDrop[s] = circulator ? 0.5 : 2.0;
    }
    if (m_PumpType <= 2)
        m_PumpOptions |= PumpOption::SuctionDiffuser;
    else
        m_PumpOptions &= static_cast<WORD>(~PumpOption::SuctionDiffuser);
    m_PumpOptions &= static_cast<WORD>(~PumpOption::DischargeDiffuser);
    UpdateSuctionDiffuserLosses();
}

void CPump::UpdateSuctionDiffuserLosses()
{
    double head = 0.0;     // ft
    double pressure = 0.0; // psi
    if (PumpTypeAllowsDischargeSideDiffuser(m_PumpType) && (m_PumpOptions & PumpOption::DischargeDiffuser)) {
        head = 3.0;
        pressure = 1.5;
    }
    if (PumpTypeAllowsSuctionDiffuser(m_PumpType) && (m_PumpOptions & PumpOption::SuctionDiffuser)) {
        head += 3.0;
        pressure += 1.5;
    }
    for (int s = 0; s < 2; ++s) {
        m_SuctionDiffuserHeadLoss[s] = head;
        m_SuctionDiffuserPressureDrop[s] = pressure;
    }
}

void CPump::SetFlowPortion(double portion)
{
    m_FlowPortion[0] = m_FlowPortion[1] = portion;
}

void CPump::SetSuctionDiffusers(bool suctionSide, bool dischargeSide)
{
    if (suctionSide && PumpTypeAllowsSuctionDiffuser(m_PumpType))
        m_PumpOptions |= PumpOption::SuctionDiffuser;
    else
        m_PumpOptions &= static_cast<WORD>(~PumpOption::SuctionDiffuser);
    if (dischargeSide && PumpTypeAllowsDischargeSideDiffuser(m_PumpType))
        m_PumpOptions |= PumpOption::DischargeDiffuser;
    else
        m_PumpOptions &= static_cast<WORD>(~PumpOption::DischargeDiffuser);
    m_bRebuildNeeded = true;
}

// ---- Display object and component

void CPump::SetProject(CProject* project)
{
    CComponent::SetProject(project);
    m_Drive.SetProject(project);
}

void CPump::GetDefaultTagPrefix(CString& out) const
{
    out.Empty();
    if (!m_pProject)
        return;
    int which = TagPrefix::Pump1;
    if (IsStrelline()) {
        const bool heating = m_Flow[0] > 0.0;
        const bool cooling = m_Flow[1] > 0.0;
        which = heating && !cooling ? TagPrefix::Pump3 : cooling && !heating ? TagPrefix::Pump4 : TagPrefix::Pump2;
    }
    out = m_pProject->GetTagPrefixSetting(which);
}

void CPump::GetTypeName(CString& out) const
{
    out = "Pump";
}

void CPump::GetTypeDescription(CString& out) const
{
    GetTypeName(out);
    out += ", ";
    out += GetConnectionTypeName(m_Medium, false);
}

void CPump::GetTag(CString& out, int unit) const
{
    if (!HasSharedTag() && IsStrelline() && m_ServedLoad) {
        CString prefix;
        GetTagPrefix(prefix);
        CString served;
        m_ServedLoad->GetTag(served);
        out.Format("%s-%s", prefix.GetString(), served.GetString());
        return;
    }
    CComponent::GetTag(out, unit);
}

bool CPump::HasOwnLocation() const
{
    return !IsStrelline() && CComponent::HasOwnLocation();
}

void CPump::GetLocation(CString& out) const
{
    if (IsStrelline()) {
        out = m_ServedLoadTag;
        return;
    }
    CComponent::GetLocation(out);
}

void CPump::GetConnectPointName(int port)
{
    CConnectPoint* point = port >= 0 && port <= 1 ? GetConnectPoint(port) : nullptr;
    if (!point)
        AfxThrowInvalidArgException();
    CString name(m_Medium == ConnectionType::Domestic ? "Domestic " : "Hydronic ");
    name += port == 0 ? "In" : "Out";
    point->SetName(name);
}

void CPump::CopyFrom(const CComponent* other)
{
    if (const auto* pump = dynamic_cast<const CPump*>(other)) {
        CComponent::operator=(*pump);
        CopyData(*pump);
    }
}

void CPump::SetServedLoad(CComponent* served, int)
{
    m_ServedLoad = served;
}

CComponent* CPump::GetDrive(int motor) const
{
    return motor == 0 ? const_cast<CVariableSpeedDrive*>(&m_Drive) : nullptr;
}

bool CPump::GetMotorElectrical(int, double& load, CVoltPhase& supply) const
{
    load = m_MotorSize;
    supply = m_MotorSupply;
    return true;
}

void CPump::CreateAttachedComponents(CObArray& toAdd, CObArray& partners)
{
    if (m_DriveBy == 2)
        CreateVariableSpeedDrive(&m_DriveBy, 0, toAdd, partners);
    CComponent::CreateAttachedComponents(toAdd, partners);
}

// ---- Control points

const ControlPointTableEntry* CPump::GetStandardControlPointTable() const
{
    switch (m_DriveBy) {
    case 2:
        return nullptr; // the drive brings its own points
    case 3:
        if (IsIntegralSpeedModel(m_Model))
            return IntegralSpeedControlPoints;
        if (IsIntegralTemperatureModel(m_Model))
            return IntegralTemperatureControlPoints;
        return nullptr;
    default:
        return GeneralControlPoints;
    }
}

void CPump::MarkStandardControlPoints()
{
    m_ControlPointArray.MarkFromTable(GeneralControlPoints);
}

void CPump::ResetControlPoints()
{
    DeleteControlPoints();
    m_ControlPointArray.AddFromTable(GetStandardControlPointTable());
}

int CPump::GetStandardControlPoints(CMyArray<int, int>& descriptionTypes) const
{
    AddControlPointTypesFromTable(descriptionTypes, GetStandardControlPointTable());
    return static_cast<int>(descriptionTypes.GetSize());
}

void CPump::ConvertMotorVoltages()
{
    if (!m_pProject)
        return;
    m_pProject->AddComponentModifyUndo(this);
    m_pProject->AdjustMotorSpeedToFrequency(&m_MotorSpeed);
    m_pProject->AdjustMotorSpeedToFrequency(&m_PreferredMotorSpeed);
}

// The symbol by type and diffusers (a circulator by its flanges), in the schematic form or, when
// the drawn component shows its other view, the second form. On the floor plan only the
// circulator has symbols of its own.
WORD CPump::GetMasterId(const CComponent* drawn) const
{
    const bool otherView = drawn && drawn->m_bTopView;
    const auto pick = [otherView](WORD plain, WORD other) { return otherView ? other : plain; };
    if (m_PumpType == PumpType::Circulator) {
        static constexpr WORD Schematic[3][2] = {{5, 4456}, {1593, 4457}, {1594, 4458}};
        static constexpr WORD FloorPlan[3][2] = {{2419, 1088}, {2420, 1591}, {2421, 1592}};
        if (m_Flanges > 2)
            return CComponent::GetMasterId(drawn);
        const WORD(&row)[2] = m_bFloorPlan ? FloorPlan[m_Flanges] : Schematic[m_Flanges];
        return pick(row[0], row[1]);
    }
    if (m_bFloorPlan)
        return CComponent::GetMasterId(drawn);
    // Columns: both diffusers, suction side only, discharge side only, none.
    struct Row {
        WORD plain[4];
        WORD other[4];
    };
    static constexpr Row Rows[] = {
        {{490, 490, 3, 3}, {4433, 4433, 4434, 4434}},         // 0
        {{493, 493, 4, 4}, {4435, 4435, 4436, 4436}},         // 1
        {{496, 496, 6, 6}, {4437, 4437, 4438, 4438}},         // 2
        {{497, 495, 498, 7}, {4439, 4440, 4441, 4442}},       // 3
        {{8, 8, 8, 8}, {4443, 4443, 4443, 4443}},             // 4
        {{502, 520, 521, 10}, {4444, 4445, 4446, 4447}},      // 5
        {{500, 509, 513, 9}, {4448, 4449, 4450, 4451}},       // 6
        {{504, 527, 528, 14}, {4452, 4453, 4454, 4455}},      // 7
        {{0, 0, 0, 0}, {0, 0, 0, 0}},                         // 8: by flanges, above
        {{503, 522, 525, 11}, {4459, 4460, 4461, 4462}},      // 9
        {{222, 222, 222, 222}, {4463, 4463, 4463, 4463}},     // 10
        {{6241, 6241, 6241, 6241}, {6242, 6242, 6242, 6242}}, // 11
        {{6243, 6243, 6243, 6243}, {6244, 6244, 6244, 6244}}, // 12
        {{6245, 6245, 6245, 6245}, {6246, 6246, 6246, 6246}}, // 13
        {{6247, 6247, 6247, 6247}, {6248, 6248, 6248, 6248}}, // 14
    };
    if (m_PumpType >= std::size(Rows))
        return CComponent::GetMasterId(drawn);
    const bool suction = (m_PumpOptions & PumpOption::SuctionDiffuser) != 0;
    // The end-suction types have no discharge-side diffuser: only the suction bit counts.
    const bool discharge = m_PumpType > 2 && (m_PumpOptions & PumpOption::DischargeDiffuser) != 0;
    const int column = suction && discharge ? 0 : suction ? 1 : discharge ? 2 : 3;
    return pick(Rows[m_PumpType].plain[column], Rows[m_PumpType].other[column]);
}
