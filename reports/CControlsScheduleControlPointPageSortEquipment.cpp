#include "reports/CControlsScheduleControlPointPageSortEquipment.h"

IMPLEMENT_DYNAMIC(CControlsScheduleControlPointPageSortEquipment, CControlsScheduleControlPointPage)

std::vector<CString> CControlsScheduleControlPointPageSortEquipment::GetSortKeys(const CEntry& entry) const
{
    return {entry.GetEquipmentDescription(), entry.GetIdText(), entry.GetPointDescription(), entry.GetPointType(),
            entry.GetDevice(), entry.m_Point.m_Note};
}
