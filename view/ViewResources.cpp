#include "view/ViewResources.h"

#include "platform/ui/CMenu.h"
#include "platform/ui/CResources.h"

namespace {

// One connector kind's annotation pop-up: an item per quantity (first id + 10 ...), their
// "Delete" variants (first id + 20 ...) and "Custom..." (the first id).
void AddConnectorAnnotationMenu(CMenu& menu, const char* title, UINT first, std::initializer_list<const char*> items)
{
    CMenu* popup = menu.AppendPopup(title);
    UINT offset = 10;
    for (const char* item : items)
        popup->AppendMenu(MF_STRING, first + offset++, item);
    CMenu* remove = popup->AppendPopup("Delete");
    offset = 20;
    for (const char* item : items)
        remove->AppendMenu(MF_STRING, first + offset++, item);
    popup->AppendMenu(MF_SEPARATOR);
    popup->AppendMenu(MF_STRING, first, "Custom...");
}

void BuildViewContextMenu(CMenu& menu)
{
    CMenu* popup = menu.AppendPopup("Schematic");
    popup->AppendMenu(MF_STRING, 57635, "Cu&t\tCtrl+X");
    popup->AppendMenu(MF_STRING, 57634, "&Copy\tCtrl+C");
    popup->AppendMenu(MF_STRING, 57637, "&Paste\tCtrl+V");
    popup->AppendMenu(MF_STRING, 57632, "&Delete\tDel");
    popup->AppendMenu(MF_SEPARATOR);
    popup->AppendMenu(MF_STRING, 32818, "Proper&ties...\tAlt+Enter");
    popup->AppendMenu(MF_SEPARATOR);

    CMenu* pdf = popup->AppendPopup("PDF Background");
    pdf->AppendMenu(MF_STRING, 32940, "Properties...");
    pdf->AppendMenu(MF_STRING, 32941, "Insert...");
    pdf->AppendMenu(MF_STRING, 32942, "Delete");
    pdf->AppendMenu(MF_STRING, 32943, "Move");
    pdf->AppendMenu(MF_STRING, 32945, "Scaling...");
    pdf->AppendMenu(MF_STRING, 32946, "Rotate Left");
    pdf->AppendMenu(MF_STRING, 32947, "Rotate Right");
    popup->AppendMenu(MF_SEPARATOR);

    popup->AppendMenu(MF_STRING, 32861, "Insert &Duplicate Schematic Component");
    popup->AppendMenu(MF_STRING, 32912, "Swap Two Components\tS");
    popup->AppendMenu(MF_STRING, 32902, "Convert Components");
    popup->AppendMenu(MF_STRING, 32910, "Insert Component Top View");
    popup->AppendMenu(MF_STRING, 32911, "Toggle Component Top/Side View\tV");
    popup->AppendMenu(MF_SEPARATOR);
    popup->AppendMenu(MF_STRING, 33574, "Repeat Previous Insertion\tCtrl+R");
    popup->AppendMenu(MF_STRING, 32876, "Insert Controls Viewport");
    popup->AppendMenu(MF_SEPARATOR);

    AppendConnectorAnnotationMenus(*popup);
    popup->AppendMenu(MF_SEPARATOR);
    popup->AppendMenu(MF_STRING, 32801, "&Text Annotation...");
    popup->AppendMenu(MF_STRING, 32800, "&Project Annotation...");
    popup->AppendMenu(MF_SEPARATOR);
    popup->AppendMenu(MF_STRING, 32843, "Object &Order...");
    popup->AppendMenu(MF_SEPARATOR);
    popup->AppendMenu(MF_STRING, 33520, "Group");
    popup->AppendMenu(MF_STRING, 33521, "Ungroup");
    popup->AppendMenu(MF_SEPARATOR);

    CMenu* mirror = popup->AppendPopup("Mirror");
    mirror->AppendMenu(MF_STRING, 32820, "Left/Right");
    mirror->AppendMenu(MF_STRING, 32821, "Top/Bottom");
    CMenu* rotate = popup->AppendPopup("Rotate");
    rotate->AppendMenu(MF_STRING, 32850, "Left");
    rotate->AppendMenu(MF_STRING, 32851, "Right");
    CMenu* space = popup->AppendPopup("Space Evenly");
    space->AppendMenu(MF_STRING, 35400, "&Left/Right");
    space->AppendMenu(MF_STRING, 35401, "&Top/Bottom");
    CMenu* align = popup->AppendPopup("Align");
    align->AppendMenu(MF_STRING, 35350, "&Left");
    align->AppendMenu(MF_STRING, 35351, "Center L&eft/Right");
    align->AppendMenu(MF_STRING, 35352, "&Right");
    align->AppendMenu(MF_STRING, 35353, "&Top");
    align->AppendMenu(MF_STRING, 35354, "Center T&op/Bottom");
    align->AppendMenu(MF_STRING, 35355, "&Bottom");
    CMenu* move = popup->AppendPopup("Move");
    move->AppendMenu(MF_STRING, 32828, "To Front\tAlt+>");
    move->AppendMenu(MF_STRING, 32830, "Forward\t>");
    move->AppendMenu(MF_STRING, 32831, "Backward\t<");
    move->AppendMenu(MF_STRING, 32829, "To Back\tAlt+<");
}

} // namespace

void AppendConnectorAnnotationMenus(CMenu& menu)
{
    AddConnectorAnnotationMenu(
        menu, "Duct Annotations", 35700,
        {"Size", "Airflow", "Temperature", "Length", "Static Pressure", "Velocity", "Identification"});
    AddConnectorAnnotationMenu(
        menu, "Hydronic Pipe Annotations", 35750,
        {"Diameter", "Flow", "Temperature", "Length", "Head Loss", "Velocity", "Identification", "Callout"});
    AddConnectorAnnotationMenu(
        menu, "Steam Pipe Annotations", 35800,
        {"Diameter", "Flow", "Pressure", "Length", "Pressure Drop", "Velocity", "Identification"});
    AddConnectorAnnotationMenu(
        menu, "Domestic Pipe Annotations", 55750,
        {"Diameter", "Fixture Units", "Flow", "Temperature", "Length", "Pressure Drop", "Velocity", "Identification"});
    AddConnectorAnnotationMenu(menu, "Drain-Waste-Vent Pipe Annotations", 55800,
                               {"Diameter", "Fixture Units", "Length", "Identification"});
}

void AppendRoomAnnotationMenu(CMenu& menu)
{
    // 35860-35862 add the items, 35870-35872 delete the same ones.
    static constexpr const char* Items[] = {"Identification and Load Data", "Load Data", "Identification"};
    CMenu* popup = menu.AppendPopup("Floor Plan Room Annotations");
    for (UINT k = 0; k < 3; ++k)
        popup->AppendMenu(MF_STRING, 35860 + k, Items[k]);
    CMenu* remove = popup->AppendPopup("Delete");
    for (UINT k = 0; k < 3; ++k)
        remove->AppendMenu(MF_STRING, 35870 + k, Items[k]);
}

void RegisterViewResources()
{
    CResources::RegisterMenu(IDR_VIEW_CONTEXT_MENU, BuildViewContextMenu);
}
