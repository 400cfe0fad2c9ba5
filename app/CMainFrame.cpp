#include "app/CMainFrame.h"

#include "app/AppIds.h"
#include "app/CQuorvexApp.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CShellService.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_COMMAND_RANGE(ID_HELP_WEB_SITE, ID_HELP_SUPPORT_SOFTWARE, OnHelpLink)
ON_UPDATE_COMMAND_UI(ID_HELP_SUPPORT_PHONE, OnUpdateSupportPhone)
ON_COMMAND_RANGE(ID_VIEW_TOOLBAR_FIRST, ID_VIEW_TOOLBAR_LAST, OnToggleToolbar)
ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR_FIRST, ID_VIEW_TOOLBAR_LAST, OnUpdateToggleToolbar)
ON_COMMAND(ID_VIEW_STATUS_BAR, OnViewStatusBar)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateViewStatusBar)
ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
ON_UPDATE_COMMAND_UI(ID_CONTEXT_HELP, OnUpdateContextHelp)
END_MESSAGE_MAP()

CString CMainFrame::s_strWebHost = "https://www.quorvex.example";

namespace {
// Family (tooltip), plain command, initial current choice, menu resource; the drop-down command
// is the plain command + 1.
ToolbarDropDownRow g_DropDownTable[] = {
    {34506, 37510, 34507, 20103, "Air Elimination"},
    {34520, 0, 34521, 20109, "Hydronic Boiler"},
    {34526, 0, 34527, 20112, "Chemical Feed System"},
    {34528, 0, 34529, 20114, "Air-Cooled Chiller"},
    {34550, 0, 34551, 20125, "Condensate Neutralizer"},
    {34600, 37453, 34601, 20149, "Hydronic Expansion Tank"},
    {34610, 0, 34611, 20154, "Hydronic Fan Coil"},
    {34626, 0, 34627, 20162, "Detail"},
    {34632, 50503, 34633, 20165, "Flow Switch"},
    {34636, 0, 34637, 20167, "Glycol Feed System"},
    {34640, 36750, 34641, 20170, "Hydronic Heat Exchanger"},
    {34644, 0, 34645, 20173, "Air-to-Fluid Heat Pump"},
    {34652, 0, 34653, 20178, "Fluid-to-Fluid Heat Pump"},
    {34654, 0, 34655, 20179, "Heat Source-Sink"},
    {34662, 46900, 34663, 0, "Hydraulic Separator"},
    {34674, 36071, 34675, 20190, "Hydronic Imposed Load - Heating"},
    {34672, 36119, 34673, 20188, "Imposed Load - Cooling"},
    {34676, 36169, 34677, 20192, "Imposed Load - Heating/Cooling"},
    {34682, 38603, 34683, 20195, "Fluid Indicator"},
    {34688, 38501, 34689, 20198, "Hydronic Pipe Joint"},
    {34704, 54153, 34705, 20205, "Low Water Cutoff"},
    {34722, 37158, 34723, 0, "Hydronic pump"},
    {34726, 46500, 34727, 0, "Radiant Mixing Block"},
    {34738, 38651, 34739, 20219, "Fluid Sensor"},
    {34776, 43902, 34777, 20238, "Hydronic Holding Storage Tank"},
    {34782, 38451, 34783, 20241, "Hydronic Strainer"},
    {34796, 38751, 34797, 20248, "Fluid Test Port"},
    {34800, 37850, 34801, 0, "Quillet"},
    {34808, 38101, 34809, 20254, "Hydronic Valve"},
    {34812, 38004, 34813, 20256, "Backflow Preventer Valve"},
    {34814, 37902, 34815, 20257, "Balancing Valve"},
    {34816, 38257, 34817, 20259, "Hydronic Check Valve"},
    {34820, 38151, 34821, 20261, "Hydronic 2-Way Control Valve"},
    {34824, 38051, 34825, 20263, "3-Way Control Valve"},
    {34830, 50553, 34831, 20266, "Differential Bypass Valve"},
    {34832, 0, 34833, 20267, "Mixing Valve"},
    {34834, 37951, 34835, 20268, "Multiple-Purpose Valve"},
    {34838, 38403, 34839, 20271, "Hydronic Pressure-Reducing Valve"},
    {34842, 38301, 34843, 20273, "Hydronic Relief Valve"},
    {34848, 0, 34849, 20276, "Zone Valve"},
    {34862, 46600, 34863, 0, "Lunder Block"},
    {0, 0, 0, 0, nullptr},
};

// The choices the rows start a run with; the table itself changes as variants are inserted.
const std::vector<UINT> g_InitialDropDownChoices = [] {
    std::vector<UINT> choices;
    for (const ToolbarDropDownRow* row = g_DropDownTable; row->plainCommand != 0; ++row)
        choices.push_back(row->currentChoice);
    return choices;
}();

} // namespace

