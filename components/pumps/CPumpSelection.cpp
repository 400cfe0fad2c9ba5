// Selecting a hydronic pump as a model of the maker's pump library: the input record, the checks
// before a call, the ranking of the answered models, how a model is applied and when the applied
// model no longer fits.
#include "components/pumps/CPump.h"

#include "model/project/CProject.h"
#include "model/project/ProjectSharedSettings.h"
#include "model/selection/CAPISelectionModuleList.h"
#include "platform/core/CStringArray.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace {

constexpr const char* PumpTypeKey = "Pump";
constexpr BYTE PumpInterfaceVersion = 6;
constexpr WORD PumpLibraryMaker = 1;                          // the only maker with a pump library
constexpr const char* PumpLibraryPath = "Pellimar/Pump 6.so"; // below the selection folder
constexpr int EfficiencyQuantity = 200;                       // fraction stored, percent shown

using CAPISelectionPump = CAPISelectionModuleOf<PumpSelectionData, PumpSpecificationData, IsSamePumpSelection>;

std::unique_ptr<CAPISelectionModule> MakePumpModule(WORD manufacturer, const CString& path)
{
    return std::make_unique<CAPISelectionPump>(PumpTypeKey, PumpInterfaceVersion, manufacturer, path);
}

// The modules of every pump of the process, kept for the whole run.
CAPISelectionModuleList& PumpModules()
{
    static CAPISelectionModuleList modules;
    return modules;
}

BYTE Bit(WORD options, WORD bit)
{
    return (options & bit) ? 1 : 0;
}

// -1, 0 or 1 as the candidate's value ranks below, equal to or above the best's, the smaller
// value ranking above.
int RankSmaller(double candidate, double best)
{
    return candidate < best ? 1 : candidate > best ? -1 : 0;
}

// The library's efficiency (percent) in the pump's storage unit (a fraction).
double EfficiencyFromLibrary(CProject* project, double percent)
{
    return project ? project->ToStorageUnits(EfficiencyQuantity, percent, false) : percent / 100.0;
}

} // namespace

bool IsSamePumpSelection(const PumpSelectionData& a, const PumpSelectionData& b)
{
    if (a.m_DesignPointCount != b.m_DesignPointCount || a.m_PumpType != b.m_PumpType ||
        a.m_FluidType != b.m_FluidType || a.m_Concentration != b.m_Concentration || a.m_Reserved2 != b.m_Reserved2 ||
        std::memcmp(&a.m_Strelline, &b.m_Strelline, 7) != 0 || a.m_SuctionPipeSize != b.m_SuctionPipeSize ||
        a.m_DischargePipeSize != b.m_DischargePipeSize ||
        std::memcmp(&a.m_IgnoreSeasonDifference, &b.m_IgnoreSeasonDifference, 7) != 0)
        return false;
    const int points = a.m_DesignPointCount < 2 ? a.m_DesignPointCount : 2;
    for (int i = 0; i < points; ++i) {
        if (std::fabs(a.m_SpecificGravity[i] - b.m_SpecificGravity[i]) > 0.0001 ||
            a.m_MaxTemperature[i] != b.m_MaxTemperature[i] || a.m_FlowPortion[i] != b.m_FlowPortion[i] ||
            std::fabs(a.m_Flow[i] - b.m_Flow[i]) > 0.01 || std::fabs(a.m_Head[i] - b.m_Head[i]) > 0.01)
            return false;
    }
    return true;
}

bool IsBetterPumpSpecification(const PumpSpecificationData& candidate, const PumpSpecificationData& best,
                               bool preferSpeed, double preferredSpeed)
{
    if (candidate.m_Priority != best.m_Priority)
        return candidate.m_Priority != 0 && (best.m_Priority == 0 || candidate.m_Priority < best.m_Priority);
    if (preferSpeed) {
        const int rank = RankSmaller(std::fabs(candidate.m_MotorSpeed - preferredSpeed),
                                     std::fabs(best.m_MotorSpeed - preferredSpeed));
        if (rank != 0)
            return rank > 0;
    }
    if (candidate.m_Efficiency != best.m_Efficiency)
        return candidate.m_Efficiency > best.m_Efficiency;
    const double PumpSpecificationData::*const smaller[] = {
        &PumpSpecificationData::m_NonOverloadingMotorSize,
        &PumpSpecificationData::m_MotorSize,
        &PumpSpecificationData::m_NonOverloadingBrakeHorsepower,
        &PumpSpecificationData::m_BrakeHorsepower,
        &PumpSpecificationData::m_NPSHR,
    };
    for (const auto field : smaller) {
        const int rank = RankSmaller(candidate.*field, best.*field);
        if (rank != 0)
            return rank > 0;
    }
    return false;
}

