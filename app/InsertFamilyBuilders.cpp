#include "app/InsertFamilyBuilders.h"

#include "app/CMainFrame.h"

#include "components/pumps/CPump.h"
#include "components/specialties/CCondensateNeutralizer.h"
#include "components/specialties/CFlowSwitch.h"
#include "components/specialties/CFluidFilter.h"
#include "components/specialties/SpecialtyCatalogues.h"
#include "model/CPlenum.h"
#include "model/CSpace.h"
#include "model/project/ComponentTypeCatalogue.h"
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

// Pumps: the command gives medium, recirculation service and pump type; the constructor
// takes medium and type, and the service sets the domestic recirculation flag afterwards.
CComponent* BuildPump(CProject* project, const InsertVariant& codes)
{
    BYTE medium = 0;
    BYTE service = 0;
    BYTE type = 0;
    if (codes.m_Count != 3 || !CodeByte(codes, 0, medium) || !CodeByte(codes, 1, service) || !CodeByte(codes, 2, type))
        return nullptr;
    auto* pump = new CPump(project, medium, type);
    pump->m_Recirculation = service != 0;
    return pump;
}

bool ReadPump(const CComponent* component, InsertVariant& out)
{
    const auto* pump = dynamic_cast<const CPump*>(component);
    if (!pump)
        return false;
    out.m_Count = 3;
    out.m_Codes[0] = pump->m_Medium;
    out.m_Codes[1] = pump->m_Recirculation ? 1 : 0;
    out.m_Codes[2] = pump->m_PumpType;
    return true;
}

// The specialties whose commands give their type code alone.
template <class T> CComponent* BuildTyped(CProject* project, const InsertVariant& codes)
{
    BYTE type = 0;
    if (codes.m_Count != 1 || !CodeByte(codes, 0, type))
        return nullptr;
    return new T(project, type);
}

// The variant's one code read back from the member that holds it (the type, by default).
template <class T, auto Code = &T::m_Type> bool ReadTyped(const CComponent* component, InsertVariant& out)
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

void CondensateNeutralizerName(int type, CString& out)
{
    // The generic types by their generic form, the maker's by their model names.
    GetCondensateNeutralizerTypeName(type, type <= 2, out);
}

void FillCondensateNeutralizerMenu(CMenu& popup)
{
    AppendTypeItems(popup, 53850, 53869, CondensateNeutralizerName);
}

void FillFlowSwitchMenu(CMenu& popup)
{
    AppendTypeItems(popup, 50500, 50509, GetFlowSwitchTypeName);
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
    RegisterInsertFactory("CPump", BuildPump);
    RegisterVariantReader(ComponentType::Pump, ReadPump);
    RegisterInsertFactory("CCondensateNeutralizer", BuildTyped<CCondensateNeutralizer>);
    RegisterVariantReader(ComponentType::CondensateNeutralizer, ReadTyped<CCondensateNeutralizer>);
    RegisterInsertFactory("CFlowSwitch", BuildTyped<CFlowSwitch>);
    RegisterVariantReader(ComponentType::FlowSwitch, ReadTyped<CFlowSwitch>);
    RegisterInsertFactory("CFluidFilter", BuildTyped<CFluidFilter>);
    RegisterVariantReader(ComponentType::FluidFilter, ReadTyped<CFluidFilter>);
    // Plenums: the placement in their holding unit (1 air handler, 7 rooftop unit).
    RegisterInsertFactory("CPlenum", BuildTyped<CPlenum>);
    RegisterVariantReader("CPlenum", ReadTyped<CPlenum, &CPlenum::m_Configuration>);
    RegisterInsertFactory("CSpace", BuildSpace);
    RegisterVariantReader(ComponentType::Space, ReadSpace);

    // The drop-down menus of the toolbar buttons of these families list their variants.
    SetToolbarVariantMenuFiller(20125, FillCondensateNeutralizerMenu);
    SetToolbarVariantMenuFiller(20165, FillFlowSwitchMenu);
    SetToolbarVariantMenuFiller(20162, FillFloorPlanDetailMenu);
}