ToolbarDropDownRow* GetToolbarDropDownTable()
{
    return g_DropDownTable;
}

void ResetToolbarDropDownChoices()
{
    size_t i = 0;
    for (ToolbarDropDownRow* row = g_DropDownTable; row->plainCommand != 0; ++row)
        row->currentChoice = g_InitialDropDownChoices[i++];
}

UINT FindToolbarDropDownMenu(UINT id)
{
    for (const ToolbarDropDownRow* row = g_DropDownTable; row->plainCommand != 0; ++row)
        if (row->dropDownCommand == id || row->plainCommand == id)
            return row->menuResource;
    return 0;
}

UINT* GetToolbarDropDownChoice(UINT id)
{
    for (ToolbarDropDownRow* row = g_DropDownTable; row->plainCommand != 0; ++row) {
        if (row->plainCommand == id || (row->dropDownCommand == id && row->menuResource == 0)) {
            if (row->currentChoice == 0)
                row->currentChoice = row->dropDownCommand;
            return &row->currentChoice;
        }
    }
    return nullptr;
}

namespace {

std::map<UINT, ToolbarVariantMenuFiller>& VariantMenuFillers()
{
    static std::map<UINT, ToolbarVariantMenuFiller> fillers;
    return fillers;
}

} // namespace

void SetToolbarVariantMenuFiller(UINT menuResource, ToolbarVariantMenuFiller filler)
{
    if (filler)
        VariantMenuFillers()[menuResource] = filler;
    else
        VariantMenuFillers().erase(menuResource);
}

void RegisterToolbarDropDownMenus()
{
    // The variants of a family come with its classes; until then a family's menu offers the
    // family's own insert command.
    for (const ToolbarDropDownRow* row = g_DropDownTable; row->plainCommand != 0; ++row) {
        if (row->menuResource == 0)
            continue;
        const UINT command = row->plainCommand;
        const UINT resource = row->menuResource;
        const CString family = row->family;
        CResources::RegisterMenu(resource, [command, resource, family](CMenu& menu) {
            CMenu* popup = menu.AppendPopup(family);
            auto it = VariantMenuFillers().find(resource);
            if (it != VariantMenuFillers().end())
                it->second(*popup);
            else
                popup->AppendMenu(MF_STRING, command, family);
        });
    }
}

BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD style, CWnd* parent, CCreateContext* context)
{
    if (!CMDIFrameWnd::LoadFrame(nIDResource, style, parent, context))
        return FALSE;
    AddDropDownButtons(m_wndHydronic);
    AddDropDownButtons(m_wndHydronicPipe);
    AddDropDownButtons(m_wndFloorPlan);
    NotifyChanged();
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs)
{
    if (CMDIFrameWnd::OnCreate(cs) == -1)
        return -1;
    struct BarSpec {
        CToolBar* bar;
        UINT id;
        const char* title;
        UINT resource; // 0: the tabbed bar
        DockSide side;
    };
    const BarSpec bars[] = {
        {&m_wndStandard, ID_BAR_STANDARD, "Standard", IDR_MAINFRAME, DockSide::Top},
        {&m_wndComponentInsertion, ID_BAR_COMPONENT_INSERTION, "Component Insertion", 0, DockSide::Top},
        {&m_wndHydronic, ID_BAR_HYDRONIC, "Hydronic", IDR_TOOLBAR_HYDRONIC, DockSide::Top},
        {&m_wndHydronicPipe, ID_BAR_HYDRONIC_PIPE, "Hydronic Pipe", IDR_TOOLBAR_HYDRONIC_PIPE, DockSide::Top},
        {&m_wndComponent, ID_BAR_COMPONENT, "Component", IDR_TOOLBAR_COMPONENT, DockSide::Left},
        {&m_wndShape, ID_BAR_SHAPE, "Shape", IDR_TOOLBAR_SHAPE, DockSide::Left},
        {&m_wndFloorPlan, ID_BAR_FLOORPLAN, "Floor Plan", IDR_TOOLBAR_FLOORPLAN, DockSide::Left},
    };
    for (const BarSpec& spec : bars) {
        spec.bar->Create(spec.id, spec.title, spec.side);
        if (spec.resource != 0 && !spec.bar->LoadToolBar(spec.resource))
            return -1;
        AddControlBar(spec.bar);
    }
    m_wndComponentInsertion.AddTab(&m_wndHydronic);
    m_wndComponentInsertion.AddTab(&m_wndHydronicPipe);
    m_wndHydronic.m_pTabHost = &m_wndComponentInsertion;
    m_wndHydronicPipe.m_pTabHost = &m_wndComponentInsertion;

    static const UINT indicators[] = {ID_SEPARATOR,      ID_INDICATOR_LOADS, ID_INDICATOR_RECALC,
                                      ID_INDICATOR_CAPS, ID_INDICATOR_NUM,   ID_INDICATOR_SCRL};
    m_wndStatusBar.m_nBarID = AFX_IDW_STATUS_BAR;
    m_wndStatusBar.SetIndicators(indicators, 6);
    SetStatusBar(&m_wndStatusBar);

    if (CQuorvexApp* app = CQuorvexApp::Get()) {
        const int tab = static_cast<int>(app->GetProfileInt("Settings", "ActiveTab", 0));
        m_wndComponentInsertion.m_nActiveTab = tab >= 0 && tab < 2 ? tab : 0;
    }
    ArmBackupTimer();
    return 0;
}

