// Settings comparison: whether an applied settings sheet changed anything, so that an apply
// without a change records no undo step and leaves the document alone. Values compare exactly
// (no tolerance on numbers, texts case-sensitively); lists compare element by element in order.
#include "model/project/CProject.h"

#include "model/CControlPoint.h"
#include "model/CCostData.h"
#include "model/CElectricalData.h"
#include "model/CNote.h"

namespace {

template <typename T>
bool ArraysDiffer(const T (&a)[2], const T (&b)[2])
{
    return a[0] != b[0] || a[1] != b[1];
}

bool SizesDiffer(const CSizeD& a, const CSizeD& b)
{
    return a.cx != b.cx || a.cy != b.cy;
}

bool RectsDiffer(const CRectD& a, const CRectD& b)
{
    return a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom;
}

// Lists of owned records: counts, then the elements at the same index by the record's own
// comparison (differ(a, b) true when they differ).
template <typename TArray, typename TDiffer>
bool ListsDiffer(const TArray& a, const TArray& b, TDiffer differ)
{
    if (a.GetSize() != b.GetSize())
        return true;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        const auto* x = a.GetAt(i);
        const auto* y = b.GetAt(i);
        if (!x || !y) {
            if (x != y)
                return true;
            continue;
        }
        if (differ(*x, *y))
            return true;
    }
    return false;
}

} // namespace

