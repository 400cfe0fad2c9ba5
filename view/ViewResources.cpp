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

    AppendArrangeMenu(*popup, ArrangeMenu::Mirror, "Mirror");
    AppendArrangeMenu(*popup, ArrangeMenu::Rotate, "Rotate");
    AppendArrangeMenu(*popup, ArrangeMenu::SpaceEvenly, "Space Evenly");
    AppendArrangeMenu(*popup, ArrangeMenu::Align, "Align");
    AppendArrangeMenu(*popup, ArrangeMenu::Move, "Move");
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

void AppendArrangeMenu(CMenu& menu, ArrangeMenu which, const char* title)
{
    struct Item {
        UINT m_Id;
        const char* m_Text;
    };
    static constexpr Item Align[] = {{35350, "&Left"}, {35351, "Center L&eft/Right"}, {35352, "&Right"},
                                     {35353, "&Top"},  {35354, "Center T&op/Bottom"}, {35355, "&Bottom"}};
    static constexpr Item SpaceEvenly[] = {{35400, "&Left/Right"}, {35401, "&Top/Bottom"}};
    static constexpr Item Mirror[] = {{32820, "Left/Right"}, {32821, "Top/Bottom"}};
    static constexpr Item Rotate[] = {{32850, "Left"}, {32851, "Right"}};
    static constexpr Item Move[] = {
        {32828, "To Front\tAlt+>"}, {32830, "Forward\t>"}, {32831, "Backward\t<"}, {32829, "To Back\tAlt+<"}};
    CMenu* popup = menu.AppendPopup(title);
    const auto add = [popup](const auto& items) {
        for (const Item& item : items)
            popup->AppendMenu(MF_STRING, item.m_Id, item.m_Text);
    };
    switch (which) {
    case ArrangeMenu::Align:
        add(Align);
        break;
    case ArrangeMenu::SpaceEvenly:
        add(SpaceEvenly);
        break;
    case ArrangeMenu::Mirror:
        add(Mirror);
        break;
    case ArrangeMenu::Rotate:
        add(Rotate);
        break;
    case ArrangeMenu::Move:
        add(Move);
        break;
    }
}

void RegisterViewResources()
{
    CResources::RegisterMenu(IDR_VIEW_CONTEXT_MENU, BuildViewContextMenu);
}
