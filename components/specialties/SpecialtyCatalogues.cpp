#include "components/specialties/SpecialtyCatalogues.h"

namespace {

// The first maker of the list whose types hold the type; 0xFFFF when none.
template <class TypesOf> WORD FirstMakerOfType(const WORD* makers, TypesOf typesOf, BYTE type)
{
    for (; *makers != 0xFFFF; ++makers) {
        for (const BYTE* t = typesOf(*makers); t && *t != 0xFF; ++t) {
            if (*t == type)
                return *makers;
        }
    }
    return 0xFFFF;
}

// The library files, with the makers' folder names. Maker 36's folder is its name in the
// makers' table.
constexpr const char* NeutralizerLibrary = "Manufacturer 36/Condensate Neutralizer 0.so";
constexpr const char* FlowSwitchLibrary = "Pellimar/Flow Switch 0.so";
constexpr const char* FluidFilterLibrary = "Manufacturer 36/Fluid Filter 0.so";

} // namespace

// ---- Condensate neutralizer

const WORD* GetCondensateNeutralizerManufacturers()
{
    static constexpr WORD Makers[] = {SpecialtyMaker::Maker36, SpecialtyMaker::None, 0xFFFF};
    return Makers;
}

const BYTE* GetCondensateNeutralizerTypes(WORD manufacturer)
{
    static constexpr BYTE Maker36Types[] = {3, 4, 5, 6, 7, 8, 0xFF};
    static constexpr BYTE GenericTypes[] = {0, 1, 2, 0xFF};
    return manufacturer == SpecialtyMaker::Maker36 ? Maker36Types : GenericTypes;
}

WORD GetCondensateNeutralizerManufacturerOfType(BYTE type)
{
    return FirstMakerOfType(GetCondensateNeutralizerManufacturers(), GetCondensateNeutralizerTypes, type);
}

void GetCondensateNeutralizerTypeName(int type, bool generic, CString& out)
{
    // The model forms of the maker's types are the catalogue's model names, each followed by
    // the generic form in parentheses.
    static constexpr const char* ModelForms[] = {
        "Other",
        "Capsule",
        "Tank",
        " Any Standard",
        "Model C1 (Capsule)",
        "Model C2 (Capsule)",
        "Model T1 (Tank)",
        "Model T1 x 2 (Tank)",
        "Model TP1 (Tank with Pump)",
    };
    static constexpr const char* GenericForms[] = {
        "Other", "Capsule", "Tank", "Standard", "Capsule", "Capsule", "Tank", "Tank", "Tank with Pump",
    };
    if (type < 0 || type > 8) {
        out.Empty();
        return;
    }
    out = generic ? GenericForms[type] : ModelForms[type];
}

BYTE MatchCondensateNeutralizerTypeToManufacturer(BYTE type, WORD manufacturer)
{
    if (GetCondensateNeutralizerManufacturerOfType(type) == manufacturer)
        return type;
    if (manufacturer == SpecialtyMaker::Maker36)
        return type == 1 ? 4 : type == 2 ? 6 : 3;
    if (manufacturer == SpecialtyMaker::None) {
        if (type >= 3 && type <= 5)
            return 1;
        if (type >= 6 && type <= 8)
            return 2;
        return 0;
    }
    return type;
}

const char* GetCondensateNeutralizerLibrary(WORD manufacturer)
{
    return manufacturer == SpecialtyMaker::Maker36 ? NeutralizerLibrary : nullptr;
}

// ---- Flow switch

const WORD* GetFlowSwitchManufacturers()
{
    static constexpr WORD Makers[] = {SpecialtyMaker::Program, SpecialtyMaker::None, 0xFFFF};
    return Makers;
}

const BYTE* GetFlowSwitchTypes(WORD manufacturer)
{
    static constexpr BYTE GenericTypes[] = {0, 0xFF};
    static constexpr BYTE ProgramTypes[] = {1, 0xFF};
    if (manufacturer == SpecialtyMaker::None)
        return GenericTypes;
    if (manufacturer == SpecialtyMaker::Program)
        return ProgramTypes;
    return nullptr;
}

WORD GetFlowSwitchManufacturerOfType(BYTE type)
{
    return FirstMakerOfType(GetFlowSwitchManufacturers(), GetFlowSwitchTypes, type);
}

void GetFlowSwitchTypeName(int type, CString& out)
{
    if (type == 0)
        out = "Other";
    else if (type == 1)
        out = "Industrial";
    else
        out.Empty();
}

BYTE MatchFlowSwitchTypeToManufacturer(BYTE type, WORD manufacturer)
{
    if (GetFlowSwitchManufacturerOfType(type) == manufacturer)
        return type;
    if (manufacturer == SpecialtyMaker::None)
        return 0;
    if (manufacturer == SpecialtyMaker::Program)
        return 1;
    return type;
}

const char* GetFlowSwitchLibrary(WORD manufacturer)
{
    return manufacturer == SpecialtyMaker::Program ? FlowSwitchLibrary : nullptr;
}

// ---- Fluid filter

const WORD* GetFluidFilterManufacturers()
{
    static constexpr WORD Makers[] = {SpecialtyMaker::Maker36, SpecialtyMaker::None, 0xFFFF};
    return Makers;
}

const BYTE* GetFluidFilterTypes(WORD manufacturer)
{
    static constexpr BYTE GenericTypes[] = {0, 1, 0xFF};
    static constexpr BYTE Maker36Types[] = {2, 0xFF};
    if (manufacturer == SpecialtyMaker::None)
        return GenericTypes;
    if (manufacturer == SpecialtyMaker::Maker36)
        return Maker36Types;
    return nullptr;
}

WORD GetFluidFilterManufacturerOfType(BYTE type)
{
    return FirstMakerOfType(GetFluidFilterManufacturers(), GetFluidFilterTypes, type);
}

void GetFluidFilterTypeName(int type, bool generic, CString& out)
{
    switch (type) {
    case 0:
        out = "Side Stream";
        break;
    case 1:
        out = "Full Stream";
        break;
    case 2:
        // The model form is the maker's series name with the generic form in parentheses.
        out = generic ? "Side Stream Filter Package" : "Series SF (Side Stream Filter Package)";
        break;
    default:
        out.Empty();
        break;
    }
}

BYTE MatchFluidFilterTypeToManufacturer(BYTE type, WORD manufacturer)
{
    if (GetFluidFilterManufacturerOfType(type) == manufacturer)
        return type;
    if (manufacturer == SpecialtyMaker::None)
        return 0;
    if (manufacturer == SpecialtyMaker::Maker36)
        return 2;
    return type;
}

const char* GetFluidFilterLibrary(WORD manufacturer)
{
    return manufacturer == SpecialtyMaker::Maker36 ? FluidFilterLibrary : nullptr;
}
