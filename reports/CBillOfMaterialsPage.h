// The page of the bill of materials: every cost line of the listed equipment and the project,
// equal lines merged, pipe lengths turned into counts of stock lengths, each line with its
// quantity, unit costs, extended total and notes, and a grand total.
#pragma once

#include "model/CCostData.h"
#include "model/CProjectDispObj.h"
#include "reports/CSchedulePage.h"

#include <vector>

// Kinds of a bill-of-materials line.
namespace BillOfMaterialsKind {
constexpr BYTE Count = 0;
constexpr BYTE Area = 1;         // quantity 900, priced per area (3600)
constexpr BYTE HydronicPipe = 2; // a length, turned into stock lengths
constexpr BYTE SteamPipe = 3;
constexpr BYTE Length = 4;       // quantity 804, priced per length (3400)
constexpr BYTE DomesticPipe = 5;
constexpr BYTE DWVPipe = 6;
} // namespace BillOfMaterialsKind

class CBillOfMaterialsPage : public CSchedulePage {
    DECLARE_DYNAMIC(CBillOfMaterialsPage)

public:
    class CEntry {
    public:
        // The equipment (when given) is brought up to date and listed; the line is copied.
        CEntry(CEquipment* equipment, const CCostData& cost, BYTE kind = BillOfMaterialsKind::Count);
        // The listed tags in natural order joined by ", "; "VARIOUS" past 25 characters.
        CString GetIdText() const;

        std::vector<CEquipment*> m_Equipment; // not owned; empty for a project line
        CCostData m_Cost;
        BYTE m_Kind;
        CString m_Note; // a note the line itself adds to its row
    };

    ~CBillOfMaterialsPage() override;

    DWORD GetOutputBit() const override { return CoordinationKind::BillOfMaterials; }
    // Takes the entry; inserted in order of description, costs, quantity and ID.
    void AddEntry(CEntry* entry);
    void Fill(CSchedule* output) override;
    const std::vector<CEntry*>& GetEntries() const { return m_Entries; }

private:
    void Layout();
    void Merge();
    void ConvertPipeLengths();

    std::vector<CEntry*> m_Entries; // owned, sorted
};