bool CProject::SettingsDiffer(const CProject& other) const
{
    const CProject& o = other;

    // General: flags, grids, description, load method. The load-calculation inputs of the
    // project (CLTD, Manual J, ventilation) and the PDF background join the comparison with
    // their classes.
    if (m_OptionFlags != o.m_OptionFlags || m_DomesticFlags != o.m_DomesticFlags ||
        m_bDisplayGridSchematic != o.m_bDisplayGridSchematic || m_bDisplayGridFloorPlan != o.m_bDisplayGridFloorPlan ||
        m_bSnapGridFloorPlan != o.m_bSnapGridFloorPlan || m_ProjectName != o.m_ProjectName ||
        m_ProjectLocation != o.m_ProjectLocation || m_LoadCalculationMethod != o.m_LoadCalculationMethod)
        return true;

    // The site as entered; the values derived from it (barometric pressure) never count.
    if (m_bInputWeatherData != o.m_bInputWeatherData || m_WeatherCountry != o.m_WeatherCountry ||
        m_WeatherProvince != o.m_WeatherProvince || m_WeatherStation != o.m_WeatherStation ||
        m_Latitude != o.m_Latitude || m_bLatitudeNorth != o.m_bLatitudeNorth || m_Longitude != o.m_Longitude ||
        m_bLongitudeEast != o.m_bLongitudeEast || m_MeanGroundTemperatureHeating != o.m_MeanGroundTemperatureHeating ||
        m_MeanDailyRangeCooling != o.m_MeanDailyRangeCooling || m_Altitude != o.m_Altitude)
        return true;

    for (int i = 0; i < ProjectFont::Count; ++i) {
        if (m_AnnotationFonts[i].IsDifferent(o.m_AnnotationFonts[i]))
            return true;
    }

    // Printing and drawing.
    if (m_PrinterName != o.m_PrinterName || SizesDiffer(m_PageSize, o.m_PageSize) ||
        m_PageOrientation != o.m_PageOrientation || m_PaperSizeNumber != o.m_PaperSizeNumber ||
        RectsDiffer(m_PageMargins, o.m_PageMargins) || m_SchematicScale != o.m_SchematicScale ||
        m_GridMajorSpacing != o.m_GridMajorSpacing || m_GridMinorDivisions != o.m_GridMinorDivisions ||
        m_FloorPlanScale != o.m_FloorPlanScale || m_FloorPlanGridSpacing != o.m_FloorPlanGridSpacing ||
        m_ColourScheme != o.m_ColourScheme)
        return true;

    // Electrical, fuels, annotations.
    if (m_VoltPhaseMotorLarge != o.m_VoltPhaseMotorLarge || m_VoltPhaseMotorSmall != o.m_VoltPhaseMotorSmall ||
        m_MotorLargeMinimumSize != o.m_MotorLargeMinimumSize ||
        m_VoltPhaseEnergyRecoveryAA != o.m_VoltPhaseEnergyRecoveryAA || m_VoltPhaseFanCoil != o.m_VoltPhaseFanCoil ||
        m_VoltPhaseHeatPumpFA != o.m_VoltPhaseHeatPumpFA ||
        m_VoltPhaseTerminalSingleDuctElectricCoil != o.m_VoltPhaseTerminalSingleDuctElectricCoil ||
        m_VoltPhaseTerminalFanPowered != o.m_VoltPhaseTerminalFanPowered ||
        m_VoltPhaseTerminalFanPoweredElectricCoil != o.m_VoltPhaseTerminalFanPoweredElectricCoil ||
        m_VoltPhaseUnitHeater != o.m_VoltPhaseUnitHeater || m_HeatingValuePropane != o.m_HeatingValuePropane ||
        m_HeatingValueNaturalGas != o.m_HeatingValueNaturalGas || m_AnnotationItems != o.m_AnnotationItems ||
        m_bShowAnnotationSeasonColors != o.m_bShowAnnotationSeasonColors ||
        m_AnnotationColorHeating != o.m_AnnotationColorHeating ||
        m_AnnotationColorCooling != o.m_AnnotationColorCooling || m_AnnotationColorAll != o.m_AnnotationColorAll ||
        m_AnnotationTypeHiddenArray != o.m_AnnotationTypeHiddenArray)
        return true;

    // Coordination.
    if (m_CoordinationMask != o.m_CoordinationMask || m_CoordinationFlags != o.m_CoordinationFlags ||
        m_CoordinationFlagsAllowed != o.m_CoordinationFlagsAllowed ||
        m_bCoordinationDxfSeparateSheets != o.m_bCoordinationDxfSeparateSheets)
        return true;
    for (int i = 0; i < CoordinationOutputCount; ++i) {
        if (m_CoordinationEnable[i] != o.m_CoordinationEnable[i] || m_CoordinationFormat[i] != o.m_CoordinationFormat[i])
            return true;
    }

    // Connector display, steam, floor plan, controls display and hydronic callouts.
    if (m_DripTrapWarmUpTime != o.m_DripTrapWarmUpTime || m_ArrowMinLength != o.m_ArrowMinLength ||
        m_ArrowSpacing != o.m_ArrowSpacing || m_bShowWireCount != o.m_bShowWireCount ||
        m_WireMarkMinLength != o.m_WireMarkMinLength || m_WireMarkSpacing != o.m_WireMarkSpacing ||
        m_GuideVerticalStart != o.m_GuideVerticalStart || m_GuideHorizontalStart != o.m_GuideHorizontalStart ||
        m_GuideHorizontalSpacing != o.m_GuideHorizontalSpacing || m_FloorsAbove != o.m_FloorsAbove ||
        m_FloorsBelow != o.m_FloorsBelow || m_NorthOrientation != o.m_NorthOrientation ||
        m_bLoadHeating != o.m_bLoadHeating || m_bLoadCooling != o.m_bLoadCooling ||
        m_WaterHeaterSystemType != o.m_WaterHeaterSystemType || m_SewerSlope != o.m_SewerSlope ||
        m_bControlsWiringAsReference != o.m_bControlsWiringAsReference ||
        m_bEquipmentIdInControlsReference != o.m_bEquipmentIdInControlsReference ||
        m_ControlPointTypesDeviceRelative != o.m_ControlPointTypesDeviceRelative ||
        m_bCalloutsShowAutomatic != o.m_bCalloutsShowAutomatic || m_CalloutMinLength != o.m_CalloutMinLength ||
        m_CalloutSpacing != o.m_CalloutSpacing || m_GlycolPrefix != o.m_GlycolPrefix)
        return true;
    // Tag prefixes, callout texts, equipment preferences and cost defaults of the component types.
    if (ComponentSettingsDiffer(o))
        return true;

    // The design air states, season by season (those of the component types above).
    if (ArraysDiffer(m_OutsideAir, o.m_OutsideAir) || ArraysDiffer(m_IndoorAir, o.m_IndoorAir))
        return true;

    // The pipe tables and the domestic fixture-unit tables join the comparison with the pipe
    // and fixture tables.

    // The project's own records that the settings sheet edits.
    if (ListsDiffer(m_CostDataArray, o.m_CostDataArray, [](const CCostData& a, const CCostData& b) { return a != b; }) ||
        ListsDiffer(m_ElectricalDataArray, o.m_ElectricalDataArray,
                    [](const CElectricalData& a, const CElectricalData& b) { return a != b; }) ||
        ListsDiffer(m_ControlPointArray, o.m_ControlPointArray,
                    [](const CControlPoint& a, const CControlPoint& b) { return a.Differs(b); }) ||
        ListsDiffer(m_NoteArray, o.m_NoteArray, [](const CNote& a, const CNote& b) { return a.Differs(b); }))
        return true;

    return false;
}