void CPump::BuildSelectionData(PumpSelectionData& out) const
{
    std::memset(&out, 0, sizeof out);
    int point = 0;
    for (int s = 0; s < 2; ++s) {
        if (!(m_Flow[s] > 0.0))
            continue;
        out.m_SpecificGravity[point] = m_SpecificGravity[s];
        out.m_MaxTemperature[point] = m_MaxSystemTemperature[s];
        out.m_Flow[point] = m_Flow[s];
        out.m_FlowPortion[point] = (m_PumpOptions & PumpOption::IgnoreParallel) ? 100.0 : m_FlowPortion[s] * 100.0;
        out.m_Head[point] = m_TotalHeadLoss[s];
        ++point;
    }
    out.m_DesignPointCount = static_cast<BYTE>(point);
    out.m_PumpType = m_PumpType;
    out.m_FluidType = m_Fluid.GetType();
    out.m_Concentration = m_Fluid.GetConcentration() * 100.0;
    out.m_SystemPressure = m_SystemPressure;
    const DWORD projectOptions = m_pProject ? m_pProject->m_OptionFlags : 0;
    out.m_Strelline = Bit(m_PumpOptions, PumpOption::Strelline);
    out.m_FiftyHertz = (projectOptions & ProjectOption::FiftyHertz) ? 1 : 0;
    out.m_Construction = m_SelectionConstruction;
    out.m_SuctionDiffuser = Bit(m_PumpOptions, PumpOption::SuctionDiffuser);
    out.m_DischargeDiffuser = Bit(m_PumpOptions, PumpOption::DischargeDiffuser);
    out.m_SuctionGrooved = Bit(m_PumpOptions, PumpOption::SuctionGrooved);
    out.m_DischargeGrooved = Bit(m_PumpOptions, PumpOption::DischargeGrooved);
    out.m_SuctionPipeSize = m_SuctionPipeSize;
    out.m_DischargePipeSize = m_DischargePipeSize;
    out.m_IgnoreSeasonDifference = (projectOptions & ProjectOption::PumpIgnoreSeasonDifference) ? 1 : 0;
    out.m_IntegralFlowCheck = Bit(m_PumpOptions, PumpOption::IntegralFlowCheck);
    out.m_ThreeSpeed = Bit(m_PumpOptions, PumpOption::ThreeSpeed);
    out.m_SeriesPreference = Bit(m_PumpOptions, PumpOption::SeriesPreference);
    out.m_SpeedControl = m_SpeedControl;
    out.m_Flanges = m_Flanges;
    out.m_ConnectionType = m_SelectionConnectionType;
}

bool CPump::CalcSelectionList(CPumpSpecificationArray& list, const PumpSelectionData* input)
{
    const char* path = m_PreferredManufacturer == PumpLibraryMaker ? PumpLibraryPath : nullptr;
    return CalcClassSelectionList(*this, PumpModules(), path, MakePumpModule, input, list);
}

