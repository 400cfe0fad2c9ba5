// The pipe vocabularies. The size tables are in PipeSizeTables.cpp (generated).
#include "data/PipeVocabulary.h"

#include "model/ManufacturerNames.h"

namespace {

// Manufacturer codes of the outside makers whose products are among the materials.
constexpr WORD MakerA = 14; // fibre-reinforced polypropylene pipe and its fusion-welded fittings
constexpr WORD MakerB = 37; // press-fitting systems, PEX and stainless steel pipe
constexpr WORD MakerC = 49; // PEX pipe and fittings

struct MaterialName {
    const char* m_Long;  // long form; the maker's name follows in parentheses when m_Maker is set
    const char* m_Short; // null: the same as the long form
    WORD m_Maker;        // 0 for a generic material
    double m_Roughness;  // ft
};

CString FormatMaterial(const MaterialName& name, bool shortForm)
{
    if (shortForm)
        return name.m_Short ? name.m_Short : name.m_Long;
    CString text = name.m_Long;
    if (name.m_Maker)
        text += " (" + GetManufacturerName(name.m_Maker) + ")";
    return text;
}

struct ConnectionTypeName {
    const char* m_System; // the system's name: the short form
    const char* m_Long;   // long system name when it differs from the short form; null otherwise
    WORD m_Maker;         // 0: no maker ("Unspecified")
};

CString FormatConnectionType(const ConnectionTypeName& name, bool shortForm)
{
    if (shortForm || !name.m_Maker)
        return name.m_System;
    return GetManufacturerName(name.m_Maker) + " - " + (name.m_Long ? name.m_Long : name.m_System);
}

template <std::size_t N> CString MaterialFromTable(const MaterialName (&table)[N], BYTE material, bool shortForm)
{
    return material < N ? FormatMaterial(table[material], shortForm) : CString();
}

template <std::size_t N> double RoughnessFromTable(const MaterialName (&table)[N], BYTE material)
{
    return material < N ? table[material].m_Roughness : 0.0;
}

template <std::size_t N> CString ConnectionFromTable(const ConnectionTypeName (&table)[N], BYTE type, bool shortForm)
{
    return type < N ? FormatConnectionType(table[type], shortForm) : CString();
}

BYTE MatchType(const BYTE* list, BYTE type)
{
    if (!list)
        return type;
    for (const BYTE* p = list; *p != PipeCodeListEnd; ++p)
        if (*p == type)
            return type;
    return list[0];
}

const char* const s_FittingNames[] = {"Elbow, 90°", "Elbow, 45°", "Tee, Line", "Tee, Branch", "Coupling"};
const char* const s_FittingCostNames[] = {"Elbow, 90°", "Elbow, 45°", "Tee", "Coupling"};

CString FittingName(BYTE fitting)
{
    return fitting < 5 ? CString(s_FittingNames[fitting]) : CString();
}

CString FittingCostName(BYTE kind)
{
    return kind < 4 ? CString(s_FittingCostNames[kind]) : CString();
}

const BYTE s_AllFittings[] = {0, 1, 2, 3, 4, PipeCodeListEnd};

// Roughness of the material families, ft.
constexpr double SteelRoughness = 0.00015;
constexpr double DrawnTubingRoughness = 0.000005; // copper, PEX
constexpr double PlasticRoughness = 0.000023;
constexpr double StainlessRoughness = 0.00005;
constexpr double StainlessPressRoughness = 0.00007635;
constexpr double PexLineCRoughness = 0.00000158;
constexpr double GalvanizedRoughness = 0.0005;

// ---- Hydronic

const MaterialName s_HydronicMaterials[PipeHydronicMaterial_Total] = {
    {"Steel, Standard Weight", nullptr, 0, SteelRoughness},
    {"Steel, Extra Strong", nullptr, 0, SteelRoughness},
    {"Copper, Type K", nullptr, 0, DrawnTubingRoughness},
    {"Copper, Type L", nullptr, 0, DrawnTubingRoughness},
    {"Copper, Type M", nullptr, 0, DrawnTubingRoughness},
    {"PVC, Schedule 40", nullptr, 0, PlasticRoughness},
    {"PVC, Schedule 80", nullptr, 0, PlasticRoughness},
    {"PVC, Schedule 120", nullptr, 0, PlasticRoughness},
    {"Fibre-Reinforced PP-R, SDR 7.4/11", "Fibre-Reinforced PP-R, SDR 7.4/11", MakerA, PlasticRoughness},
    {"PEX", nullptr, 0, DrawnTubingRoughness},
    {"Stainless Steel 304, Schedule 5S", "Stainless Steel 304, 5S", 0, StainlessRoughness},
    {"Stainless Steel 304, Schedule 10S", "Stainless Steel 304, 10S", 0, StainlessRoughness},
    {"Stainless Steel 304, Schedule 40S", "Stainless Steel 304, 40S", 0, StainlessRoughness},
    {"Stainless Steel 304, Schedule 80S", "Stainless Steel 304, 80S", 0, StainlessRoughness},
    {"Stainless Steel 316, Schedule 5S", "Stainless Steel 316, 5S", 0, StainlessRoughness},
    {"Stainless Steel 316, Schedule 10S", "Stainless Steel 316, 10S", 0, StainlessRoughness},
    {"Stainless Steel 316, Schedule 40S", "Stainless Steel 316, 40S", 0, StainlessRoughness},
    {"Stainless Steel 316, Schedule 80S", "Stainless Steel 316, 80S", 0, StainlessRoughness},
    {"PEX Tubing A", "PEX Tubing A", MakerB, DrawnTubingRoughness},
    {"PEX Tubing B", "PEX Tubing B", MakerB, DrawnTubingRoughness},
    {"Stainless Steel 304", "Stainless Steel 304", MakerB, StainlessPressRoughness},
    {"Stainless Steel 316", "Stainless Steel 316", MakerB, StainlessPressRoughness},
    {"Fibre-Reinforced PP-R, SDR 17.6", "Fibre-Reinforced PP-R, SDR 17.6", MakerA, PlasticRoughness},
    {"UV-Protected Fibre-Reinforced PP-R, SDR 7.4/11", "UV-Protected Fibre-Reinforced PP-R, SDR 7.4/11", MakerA,
     PlasticRoughness},
    {"UV-Protected Fibre-Reinforced PP-R, SDR 17.6", "UV-Protected Fibre-Reinforced PP-R, SDR 17.6", MakerA,
     PlasticRoughness},
    {"PEX Pipe", "PEX Pipe", MakerC, PexLineCRoughness},
};

const BYTE s_HydronicMaterialOrder[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 22, 23, 24, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25, PipeCodeListEnd};

const ConnectionTypeName s_HydronicConnectionTypes[] = {
    {"Unspecified", nullptr, 0},
    {"Fusion-Welded Fittings", nullptr, MakerA},
    {"Copper Press", "Copper Press, Copper Fittings Preferred", MakerB},
    {"Copper Press", "Copper Press, Bronze Fittings Preferred", MakerB},
    {"Stainless Steel Press", nullptr, MakerB},
    {"PEX Press", nullptr, MakerB},
    {"PEX Fittings", nullptr, MakerC},
};

const BYTE s_HydronicTypesUnspecified[] = {0, PipeCodeListEnd};
const BYTE s_HydronicTypesCopper[] = {0, 2, 3, PipeCodeListEnd};
const BYTE s_HydronicTypesFusion[] = {1, PipeCodeListEnd};
const BYTE s_HydronicTypesPex[] = {0, 5, 6, PipeCodeListEnd};
const BYTE s_HydronicTypesPexLines[] = {5, 0, PipeCodeListEnd};
const BYTE s_HydronicTypesStainlessPress[] = {4, PipeCodeListEnd};
const BYTE s_HydronicTypesPexLineC[] = {6, 0, PipeCodeListEnd};

const BYTE* const s_HydronicTypesByMaterial[PipeHydronicMaterial_Total] = {
    s_HydronicTypesUnspecified,    // 0
    s_HydronicTypesUnspecified,    // 1
    s_HydronicTypesCopper,         // 2
    s_HydronicTypesCopper,         // 3
    s_HydronicTypesCopper,         // 4
    s_HydronicTypesUnspecified,    // 5
    s_HydronicTypesUnspecified,    // 6
    s_HydronicTypesUnspecified,    // 7
    s_HydronicTypesFusion,         // 8
    s_HydronicTypesPex,            // 9
    s_HydronicTypesUnspecified,    // 10
    s_HydronicTypesUnspecified,    // 11
    s_HydronicTypesUnspecified,    // 12
    s_HydronicTypesUnspecified,    // 13
    s_HydronicTypesUnspecified,    // 14
    s_HydronicTypesUnspecified,    // 15
    s_HydronicTypesUnspecified,    // 16
    s_HydronicTypesUnspecified,    // 17
    s_HydronicTypesPexLines,       // 18
    s_HydronicTypesPexLines,       // 19
    s_HydronicTypesStainlessPress, // 20
    s_HydronicTypesStainlessPress, // 21
    s_HydronicTypesFusion,         // 22
    s_HydronicTypesFusion,         // 23
    s_HydronicTypesFusion,         // 24
    s_HydronicTypesPexLineC,       // 25
};

// ---- Steam

const MaterialName s_SteamMaterials[PipeSteamMaterial_Total] = {
    {"Steel, Standard Weight", "Steel ST", 0, SteelRoughness},
    {"Steel, Extra Strong", "Steel XS", 0, SteelRoughness},
};

// ---- Domestic water

const MaterialName s_DomesticMaterials[PipeDomesticMaterial_Total] = {
    {"Copper, Type K", nullptr, 0, DrawnTubingRoughness},
    {"Copper, Type L", nullptr, 0, DrawnTubingRoughness},
    {"Copper, Type M", nullptr, 0, DrawnTubingRoughness},
    {"PVC, Schedule 40", nullptr, 0, PlasticRoughness},
    {"PVC, Schedule 80", nullptr, 0, PlasticRoughness},
    {"PVC, Schedule 120", nullptr, 0, PlasticRoughness},
    {"PEX", nullptr, 0, DrawnTubingRoughness},
    {"Stainless Steel 304, Schedule 5S", "Stainless Steel 304, 5S", 0, StainlessRoughness},
    {"Stainless Steel 304, Schedule 10S", "Stainless Steel 304, 10S", 0, StainlessRoughness},
    {"Stainless Steel 304, Schedule 40S", "Stainless Steel 304, 40S", 0, StainlessRoughness},
    {"Stainless Steel 304, Schedule 80S", "Stainless Steel 304, 80S", 0, StainlessRoughness},
    {"Stainless Steel 316, Schedule 5S", "Stainless Steel 316, 5S", 0, StainlessRoughness},
    {"Stainless Steel 316, Schedule 10S", "Stainless Steel 316, 10S", 0, StainlessRoughness},
    {"Stainless Steel 316, Schedule 40S", "Stainless Steel 316, 40S", 0, StainlessRoughness},
    {"Stainless Steel 316, Schedule 80S", "Stainless Steel 316, 80S", 0, StainlessRoughness},
    {"PEX Tubing A", "PEX Tubing A", MakerB, DrawnTubingRoughness},
    {"PEX Tubing B", "PEX Tubing B", MakerB, DrawnTubingRoughness},
    {"Stainless Steel 304", "Stainless Steel 304", MakerB, StainlessPressRoughness},
    {"Stainless Steel 316", "Stainless Steel 316", MakerB, StainlessPressRoughness},
    {"Ductile Iron", nullptr, 0, SteelRoughness},
    {"Galvanized Steel, Schedule 40", nullptr, 0, GalvanizedRoughness},
    {"Galvanized Steel, Schedule 80", nullptr, 0, GalvanizedRoughness},
    {"CPVC, Schedule 40", nullptr, 0, PlasticRoughness},
    {"CPVC, Schedule 80", nullptr, 0, PlasticRoughness},
    {"Polypropylene, Schedule 40", nullptr, 0, PlasticRoughness},
    {"Polypropylene, Schedule 80", nullptr, 0, PlasticRoughness},
    {"Fibre-Reinforced PP-R, SDR 7.4", "Fibre-Reinforced PP-R, SDR 7.4", MakerA, PlasticRoughness},
    {"PP-R, SDR 11", "PP-R, SDR 11", MakerA, PlasticRoughness},
    {"UV-Protected Fibre-Reinforced PP-R, SDR 7.4", "UV-Protected Fibre-Reinforced PP-R, SDR 7.4", MakerA,
     PlasticRoughness},
    {"PEX Pipe", "PEX Pipe", MakerC, PexLineCRoughness},
};

const ConnectionTypeName s_DomesticConnectionTypes[] = {
    {"Unspecified", nullptr, 0},
    {"Copper Press", "Copper Press, Copper Fittings Preferred", MakerB},
    {"Copper Press", "Copper Press, Bronze Fittings Preferred", MakerB},
    {"Stainless Steel Press", nullptr, MakerB},
    {"PEX Press", nullptr, MakerB},
    {"Fusion-Welded Fittings", nullptr, MakerA},
    {"PEX Fittings", nullptr, MakerC},
};

const BYTE s_DomesticTypesUnspecified[] = {0, PipeCodeListEnd};
const BYTE s_DomesticTypesCopper[] = {0, 1, 2, PipeCodeListEnd};
const BYTE s_DomesticTypesPex[] = {0, 4, 6, PipeCodeListEnd};
const BYTE s_DomesticTypesPexLines[] = {4, 0, PipeCodeListEnd};
const BYTE s_DomesticTypesStainlessPress[] = {3, PipeCodeListEnd};
const BYTE s_DomesticTypesFusion[] = {5, PipeCodeListEnd};
const BYTE s_DomesticTypesPexLineC[] = {6, 0, PipeCodeListEnd};

const BYTE* DomesticTypes(BYTE material)
{
    switch (material) {
    case 0:
    case 1:
    case 2:
        return s_DomesticTypesCopper;
    case 6:
        return s_DomesticTypesPex;
    case 15:
    case 16:
        return s_DomesticTypesPexLines;
    case 17:
    case 18:
        return s_DomesticTypesStainlessPress;
    case 26:
    case 27:
    case 28:
        return s_DomesticTypesFusion;
    case 29:
        return s_DomesticTypesPexLineC;
    default:
        return material < PipeDomesticMaterial_Total ? s_DomesticTypesUnspecified : nullptr;
    }
}

// ---- Drain-waste-vent

const MaterialName s_DWVMaterials[PipeDWVMaterial_Total] = {
    {"Cast Iron", nullptr, 0, 0.0},
    {"ABS", nullptr, 0, 0.0},
    {"PVC, Schedule 40", nullptr, 0, 0.0},
    {"Stainless Steel 304, Schedule 5S", "Stainless Steel 304, 5S", 0, 0.0},
    {"Stainless Steel 304, Schedule 10S", "Stainless Steel 304, 10S", 0, 0.0},
    {"Stainless Steel 304, Schedule 40S", "Stainless Steel 304, 40S", 0, 0.0},
    {"Stainless Steel 304, Schedule 80S", "Stainless Steel 304, 80S", 0, 0.0},
    {"Stainless Steel 316, Schedule 5S", "Stainless Steel 316, 5S", 0, 0.0},
    {"Stainless Steel 316, Schedule 10S", "Stainless Steel 316, 10S", 0, 0.0},
    {"Stainless Steel 316, Schedule 40S", "Stainless Steel 316, 40S", 0, 0.0},
    {"Stainless Steel 316, Schedule 80S", "Stainless Steel 316, 80S", 0, 0.0},
    {"Stainless Steel 304", "Stainless Steel 304", MakerB, 0.0},
    {"Stainless Steel 316", "Stainless Steel 316", MakerB, 0.0},
    {"Galvanized Steel, Schedule 40", nullptr, 0, 0.0},
    {"Galvanized Steel, Schedule 80", nullptr, 0, 0.0},
    {"Ductile Iron", nullptr, 0, 0.0},
    {"Glass", nullptr, 0, 0.0},
    {"Polypropylene, Schedule 40", nullptr, 0, 0.0},
    {"Polypropylene, Schedule 80", nullptr, 0, 0.0},
    {"Copper", nullptr, 0, 0.0},
    {"PP-R, SDR 7.4/11", "PP-R, SDR 7.4/11", MakerA, 0.0},
};

const ConnectionTypeName s_DWVConnectionTypes[] = {
    {"Unspecified", nullptr, 0},
    {"Copper Press", nullptr, MakerB},
    {"Stainless Steel Press", nullptr, MakerB},
    {"Fusion-Welded Fittings", nullptr, MakerA},
};

const BYTE s_DWVTypesUnspecified[] = {0, PipeCodeListEnd};
const BYTE s_DWVTypesStainlessPress[] = {2, PipeCodeListEnd};
const BYTE s_DWVTypesCopper[] = {0, 1, PipeCodeListEnd};
const BYTE s_DWVTypesFusion[] = {3, PipeCodeListEnd};

const BYTE* DWVTypes(BYTE material)
{
    switch (material) {
    case 11:
    case 12:
        return s_DWVTypesStainlessPress;
    case 19:
        return s_DWVTypesCopper;
    case 20:
        return s_DWVTypesFusion;
    default:
        return material < PipeDWVMaterial_Total ? s_DWVTypesUnspecified : nullptr;
    }
}

// Codes 0..count-1 in order, then the end mark.
template <int Count> struct CodeOrder {
    BYTE m_Codes[Count + 1];
    constexpr CodeOrder() : m_Codes{}
    {
        for (int i = 0; i < Count; ++i)
            m_Codes[i] = static_cast<BYTE>(i);
        m_Codes[Count] = PipeCodeListEnd;
    }
};

constexpr CodeOrder<PipeDomesticMaterial_Total> s_DomesticMaterialOrder;
constexpr CodeOrder<PipeDWVMaterial_Total> s_DWVMaterialOrder;

} // namespace

