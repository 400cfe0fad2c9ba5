#include "reports/CControlsScheduleControlPointPageSortPointType.h"

IMPLEMENT_DYNAMIC(CControlsScheduleControlPointPageSortPointType, CControlsScheduleControlPointPage)

std::vector<CString> CControlsScheduleControlPointPageSortPointType::GetSortKeys(const CEntry& entry) const
{
    return {entry.GetPointType(), entry.GetPointDescription(), entry.GetDevice(), entry.GetEquipmentDescription(),
            entry.GetIdText(), entry.m_Point.m_Note};
}