bool CPump::ApplySelection(const PumpSpecificationData* record, const PumpSelectionData* input, bool recordUndo)
{
    const CString manufacturer = GetSelectionRecordText(record->m_Manufacturer, sizeof record->m_Manufacturer);
    const CString model = GetSelectionRecordText(record->m_Model, sizeof record->m_Model);
    const CString suctionDiffuser =
        GetSelectionRecordText(record->m_SuctionDiffuserModel, sizeof record->m_SuctionDiffuserModel);
    const CString dischargeDiffuser =
        GetSelectionRecordText(record->m_DischargeDiffuserModel, sizeof record->m_DischargeDiffuserModel);
    const CString flange = GetSelectionRecordText(record->m_FlangeModel, sizeof record->m_FlangeModel);
    const double efficiency = EfficiencyFromLibrary(m_pProject, record->m_Efficiency);
    double motorSize = record->m_MotorSize;
    if (m_MotorSizing != 0 && record->m_NonOverloadingMotorSize != 0.0)
        motorSize = record->m_NonOverloadingMotorSize;

    const bool same = manufacturer == m_Manufacturer && model == m_Model && suctionDiffuser == m_SuctionDiffuserModel &&
                      dischargeDiffuser == m_DischargeDiffuserModel && flange == m_FlangeModel &&
                      std::fabs(efficiency - m_Efficiency) <= 0.001 && record->m_MotorSpeed == m_MotorSpeed &&
                      std::fabs(record->m_BrakeHorsepower - m_BrakeHorsepower) <= 1e-6 && motorSize == m_MotorSize &&
                      std::fabs(record->m_NPSHR - m_NPSHR) <= 1e-6 && record->m_Length == m_Length &&
                      record->m_Width == m_Width && record->m_Height == m_Height && record->m_Weight == m_Weight &&
                      record->m_SuctionSize == m_SuctionSize && record->m_DischargeSize == m_DischargeSize &&
                      record->m_Construction == m_Construction;
    if (!same) {
        if (recordUndo && m_pProject)
            m_pProject->AddComponentModifyUndo(this);
        m_Manufacturer = manufacturer;
        m_Model = model;
        m_SuctionDiffuserModel = suctionDiffuser;
        m_DischargeDiffuserModel = dischargeDiffuser;
        m_FlangeModel = flange;
        m_Efficiency = efficiency;
        m_MotorSpeed = record->m_MotorSpeed;
        m_BrakeHorsepower = record->m_BrakeHorsepower;
        m_MotorSize = motorSize;
        m_NPSHR = record->m_NPSHR;
        m_Length = record->m_Length;
        m_Width = record->m_Width;
        m_Height = record->m_Height;
        m_Weight = record->m_Weight;
        m_SuctionSize = record->m_SuctionSize;
        m_DischargeSize = record->m_DischargeSize;
        m_Construction = record->m_Construction;
    }
    m_SelectedManufacturer = m_PreferredManufacturer;
    m_SelectedMotorSizing = m_MotorSizing;
    m_SelectionInputs = *input;
    SyncDrive();
    return !same;
}

void CPump::GetSelectedSpecification(PumpSpecificationData& out)
{
    std::memset(&out, 0, sizeof out);
    if (!HasManufacturerSelection())
        return;
    CPumpSpecificationArray list;
    const PumpSelectionData input = m_SelectionInputs;
    CalcSelectionList(list, &input);
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        const PumpSpecificationData& record = list[i];
        if (GetSelectionRecordText(record.m_Manufacturer, sizeof record.m_Manufacturer) == m_Manufacturer &&
            GetSelectionRecordText(record.m_Model, sizeof record.m_Model) == m_Model) {
            out = record;
            return;
        }
    }
}

bool CPump::HasManufacturerSelection() const
{
    return IsHydronic() && m_PumpType != PumpType::Other;
}

void CPump::ValidateSelectionInputs()
{
    m_SelectionError = SelectionError::None;
    if (!IsHydronic()) {
        m_SelectionError = static_cast<int>(0x80000023u);
        return;
    }
    if (m_PumpType == PumpType::Other) {
        m_SelectionError = static_cast<int>(0x80000000u);
        return;
    }
    if (!(m_Flow[0] > 0.0) && !(m_Flow[1] > 0.0)) {
        m_SelectionError = static_cast<int>(0x80000006u);
        return;
    }
    if (!(m_SuctionPipeSize > 0.0)) {
        m_SelectionError = static_cast<int>(0x8000001Cu);
        return;
    }
    if (!(m_DischargePipeSize > 0.0)) {
        m_SelectionError = static_cast<int>(0x8000001Fu);
        return;
    }
    // Heating first, then cooling: a finding of the cooling season replaces one of heating.
    for (int s = 0; s < 2; ++s) {
        if (!(m_Flow[s] > 0.0))
            continue;
        if (!(m_TotalHeadLoss[s] > 0.0))
            m_SelectionError = static_cast<int>(0x80000009u);
        else if (m_MaxSystemTemperature[s] == -999.0)
            m_SelectionError = static_cast<int>(0x80000010u);
        else if (!(m_SpecificGravity[s] > 0.0))
            m_SelectionError = static_cast<int>(0x80000022u);
    }
}

bool CPump::IsSelectionStale() const
{
    if (m_SelectedManufacturer != m_PreferredManufacturer || m_SelectedMotorSizing != m_MotorSizing)
        return true;
    PumpSelectionData fresh;
    BuildSelectionData(fresh);
    return !IsSamePumpSelection(fresh, m_SelectionInputs);
}

