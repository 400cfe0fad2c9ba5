// The global defaults' tables: the four pipe tables and the five domestic fixture-unit tables
// that every new project copies and "store as defaults" copies back. They are empty until the
// first project of the run builds them (Build) and are emptied again when the last project is
// destroyed (Free); the settings profile keeps part of the hydronic table between runs.
// User-interface thread only.
#pragma once

#include "data/FixtureUnitTables.h"
#include "data/PipeVocabulary.h"
#include "model/project/CDomesticPipeFixtureUnitsToFlow.h"
#include "model/project/CDomesticWaterHeaterFixtureUnitsToFlow.h"
#include "model/project/CPipeTable.h"

struct ProjectTableDefaults {
    CPipeTable m_PipeDomesticTable{PipeDomesticMaterial_Total, PipeDomesticFittingConnectionType_Total};
    CPipeTable m_PipeDWVTable{PipeDWVMaterial_Total, PipeDWVFittingConnectionType_Total};
    CPipeTable m_PipeHydronicTable{PipeHydronicMaterial_Total, PipeHydronicFittingConnectionType_Total};
    CPipeTable m_PipeSteamTable{PipeSteamMaterial_Total, 0};
    CDomesticPipeFixtureUnitsToFlowArray m_DomesticPipeFixtureUnitsToFlowArray;
    CDomesticWaterHeaterFixtureUnitsToFlowArray
        m_DomesticWaterHeaterFixtureUnitsToFlowArray[ProjectHunterCurveSystemType_Total];

    // The built-in content: the fixture-unit tables from their built-in rows; per material of
    // each pipe service the default connection type (the first the material offers, else 0),
    // one size row per standard size of the material with the service's default unit and
    // minimum lengths, and the excluded sizes (3.5 in; steam 0.5 and 3.5 in). Cost sizes and
    // cost lines stay empty: they come from the settings profile.
    void Build();
    // Empties every table, deleting the rows and cost lines.
    void Free();
};

ProjectTableDefaults& GetProjectTableDefaults();
