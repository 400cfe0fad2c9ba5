// Base of every property sheet of the program: one sheet edits one or several objects of one
// class. The pages show a working copy (a full copy of the first object); they mark controls
// indeterminate where the objects differ and modified where the user changed them; Apply
// writes into every object only the fields of the modified controls, each changed object
// records its undo item in the step that opened the sheet, and the project recalculates once.
// "<----" and "---->" step through a navigation list, applying first.
#pragma once

#include "platform/core/CArray.h"
#include "sheets/CPSTree.h"

#include <memory>
#include <vector>

class CPPCommon;
class CSheetView;
class CProject;
class CProjectDispObj;
class CEquipment;
class CComponent;
struct HelpIdPair;

class CPSCommon : public CPSTree {
    DECLARE_DYNAMIC(CPSCommon)
public:
    // Flag bits
    static constexpr DWORD FollowViewSelection = 0x10000000;
    static constexpr DWORD ShowDefaultButton = 0x20000000;
    static constexpr DWORD EditsDefaults = 0x40000000;
    // Control ids of the sheet's own buttons
    static constexpr int DefaultButtonId = 30001;
    static constexpr int PrevButtonId = 30002;
    static constexpr int NextButtonId = 30003;

    struct CControlStatus {
        int controlId = -1;
        int pageIndex = -1;
        bool operator==(const CControlStatus& other) const = default;
    };

    CPSCommon(DWORD flags, UINT startPage);
    ~CPSCommon() override;

    // ---- Virtual operations
    virtual void GetSavedPosition(CPoint& out);
    virtual void SavePosition(int x, int y);
    virtual CProject* GetProject();
    virtual const HelpIdPair* GetHelpIds() const;
    virtual void Refresh();
    virtual void UpdateEditState();
    virtual void GetTitleBase(CString& out);
    virtual void GetTitleObjects(CString& out);
    virtual void Apply(bool /*force*/) {}
    virtual void SetLastPage(int /*page*/) {}
    virtual void GetDefaultButtonText(CString& out) { out.Empty(); }
    virtual void GetDefaultPrompt(CString& out) { out.Empty(); }
    virtual void StoreAsDefaults() {}

    // ---- Objects
    void SetObjects(const CRuntimeClass* kind, const CObArray& selection, const CObArray* navigation);
    CObject* GetObject(int index) const;
    CProjectDispObj* GetProjectDispObj(int index) const;
    CEquipment* GetEquipment(int index) const;
    CComponent* GetComponent(int index) const;
    CProjectDispObj* GetWorkingCopy() const { return m_pWorkingCopy; }
    CEquipment* GetWorkingCopyEquipment() const;
    CComponent* GetWorkingCopyComponent() const;
    CProjectDispObj* GetTarget() const { return m_pTarget; }
    CEquipment* GetTargetEquipment() const;
    CComponent* GetTargetComponent() const;
    CObject* GetSingleObject() const { return m_Objects.GetSize() == 1 ? m_Objects[0] : nullptr; }
    void GetEquipmentObjects(CObArray& out) const;
    int GetTargetIndex() const { return m_nTargetIndex; }

    // ---- Control status (every operation ignores page index -1)
    void MarkIndeterminate(int id, int page);
    void UnmarkIndeterminate(int id, int page);
    bool IsIndeterminate(int id, int page) const;
    void MarkModified(int id, int page);
    void UnmarkModified(int id, int page);
    bool IsModified(int id, int page) const;
    const std::vector<CControlStatus>& GetIndeterminateList() const { return m_IndeterminateList; }
    const std::vector<CControlStatus>& GetModifiedList() const { return m_ModifiedList; }

    // ---- Commands
    void OnApplyNow() override;
    void OnOK() override;
    void OnDefault();
    void OnPrevious();
    void OnNext();
    void UpdateNavigationButtons();
    // Moves the sheet to the rectangle, kept on the screen (FitOnScreen), and repaints it.
    void MoveWindowOnScreen(CRect r);
    void GoToNavigationObject();
    bool ApplySucceeded() const { return m_bApplySucceeded; }
    bool IsEditable() const { return m_bEditable; }
    bool IsMultiSelect() const { return m_bMultiSelect; }
    int GetNavigationIndex() const { return m_nNavigationIndex; }

    // ---- View helpers (without a view they do nothing, or answer null or false)
    // The view that shows the edited objects; unset or null: none.
    static CSheetView* (*s_pfnGetView)();
    static CSheetView* GetView() { return s_pfnGetView ? s_pfnGetView() : nullptr; }
    // A new array (the caller's) of the view's selection; null without a view.
    CObArray* SaveViewSelection() const;
    // The view's selection becomes the objects (unless every one is selected already).
    void SelectObjectsInView(const CObArray* objects);
    // The view selects the objects; components stand for their accessories of the kinds that
    // reference shows selected (the accessory a host's sheet was opened from).
    void SelectInViewLikeSelection(const CObArray& objects, const CObArray* reference);
    // The same over the display objects of both.
    void SelectDispObjsLikeSelection(const CObArray& objects, const CObArray* reference);
    void ShowPathInView(const CObArray& objects);
    void ClearPathInView();
    bool HasPathInView() const;

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;

    // The position every sheet opens at (where the last one closed).
    static CPoint s_SavedPosition;
    static bool s_bPositionSaved;

    CButton m_btnDefault, m_btnPrev, m_btnNext;
    DWORD m_dwFlags;
    CObArray m_Objects;
    CProjectDispObj* m_pWorkingCopy = nullptr; // owned
    CProjectDispObj* m_pTarget = nullptr;
    int m_nTargetIndex = 0;
    CObArray m_Navigation;
    // The view's selection when the sheet opened (following the view); restored on closing.
    std::unique_ptr<CObArray> m_pSavedViewSelection;
    int m_nNavigationIndex = -1;
    bool m_bRefreshAfterApply = true;
    bool m_bApplySucceeded = true;
    bool m_bEditable = true;
    bool m_bMultiSelect = false;

protected:
    // Reloads every page that has a window with the focused control included.
    void ReloadPages(bool updateControls);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnApplyNowCommand() { OnApplyNow(); }

    std::vector<CControlStatus> m_IndeterminateList;
    std::vector<CControlStatus> m_ModifiedList;

    DECLARE_MESSAGE_MAP()
};
