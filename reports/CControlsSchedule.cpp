#include "reports/CControlsSchedule.h"

#include "model/CEquipment.h"
#include "reports/CControlsScheduleControlPointPageSortEquipment.h"
#include "reports/CControlsScheduleControlPointPageSortPointType.h"
#include "reports/CControlsScheduleEquipmentPage.h"

IMPLEMENT_DYNAMIC(CControlsSchedule, CSchedule)

CControlsSchedule::CControlsSchedule(CProject* project)
    : CSchedule(project), m_pByEquipment(new CControlsScheduleControlPointPageSortEquipment),
      m_pByType(new CControlsScheduleControlPointPageSortPointType)
{
    AppendPage(m_pByEquipment);
    AppendPage(m_pByType);
    m_FixedPageCount = 2;
}

void CControlsSchedule::AddControlPoint(CControlsScheduleControlPointPage::CEntry* entry)
{
    if (!entry)
        return;
    auto* copy = new CControlsScheduleControlPointPage::CEntry(*entry);
    m_pByEquipment->AddEntry(entry);
    m_pByType->AddEntry(copy);
}

int CControlsSchedule::GetEquipmentPageOrdinal(const CRuntimeClass* type, const CEquipment* device) const
{
    int count = 0;
    for (const CSchedulePage* page : m_Pages) {
        if (!page->IsKindOf(RUNTIME_CLASS(CControlsScheduleEquipmentPage)))
            continue;
        const CEquipment* single = page->GetSingleEquipment();
        if (!single || !single->IsKindOf(type))
            continue;
        ++count;
        if (single == device)
            return count;
    }
    return count;
}
