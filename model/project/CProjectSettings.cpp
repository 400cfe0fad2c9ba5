// Project settings: the unit systems chosen by the option word and the coordination flags that
// may move between a project and the global defaults.
#include "model/project/CProject.h"

bool CProject::IsCoordinationFlagAllowed(DWORD bit) const
{
    // The electrical, controls and transfer-air schedules list the project's own records only
    // when the project asks for it; that choice never comes from the defaults.
    if (bit == 0 || bit == 16 || bit == 32 || bit == 64)
        return false;
    return (m_CoordinationFlagsAllowed & bit) == bit;
}

void CProject::ApplyUnitSettings()
{
    const bool si = (m_OptionFlags & ProjectOption::MetricSI) != 0;
    const int metricSystem = si ? UnitSystemMetricLps : UnitSystemMetric;
    if (m_OptionFlags & ProjectOption::Metric) {
        m_UnitSystem.m_PrimarySystem = metricSystem;
        m_UnitSystem.m_SecondarySystem = UnitSystemEnglish;
    } else {
        m_UnitSystem.m_PrimarySystem = UnitSystemEnglish;
        m_UnitSystem.m_SecondarySystem = metricSystem;
    }
    m_UnitSystem.m_CurrentSystem = m_UnitSystem.m_PrimarySystem;
    m_UnitSystem.m_bShowBoth = (m_OptionFlags & ProjectOption::BothUnits) != 0;
}
