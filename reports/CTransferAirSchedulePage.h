// The base of the two transfer-air pages: one line per space with the spaces at the other end
// of its transfer paths and its transfer airflow in each season.
#pragma once

#include "model/CProjectDispObj.h"
#include "reports/CSchedulePage.h"

#include <vector>

class CComponent;
class CSpace;

class CTransferAirSchedulePage : public CSchedulePage {
    DECLARE_DYNAMIC(CTransferAirSchedulePage)

public:
    class CEntry {
    public:
        // The space's tag and airflows of the direction, and the spaces its transfer network
        // reaches from the other side.
        CEntry(CSpace* space, bool in);

        CSpace* m_pSpace;                     // not owned
        std::vector<CComponent*> m_Others;    // not owned, in tag order
        CString m_Tag;
        CString m_OtherTags;                  // joined by ", "
        double m_Airflow[2] = {};             // cfm (1100) by season
    };

    ~CTransferAirSchedulePage() override;

    DWORD GetOutputBit() const override { return CoordinationKind::TransferAirSchedule; }
    void AddEntry(CSpace* space, bool in);
    void Fill(CSchedule* output) override;
    const std::vector<CEntry*>& GetEntries() const { return m_Entries; }

protected:
    void Layout(const char* name, const char* title, const char* heading0, const char* heading1);
    virtual void LayoutPage() = 0;

private:
    std::vector<CEntry*> m_Entries; // owned, sorted
};
