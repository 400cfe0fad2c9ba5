// The control points sorted by point type, then point description, device, equipment description, ID, note; each type numbered from 1 after an empty framed row.
#pragma once

#include "reports/CControlsScheduleControlPointPage.h"

class CControlsScheduleControlPointPageSortPointType : public CControlsScheduleControlPointPage {
    DECLARE_DYNAMIC(CControlsScheduleControlPointPageSortPointType)

protected:
    std::vector<CString> GetSortKeys(const CEntry& entry) const override;
    bool GroupsByPointType() const override { return true; }
    void LayoutPage() override { Layout("Sort By Type", "By Type"); }
};