void CMainFrame::OnClose()
{
    if (CQuorvexApp* app = CQuorvexApp::Get())
        app->WriteProfileInt("Settings", "ActiveTab", m_wndComponentInsertion.m_nActiveTab);
    CMDIFrameWnd::OnClose();
}

void CMainFrame::OnTimer(UINT_PTR id)
{
    if (id != m_nBackupTimer || id == 0)
        return;
    if (CQuorvexApp* app = CQuorvexApp::Get())
        app->m_bBackupDue = app->m_bBackup;
}

void CMainFrame::ArmBackupTimer()
{
    if (m_nBackupTimer == 1)
        KillTimer(1);
    m_nBackupTimer = 0;
    CQuorvexApp* app = CQuorvexApp::Get();
    if (!app || !app->m_bBackup)
        return;
    const double ms = std::trunc(app->m_BackupTime * 60.0 * 1000.0); // min -> ms
    if (ms < 1.0 || ms > 4294967295.0)
        return;
    m_nBackupTimer = SetTimer(1, static_cast<UINT>(ms));
}

void CMainFrame::RefreshCommandUI()
{
    UpdateCommandUI();
}

void CMainFrame::AddDropDownButtons(CToolBar& bar)
{
    for (int i = 0; i < static_cast<int>(bar.m_Buttons.size()); ++i) {
        const CToolBarButton& button = bar.m_Buttons[static_cast<std::size_t>(i)];
        if (button.separator)
            continue;
        const UINT menuId = FindToolbarDropDownMenu(button.nID);
        auto menu = std::make_shared<CMenu>();
        if (menuId != 0 && menu->LoadMenu(menuId)) {
            bar.SetDropDown(i, menu);
            continue;
        }
        CString text;
        if (button.nID >= 500 && button.nID <= 599 && CResources::LoadString(button.nID, text) && !text.IsEmpty())
            bar.SetLabel(i, text);
    }
}

void CMainFrame::OnHelpLink(UINT id)
{
    const char* path = nullptr;
    switch (id) {
    case ID_HELP_WEB_SITE:
        path = "/";
        break;
    case ID_HELP_TUTORIALS:
        path = "/video.html?id=38";
        break;
    case ID_HELP_SUPPORT_EMAIL:
        path = "/designer.html?f=2";
        break;
    case ID_HELP_SUPPORT_SOFTWARE:
        path = "/designer_support_landing.html";
        break;
    default:
        return; // the telephone item only shows the number
    }
    CShellService::Get().OpenUrl(s_strWebHost + path);
}

void CMainFrame::OnUpdateSupportPhone(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
}

CToolBar* CMainFrame::BarOfToggle(UINT id)
{
    switch (id) {
    case ID_VIEW_TOOLBAR_FIRST:
        return &m_wndStandard;
    case ID_VIEW_TOOLBAR_FIRST + 1:
        return &m_wndComponentInsertion;
    case ID_VIEW_TOOLBAR_FIRST + 2:
        return &m_wndComponent;
    case ID_VIEW_TOOLBAR_FIRST + 3:
        return &m_wndFloorPlan;
    case ID_VIEW_TOOLBAR_FIRST + 4:
        return &m_wndShape;
    default:
        return nullptr;
    }
}

void CMainFrame::OnToggleToolbar(UINT id)
{
    if (CToolBar* bar = BarOfToggle(id))
        ShowControlBar(bar, !bar->m_bVisible);
}

void CMainFrame::OnUpdateToggleToolbar(CCmdUI* cmdUI)
{
    if (CToolBar* bar = BarOfToggle(cmdUI->m_nID)) {
        cmdUI->Enable(TRUE);
        cmdUI->SetCheck(bar->m_bVisible ? 1 : 0);
    }
}

void CMainFrame::OnViewStatusBar()
{
    m_wndStatusBar.m_bVisible = !m_wndStatusBar.m_bVisible;
    NotifyChanged();
}

void CMainFrame::OnUpdateViewStatusBar(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_wndStatusBar.m_bVisible ? 1 : 0);
}
