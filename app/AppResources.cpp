#include "app/AppResources.h"

#include "app/AppIds.h"
#include "app/CommandPictureTable.h"
#include "app/CDlgPDFBackgroundScaling.h"
#include "app/CMainFrame.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CResources.h"
#include "view/CQuorvexView.h"
#include "view/ViewResources.h"

namespace {

void AddImportMenu(CMenu& file)
{
    CMenu* import = file.AppendPopup("&Import");
    import->AppendMenu(MF_STRING, ID_IMPORT_ARDELUNE, "Ardelune...");
    import->AppendMenu(MF_STRING, ID_IMPORT_PELLIMAR_LOAD, "Pellimar Load...");
    import->AppendMenu(MF_STRING, ID_IMPORT_DIDID, "Didid ASCII Spreadsheet...");
    import->AppendMenu(MF_STRING, ID_IMPORT_GBXML, "gbXML...");
    import->AppendMenu(MF_STRING, ID_IMPORT_TRANE, "Trane...");
}

void AddViewMenu(CMenu& menu, bool document)
{
    CMenu* view = menu.AppendPopup("&View");
    CMenu* bars = view->AppendPopup("&Toolbars");
    bars->AppendMenu(MF_STRING, ID_VIEW_TOOLBAR_FIRST, "Standard");
    bars->AppendMenu(MF_STRING, ID_VIEW_TOOLBAR_FIRST + 1, "Component Insertion");
    bars->AppendMenu(MF_STRING, ID_VIEW_TOOLBAR_FIRST + 2, "Component");
    bars->AppendMenu(MF_STRING, ID_VIEW_TOOLBAR_FIRST + 3, "Floor Plan");
    bars->AppendMenu(MF_STRING, ID_VIEW_TOOLBAR_FIRST + 4, "Shape");
    view->AppendMenu(MF_STRING, ID_VIEW_STATUS_BAR, "&Status Bar");
    if (document) {
        view->AppendMenu(MF_SEPARATOR);
        view->AppendMenu(MF_STRING, ID_CYCLE_ANNOTATION_VIEW, "Cycle Annotation View");
        view->AppendMenu(MF_SEPARATOR);
        view->AppendMenu(MF_STRING, 32874, "&Normal View");
        view->AppendMenu(MF_STRING, 32875, "Print &View");
        CMenu* zoom = view->AppendPopup("&Zoom");
        static const char* const presets[] = {"25%", "50%", "75%", "100%", "125%", "150%", "200%", "300%", "400%"};
        for (UINT i = 0; i < 9; ++i)
            zoom->AppendMenu(MF_STRING, 35200 + i, presets[i]);
        zoom->AppendMenu(MF_SEPARATOR);
        zoom->AppendMenu(MF_STRING, 35209, "Zoom &Extents");
        zoom->AppendMenu(MF_STRING, 35210, "Zoom &In");
        zoom->AppendMenu(MF_STRING, 35211, "Zoom &Out");
        zoom->AppendMenu(MF_STRING, 35212, "Custom...");
    }
}

void AddToolsMenu(CMenu& menu)
{
    CMenu* tools = menu.AppendPopup("&Tools");
    CMenu* third = tools->AppendPopup("Third-Party Applications");
    third->AppendMenu(MF_STRING, ID_THIRD_PARTY_ARDELUNE, "Ardelune Professional");
    third->AppendMenu(MF_STRING, ID_THIRD_PARTY_PELLIMAR, "Pellimar Load");
    third->AppendMenu(MF_STRING, ID_THIRD_PARTY_DIDID, "Didid");
    third->AppendMenu(MF_STRING, ID_THIRD_PARTY_REVIT, "Revit");
}

void AddHelpMenu(CMenu& menu)
{
    CMenu* help = menu.AppendPopup("&Help");
    help->AppendMenu(MF_STRING, ID_HELP_WEB_SITE, "Web Site");
    help->AppendMenu(MF_STRING, ID_HELP_TUTORIALS, "Online Tutorials");
    CMenu* support = help->AppendPopup("Technical Support");
    support->AppendMenu(MF_STRING, ID_HELP_SUPPORT_EMAIL, "E-mail...");
    support->AppendMenu(MF_STRING, ID_HELP_SUPPORT_PHONE, "Telephone");
    support->AppendMenu(MF_STRING, ID_HELP_SUPPORT_SOFTWARE, "Software...");
    help->AppendMenu(MF_SEPARATOR);
    help->AppendMenu(MF_STRING, ID_APP_ABOUT, "&About Vantrel Designer...");
}

// The menu without an open document.
void BuildMainMenu(CMenu& menu)
{
    CMenu* file = menu.AppendPopup("&File");
    file->AppendMenu(MF_STRING, ID_FILE_NEW, "&New\tCtrl+N");
    file->AppendMenu(MF_STRING, ID_FILE_OPEN, "&Open...\tCtrl+O");
    file->AppendMenu(MF_STRING, ID_FILE_OPEN_EXAMPLE, "Open &Example...");
    AddImportMenu(*file);
    file->AppendMenu(MF_SEPARATOR);
    file->AppendMenu(MF_STRING, ID_FILE_PRINT_SETUP, "Print Setup...");
    file->AppendMenu(MF_SEPARATOR);
    file->AppendMenu(MF_STRING, ID_FILE_MRU_FILE1, "Recent File");
    file->AppendMenu(MF_SEPARATOR);
    file->AppendMenu(MF_STRING, ID_APP_EXIT, "E&xit");
    AddViewMenu(menu, false);
    AddToolsMenu(menu);
    AddHelpMenu(menu);
}

void AddFontMenu(CMenu& format)
{
    CMenu* fonts = format.AppendPopup("Annotation &Fonts");
    fonts->AppendMenu(MF_STRING, 33000, "&Project...");
    CMenu* schematic = fonts->AppendPopup("&Schematic");
    schematic->AppendMenu(MF_STRING, 33010, "&Component ID, Major...");
    schematic->AppendMenu(MF_STRING, 33011, "Co&mponent Other, Major...");
    schematic->AppendMenu(MF_STRING, 33012, "&Component ID, Minor...");
    schematic->AppendMenu(MF_STRING, 33013, "Co&mponent Other, Minor...");
    schematic->AppendMenu(MF_STRING, 33014, "Co&nnector ID...");
    schematic->AppendMenu(MF_STRING, 33015, "Connec&tor Other...");
    schematic->AppendMenu(MF_STRING, 33016, "&Text...");
    CMenu* plan = fonts->AppendPopup("F&loor Plan");
    plan->AppendMenu(MF_STRING, 33030, "&Floor Plan ID...");
    plan->AppendMenu(MF_STRING, 33031, "F&loor Plan Other...");
    plan->AppendMenu(MF_STRING, 33032, "&Component ID, Major...");
    plan->AppendMenu(MF_STRING, 33033, "Co&mponent Other, Major...");
    plan->AppendMenu(MF_STRING, 33034, "&Component ID, Minor...");
    plan->AppendMenu(MF_STRING, 33035, "Co&mponent Other, Minor...");
    plan->AppendMenu(MF_STRING, 33036, "Co&nnector ID...");
    plan->AppendMenu(MF_STRING, 33037, "Connec&tor Other...");
    plan->AppendMenu(MF_STRING, 33038, "&Text...");
}

// The menu while a project document is active.
void BuildProjectMenu(CMenu& menu)
{
    CMenu* file = menu.AppendPopup("&File");
    file->AppendMenu(MF_STRING, ID_FILE_NEW, "&New\tCtrl+N");
    file->AppendMenu(MF_STRING, ID_FILE_OPEN, "&Open...\tCtrl+O");
    file->AppendMenu(MF_STRING, ID_FILE_OPEN_EXAMPLE, "Open &Example...");
    file->AppendMenu(MF_STRING, ID_FILE_CLOSE, "&Close");
    file->AppendMenu(MF_STRING, ID_FILE_SAVE, "&Save\tCtrl+S");
    file->AppendMenu(MF_STRING, ID_FILE_SAVE_AS, "Save &As...");
    AddImportMenu(*file);
    file->AppendMenu(MF_SEPARATOR);
    file->AppendMenu(MF_STRING, ID_FILE_PAGE_SETUP, "Page Set&up...");
    file->AppendMenu(MF_STRING, ID_FILE_PRINT_SETUP, "Print Setup...");
    file->AppendMenu(MF_STRING, ID_FILE_PRINT, "&Print...\tCtrl+P");
    file->AppendMenu(MF_STRING, ID_FILE_PRINT_PREVIEW, "Print Pre&view");
    file->AppendMenu(MF_SEPARATOR);
    CMenu* send = file->AppendPopup("Sen&d To");
    send->AppendMenu(MF_STRING, ID_SEND_MAIL, "Mail Recipient...");
    send->AppendMenu(MF_STRING, ID_SEND_RFQ, "BuyPellimar (RFQ)...");
    file->AppendMenu(MF_SEPARATOR);
    file->AppendMenu(MF_STRING, ID_FILE_MRU_FILE1, "Recent File");
    file->AppendMenu(MF_SEPARATOR);
    file->AppendMenu(MF_STRING, ID_APP_EXIT, "E&xit");

    CMenu* edit = menu.AppendPopup("&Edit");
    edit->AppendMenu(MF_STRING, ID_EDIT_UNDO, "&Undo\tCtrl+Z");
    edit->AppendMenu(MF_STRING, ID_EDIT_REDO, "&Redo\tCtrl+Y");
    edit->AppendMenu(MF_SEPARATOR);
    edit->AppendMenu(MF_STRING, ID_EDIT_CUT, "Cu&t\tCtrl+X");
    edit->AppendMenu(MF_STRING, ID_EDIT_COPY, "&Copy\tCtrl+C");
    edit->AppendMenu(MF_STRING, ID_EDIT_PASTE, "&Paste\tCtrl+V");
    edit->AppendMenu(MF_SEPARATOR);
    edit->AppendMenu(MF_STRING, ID_PRIMARY_SECONDARY_DESIGN, "Pellimar Strelline Design (Primary-Secondary)");
    edit->AppendMenu(MF_STRING, ID_INJECTION_SECONDARY_DESIGN, "Semmet Design (Injection-Secondary)");
    edit->AppendMenu(MF_STRING, ID_USE_QUILLET_TEES, "Use Pellimar Quillet Tees");
    edit->AppendMenu(MF_STRING, ID_SHOW_CONNECTOR_ARROWS, "Show Connector Arrows");
    edit->AppendMenu(MF_SEPARATOR);
    edit->AppendMenu(MF_STRING, ID_CONTROLS_WIRING_REFERENCE, "Display Controls Wiring as a Reference");
    edit->AppendMenu(MF_STRING, ID_EQUIPMENT_ID_IN_REFERENCE, "Display Equipment ID in Controls Reference");
    edit->AppendMenu(MF_STRING, ID_POINT_TYPES_DEVICE_RELATIVE, "Display Control Point Types as Device Relative");
    edit->AppendMenu(MF_STRING, ID_INSERT_COMPONENT_TOP_VIEW, "Insert Component Top View");

    AddViewMenu(menu, true);

    CMenu* format = menu.AppendPopup("F&ormat");
    format->AppendMenu(MF_STRING, ID_ANNOTATIONS, "&Annotations...");
    AddFontMenu(*format);
    format->AppendMenu(MF_SEPARATOR);
    format->AppendMenu(MF_STRING, ID_FILE_PAGE_SETUP, "Page Set&up...");

    AddToolsMenu(menu);

    CMenu* window = menu.AppendPopup("&Window");
    window->AppendMenu(MF_STRING, ID_WINDOW_CASCADE, "&Cascade");
    window->AppendMenu(MF_STRING, ID_WINDOW_TILE_HORZ, "&Tile");
    window->AppendMenu(MF_STRING, ID_WINDOW_ARRANGE, "&Arrange Icons");

    AddHelpMenu(menu);
}

} // namespace

