// The additional-cost page ("Coordination::Cost::Additional") of every component sheet: free
// cost lines (description, material cost, labor hours, labor and equipment rates, quantity) of
// the edited equipment in one list, with the owner's tag when several are edited.
#pragma once

#include "model/CCostData.h"
#include "platform/ui/CListCtrl.h"
#include "sheets/CPPCommon.h"

#include <memory>
#include <vector>

class CCostDataArray;
class CEquipment;

class CPPCoordinationCostAdditional : public CPPCommon {
    DECLARE_DYNAMIC(CPPCoordinationCostAdditional)
public:
    struct CEditingInfo {
        CCostData* line = nullptr;   // not owned
        CEquipment* owner = nullptr; // null for project lines
    };

    static const CDialogTemplate Template;

    explicit CPPCoordinationCostAdditional(CPSCommon* sheet);
    // The project sheet: the lines of its working copy of the project.
    CPPCoordinationCostAdditional(CPSCommon* sheet, CCostDataArray* lines, CProject* project);

    void CompareSelection() override;
    void ApplyModified() override;
    const HelpIdPair* GetHelpIds() const override;
    void UpdateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CString GetRowText(const CEditingInfo& row, int column) const;
    const std::vector<CEditingInfo*>& GetSelectedRows() const { return m_Selected; }
    static int s_nSortColumn;

    CCostData m_WorkingLine;

protected:
    void OnListClick(NMHDR*, LRESULT*) { RefreshSelection(); }
    void OnListItemChanged(NMHDR*, LRESULT*) { RefreshSelection(); }
    void OnListColumnClick(NMHDR* hdr, LRESULT*);
    void OnListKeyDown(NMHDR* hdr, LRESULT*);
    void OnDescriptionChanged();
    void OnMaterialChanged() { OnValueEdited(6449); }
    void OnLaborChanged() { OnValueEdited(6450); }
    void OnLaborRateChanged() { OnValueEdited(6444); }
    void OnEquipmentRateChanged() { OnValueEdited(6445); }
    void OnQuantityChanged() { OnValueEdited(5456); }
    void OnCreate();
    void OnDelete();

    DECLARE_MESSAGE_MAP()

private:
    CListCtrl* List() const;
    const ListColumnDecl* Columns() const;
    int ColumnCount() const { return m_bSeveral ? 3 : 2; }
    void FillList();
    void WriteRow(const CEditingInfo& row);
    void RefreshSelection();
    void Sort();
    void OnValueEdited(int id);
    bool IsEditingProject() const;
    static int Compare(LPARAM a, LPARAM b, LPARAM page);

    CCostDataArray* m_pLines = nullptr;
    CProject* m_pProject = nullptr;
    bool m_bSeveral = false;
    std::vector<std::unique_ptr<CEditingInfo>> m_Rows;
    std::vector<CEditingInfo*> m_Selected;
    int m_nUpdating = 0;
};
