// The project's pipe and fixture tables: the look-ups pipes, tees and the bill of materials
// ask, the drain sizing that depends on the project's sewer slope, the shared default tables
// and their copies into and out of a project.
#include "model/project/CProject.h"

#include "data/DWVSizingTables.h"
#include "data/PipeTableDefaults.h"
#include "data/ProjectTableDefaults.h"
#include "model/CCostData.h"

// ---- Lengths

double CProject::GetPipeDomesticUnitLength(BYTE material, double size) const
{
    return m_PipeDomesticTable.GetUnitLength(material, size, GetDefaultPipeDomesticUnitLength);
}

double CProject::GetPipeDomesticMinimumLength(BYTE material, double size) const
{
    return m_PipeDomesticTable.GetMinimumLength(material, size, GetDefaultPipeDomesticMinimumLength);
}

double CProject::GetPipeDWVUnitLength(BYTE material, double size) const
{
    return m_PipeDWVTable.GetUnitLength(material, size, GetDefaultPipeDWVUnitLength);
}

double CProject::GetPipeDWVMinimumLength(BYTE material, double size) const
{
    return m_PipeDWVTable.GetMinimumLength(material, size, GetDefaultPipeDWVMinimumLength);
}

double CProject::GetPipeHydronicUnitLength(BYTE material, double size) const
{
    return m_PipeHydronicTable.GetUnitLength(material, size, GetDefaultPipeHydronicUnitLength);
}

double CProject::GetPipeHydronicMinimumLength(BYTE material, double size) const
{
    return m_PipeHydronicTable.GetMinimumLength(material, size, GetDefaultPipeHydronicMinimumLength);
}

double CProject::GetPipeSteamUnitLength(BYTE material, double size) const
{
    return m_PipeSteamTable.GetUnitLength(material, size, GetDefaultPipeSteamUnitLength);
}

// ---- Costs

void CProject::GetPipeDomesticCostData(BYTE material, BYTE connectionType, double size, CCostData& pipe,
                                       CCostData fittings[4]) const
{
    m_PipeDomesticTable.GetCostData(material, connectionType, size, pipe, fittings);
}

void CProject::GetPipeDWVCostData(BYTE material, BYTE connectionType, double size, CCostData& pipe,
                                  CCostData fittings[4]) const
{
    m_PipeDWVTable.GetCostData(material, connectionType, size, pipe, fittings);
}

void CProject::GetPipeHydronicCostData(BYTE material, BYTE connectionType, double size, CCostData& pipe,
                                       CCostData fittings[4]) const
{
    m_PipeHydronicTable.GetCostData(material, connectionType, size, pipe, fittings);
}

void CProject::GetPipeSteamCostData(BYTE material, double size, CCostData& pipe, CCostData fittings[4]) const
{
    m_PipeSteamTable.GetCostData(material, 0, size, pipe, fittings);
}

void CProject::GetPipeDomesticFittingCostData(BYTE material, BYTE kind, BYTE connectionType, double size,
                                              CCostData& line) const
{
    m_PipeDomesticTable.GetFittingCostData(material, kind, connectionType, size, line);
}

void CProject::GetPipeDWVFittingCostData(BYTE material, BYTE kind, BYTE connectionType, double size,
                                         CCostData& line) const
{
    m_PipeDWVTable.GetFittingCostData(material, kind, connectionType, size, line);
}

void CProject::GetPipeHydronicFittingCostData(BYTE material, BYTE kind, BYTE connectionType, double size,
                                              CCostData& line) const
{
    m_PipeHydronicTable.GetFittingCostData(material, kind, connectionType, size, line);
}

void CProject::SetPipeDomesticCostData(BYTE material, BYTE connectionType, double size, CCostData& pipe,
                                       CCostData fittings[4])
{
    m_PipeDomesticTable.SetCostData(material, connectionType, size, pipe, fittings);
}

void CProject::SetPipeDWVCostData(BYTE material, BYTE connectionType, double size, CCostData& pipe,
                                  CCostData fittings[4])
{
    m_PipeDWVTable.SetCostData(material, connectionType, size, pipe, fittings);
}

void CProject::SetPipeHydronicCostData(BYTE material, BYTE connectionType, double size, CCostData& pipe,
                                       CCostData fittings[4])
{
    m_PipeHydronicTable.SetCostData(material, connectionType, size, pipe, fittings);
}

void CProject::SetPipeSteamCostData(BYTE material, double size, CCostData& pipe, CCostData fittings[4])
{
    m_PipeSteamTable.SetCostData(material, 0, size, pipe, fittings);
}

// ---- Fixture units and drains

double CProject::GetDomesticPipeFlow(double fixtureUnits, bool flushometer) const
{
    return m_DomesticPipeFixtureUnitsToFlowArray.GetFlow(fixtureUnits, flushometer);
}

double CProject::GetDomesticWaterHeaterFlow(double fixtureUnits) const
{
    if (m_WaterHeaterSystemType >= ProjectHunterCurveSystemType_Total)
        return 0.0;
    return m_DomesticWaterHeaterFixtureUnitsToFlowArray[m_WaterHeaterSystemType].GetFlow(fixtureUnits);
}

double CProject::GetDWVBuildingDrainSize(double load) const
{
    return GetDWVBuildingDrainSizeAtSlope(load, m_SewerSlope);
}

// ---- The shared default tables

void CProject::BuildStaticTables()
{
    GetProjectTableDefaults().Build();
}

void CProject::FreeStaticTables()
{
    GetProjectTableDefaults().Free();
}

namespace ProjectPipeLookups {

// The fixture-unit and pipe tables from a project or the shared defaults into the other: both
// hold them under the same names.
template <class To, class From> void CopyTables(To& to, const From& from)
{
    to.m_DomesticPipeFixtureUnitsToFlowArray.Copy(from.m_DomesticPipeFixtureUnitsToFlowArray);
    for (int type = 0; type < ProjectHunterCurveSystemType_Total; ++type)
        to.m_DomesticWaterHeaterFixtureUnitsToFlowArray[type].Copy(
            from.m_DomesticWaterHeaterFixtureUnitsToFlowArray[type]);
    to.m_PipeDomesticTable = from.m_PipeDomesticTable;
    to.m_PipeDWVTable = from.m_PipeDWVTable;
    to.m_PipeHydronicTable = from.m_PipeHydronicTable;
    to.m_PipeSteamTable = from.m_PipeSteamTable;
}

} // namespace ProjectPipeLookups

void CProject::CopyTablesFromDefaults()
{
    ProjectPipeLookups::CopyTables(*this, GetProjectTableDefaults());
}

void CProject::StoreTablesAsDefaults() const
{
    ProjectPipeLookups::CopyTables(GetProjectTableDefaults(), *this);
}

bool CProject::TablesDiffer(const CProject& other) const
{
    if (m_DomesticPipeFixtureUnitsToFlowArray.Differs(other.m_DomesticPipeFixtureUnitsToFlowArray))
        return true;
    for (int type = 0; type < ProjectHunterCurveSystemType_Total; ++type)
        if (m_DomesticWaterHeaterFixtureUnitsToFlowArray[type].Differs(
                other.m_DomesticWaterHeaterFixtureUnitsToFlowArray[type]))
            return true;
    return m_PipeDomesticTable.Differs(other.m_PipeDomesticTable) || m_PipeDWVTable.Differs(other.m_PipeDWVTable) ||
           m_PipeHydronicTable.Differs(other.m_PipeHydronicTable) || m_PipeSteamTable.Differs(other.m_PipeSteamTable);
}
