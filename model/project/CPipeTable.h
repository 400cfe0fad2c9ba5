// The per-material data of one pipe service (domestic water, drain-waste-vent, hydronic or
// steam) with which pipes are counted, costed and sized: for each material its fitting
// connection type, its size rows (unit lengths), the sizes pipe sizing must not choose, the
// sizes that have cost lines with the pipe cost line of each, and the fitting cost lines per
// fitting kind and connection type. The service's scalars (material of new pipes, length
// allowance, cost multiplier of non-standard tees) are project settings; the tag prefix is a
// component setting.
//
// The table owns its cost lines; copying it copies them. Material codes outside the table and
// connection types outside 0..count-1 are answered as "nothing listed".
#pragma once

#include "model/CMyArray.h"
#include "model/ObjectArrays.h"
#include "model/project/CPipeDiameterData.h"
#include "platform/core/Types.h"

#include <vector>

class CCostData;

class CPipeTable final {
public:
    // Fitting kinds that carry a cost, in the order of the cost page's columns: 0 "Ell, 90°",
    // 1 "Ell, 45°", 2 "Tee", 3 "Coup.".
    static constexpr int FittingKinds = 4;

    // connectionTypes 0: a table without fitting connection types (steam), whose fitting cost
    // lines are held per fitting kind only.
    CPipeTable(int materials, int connectionTypes);
    CPipeTable(const CPipeTable& other);
    CPipeTable& operator=(const CPipeTable& other);
    ~CPipeTable();

    int GetMaterialCount() const { return static_cast<int>(m_Materials.size()); }
    // 0 for a table without connection types.
    int GetConnectionTypeCount() const { return m_ConnectionTypes; }
    bool IsMaterial(int material) const { return material >= 0 && material < GetMaterialCount(); }

    // The members of one material; material must be below GetMaterialCount().
    BYTE& FittingConnectionType(int material) { return m_Materials.at(material).m_FittingConnectionType; }
    BYTE GetFittingConnectionType(int material) const { return m_Materials.at(material).m_FittingConnectionType; }
    CPipeDiameterDataArray& DiameterData(int material) { return m_Materials.at(material).m_DiameterData; }
    const CPipeDiameterDataArray& DiameterData(int material) const { return m_Materials.at(material).m_DiameterData; }
    // Nominal sizes (in) that pipe sizing must not choose.
    CMyArray<double, double>& ExcludedSizes(int material) { return m_Materials.at(material).m_ExcludedSizes; }
    const CMyArray<double, double>& ExcludedSizes(int material) const
    {
        return m_Materials.at(material).m_ExcludedSizes;
    }
    // Nominal sizes (in) that have cost lines, ascending; parallel to CostData.
    CMyArray<double, double>& CostSizes(int material) { return m_Materials.at(material).m_CostSizes; }
    const CMyArray<double, double>& CostSizes(int material) const { return m_Materials.at(material).m_CostSizes; }
    // Pipe cost line of each cost size; owned.
    CCostDataArray& CostData(int material) { return m_Materials.at(material).m_CostData; }
    const CCostDataArray& CostData(int material) const { return m_Materials.at(material).m_CostData; }
    // Fitting cost lines of one fitting kind and connection type (any type for a table without
    // types), entry i for cost size i; owned. May be shorter than the cost sizes.
    CCostDataArray& FittingCostData(int material, int kind, int connectionType);
    const CCostDataArray& FittingCostData(int material, int kind, int connectionType) const;

    // Deletes the material's cost lines and fitting cost lines and empties its cost sizes.
    void ClearCosts(int material);
    // Empties every list of the material and sets its connection type to 0.
    void ClearMaterial(int material);

    // Unit length or minimum length (ft) of the first size row of the material whose nominal
    // size equals size exactly; fallback(material, size) when no row matches.
    double GetUnitLength(int material, double size, double (*fallback)(BYTE, double)) const;
    double GetMinimumLength(int material, double size, double (*fallback)(BYTE, double)) const;

    // Cost look-up of a size (matched within 0.001 among the cost sizes): the pipe line and the
    // four fitting lines of the connection type, each reset (CCostData::Reset) when not listed.
    void GetCostData(int material, int connectionType, double size, CCostData& pipe,
                     CCostData fittings[FittingKinds]) const;
    // One fitting line of the size, reset when not listed.
    void GetFittingCostData(int material, int kind, int connectionType, double size, CCostData& line) const;
    // Saves the lines of one size for one connection type, as the cost page does: each line is
    // recalculated; an empty pipe line (CCostData::IsZero) removes the size, another adds or
    // replaces it, keeping the sizes ascending. Every fitting list of the material stays
    // parallel to the cost sizes, so the lines of the other connection types keep their sizes.
    void SetCostData(int material, int connectionType, double size, CCostData& pipe, CCostData fittings[FittingKinds]);

    // Any value of any material differs (connection types, size rows, size lists, cost lines
    // by CCostData::operator!=, fitting cost lists); counts first.
    bool Differs(const CPipeTable& other) const;

private:
    struct Material {
        BYTE m_FittingConnectionType = 0;
        CPipeDiameterDataArray m_DiameterData;
        CMyArray<double, double> m_ExcludedSizes;
        CMyArray<double, double> m_CostSizes;
        CCostDataArray m_CostData;
        std::vector<CCostDataArray> m_Fittings; // kind-major: kind * types + type
    };

    int FittingIndex(int kind, int connectionType) const;
    int FittingListsPerKind() const { return m_ConnectionTypes > 0 ? m_ConnectionTypes : 1; }
    void CopyMaterials(const CPipeTable& other);
    void DeleteLines();

    int m_ConnectionTypes;
    std::vector<Material> m_Materials;
};
