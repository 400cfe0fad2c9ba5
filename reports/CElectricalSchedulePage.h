// The page of the electrical schedule: one line per electrical record of the listed equipment
// and of the project, with its supply, one rating in the column of its kind, who provides
// power, starter, disconnect and drive, emergency power and notes.
#pragma once

#include "model/CElectricalData.h"
#include "model/CProjectDispObj.h"
#include "reports/CSchedulePage.h"

#include <vector>

class CComponent;

class CElectricalSchedulePage : public CSchedulePage {
    DECLARE_DYNAMIC(CElectricalSchedulePage)

public:
    class CEntry {
    public:
        // The equipment (when given) is brought up to date; the record is copied.
        CEntry(CEquipment* equipment, const CElectricalData& data);

        CEquipment* m_pEquipment; // not owned; null for a project line
        CElectricalData m_Data;
    };

    ~CElectricalSchedulePage() override;

    DWORD GetOutputBit() const override { return CoordinationKind::ElectricalSchedule; }
    // Takes the entry; inserted in order of description, ID and location.
    void AddEntry(CEntry* entry);
    void Fill(CSchedule* output) override;
    const std::vector<CEntry*>& GetEntries() const { return m_Entries; }

private:
    void Layout();
    void PutRating(int row, const CEntry& entry);

    std::vector<CEntry*> m_Entries; // owned, sorted
};
