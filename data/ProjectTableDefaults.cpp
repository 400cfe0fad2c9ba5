#include "data/ProjectTableDefaults.h"

#include "data/PipeTableDefaults.h"

namespace {

// One service's built-in data.
struct ServiceData {
    const double* (*m_Sizes)(BYTE material);
    const BYTE* (*m_ConnectionTypes)(BYTE material); // null for steam
    double (*m_UnitLength)(BYTE material, double size);
    double (*m_MinimumLength)(BYTE material, double size);
    bool m_Steam;
};

void BuildTable(CPipeTable& table, const ServiceData& service)
{
    for (int m = 0; m < table.GetMaterialCount(); ++m) {
        const BYTE material = static_cast<BYTE>(m);
        table.ClearMaterial(m);
        if (service.m_ConnectionTypes) {
            const BYTE* types = service.m_ConnectionTypes(material);
            table.FittingConnectionType(m) = types ? types[0] : 0;
        }
        if (const double* sizes = service.m_Sizes(material)) {
            for (const double* pair = sizes; pair[0] > 0.0; pair += 2)
                table.DiameterData(m).Add(
                    {pair[0], service.m_UnitLength(material, pair[0]), service.m_MinimumLength(material, pair[0])});
        }
        if (service.m_Steam)
            table.ExcludedSizes(m).Add(0.5);
        table.ExcludedSizes(m).Add(3.5);
    }
}

} // namespace

void ProjectTableDefaults::Build()
{
    m_DomesticPipeFixtureUnitsToFlowArray.LoadDefaults();
    for (int type = 0; type < ProjectHunterCurveSystemType_Total; ++type)
        m_DomesticWaterHeaterFixtureUnitsToFlowArray[type].LoadDefaults(static_cast<BYTE>(type));
    BuildTable(m_PipeDomesticTable, {GetPipeDomesticTable, GetPipeDomesticConnectionTypes,
                                     GetDefaultPipeDomesticUnitLength, GetDefaultPipeDomesticMinimumLength, false});
    BuildTable(m_PipeDWVTable, {GetPipeDWVTable, GetPipeDWVConnectionTypes, GetDefaultPipeDWVUnitLength,
                                GetDefaultPipeDWVMinimumLength, false});
    BuildTable(m_PipeHydronicTable, {GetPipeTable, GetPipeConnectionTypes, GetDefaultPipeHydronicUnitLength,
                                     GetDefaultPipeHydronicMinimumLength, false});
    BuildTable(m_PipeSteamTable,
               {GetSteamPipeTable, nullptr, GetDefaultPipeSteamUnitLength, GetDefaultPipeSteamMinimumLength, true});
}

void ProjectTableDefaults::Free()
{
    m_DomesticPipeFixtureUnitsToFlowArray.DeleteAll();
    for (auto& table : m_DomesticWaterHeaterFixtureUnitsToFlowArray)
        table.DeleteAll();
    for (CPipeTable* table : {&m_PipeDomesticTable, &m_PipeDWVTable, &m_PipeHydronicTable, &m_PipeSteamTable})
        for (int m = 0; m < table->GetMaterialCount(); ++m)
            table->ClearMaterial(m);
}

ProjectTableDefaults& GetProjectTableDefaults()
{
    static ProjectTableDefaults s_Defaults;
    return s_Defaults;
}
