#include "app/AppResources.h"

#include "app/CQuorvexProjectFile.h"

#include "app/AppIds.h"
#include "app/CDlgMergeProjectProperties.h"
#include "app/CommandPictureTable.h"
#include "app/CDlgPDFBackgroundScaling.h"
#include "app/CMainFrame.h"
#include "app/CQuorvexDoc.h"
#include "app/CQuorvexProjectFile.h"
#include "components/specialties/SpecialtyCatalogues.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CResources.h"
#include "view/CQuorvexView.h"
#include "view/ViewResources.h"

namespace {

// A family's variant menu (the drop-down menu of its toolbar button) as a pop-up of the menu.
void AppendFamilyMenu(CMenu& menu, UINT resource)
{
    CMenu loaded;
    if (!CResources::LoadMenu(resource, loaded))
        return;
    const CMenuItem* first = loaded.GetItem(0);
    if (!first || !first->popup)
        return;
    *menu.AppendPopup(first->text) = *first->popup;
}

// What the status bar says while the pointer rests on a command's menu item or button.
struct CommandPrompt {
    UINT id;
    const char* prompt;
};
constexpr CommandPrompt CommandPrompts[] = {
    {ID_FILE_NEW, "Create a new project"},
    {ID_FILE_OPEN, "Open an existing project"},
    {ID_FILE_OPEN_EXAMPLE, "Open one of the example projects"},
    {ID_FILE_CLOSE, "Close the active project"},
    {ID_FILE_SAVE, "Save the active project"},
    {ID_FILE_SAVE_AS, "Save the active project with a new name"},
    {ID_IMPORT_ARDELUNE, "Open an Ardelune file as a new project"},
    {ID_IMPORT_PELLIMAR_LOAD, "Open a Pellimar Load file as a new project"},
    {ID_IMPORT_DIDID, "Open a Didid ASCII spreadsheet as a new project"},
    {ID_IMPORT_GBXML, "Open a gbXML file as a new project"},
    {32855, "Choose the schedules and reports written with the project"},
    {34000, "Open a schedule or report written with the project"},
    {ID_FILE_PAGE_SETUP, "Change the printer, paper and margins of the project"},
    {ID_FILE_PRINT_SETUP, "Change the printer and paper of the project"},
    {ID_FILE_PRINT, "Print the project"},
    {ID_FILE_PRINT_PREVIEW, "Show the pages as they will print"},
    {ID_SEND_MAIL, "Send the project by e-mail"},
    {ID_FILE_MRU_FILE1, "Open this project"},
    {ID_APP_EXIT, "Quit the program; asks to save the open projects"},
    {ID_EDIT_UNDO, "Undo the last change"},
    {ID_EDIT_REDO, "Redo the change last undone"},
    {ID_EDIT_CUT, "Move the selection to the clipboard"},
    {ID_EDIT_COPY, "Copy the selection to the clipboard"},
    {ID_EDIT_PASTE, "Insert the project on the clipboard"},
    {ID_EDIT_CLEAR, "Delete the selection"},
    {32964, "Take project properties from the project on the clipboard"},
    {32860, "Insert the objects of a project file into this project"},
    {35350, "Align the left edges of the selection"},
    {35351, "Align the selection on a vertical centre line"},
    {35352, "Align the right edges of the selection"},
    {35353, "Align the top edges of the selection"},
    {35354, "Align the selection on a horizontal centre line"},
    {35355, "Align the bottom edges of the selection"},
    {35400, "Space the selection evenly from left to right"},
    {35401, "Space the selection evenly from top to bottom"},
    {32820, "Mirror the selection from left to right"},
    {32821, "Mirror the selection from top to bottom"},
    {32850, "Rotate the selection a quarter turn to the left"},
    {32851, "Rotate the selection a quarter turn to the right"},
    {32828, "Draw the selected object in front of all others"},
    {32830, "Draw the selected object one step further forward"},
    {32831, "Draw the selected object one step further back"},
    {32829, "Draw the selected object behind all others"},
    {32912, "Exchange the places of the two selected components"},
    {32911, "Switch the selected components between their top and side views"},
    {ID_EDIT_SELECT_ALL, "Select every object of the project"},
    {32818, "Edit the properties of the selection, or of the project when nothing is selected"},
    {32849, "Select equipment for every component of the project"},
    {32839, "Recalculate only on request; Recalculate brings the results up to date"},
    {32840, "Recalculate the whole project now"},
    {ID_PRIMARY_SECONDARY_DESIGN, "Design the hydronic systems as primary-secondary loops"},
    {ID_INJECTION_SECONDARY_DESIGN, "Design the hydronic systems as injection-secondary loops"},
    {ID_USE_QUILLET_TEES, "Use Quillet tees where secondary loops join the primary"},
    {ID_SHOW_CONNECTOR_ARROWS, "Show the direction of flow on the connectors"},
    {ID_CONTROLS_WIRING_REFERENCE, "Draw the controls wiring as references instead of lines"},
    {ID_EQUIPMENT_ID_IN_REFERENCE, "Name the equipment in the controls references"},
    {ID_POINT_TYPES_DEVICE_RELATIVE, "Name the control point types as the devices see them"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
    {ID_CYCLE_ANNOTATION_VIEW, "Hide the next group of annotations, or show them all again"},
    {32874, "Show the drawing without pages"},
    {32875, "Show the drawing on its printed pages"},
    {35209, "Fit the whole drawing into the window"},
    {35210, "Show the drawing larger"},
    {35211, "Show the drawing smaller"},
    {35212, "Zoom to a factor of your own"},
    {32817, "Select objects with the mouse"},
    {32824, "Connect components with the mouse"},
    {32854, "Move the drawing with the mouse"},
    {32862, "Zoom into an area dragged with the mouse"},
    {34722, "Insert default hydronic pump"},
    {36000, "Insert a plenum of an air handler"},
    {36010, "Insert a plenum of a rooftop unit"},
    {37020, "Insert a space"},
    {32919, "Draw walls with the mouse"},
    {32920, "Draw virtual walls with the mouse"},
    {32916, "Insert a window into a wall"},
    {32917, "Insert a skylight"},
    {32918, "Insert a door into a wall"},
    {34626, "Insert a floor-plan detail frame"},
    {32861, "Insert the companions of the selected component"},
    {33574, "Insert another of the last component inserted"},
    {32876, "Drag out a controls viewport"},
    {32800, "Insert a project annotation"},
    {32801, "Insert a text annotation"},
    {35250, "Draw in colour"},
    {35251, "Draw in shades of grey"},
    {35252, "Draw in black and white"},
    {32926, "Show or hide the grid of the schematic"},
    {33520, "Group the selected shapes"},
    {33521, "Ungroup the selected shape group"},
    {ID_ANNOTATIONS, "Choose the annotations the project shows"},
    {ID_BACKGROUND_COLOR, "Background Color"},
    {ID_WINDOW_CASCADE, "Arrange the project windows so that they overlap"},
    {ID_WINDOW_TILE_HORZ, "Arrange the project windows side by side"},
    {ID_WINDOW_ARRANGE, "Line the minimized project windows up along the bottom"},
    {ID_HELP_WEB_SITE, "Open the program's web site"},
    {ID_HELP_TUTORIALS, "Open the online tutorials"},
    {ID_HELP_SUPPORT_EMAIL, "Write to technical support"},
    {ID_HELP_SUPPORT_PHONE, "The telephone number of technical support"},
    {ID_HELP_SUPPORT_SOFTWARE, "Open the software support page"},
    {ID_APP_ABOUT, "Show the program's version and copyright"},
    {ID_CONTEXT_HELP, "Show help on the next command or item clicked"},
};

// The prompts of command ranges that share one wording.
void RegisterRangePrompts()
{
    const auto add = [](UINT id, const char* prompt) { CResources::RegisterString(id, prompt); };
    for (UINT id = ID_FONT_PROJECT; id <= ID_FONT_PROJECT + 38; ++id)
        if (CQuorvexDoc::AnnotationFontOfCommand(id) >= 0)
            add(id, "Change the font of this kind of annotation");
    for (UINT id = 35100; id <= 35111; ++id)
        add(id, id == 35111 ? "Scale the component symbols by a factor of your own"
                            : "Scale the component symbols of the schematic");
    for (UINT id = 35150; id <= 35167; ++id)
        add(id, "Set the scale of the floor plan");
    for (UINT id = 35200; id <= 35208; ++id)
        add(id, "Show the drawing at this zoom factor");
    for (UINT id = ID_VIEW_TOOLBAR_FIRST; id <= ID_VIEW_TOOLBAR_FIRST + 4; ++id)
        add(id, "Show or hide this toolbar");
    for (UINT id = 33500; id <= 33519; ++id)
        add(id, "Draw this shape with the mouse");
    for (UINT id = 35000; id <= 35009; ++id)
        add(id, "Build a system with a wizard and place it");
    for (UINT id = 56202; id <= 56204; ++id)
        add(id, "Insert a fluid filter");
    for (UINT id = 32940; id <= 32947; ++id)
        add(id, "Work on the PDF background of the page under the pointer");
}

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

void AddInsertMenu(CMenu& menu)
{
    CMenu* insert = menu.AppendPopup("&Insert");
    // The families that can be placed today; the other families' commands come with their classes.
    CMenu* hydronic = insert->AppendPopup("&Hydronic");
    hydronic->AppendMenu(MF_STRING, 34722, "Hydronic &Pump");
    AppendFamilyMenu(*hydronic, 20125);
    AppendFamilyMenu(*hydronic, 20165);
    CMenu* filter = hydronic->AppendPopup("Fluid &Filter");
    for (int type = 0; type <= 2; ++type) {
        CString name;
        GetFluidFilterTypeName(type, true, name);
        filter->AppendMenu(MF_STRING, 56202 + static_cast<UINT>(type), name);
    }
    CMenu* air = insert->AppendPopup("&Air");
    air->AppendMenu(MF_STRING, 36000, "Plenum, Air Handler");
    air->AppendMenu(MF_STRING, 36010, "Plenum, Rooftop Unit");
    air->AppendMenu(MF_STRING, 37020, "&Space");
    CMenu* plan = insert->AppendPopup("&Floor Plan");
    plan->AppendMenu(MF_STRING, 32919, "&Wall");
    plan->AppendMenu(MF_STRING, 32920, "&Virtual Wall");
    plan->AppendMenu(MF_SEPARATOR);
    plan->AppendMenu(MF_STRING, 32916, "Wi&ndow");
    plan->AppendMenu(MF_STRING, 32917, "S&kylight");
    plan->AppendMenu(MF_STRING, 32918, "&Door");
    AppendFamilyMenu(*plan, 20162);
    CMenu* wizards = insert->AppendPopup("Wi&zards");
    wizards->AppendMenu(MF_STRING, 35000, "Air Handler Wizard");
    wizards->AppendMenu(MF_STRING, 35001, "Rooftop Unit Wizard");
    wizards->AppendMenu(MF_STRING, 35002, "Hydronic System Wizard");
    wizards->AppendMenu(MF_STRING, 35008, "Hydronic Subloop Wizard");
    wizards->AppendMenu(MF_STRING, 35005, "Hydronic Generation Wizard");
    wizards->AppendMenu(MF_STRING, 35009, "Hydronic Fluid Separation Subsystem Wizard");
    wizards->AppendMenu(MF_STRING, 35003, "Boiler");
    wizards->AppendMenu(MF_STRING, 35004, "Terminal Wizard");
    wizards->AppendMenu(MF_STRING, 35006, "Pump Wizard");
    wizards->AppendMenu(MF_STRING, 35007, "Steam Generation Wizard");
    insert->AppendMenu(MF_SEPARATOR);
    insert->AppendMenu(MF_STRING, 32861, "Insert &Duplicate Schematic Component");
    insert->AppendMenu(MF_STRING, 33574, "&Repeat Previous Insertion\tCtrl+R");
    insert->AppendMenu(MF_STRING, 32876, "Insert &Controls Viewport");
    insert->AppendMenu(MF_SEPARATOR);
    insert->AppendMenu(MF_STRING, 32800, "&Project Annotation...");
    insert->AppendMenu(MF_STRING, 32801, "&Text Annotation...");
    AppendConnectorAnnotationMenus(*insert);
    AppendRoomAnnotationMenu(*insert);
}

void AddLayoutMenu(CMenu& menu)
{
    CMenu* layout = menu.AppendPopup("&Layout");
    AppendArrangeMenu(*layout, ArrangeMenu::Align, "&Align");
    AppendArrangeMenu(*layout, ArrangeMenu::SpaceEvenly, "&Space Evenly");
    AppendArrangeMenu(*layout, ArrangeMenu::Mirror, "&Mirror");
    AppendArrangeMenu(*layout, ArrangeMenu::Rotate, "&Rotate");
    AppendArrangeMenu(*layout, ArrangeMenu::Move, "Mo&ve");
    layout->AppendMenu(MF_STRING, 32843, "Object &Order...");
    layout->AppendMenu(MF_SEPARATOR);
    CMenu* plan = layout->AppendPopup("&Floor Plan Scaling");
    static const char* const scales[] = {"1/32\" : 1'\t(1 : 384)", "1/16\" : 1'\t(1 : 192)", "3/32\" : 1'\t(1 : 128)",
                                         "1/8\" : 1'\t(1 : 96)",   "3/16\" : 1'\t(1 : 64)",  "1/4\" : 1'\t(1 : 48)",
                                         "3/8\" : 1'\t(1 : 32)",   "1/2\" : 1'\t(1 : 24)",   "3/4\" : 1'\t(1 : 16)",
                                         "1\" : 1'\t(1 : 12)",     "1 1/2\" : 1'\t(1 : 8)",  "3\" : 1'\t(1 : 4)"};
    for (UINT i = 0; i < 12; ++i)
        plan->AppendMenu(MF_STRING, 35150 + i, scales[i]);
    plan->AppendMenu(MF_SEPARATOR);
    static const char* const ratios[] = {"1 : 400", "1 : 200", "1 : 100", "1 : 50", "1 : 25", "1 : 10"};
    for (UINT i = 0; i < 6; ++i)
        plan->AppendMenu(MF_STRING, 35162 + i, ratios[i]);
    CMenu* colours = layout->AppendPopup("&Color Scheme");
    colours->AppendMenu(MF_STRING, 35250, "&Color");
    colours->AppendMenu(MF_STRING, 35251, "&Grayscale");
    colours->AppendMenu(MF_STRING, 35252, "&Black and White");
    layout->AppendMenu(MF_STRING, 32926, "Schematic &Grid");
}

void AddShapeMenu(CMenu& menu)
{
    CMenu* shape = menu.AppendPopup("S&hape");
    shape->AppendMenu(MF_STRING, 33500, "&Line");
    shape->AppendMenu(MF_STRING, 33501, "&Polyline");
    CMenu* arrows = shape->AppendPopup("&Arrow");
    arrows->AppendMenu(MF_STRING, 33502, "Outlined Line Arrow");
    arrows->AppendMenu(MF_STRING, 33503, "Filled Line Arrow");
    arrows->AppendMenu(MF_STRING, 33504, "Outlined Polyline Arrow");
    arrows->AppendMenu(MF_STRING, 33505, "Filled Polyline Arrow");
    static const char* const shapes[] = {"Square", "Rounded Square", "Rectangle", "Rounded Rectangle",
                                         "Circle", "Ellipse",        "Polygon"};
    CMenu* outlined = shape->AppendPopup("&Outlined");
    CMenu* filled = shape->AppendPopup("&Filled");
    for (UINT i = 0; i < 7; ++i) {
        outlined->AppendMenu(MF_STRING, 33506 + 2 * i, shapes[i]);
        filled->AppendMenu(MF_STRING, 33507 + 2 * i, shapes[i]);
    }
    shape->AppendMenu(MF_SEPARATOR);
    shape->AppendMenu(MF_STRING, 33520, "&Group");
    shape->AppendMenu(MF_STRING, 33521, "&Ungroup");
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
    file->AppendMenu(MF_STRING, 32860, "&Insert...");
    AddImportMenu(*file);
    file->AppendMenu(MF_SEPARATOR);
    file->AppendMenu(MF_STRING, 32855, "Report Op&tions...");
    CMenu* coordination = file->AppendPopup("Open Coordination File");
    coordination->AppendMenu(MF_STRING, 34000, "no coordination files");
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
    edit->AppendMenu(MF_STRING, ID_EDIT_CLEAR, "&Delete\tDel");
    edit->AppendMenu(MF_STRING, 32964, "Merge Project Properties...");
    edit->AppendMenu(MF_STRING, ID_EDIT_SELECT_ALL, "Select &All\tCtrl+A");
    edit->AppendMenu(MF_SEPARATOR);
    edit->AppendMenu(MF_STRING, 32818, "Proper&ties...\tAlt+Return");
    edit->AppendMenu(MF_STRING, 32849, "Select &Equipment");
    edit->AppendMenu(MF_SEPARATOR);
    CMenu* scaling = edit->AppendPopup("&Schematic Scaling");
    static const char* const factors[] = {"25%",  "50%",  "75%",  "100%", nullptr, "150%",
                                          "200%", "250%", "300%", "400%", "500%"};
    for (UINT i = 0; i < 11; ++i)
        if (factors[i])
            scaling->AppendMenu(MF_STRING, 35100 + i, factors[i]);
    scaling->AppendMenu(MF_SEPARATOR);
    scaling->AppendMenu(MF_STRING, 35111, "Custom...");
    edit->AppendMenu(MF_STRING, 32912, "Swap Two Components\tS");
    edit->AppendMenu(MF_STRING, 32911, "Toggle Component Top/Side View\tV");
    edit->AppendMenu(MF_SEPARATOR);
    edit->AppendMenu(MF_STRING, 32839, "&Manual Recalculation\tShift+F9");
    edit->AppendMenu(MF_STRING, 32840, "Recalculate");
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
    AddInsertMenu(menu);
    AddLayoutMenu(menu);
    AddShapeMenu(menu);

    CMenu* format = menu.AppendPopup("F&ormat");
    format->AppendMenu(MF_STRING, ID_ANNOTATIONS, "&Annotations...");
    AddFontMenu(*format);
    format->AppendMenu(MF_SEPARATOR);
    format->AppendMenu(MF_STRING, ID_FILE_PAGE_SETUP, "Page Set&up...");
    format->AppendMenu(MF_STRING, ID_BACKGROUND_COLOR, "&Background Color...");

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
    CResources::RegisterString(190, "Insert");
    CResources::RegisterString(IDS_OLE_INIT_FAILED,
                               "OLE initialization failed. Make sure that the OLE libraries are the correct version.");
    CResources::RegisterString(ID_INDICATOR_LOADS, "Total heating load: 000000000000000 btu/h; Total cooling load: "
                                                   "000000000000000 btu/h");
    CResources::RegisterString(ID_INDICATOR_RECALC, "RECALC");
    CResources::RegisterString(ID_INDICATOR_CAPS, "CAP");
    CResources::RegisterString(ID_INDICATOR_NUM, "NUM");
    CResources::RegisterString(ID_INDICATOR_SCRL, "SCRL");

    for (const CommandPrompt& entry : CommandPrompts)
        CResources::RegisterString(entry.id, entry.prompt);
    RegisterRangePrompts();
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
    // An insertion button without a prompt of its own inserts its family's default variant.
    for (UINT bar : {IDR_TOOLBAR_HYDRONIC, IDR_TOOLBAR_HYDRONIC_PIPE}) {
        for (const ToolBarButtonResource& button : *CResources::FindToolBar(bar)) {
            CString prompt;
            if (button.nID < 34500 || button.nID > 34999 || CResources::LoadString(button.nID, prompt))
                continue;
            CString family = button.tooltip;
            family.MakeLower();
            const CString text = CString("Insert default ") + family + "\n" + button.tooltip;
            CResources::RegisterString(button.nID, text.GetString());
        }
    }
    RegisterToolbarDropDownMenus();
    RegisterCommandPictures();
    // The view's insertion buttons remember their choices in the frame's drop-down table.
    CQuorvexView::s_pGetToolbarDropDownChoice = GetToolbarDropDownChoice;
    CQuorvexView::s_pFindToolbarDropDownMenu = FindToolbarDropDownMenu;
    // The view's PDF background scaling command asks its value in the shell's dialog.
    CQuorvexView::s_pAskPdfBackgroundScale = CDlgPDFBackgroundScaling::AskScale;
    // Copy, Paste and Insert store and read the application's project file.
    CQuorvexView::s_pWriteProjectFile = CQuorvexProjectFile::WriteBytes;
    CQuorvexView::s_pReadProjectFile = CQuorvexProjectFile::ReadFrom;
    CQuorvexView::s_pAskMergeGroups = CDlgMergeProjectProperties::AskGroups;
}
