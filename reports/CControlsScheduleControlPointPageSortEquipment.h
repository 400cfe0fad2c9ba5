// The control points sorted by equipment: equipment description, ID, point description, type, device, note.
#pragma once

#include "reports/CControlsScheduleControlPointPage.h"

class CControlsScheduleControlPointPageSortEquipment : public CControlsScheduleControlPointPage {
    DECLARE_DYNAMIC(CControlsScheduleControlPointPageSortEquipment)

protected:
    std::vector<CString> GetSortKeys(const CEntry& entry) const override;
    bool GroupsByPointType() const override { return false; }
    void LayoutPage() override { Layout("Sort By Equipment", "By Equipment"); }
};
