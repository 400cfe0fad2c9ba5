#include "model/CCostData.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

CCostData::CCostData(BYTE flags) : m_Flags(flags) {}

CCostData::CCostData(BYTE flags, const CString& description, double quantity)
    : m_Flags(flags), m_Description(description), m_Quantity(quantity)
{
    Recalculate();
}

void CCostData::Reset()
{
    m_ClassTag = ClassTag::CostData;
    m_Quantity = 1.0;
    m_Flags = 0;
    m_Marker = 0;
    ClearInputs();
}

void CCostData::ClearInputs()
{
    m_MaterialCost = 0.0;
    m_LaborPerUnit = 0.0;
    m_LaborRate = 0.0;
    m_EquipmentRate = 0.0;
    Recalculate();
}

void CCostData::CopyInputs(const CCostData& other)
{
    m_MaterialCost = other.m_MaterialCost;
    m_LaborPerUnit = other.m_LaborPerUnit;
    m_LaborRate = other.m_LaborRate;
    m_EquipmentRate = other.m_EquipmentRate;
    Recalculate();
}

void CCostData::Recalculate()
{
    m_LaborCostPerUnit = m_LaborPerUnit * m_LaborRate;
    m_EquipmentCostPerUnit = m_LaborPerUnit * m_EquipmentRate;
    m_TotalCostPerUnit = m_MaterialCost + m_LaborCostPerUnit + m_EquipmentCostPerUnit;
    m_TotalCost = m_TotalCostPerUnit * m_Quantity;
}

bool CCostData::IsZero() const
{
    return m_MaterialCost == 0.0 && m_LaborPerUnit == 0.0 && m_LaborRate == 0.0 && m_EquipmentRate == 0.0;
}

bool CCostData::operator!=(const CCostData& other) const
{
    return m_Flags != other.m_Flags || m_Description != other.m_Description || m_MaterialCost != other.m_MaterialCost ||
           m_LaborPerUnit != other.m_LaborPerUnit || m_LaborRate != other.m_LaborRate ||
           m_EquipmentRate != other.m_EquipmentRate || m_Quantity != other.m_Quantity || m_Marker != other.m_Marker;
}

bool CCostData::MergeIfSame(const CCostData& other)
{
    if (m_Flags != other.m_Flags || m_Description != other.m_Description || m_MaterialCost != other.m_MaterialCost ||
        m_LaborPerUnit != other.m_LaborPerUnit || m_LaborRate != other.m_LaborRate ||
        m_EquipmentRate != other.m_EquipmentRate || m_Marker != other.m_Marker)
        return false;
    m_Quantity += other.m_Quantity;
    m_TotalCost += other.m_TotalCost;
    return true;
}

void CCostData::AppendDescription(const CString& item, const CString& separator)
{
    AppendDelimited(m_Description, item, separator);
}

void CCostData::SetMaterialCost(double cost)
{
    m_MaterialCost = cost;
    Recalculate();
}

void CCostData::SetLaborPerUnit(double hours)
{
    m_LaborPerUnit = hours;
    Recalculate();
}

void CCostData::SetLaborRate(double rate)
{
    m_LaborRate = rate;
    Recalculate();
}

void CCostData::SetEquipmentRate(double rate)
{
    m_EquipmentRate = rate;
    Recalculate();
}

void CCostData::SetQuantity(double quantity)
{
    m_Quantity = quantity;
    Recalculate();
}

void CCostData::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::CostData, ArchiveVersion::CostData);
        ar << m_Flags;
        if (m_Flags & CostDataFlag::OwnDescription)
            ar << m_Description;
        ar << m_MaterialCost << m_LaborPerUnit << m_LaborRate << m_EquipmentRate;
        if (m_Flags & CostDataFlag::OwnQuantity)
            ar << m_Quantity;
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::CostData);
    if (version > ArchiveVersion::CostData)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::CostData, "CCostData");
    // What the flags leave out keeps its value: the owner rebuilds it.
    ar >> m_Flags;
    if (m_Flags & CostDataFlag::OwnDescription)
        ar >> m_Description;
    ar >> m_MaterialCost >> m_LaborPerUnit >> m_LaborRate >> m_EquipmentRate;
    if (m_Flags & CostDataFlag::OwnQuantity)
        ar >> m_Quantity;
    Recalculate();
}
