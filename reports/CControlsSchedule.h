// The control-point coordination schedule: two fixed pages listing every control point (sorted by
// equipment and by point type), then one page per controller, control panel or drive.
#pragma once

#include "reports/CControlsScheduleControlPointPage.h"
#include "reports/CSchedule.h"

class CComponent;
class CControlsScheduleControlPointPageSortEquipment;
class CControlsScheduleControlPointPageSortPointType;

class CControlsSchedule : public CSchedule {
    DECLARE_DYNAMIC(CControlsSchedule)

public:
    explicit CControlsSchedule(CProject* project);

    // Takes the entry onto the sort-by-equipment page and a copy of it onto the other.
    void AddControlPoint(CControlsScheduleControlPointPage::CEntry* entry);
    // The device's place (from 1) among the equipment pages whose single device is of the type;
    // the count of those pages when the device has none.
    int GetEquipmentPageOrdinal(const CRuntimeClass* type, const CEquipment* device) const;

    CControlsScheduleControlPointPageSortEquipment* GetSortEquipmentPage() const { return m_pByEquipment; }
    CControlsScheduleControlPointPageSortPointType* GetSortPointTypePage() const { return m_pByType; }

private:
    CControlsScheduleControlPointPageSortEquipment* m_pByEquipment; // one of the pages
    CControlsScheduleControlPointPageSortPointType* m_pByType;      // one of the pages
};
