#include "reports/CReportDataSet.h"

#include "model/CElectricalData.h"
#include "model/CEquipment.h"
#include "model/CPsychrometricData.h"
#include "model/CVoltPhase.h"
#include "model/project/CProject.h"
#include "model/project/ProjectSharedSettings.h"
#include "platform/core/Exceptions.h"

int CReportDataSet::Check(int index, int count)
{
    if (index < 0 || index >= count)
        AfxThrowInvalidArgException();
    return index;
}

bool CReportDataSet::ShowsBothUnits() const
{
    return m_pProject && m_pProject->m_UnitSystem.m_bShowBoth;
}

void CReportDataSet::AddText(int column, const CString& text, bool flag)
{
    Check(column, 2);
    m_Columns[column].push_back(text.IsEmpty() ? CString("(Blank)") : text);
    m_Flags[column].push_back(flag);
}

void CReportDataSet::AddTextDual(int column, const CString& text, const CString& secondary, bool flag)
{
    AddText(column, text, flag);
    if (!text.IsEmpty() && !secondary.IsEmpty() && ShowsBothUnits())
        m_Columns[column + 2].push_back(secondary);
}

void CReportDataSet::AddUnsigned(int column, unsigned long value, bool flag)
{
    Check(column, 2);
    CString text;
    text.Format("%lu", value);
    m_Columns[column].push_back(text);
    m_Flags[column].push_back(flag);
}

void CReportDataSet::AddUnsignedPair(const unsigned long value[2], bool flag)
{
    AddUnsigned(0, value[0], flag);
    AddUnsigned(1, value[1], flag);
}

void CReportDataSet::AddQuantity(int column, int code, double value, bool flag)
{
    Check(column, 2);
    CString text;
    if (m_pProject) {
        m_pProject->UsePrimaryUnits();
        m_pProject->FormatQuantityString(text, code, value, flag, true);
    }
    m_Columns[column].push_back(text);
    if (ShowsBothUnits()) {
        CString secondary;
        m_pProject->UseSecondaryUnits();
        m_pProject->FormatQuantityString(secondary, code, value, false, true);
        m_Columns[column + 2].push_back(secondary);
    }
    if (m_pProject)
        m_pProject->UsePrimaryUnits();
    m_Flags[column].push_back(flag);
}

void CReportDataSet::AddQuantityPair(int code, const double value[2], bool flag)
{
    AddQuantity(0, code, value[0], flag);
    AddQuantity(1, code, value[1], flag);
}

void CReportDataSet::AddDryBulb(int column, const CPsychrometricData& air, bool flag)
{
    AddQuantity(column, 400, air.GetDryBulb(), flag);
}

void CReportDataSet::AddWetBulb(int column, const CPsychrometricData& air, bool flag)
{
    AddQuantity(column, 400, air.GetWetBulb(), flag);
}

void CReportDataSet::AddRelativeHumidity(int column, const CPsychrometricData& air, bool flag)
{
    AddQuantity(column, 200, air.GetRelativeHumidity(), flag);
}

void CReportDataSet::AddEnthalpy(int column, const CPsychrometricData& air, bool flag)
{
    if (m_pProject && (m_pProject->m_OptionFlags & ProjectOption::Metric))
        AddQuantity(column, 2201, air.GetEnthalpySI(), flag);
    else
        AddQuantity(column, 2200, air.GetEnthalpy(), flag);
}

void CReportDataSet::AddDryBulbPair(const CPsychrometricData air[2], bool flag)
{
    AddDryBulb(0, air[0], flag);
    AddDryBulb(1, air[1], flag);
}

void CReportDataSet::AddWetBulbPair(const CPsychrometricData air[2], bool flag)
{
    AddWetBulb(0, air[0], flag);
    AddWetBulb(1, air[1], flag);
}

void CReportDataSet::AddRelativeHumidityPair(const CPsychrometricData air[2], bool flag)
{
    AddRelativeHumidity(0, air[0], flag);
    AddRelativeHumidity(1, air[1], flag);
}

void CReportDataSet::AddEnthalpyPair(const CPsychrometricData air[2], bool flag)
{
    AddEnthalpy(0, air[0], flag);
    AddEnthalpy(1, air[1], flag);
}

void CReportDataSet::AddYesNo(int column, bool value, bool flag)
{
    AddText(column, CString(value ? "Yes" : "No"), flag);
}

void CReportDataSet::AddEquipmentStatus(BYTE status)
{
    CString name;
    GetEquipmentStatusName(status, name);
    AddText(0, name + " Equipment", true);
}

void CReportDataSet::AddVoltPhase(const CVoltPhase& supply, bool flag)
{
    AddText(0, supply.GetText(false, false, false), flag);
}

void CReportDataSet::AddPowerBy(BYTE code)
{
    AddText(0, CElectricalData::GetPowerByName(code), true);
}

void CReportDataSet::AddStarterBy(BYTE code)
{
    AddText(0, CElectricalData::GetStarterByName(code), true);
}

void CReportDataSet::AddDisconnectBy(BYTE code)
{
    AddText(0, CElectricalData::GetDisconnectByName(code), true);
}

void CReportDataSet::AddVsdBy(BYTE code)
{
    AddText(0, CElectricalData::GetVsdByName(code), true);
}

CString CReportDataSet::GetColumnText(int secondary, int column) const
{
    Check(column, 2);
    const std::vector<CString>& entries = m_Columns[column + (secondary == 1 ? 2 : 0)];
    const std::vector<bool>& flags = m_Flags[column];
    CString text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            text += ", ";
        if (i < flags.size() && flags[i])
            text += "*";
        text += entries[i];
    }
    return text;
}

bool CReportDataSet::IsColumnEmpty(int secondary, int column) const
{
    Check(column, 2);
    return m_Columns[column + (secondary == 1 ? 2 : 0)].empty();
}

void CReportDataSet::Complete()
{
    for (int column = 0; column < 2; ++column) {
        if (m_Columns[column].empty())
            continue;
        if (GetColumnText(1, column) == GetColumnText(0, column))
            m_Columns[column + 2].clear();
    }
}
