#include "app/CDlgMergeProjectProperties.h"

#include "model/project/CProject.h"
#include "platform/ui/DDX.h"

IMPLEMENT_DYNAMIC(CDlgMergeProjectProperties, CDlgCommon)

const CDialogTemplate CDlgMergeProjectProperties::Template{
    1955,
    "Merge Project Properties",
    {
        {IDC_STATIC, DlgControlKind::GroupBox, "Project properties", 0, "Project properties"},
        {IDC_NOTES, DlgControlKind::CheckBox, "Notes", 0, "Project properties"},
        {IDC_ELECTRICAL, DlgControlKind::CheckBox, "Electrical, additional", 0, "Project properties"},
        {IDC_COST_DATA, DlgControlKind::CheckBox, "Cost data", 0, "Project properties"},
        {IDC_CONTROL_POINTS, DlgControlKind::CheckBox, "Control points", 0, "Project properties"},
        {IDC_FIXTURE_UNITS, DlgControlKind::CheckBox, "Domestic fixture units to flow conversion data", 0,
         "Project properties"},
        {IDOK, DlgControlKind::DefPushButton, "OK"},
        {IDCANCEL, DlgControlKind::PushButton, "Cancel"},
    }};

CDlgMergeProjectProperties::CDlgMergeProjectProperties() : CDlgCommon(&Template, nullptr) {}

void CDlgMergeProjectProperties::DoDataExchange(CDataExchange* pDX)
{
    const struct {
        int id;
        int bit;
    } boxes[] = {
        {IDC_NOTES, CProject::MergeNotes},
        {IDC_ELECTRICAL, CProject::MergeElectrical},
        {IDC_COST_DATA, CProject::MergeCostData},
        {IDC_CONTROL_POINTS, CProject::MergeControlPoints},
        {IDC_FIXTURE_UNITS, CProject::MergeFixtureUnits},
    };
    for (const auto& box : boxes) {
        int checked = (m_Groups & box.bit) ? 1 : 0;
        DDX_Check(pDX, box.id, checked);
        m_Groups = checked ? (m_Groups | box.bit) : (m_Groups & ~box.bit);
    }
}

bool CDlgMergeProjectProperties::AskGroups(int& groups)
{
    CDlgMergeProjectProperties dialog;
    if (dialog.DoModal() != IDOK)
        return false;
    groups = dialog.m_Groups;
    return true;
}
