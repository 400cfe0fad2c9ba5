#include "app/InsertFamilyBuilders.h"

#include "app/CMainFrame.h"

#include "components/families/Families.h"
#include "model/CPlenum.h"
#include "model/CSpace.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "model/project/FamilyDescriptor.h"
#include "platform/ui/CMenu.h"
#include "view/InsertCommandTable.h"

namespace {

// A decoded code as the byte the constructors take; false for anything a byte cannot hold.
bool CodeByte(const InsertVariant& codes, int index, BYTE& out)
{
    const double code = codes.m_Codes[index];
    if (!(code >= 0.0 && code <= 255.0) || code != static_cast<double>(static_cast<int>(code)))
        return false;
    out = static_cast<BYTE>(code);
    return true;
}

// Classes whose commands give one code: the member that holds it (plenums).
template <class T> CComponent* BuildTyped(CProject* project, const InsertVariant& codes)
{
    BYTE type = 0;
    if (codes.m_Count != 1 || !CodeByte(codes, 0, type))
        return nullptr;
    return new T(project, type);
}

// The variant's one code read back from the member that holds it.
template <class T, auto Code> bool ReadTyped(const CComponent* component, InsertVariant& out)
{
    const auto* typed = dynamic_cast<const T*>(component);
    if (!typed)
        return false;
    out.m_Count = 1;
    out.m_Codes[0] = typed->*Code;
    return true;
}

// Spaces: the ventilation category and the space type, 255 for the one not chosen (both for
// "Other"); the constructor picks the ventilation method from them.
CComponent* BuildSpace(CProject* project, const InsertVariant& codes)
{
    BYTE ventilationCategory = 0;
    BYTE spaceType = 0;
    if (codes.m_Count != 2 || !CodeByte(codes, 0, ventilationCategory) || !CodeByte(codes, 1, spaceType))
        return nullptr;
    return new CSpace(project, ventilationCategory, spaceType);
}

// A space names its ventilation category under the ventilation-rate method (6) and its space
// type under the health-care method (7); under any other method it names no one item.
bool ReadSpace(const CComponent* component, InsertVariant& out)
{
    const auto* space = dynamic_cast<const CSpace*>(component);
    if (!space)
        return false;
    constexpr double None = 255;
    out.m_Count = 0;
    if (space->m_VentilationMethod == 6) {
        out.m_Count = 2;
        out.m_Codes[0] = space->m_ASHRAE62Data.m_OccupancyType;
        out.m_Codes[1] = None;
    } else if (space->m_VentilationMethod == 7) {
        out.m_Count = 2;
        out.m_Codes[0] = None;
        out.m_Codes[1] = space->m_ASHRAE170Data.m_SpaceType;
    }
    return true;
}

// ---- Variant menus of the toolbar drop-down buttons

// One item per identifier the family's range defines, in identifier order, named from the
// decoded type code; codes the name function leaves empty get no item.
void AppendTypeItems(CMenu& popup, UINT first, UINT last, void (*name)(int type, CString& out))
{
    for (UINT id = first; id <= last; ++id) {
        InsertVariant codes;
        if (!InsertCommandTable::Decode(id, codes) || codes.m_Count != 1)
            continue;
        CString text;
        name(static_cast<int>(codes.m_Codes[0]), text);
        text.Trim();
        if (!text.IsEmpty())
            popup.AppendMenu(MF_STRING, id, text);
    }
}

// Detail frames: a side-view and a top-view block, each of the four frame sizes.
void FillFloorPlanDetailMenu(CMenu& popup)
{
    static constexpr const char* Views[] = {"Side View Detail", "Top View Detail"};
    static constexpr const char* Sizes[] = {"8' x 8'", "8' x 4'", "4' x 8'", "4' x 4'"};
    for (int view = 0; view < 2; ++view) {
        CMenu* block = popup.AppendPopup(Views[view]);
        for (UINT k = 0; k < 4; ++k)
            block->AppendMenu(MF_STRING, 53810 + 10 * static_cast<UINT>(view) + k, Sizes[k]);
    }
}

} // namespace

void RegisterInsertFamilies()
{
    using namespace InsertCommandTable;
    // Each family's insert builders, variant readers and toolbar variant menus.
    for (const FamilyDescriptor* family : GetFamilies()) {
        for (const FamilyClass& c : family->m_Classes) {
            if (c.m_ClassName && c.m_BuildInsert)
                RegisterInsertFactory(c.m_ClassName, c.m_BuildInsert);
            if (c.m_ReadVariant)
                RegisterVariantReader(c.m_TypeId, c.m_ReadVariant);
        }
        for (const FamilyToolbarMenu& menu : family->m_ToolbarMenus) {
            SetToolbarVariantMenuFiller(menu.m_Button, [menu](CMenu& popup) {
                AppendTypeItems(popup, menu.m_First, menu.m_Last, menu.m_Name);
            });
        }
    }
    // The object model's own classes. Plenums: the placement in their holding unit (1 air
    // handler, 7 rooftop unit).
    RegisterInsertFactory("CPlenum", BuildTyped<CPlenum>);
    RegisterVariantReader("CPlenum", ReadTyped<CPlenum, &CPlenum::m_Configuration>);
    RegisterInsertFactory("CSpace", BuildSpace);
    RegisterVariantReader(ComponentType::Space, ReadSpace);

    SetToolbarVariantMenuFiller(20162, FillFloorPlanDetailMenu);
}
