// A component sheet and pages for the sheet framework's tests: a page that edits a component's
// model text, quantity and material cost, and pages whose captions build a tree.
#pragma once

#include "model/CComponent.h"
#include "model/project/CProject.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CEdit.h"
#include "sheets/CPSCommonProjectDispObj.h"

#include <memory>
#include <vector>

class CQuorvexDoc;

namespace SheetTestKit {

constexpr int IDC_MODEL = 5001;    // text
constexpr int IDC_QUANTITY = 5002; // count of units
constexpr int IDC_MATERIAL = 5003; // money per unit
constexpr int IDC_RANGE = 5004;    // a fraction checked against 0 ... 1

// A document address for projects that record undo (the project only passes it on).
inline CQuorvexDoc* TestDocument()
{
    alignas(16) static char document[16];
    return reinterpret_cast<CQuorvexDoc*>(document);
}

class CPSTestComponent;

extern const CDialogTemplate kGeneralTemplate;
extern const CDialogTemplate kPlainTemplate;

class CPPTestGeneral : public CPPCommonProjectDispObj<CComponent, CPSTestComponent> {
public:
    explicit CPPTestGeneral(CPSTestComponent* sheet);
    void CompareSelection() override;
    void ApplyModified() override;
    void DoDataExchange(CDataExchange* pDX) override;

    double m_Fraction = 0.5; // checked by the page's range check on leave
    int m_nCompares = 0;

protected:
    void OnValueEdited() { OnValueChanged(); }
    DECLARE_MESSAGE_MAP()
};

// A page with nothing but a caption (tree tests).
class CPPTestPlain : public CPPCommon {
public:
    CPPTestPlain(CPSCommon* sheet, const char* caption) : CPPCommon(sheet, &kPlainTemplate) { SetCaption(caption); }
    bool m_bReplaceDesc = false;
    void AdjustCaption(CString& caption) override
    {
        if (m_bReplaceDesc)
            caption.Replace("[Desc]", "Heating");
    }
};

// A component sheet; given groups, it edits a unit inside a group.
class CPSTestComponent : public CPSCommonComponentGroupChild<CComponent, CComponent> {
public:
    // Pages: 0 "General{IconKey}", then one plain page per extra caption.
    CPSTestComponent(const CObArray& selection, const CObArray* navigation, DWORD flags = 0,
                     std::vector<const char*> extraCaptions = {}, CComponent* undoGroup = nullptr,
                     CComponent* ownerGroup = nullptr);
    ~CPSTestComponent() override;

    void HideInapplicablePages() override
    {
        for (int page : m_HideWhenAsked)
            HidePage(page);
    }

    std::unique_ptr<CPPTestGeneral> m_General;
    std::vector<std::unique_ptr<CPPTestPlain>> m_Plain;
    std::vector<int> m_HideWhenAsked;
    int m_nRecalculations = 0;
    void RecalculateProject() override
    {
        ++m_nRecalculations;
        CPSCommonComponentGroupChild<CComponent, CComponent>::RecalculateProject();
    }
};

// A project that records undo, with components whose model texts and quantities are given.
struct ProjectWithComponents {
    CProject project{TestDocument()};
    std::vector<CComponent*> components;
    CObArray selection;

    explicit ProjectWithComponents(std::vector<std::pair<const char*, DWORD>> values)
    {
        for (const auto& [model, quantity] : values) {
            auto* component = new CComponent(&project);
            component->m_Model = model;
            component->m_Quantity = quantity;
            project.InsertComponent(component, nullptr);
            components.push_back(component);
            selection.Add(component);
        }
        project.ResetUndo();
    }
};

inline CEdit& EditOf(CWnd& page, int id)
{
    return *static_cast<CEdit*>(page.GetDlgItem(id));
}

} // namespace SheetTestKit