// ---- Hydronic

CString GetPipeMaterialName(BYTE material, bool shortForm)
{
    return MaterialFromTable(s_HydronicMaterials, material, shortForm);
}

double GetPipeRoughness(BYTE material)
{
    return RoughnessFromTable(s_HydronicMaterials, material);
}

bool IsPipeMaterialCopper(BYTE material)
{
    return material >= 2 && material <= 4;
}

const BYTE* GetPipeHydronicMaterials()
{
    return s_HydronicMaterialOrder;
}

CString GetPipeConnectionTypeName(BYTE type, bool shortForm)
{
    return ConnectionFromTable(s_HydronicConnectionTypes, type, shortForm);
}

const BYTE* GetPipeConnectionTypes(BYTE material)
{
    return material < PipeHydronicMaterial_Total ? s_HydronicTypesByMaterial[material] : nullptr;
}

BYTE MatchPipeConnectionTypeToMaterial(BYTE type, BYTE material)
{
    return MatchType(GetPipeConnectionTypes(material), type);
}

CString GetPipeFittingName(BYTE fitting)
{
    return FittingName(fitting);
}

CString GetPipeFittingCostName(BYTE kind)
{
    return FittingCostName(kind);
}

// ---- Steam

CString GetPipeSteamMaterialName(BYTE material, bool shortForm)
{
    return MaterialFromTable(s_SteamMaterials, material, shortForm);
}