void RegisterAppResources()
{
    CResources::RegisterString(IDR_MAINFRAME, "Vantrel Designer");
    CResources::RegisterString(IDR_PROJECTTYPE, "\nProject\nProject\nVantrel Designer Projects (*.vantrel)\n.vantrel\n"
                                                "Quorvex.VantrelDesigner.Project\nVantrel Designer Project");
    CResources::RegisterString(IDR_SHORTCUTTYPE, "\nShortcut\nShortcut\nVantrel Designer Project Shortcuts "
                                                 "(*.vantrels)\n.vantrels\nQuorvex.VantrelDesigner.Project.Shortcut\n"
                                                 "Vantrel Designer Project Shortcut");
    CResources::RegisterString(IDS_OLE_INIT_FAILED,
                               "OLE initialization failed. Make sure that the OLE libraries are the correct version.");
    CResources::RegisterString(ID_INDICATOR_LOADS, "Total heating load: 000000000000000 btu/h; Total cooling load: "
                                                   "000000000000000 btu/h");
    CResources::RegisterString(ID_INDICATOR_RECALC, "RECALC");
    CResources::RegisterString(ID_INDICATOR_CAPS, "CAP");
    CResources::RegisterString(ID_INDICATOR_NUM, "NUM");
    CResources::RegisterString(ID_INDICATOR_SCRL, "SCRL");

    RegisterViewResources();
    CResources::RegisterMenu(IDR_MAINFRAME, BuildMainMenu);
    CResources::RegisterMenu(IDR_PROJECTTYPE, BuildProjectMenu);
    CResources::RegisterMenu(IDR_SHORTCUTTYPE, BuildProjectMenu);

    CResources::RegisterToolBar(IDR_MAINFRAME, {{ID_FILE_NEW, "New"},
                                                {ID_FILE_OPEN, "Open"},
                                                {ID_FILE_SAVE, "Save"},
                                                {0, nullptr},
                                                {ID_FILE_PRINT, "Print"},
                                                {ID_FILE_PRINT_PREVIEW, "Print Preview"},
                                                {0, nullptr},
                                                {ID_EDIT_CUT, "Cut"},
                                                {ID_EDIT_COPY, "Copy"},
                                                {ID_EDIT_PASTE, "Paste"},
                                                {0, nullptr},
                                                {ID_EDIT_UNDO, "Undo"},
                                                {ID_EDIT_REDO, "Redo"},
                                                {0, nullptr},
                                                {32818, "Properties"},
                                                {32840, "Recalculate"},
                                                {32849, "Select Equipment"},
                                                {0, nullptr},
                                                {32817, "Select"},
                                                {32824, "Connect"},
                                                {32854, "Pan"},
                                                {0, nullptr},
                                                {35210, "Zoom In"},
                                                {35211, "Zoom Out"},
                                                {35209, "Zoom Extents"},
                                                {32862, "Zoom Area"},
                                                {0, nullptr},
                                                {32911, "Toggle Component Top/Side View"},
                                                {ID_CYCLE_ANNOTATION_VIEW, "Cycle Annotation View"},
                                                {0, nullptr},
                                                {ID_CONTEXT_HELP, "Context Help"}});
    CResources::RegisterToolBar(IDR_TOOLBAR_COMPONENT, {{32820, "Mirror Left to Right"},
                                                        {32821, "Mirror Top to Bottom"},
                                                        {32850, "Rotate Left"},
                                                        {32851, "Rotate Right"},
                                                        {0, nullptr},
                                                        {35400, "Space Evenly Left/Right"},
                                                        {35401, "Space Evenly Top/Bottom"},
                                                        {0, nullptr},
                                                        {35350, "Align Left"},
                                                        {35351, "Align Center Left/Right"},
                                                        {35352, "Align Right"},
                                                        {0, nullptr},
                                                        {35353, "Align Top"},
                                                        {35354, "Align Center Top/Bottom"},
                                                        {35355, "Align Bottom"},
                                                        {0, nullptr},
                                                        {32828, "Move to Front"},
                                                        {32830, "Move Forward"},
                                                        {32831, "Move Backward"},
                                                        {32829, "Move to Back"},
                                                        {0, nullptr},
                                                        {32912, "Swap Components"}});
    CResources::RegisterToolBar(IDR_TOOLBAR_FLOORPLAN, {{32919, "Wall"},
                                                        {32920, "Virtual Wall"},
                                                        {0, nullptr},
                                                        {32916, "Window"},
                                                        {32918, "Door"},
                                                        {0, nullptr},
                                                        {34626, "Detail"}});
    CResources::RegisterToolBar(IDR_TOOLBAR_SHAPE, {{33500, "Line"},
                                                    {33501, "Polyline"},
                                                    {0, nullptr},
                                                    {33502, "Outlined Line Arrow"},
                                                    {33503, "Filled Line Arrow"},
                                                    {33504, "Outlined Polyline Arrow"},
                                                    {33505, "Filled Polyline Arrow"},
                                                    {0, nullptr},
                                                    {33506, "Outlined Square"},
                                                    {33508, "Outlined Rounded Square"},
                                                    {33510, "Outlined Rectangle"},
                                                    {33512, "Outlined Rounded Rectangle"},
                                                    {33514, "Outlined Circle"},
                                                    {33516, "Outlined Ellipse"},
                                                    {33518, "Outlined Polygon"},
                                                    {0, nullptr},
                                                    {33507, "Filled Square"},
                                                    {33509, "Filled Rounded Square"},
                                                    {33511, "Filled Rectangle"},
                                                    {33513, "Filled Rounded Rectangle"},
                                                    {33515, "Filled Circle"},
                                                    {33517, "Filled Ellipse"},
                                                    {33519, "Filled Polygon"},
                                                    {0, nullptr},
                                                    {33520, "Group Shapes"},
                                                    {33521, "Ungroup Shapes"}});
    CResources::RegisterToolBar(IDR_TOOLBAR_HYDRONIC, {{35003, "Boiler Wizard"},
                                                       {0, nullptr},
                                                       {34520, "Hydronic Boiler"},
                                                       {0, nullptr},
                                                       {34652, "Fluid-to-Fluid Heat Pump"},
                                                       {0, nullptr},
                                                       {34654, "Heat Source-Sink"},
                                                       {0, nullptr},
                                                       {34528, "Air-Cooled Chiller"},
                                                       {34644, "Air-to-Fluid Heat Pump"},
                                                       {0, nullptr},
                                                       {36077, "Imposed Load - Indirect Water Heater"},
                                                       {34674, "Hydronic Imposed Load - Heating"},
                                                       {34676, "Imposed Load - Heating/Cooling"},
                                                       {34672, "Imposed Load - Cooling"},
                                                       {34610, "Hydronic Fan Coil"},
                                                       {0, nullptr},
                                                       {34722, "Hydronic pump"},
                                                       {34726, "Radiant Mixing Block"},
                                                       {34862, "Lunder Block"},
                                                       {0, nullptr},
                                                       {34640, "Hydronic Heat Exchanger"},
                                                       {0, nullptr},
                                                       {34506, "Air Elimination"},
                                                       {0, nullptr},
                                                       {34600, "Hydronic Expansion Tank"},
                                                       {0, nullptr},
                                                       {34776, "Hydronic Holding Storage Tank"},
                                                       {0, nullptr},
                                                       {34636, "Glycol Feed System"},
                                                       {34526, "Chemical Feed System"}});
    CResources::RegisterToolBar(IDR_TOOLBAR_HYDRONIC_PIPE, {{34848, "Zone Valve"},
                                                            {0, nullptr},
                                                            {34832, "Mixing Valve"},
                                                            {0, nullptr},
                                                            {34820, "Hydronic 2-Way Control Valve"},
                                                            {34824, "3-Way Control Valve"},
                                                            {0, nullptr},
                                                            {34808, "Hydronic Valve"},
                                                            {34814, "Balancing Valve"},
                                                            {34816, "Hydronic Check Valve"},
                                                            {0, nullptr},
                                                            {34782, "Hydronic Strainer"},
                                                            {34688, "Hydronic Pipe Joint"},
                                                            {0, nullptr},
                                                            {34842, "Hydronic Relief Valve"},
                                                            {34838, "Hydronic Pressure-Reducing Valve"},
                                                            {34812, "Backflow Preventer Valve"},
                                                            {0, nullptr},
                                                            {34704, "Low Water Cutoff"},
                                                            {34632, "Flow Switch"},
                                                            {34682, "Fluid Indicator"},
                                                            {34738, "Fluid Sensor"},
                                                            {34796, "Fluid Test Port"},
                                                            {0, nullptr},
                                                            {34800, "Quillet"},
                                                            {34662, "Hydraulic Separator"},
                                                            {34830, "Differential Bypass Valve"},
                                                            {34550, "Condensate Neutralizer"}});
    RegisterToolbarDropDownMenus();
    RegisterCommandPictures();
    // The view's insertion buttons remember their choices in the frame's drop-down table.
    CQuorvexView::s_pGetToolbarDropDownChoice = GetToolbarDropDownChoice;
    CQuorvexView::s_pFindToolbarDropDownMenu = FindToolbarDropDownMenu;
    // The view's PDF background scaling command asks its value in the shell's dialog.
    CQuorvexView::s_pAskPdfBackgroundScale = CDlgPDFBackgroundScaling::AskScale;
}