bool CPump::SelectModel(int recordUndo, bool openSheet)
{
    bool changed = false;
    if (HasManufacturerSelection()) {
        ValidateSelectionInputs();
        PumpSelectionData input;
        BuildSelectionData(input);
        PumpSpecificationData chosen;
        std::memset(&chosen, 0, sizeof chosen);
        if (m_SelectionError == SelectionError::None) {
            CPumpSpecificationArray list;
            CalcSelectionList(list, &input);
            const bool preferSpeed = (m_PumpOptions & PumpOption::PreferredMotorSpeed) != 0;
            bool found = false;
            for (INT_PTR i = 0; i < list.GetSize(); ++i) {
                if (!found || IsBetterPumpSpecification(list[i], chosen, preferSpeed, m_PreferredMotorSpeed)) {
                    chosen = list[i];
                    found = true;
                }
            }
            if (found)
                m_SelectionError = SelectionError::None;
        }
        changed = ApplySelection(&chosen, &input, recordUndo != 0);
        if (changed && openSheet)
            EditProperties(nullptr, nullptr, 0x10010000);
    } else {
        // Nothing to select from; the status still tells why.
        ValidateSelectionInputs();
    }
    SyncDrive();
    return changed;
}

void CPump::GetSelectionErrorMessage(CString& out) const
{
    static const char* const Texts[] = {
        "Type is not selectable.",
        "Rendal is not selectable.",
        "3 speed is not selectable.",
        "Variable speed is not selectable.",
        "Flanges are not selectable.",
        "Flange connection type is not selectable.",
        "Flow is invalid.",
        "Flow is below the minimum accepted value.",
        "Flow is above the maximum accepted value.",
        "Head loss is invalid.",
        "Head loss is below the minimum accepted value.",
        "Head loss is above the maximum accepted value.",
        "Fluid type is invalid.",
        "Secondary fluid concentration is invalid.",
        "Secondary fluid concentration is below the minimum accepted value.",
        "Secondary fluid concentration is above the maximum accepted value.",
        "Maximum system temperature is invalid.",
        "Maximum system temperature is below the minimum accepted value.",
        "Maximum system temperature is above the maximum accepted value.",
        "Motor speed is not selectable.",
        "Dual season flow differential is above the maximum accepted value.",
        "Dual season head loss differential is above the maximum accepted value.",
        "Construction type is not selectable.",
        "Motor cycles is not selectable.",
        "Suction side suction diffuser is not selectable.",
        "Discharge side suction diffuser is not selectable.",
        "Suction side suction diffuser connection type is not selectable.",
        "Discharge side suction diffuser connection type is not selectable.",
        "Suction side pipe size is invalid.",
        "Suction side pipe size is below the minimum accepted value.",
        "Suction side pipe size is above the maximum accepted value.",
        "Discharge side pipe size is invalid.",
        "Discharge side pipe size is below the minimum accepted value.",
        "Discharge side pipe size is above the maximum accepted value.",
        "Minimum system temperature is below the minimum accepted value.",
        "Medium is not selectable.",
    };
    static_assert(std::size(Texts) == 0x24);
    const DWORD code = static_cast<DWORD>(m_SelectionError);
    if (code >= 0x80000000u && code - 0x80000000u < std::size(Texts)) {
        out = Texts[code - 0x80000000u];
        return;
    }
    CComponent::GetSelectionErrorMessage(out);
}

void CPump::AddSelectionParameters(CStringArray& pairs, bool withUnits) const
{
    CComponent::AddSelectionParameters(pairs, withUnits);
    CString value;
    value.Format("%g", std::round(m_MotorSize * 1000.0) / 1000.0);
    pairs.Add("motorhp");
    pairs.Add(value);
    value.Format("%g", std::round(m_MotorSpeed / 10.0) * 10.0);
    pairs.Add("motorspeed");
    pairs.Add(value);
    value.Format("%d", static_cast<int>(std::lround(m_SystemPressure)));
    pairs.Add("systempressure");
    pairs.Add(value);
    if (IsStrelline()) {
        pairs.Add("strelline");
        pairs.Add("1");
    }
    if ((m_PumpOptions & PumpOption::SuctionDiffuser) && !m_SuctionDiffuserModel.IsEmpty()) {
        pairs.Add("suctiondiffusermodelsuctionside");
        pairs.Add(m_SuctionDiffuserModel);
    }
    if ((m_PumpOptions & PumpOption::DischargeDiffuser) && !m_DischargeDiffuserModel.IsEmpty()) {
        pairs.Add("suctiondiffusermodeldischargeside");
        pairs.Add(m_DischargeDiffuserModel);
    }
    if (m_Flanges != 0 && !m_FlangeModel.IsEmpty()) {
        pairs.Add("flangemodel");
        pairs.Add(m_FlangeModel);
    }
    if (m_DriveBy == 2 && !m_Drive.m_Manufacturer.IsEmpty() && !m_Drive.m_Model.IsEmpty())
        m_Drive.AddSelectionParameters(pairs, false);
}
