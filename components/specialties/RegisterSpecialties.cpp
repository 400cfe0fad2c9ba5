#include "components/specialties/RegisterSpecialties.h"

#include "components/specialties/CCondensateNeutralizer.h"
#include "components/specialties/CFlowSwitch.h"
#include "components/specialties/CFluidFilter.h"
#include "components/specialties/SpecialtyCatalogues.h"
#include "model/ArchiveVersions.h"
#include "model/ClassTags.h"
#include "model/project/FamilyDescriptor.h"
#include "platform/core/CString.h"

namespace {

// The specialties' insert commands give their type code alone.
template <class T> CComponent* BuildTyped(CProject* project, const InsertVariant& codes)
{
    const double code = codes.m_Count == 1 ? codes.m_Codes[0] : -1.0;
    if (!(code >= 0.0 && code <= 255.0) || code != static_cast<double>(static_cast<int>(code)))
        return nullptr;
    return new T(project, static_cast<BYTE>(code));
}

template <class T> bool ReadTyped(const CComponent* component, InsertVariant& out)
{
    const auto* typed = dynamic_cast<const T*>(component);
    if (!typed)
        return false;
    out.m_Count = 1;
    out.m_Codes[0] = typed->m_Type;
    return true;
}

void CondensateNeutralizerName(int type, CString& out)
{
    // The generic types by their generic form, the maker's by their model names.
    GetCondensateNeutralizerTypeName(type, type <= 2, out);
}

template <class T, WORD Tag, WORD Type, WORD Version> constexpr FamilyClass SpecialtyClass(const char* name)
{
    return {Tag, Type, Version, name, MakeFamilyObject<T>, MakeFamilyComponent<T>, BuildTyped<T>, ReadTyped<T>};
}

constexpr FamilyClass SpecialtyClasses[] = {
    SpecialtyClass<CCondensateNeutralizer, ClassTag::CondensateNeutralizer, ComponentType::CondensateNeutralizer,
                   ArchiveVersion::CondensateNeutralizer>("CCondensateNeutralizer"),
    SpecialtyClass<CFlowSwitch, ClassTag::FlowSwitch, ComponentType::FlowSwitch, ArchiveVersion::FlowSwitch>(
        "CFlowSwitch"),
    SpecialtyClass<CFluidFilter, ClassTag::FluidFilter, ComponentType::FluidFilter, ArchiveVersion::FluidFilter>(
        "CFluidFilter"),
};

// The drop-down menus of the neutralizer's and the flow switch's toolbar buttons list their types.
constexpr FamilyToolbarMenu SpecialtyMenus[] = {
    {20125, 53850, 53869, CondensateNeutralizerName},
    {20165, 50500, 50509, GetFlowSwitchTypeName},
};

constexpr FamilyDescriptor SpecialtiesFamily{"specialties", SpecialtyClasses, SpecialtyMenus};

} // namespace

const FamilyDescriptor& GetSpecialtiesFamily()
{
    return SpecialtiesFamily;
}

void RegisterSpecialties()
{
    RegisterFamilyClasses(SpecialtiesFamily);
}
