// The vocabularies of the four pipe services (hydronic, steam, domestic water, drain-waste-vent):
// material codes with their names and roughness, fitting connection types and which of them
// each material offers, fitting kinds and fitting cost kinds, and each material's table of
// standard sizes. Constant data shared by the pipe classes, the pipe tables of the project and
// the settings pages.
//
// Code lists are byte arrays ended by 0xFF. A size table is a list of (nominal size, inside
// diameter) pairs in inches, ascending, ended by a pair whose nominal size is 0.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

// Material counts of the services; the pipe tables hold one entry per material.
constexpr int PipeHydronicMaterial_Total = 26;
constexpr int PipeSteamMaterial_Total = 2;
constexpr int PipeDomesticMaterial_Total = 30;
constexpr int PipeDWVMaterial_Total = 21;

// Fitting connection types the pipe tables keep fitting costs for (steam keeps none).
constexpr int PipeHydronicFittingConnectionType_Total = 7;
constexpr int PipeDomesticFittingConnectionType_Total = 7;
constexpr int PipeDWVFittingConnectionType_Total = 4;

// Fitting kinds of a pipe (elbow 90°, elbow 45°, tee line, tee branch, coupling) and the kinds
// that carry a fitting cost (elbow 90°, elbow 45°, tee, coupling).
constexpr int PipeHydronicFitting_Total = 5;
constexpr int PipeSteamFitting_Total = 5;
constexpr int PipeDomesticFitting_Total = 5;
constexpr int PipeDWVFitting_Total = 5;
constexpr int PipeHydronicFittingCostData_Total = 4;
constexpr int PipeSteamFittingCostData_Total = 4;
constexpr int PipeDomesticFittingCostData_Total = 4;
constexpr int PipeDWVFittingCostData_Total = 4;

// Ends every code list below.
constexpr BYTE PipeCodeListEnd = 0xFF;

// ---- Hydronic pipes

// Long form ("Steel, Standard Weight") or short form ("Stainless Steel 304, 5S"); empty for an
// unknown code. The outside makers' products name the maker in parentheses in the long form.
CString GetPipeMaterialName(BYTE material, bool shortForm);
// Absolute roughness in ft; 0 for an unknown code.
double GetPipeRoughness(BYTE material);
// Copper types K, L and M (materials 2-4).
bool IsPipeMaterialCopper(BYTE material);
// The materials in the order the pick lists offer them.
const BYTE* GetPipeHydronicMaterials();
CString GetPipeConnectionTypeName(BYTE type, bool shortForm);
// The connection types the material offers, the first being the fallback; null for a material
// without a list (codes 26 and above keep any type).
const BYTE* GetPipeConnectionTypes(BYTE material);
// The type itself when the material has no list or its list holds it, else the list's first.
BYTE MatchPipeConnectionTypeToMaterial(BYTE type, BYTE material);
CString GetPipeFittingName(BYTE fitting);
CString GetPipeFittingCostName(BYTE kind);
// Sizes of hydronic materials 0-25; null for other codes.
const double* GetPipeTable(BYTE material);

// ---- Steam pipes

// 0 "Steel, Standard Weight" (short "Steel ST"), 1 "Steel, Extra Strong" (short "Steel XS").
CString GetPipeSteamMaterialName(BYTE material, bool shortForm);
double GetPipeSteamRoughness(BYTE material);
// Material 0 the standard-weight steel table, 1 the extra-strong one; null for others.
const double* GetSteamPipeTable(BYTE material);

// ---- Domestic water pipes

CString GetPipeDomesticMaterialName(BYTE material, bool shortForm);
double GetPipeDomesticRoughness(BYTE material);
// Copper types K, L and M (materials 0-2).
bool IsPipeDomesticMaterialCopper(BYTE material);
const BYTE* GetPipeDomesticMaterials();
CString GetPipeDomesticConnectionTypeName(BYTE type, bool shortForm);
const BYTE* GetPipeDomesticConnectionTypes(BYTE material); // null for codes 30 and above
BYTE MatchPipeDomesticConnectionType(BYTE type, BYTE material);
const BYTE* GetPipeDomesticFittings();
CString GetPipeDomesticFittingName(BYTE fitting);
CString GetPipeDomesticFittingCostName(BYTE kind);
// Sizes of domestic materials 0-29; null for other codes.
const double* GetPipeDomesticTable(BYTE material);

// ---- Drain-waste-vent pipes

CString GetPipeDWVMaterialName(BYTE material, bool shortForm);
const BYTE* GetPipeDWVMaterials();
CString GetPipeDWVConnectionTypeName(BYTE type, bool shortForm);
const BYTE* GetPipeDWVConnectionTypes(BYTE material); // null for codes 21 and above
BYTE MatchPipeDWVConnectionType(BYTE type, BYTE material);
const BYTE* GetPipeDWVFittings();
CString GetPipeDWVFittingName(BYTE fitting);
CString GetPipeDWVFittingCostName(BYTE kind);
// Sizes of drain-waste-vent materials 0-20; null for other codes.
const double* GetPipeDWVTable(BYTE material);
