#include "model/project/CProjectComponentSettings.h"

#include "data/ProjectComponentDefaults.h"
#include "platform/core/Exceptions.h"

namespace {

constexpr BYTE RH = CPsychrometricData::GivenRelativeHumidity;
constexpr BYTE WB = CPsychrometricData::GivenWetBulb;

void SetPair(CPsychrometricData (&pair)[2], const CPsychrometricData& heating, const CPsychrometricData& cooling)
{
    pair[0] = heating;
    pair[1] = cooling;
}

bool PairsDiffer(const CPsychrometricData (&a)[2], const CPsychrometricData (&b)[2])
{
    return a[0] != b[0] || a[1] != b[1];
}

int CheckIndex(int which, int count)
{
    if (which < 0 || which >= count)
        AfxThrowInvalidArgException();
    return which;
}

} // namespace

CProjectComponentSettings::CProjectComponentSettings()
{
    for (int i = 0; i < TagPrefix::Count; ++i)
        m_TagPrefix[i] = GetTagPrefixSetting(i)->m_Default;
    for (int i = 0; i < CalloutText::Count; ++i)
        m_CalloutText[i] = GetCalloutTextSetting(i)->m_Default;

    // °F dry bulb with a relative humidity (fraction) or a wet bulb (°F).
    SetPair(m_ActiveChilledBeamPrimaryAir, {68.0, RH, 0.55}, {54.0, RH, 0.90});
    SetPair(m_ActiveChilledBeamRoomAir, {70.0, RH, 0.50}, {75.0, RH, 0.50});
    SetPair(m_FanCoilEnteringAir, {65.0, WB, 52.0}, {80.0, WB, 67.0});
    SetPair(m_FinnedRadiatorEnteringAir, {65.0, RH, 0.40}, {80.0, RH, 0.50});
    SetPair(m_HeatPumpFAEnteringAir, {65.0, WB, 52.0}, {80.0, WB, 67.0});
    SetPair(m_PassiveChilledBeamRoomAir, {70.0, RH, 0.50}, {75.0, RH, 0.50});
    SetPair(m_UnitHeaterEnteringAir, {65.0, RH, 0.40}, {80.0, RH, 0.50});

    for (double& allowance : m_WiringCostWasteAllowance)
        allowance = 0.05;
}

bool CProjectComponentSettings::Differs(const CProjectComponentSettings& other) const
{
    for (int i = 0; i < TagPrefix::Count; ++i) {
        if (m_TagPrefix[i] != other.m_TagPrefix[i])
            return true;
    }
    for (int i = 0; i < CalloutText::Count; ++i) {
        if (m_CalloutText[i] != other.m_CalloutText[i])
            return true;
    }

    if (PairsDiffer(m_ActiveChilledBeamPrimaryAir, other.m_ActiveChilledBeamPrimaryAir) ||
        PairsDiffer(m_ActiveChilledBeamRoomAir, other.m_ActiveChilledBeamRoomAir) ||
        m_bActiveChilledBeamUseActualHeadLoss != other.m_bActiveChilledBeamUseActualHeadLoss)
        return true;
    if (m_FanCoilFanSpeed != other.m_FanCoilFanSpeed ||
        m_FanCoilAllowedLoadDeficiency != other.m_FanCoilAllowedLoadDeficiency ||
        m_FanCoilAllowedAirflowDeficiency != other.m_FanCoilAllowedAirflowDeficiency ||
        PairsDiffer(m_FanCoilEnteringAir, other.m_FanCoilEnteringAir) ||
        m_bFanCoilIgnoreDesignHeadLoss != other.m_bFanCoilIgnoreDesignHeadLoss)
        return true;
    if (m_FinnedRadiatorAllowedLoadDeficiency != other.m_FinnedRadiatorAllowedLoadDeficiency ||
        PairsDiffer(m_FinnedRadiatorEnteringAir, other.m_FinnedRadiatorEnteringAir) ||
        m_bFinnedRadiatorIgnoreDesignHeadLoss != other.m_bFinnedRadiatorIgnoreDesignHeadLoss)
        return true;
    if (m_HeatPumpFAFanSpeed != other.m_HeatPumpFAFanSpeed ||
        m_HeatPumpFAAllowedLoadDeficiency != other.m_HeatPumpFAAllowedLoadDeficiency ||
        m_HeatPumpFAAllowedAirflowDeficiency != other.m_HeatPumpFAAllowedAirflowDeficiency ||
        PairsDiffer(m_HeatPumpFAEnteringAir, other.m_HeatPumpFAEnteringAir) ||
        m_bHeatPumpFAIgnoreDesignHeadLoss != other.m_bHeatPumpFAIgnoreDesignHeadLoss)
        return true;
    if (PairsDiffer(m_PassiveChilledBeamRoomAir, other.m_PassiveChilledBeamRoomAir) ||
        m_bPassiveChilledBeamUseActualHeadLoss != other.m_bPassiveChilledBeamUseActualHeadLoss)
        return true;
    if (m_UnitHeaterAllowedLoadDeficiency != other.m_UnitHeaterAllowedLoadDeficiency ||
        m_UnitHeaterAllowedAirflowDeficiency != other.m_UnitHeaterAllowedAirflowDeficiency ||
        PairsDiffer(m_UnitHeaterEnteringAir, other.m_UnitHeaterEnteringAir) ||
        m_bUnitHeaterIgnoreDesignHeadLoss != other.m_bUnitHeaterIgnoreDesignHeadLoss)
        return true;

    if (m_DuctCost != other.m_DuctCost || m_DuctCostWasteAllowance != other.m_DuctCostWasteAllowance)
        return true;
    for (int i = 0; i < 4; ++i) {
        if (m_WiringCost[i] != other.m_WiringCost[i] ||
            m_WiringCostWasteAllowance[i] != other.m_WiringCostWasteAllowance[i])
            return true;
    }
    return false;
}

const CString& CProjectComponentSettings::GetTagPrefix(int which) const
{
    return m_TagPrefix[CheckIndex(which, TagPrefix::Count)];
}

void CProjectComponentSettings::SetTagPrefix(int which, const CString& prefix)
{
    m_TagPrefix[CheckIndex(which, TagPrefix::Count)] = prefix;
}

CString& CProjectComponentSettings::TagPrefixRef(int which)
{
    return m_TagPrefix[CheckIndex(which, TagPrefix::Count)];
}

const CString& CProjectComponentSettings::GetCalloutText(int which) const
{
    return m_CalloutText[CheckIndex(which, CalloutText::Count)];
}

void CProjectComponentSettings::SetCalloutText(int which, const CString& text)
{
    m_CalloutText[CheckIndex(which, CalloutText::Count)] = text;
}

CString& CProjectComponentSettings::CalloutTextRef(int which)
{
    return m_CalloutText[CheckIndex(which, CalloutText::Count)];
}