double GetPipeSteamRoughness(BYTE material)
{
    return RoughnessFromTable(s_SteamMaterials, material);
}

// ---- Domestic water

CString GetPipeDomesticMaterialName(BYTE material, bool shortForm)
{
    return MaterialFromTable(s_DomesticMaterials, material, shortForm);
}

double GetPipeDomesticRoughness(BYTE material)
{
    return RoughnessFromTable(s_DomesticMaterials, material);
}

bool IsPipeDomesticMaterialCopper(BYTE material)
{
    return material <= 2;
}

const BYTE* GetPipeDomesticMaterials()
{
    return s_DomesticMaterialOrder.m_Codes;
}

CString GetPipeDomesticConnectionTypeName(BYTE type, bool shortForm)
{
    return ConnectionFromTable(s_DomesticConnectionTypes, type, shortForm);
}

const BYTE* GetPipeDomesticConnectionTypes(BYTE material)
{
    return DomesticTypes(material);
}

BYTE MatchPipeDomesticConnectionType(BYTE type, BYTE material)
{
    return MatchType(DomesticTypes(material), type);
}

const BYTE* GetPipeDomesticFittings()
{
    return s_AllFittings;
}

CString GetPipeDomesticFittingName(BYTE fitting)
{
    return FittingName(fitting);
}

CString GetPipeDomesticFittingCostName(BYTE kind)
{
    return FittingCostName(kind);
}

// ---- Drain-waste-vent

CString GetPipeDWVMaterialName(BYTE material, bool shortForm)
{
    return MaterialFromTable(s_DWVMaterials, material, shortForm);
}

const BYTE* GetPipeDWVMaterials()
{
    return s_DWVMaterialOrder.m_Codes;
}

CString GetPipeDWVConnectionTypeName(BYTE type, bool shortForm)
{
    return ConnectionFromTable(s_DWVConnectionTypes, type, shortForm);
}

const BYTE* GetPipeDWVConnectionTypes(BYTE material)
{
    return DWVTypes(material);
}

BYTE MatchPipeDWVConnectionType(BYTE type, BYTE material)
{
    return MatchType(DWVTypes(material), type);
}

const BYTE* GetPipeDWVFittings()
{
    return s_AllFittings;
}

CString GetPipeDWVFittingName(BYTE fitting)
{
    return FittingName(fitting);
}

CString GetPipeDWVFittingCostName(BYTE kind)
{
    return FittingCostName(kind);
}
