// The base of the two control-point pages of the controls schedule: entries of one control
// point and the equipment sharing it, merged where the points say so, each printed with a
// running number.
#pragma once

#include "model/CControlPoint.h"
#include "model/CProjectDispObj.h"
#include "reports/CSchedulePage.h"

#include <vector>

class CControlsScheduleControlPointPage : public CSchedulePage {
    DECLARE_DYNAMIC(CControlsScheduleControlPointPage)

public:
    class CEntry {
    public:
        // The equipment (when given) is brought up to date and listed; the point is copied.
        CEntry(CEquipment* equipment, const CControlPoint& point);

        // The listed type names, each once, in natural order.
        CString GetEquipmentDescription() const;
        // Empty for a merged point; else the tags, each once, or "MULTIPLE" past 25 characters.
        CString GetIdText() const;
        CString GetPointDescription() const;
        CString GetPointType() const;
        CString GetDevice() const;

        std::vector<CEquipment*> m_Equipment; // not owned; empty for a project point
        CControlPoint m_Point;
        int m_Reserved = 0;
    };

    ~CControlsScheduleControlPointPage() override;

    DWORD GetOutputBit() const override { return CoordinationKind::ControlsSchedule; }
    // Takes the entry; inserted by the page's own sort keys.
    void AddEntry(CEntry* entry);
    void Fill(CSchedule* output) override;
    const std::vector<CEntry*>& GetEntries() const { return m_Entries; }

protected:
    // The entry's sort keys in the page's order.
    virtual std::vector<CString> GetSortKeys(const CEntry& entry) const = 0;
    // Whether the page groups its lines by point type.
    virtual bool GroupsByPointType() const { return false; }
    void Layout(const char* singular, const char* abbreviation);
    virtual void LayoutPage() = 0;

private:
    void Merge();

    std::vector<CEntry*> m_Entries; // owned, sorted
};
