#include "model/CManualJDataProject.h"

#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

using namespace RecordArchive;

namespace {

// The construction records' tables at their only version, and the project record's at v.
void FillManualJTable(CQuorvexFile& file, WORD v)
{
    FillTable(file, {{0x700, v}, {0x701, 0}, {0x702, 0}, {0x704, 0}});
}

// The construction records at their defaults: three walls (category, type), two ceilings
// (category, roof, insulation, angle), four floors (radiant, category, type, insulation).
void AppendDefaultConstructions(Bytes& b)
{
    Append(b, {1, 12, 41, 12, 1, 12});
    for (int i = 0; i < 2; ++i) {
        Append(b, {2, 0, 33});
        AppendDouble(b, 0.0);
    }
    Append(b, {0, 2, 0, 20, 0, 4, 255, 21, 0, 5, 255, 0, 0, 7, 2, 9});
}

} // namespace

TEST(CManualJDataProject, DefaultsOfTheConstructionsFollowTheirKind)
{
    const CManualJDataProject record;
    EXPECT_EQ(41, record.m_Walls[1].m_Category);
    EXPECT_EQ(12, record.m_Walls[2].m_Type);
    EXPECT_EQ(255, record.m_Floors[1].m_Type);
    EXPECT_EQ(9, record.m_Floors[3].m_Insulation);
    EXPECT_EQ(255, CManualJDataProjectWall(3).m_Category);
    EXPECT_EQ(255, CManualJDataProjectFloor(-1).m_Insulation);
}

TEST(CManualJDataProject, EveryFieldIsWrittenAndReadBack)
{
    CManualJDataProject record;
    record.m_ConstructionTightness = 4;
    record.m_WindSpeed[0] = 12.5;
    record.m_WindSpeed[1] = 5.0;
    record.m_EffectiveLeakageArea = 80.0;
    record.m_ShieldingClass = 3;
    record.m_Bedrooms = 4;
    record.m_Guests = 2;
    record.m_Fireplaces = 1;
    record.m_bEngineeredVentilation = 1;
    record.m_bDuctedToReturn = 0;
    record.m_bVentilationAsAirflow = 1;
    record.m_VentilationAirChanges = 0.35;
    record.m_VentilationAirflow = 60.0;
    record.m_bVentilationIncludesInfiltration = 0;
    record.m_DesignerVentilation = 0.0; // engineered ventilation stays set: version 3 stores the flag
    record.m_bOccupantsByASHRAE622 = 0;
    record.m_bEngineeredExhaust = 1;
    record.m_DesignerExhaust = 0.0;
    record.m_CombustionAirLoad = 1200.0;
    record.m_DefaultApplianceLoad = 2;
    record.m_Walls[0].m_Category = 7;
    record.m_Walls[2].m_Type = 3;
    record.m_Ceilings[0].m_Roof = 2;
    record.m_Ceilings[1].m_Angle = 30.0;
    record.m_Floors[0].m_bRadiantHeating = 1;
    record.m_Floors[2].m_Type = 1;
    ASSERT_TRUE(record.Differs(CManualJDataProject()));

    CQuorvexFile file;
    const Bytes bytes = Store(record, file);
    // 76 bytes of the record's own fields (1 + 3 x 8 + 1 + 3 + 2 + 1 + 2 x 8 + 1 + 8 + 2 + 3 x 8
    // + 1), then 3 x 2 + 2 x 11 + 4 x 4 = 44 of the constructions.
    EXPECT_EQ(120u, bytes.size());
    CManualJDataProject loaded;
    EXPECT_EQ(0u, Load(loaded, bytes, file));
    EXPECT_FALSE(loaded.Differs(record));
}

TEST(CManualJDataProject, OlderVersionsDeriveTheEngineeredFlags)
{
    // Version 2: no engineered flags and no occupants method; each engineered flag follows its
    // designer-specified airflow (above 0: set).
    struct Case {
        const char* name;
        double ventilation, exhaust;
        BYTE engineeredVentilation, engineeredExhaust;
    };
    const Case cases[] = {{"100 cfm ventilation", 100.0, 0.0, 1, 0},
                          {"nothing specified", 0.0, 0.0, 0, 0},
                          {"30 cfm exhaust", 0.0, 30.0, 0, 1}};
    for (const Case& c : cases) {
        Bytes b;
        Append(b, {3});
        AppendDouble(b, 20.0);
        AppendDouble(b, 10.0);
        AppendDouble(b, 40.0);
        Append(b, {2, 3, 1, 0, 1}); // shielding, bedrooms, guests, fireplaces, ventilation as airflow
        AppendDouble(b, 0.5);
        AppendDouble(b, 70.0);
        Append(b, {0});
        AppendDouble(b, c.ventilation);
        AppendDouble(b, c.exhaust);
        AppendDouble(b, 900.0);
        Append(b, {1}); // default appliance load
        AppendDefaultConstructions(b);
        CQuorvexFile file;
        FillManualJTable(file, 2);
        CManualJDataProject loaded;
        loaded.m_bEngineeredVentilation = 1; // what an older file does not hold is derived, not kept
        EXPECT_EQ(0u, Load(loaded, b, file)) << c.name;
        EXPECT_EQ(c.engineeredVentilation, loaded.m_bEngineeredVentilation) << c.name;
        EXPECT_EQ(c.engineeredExhaust, loaded.m_bEngineeredExhaust) << c.name;
        EXPECT_EQ(1, loaded.m_bOccupantsByASHRAE622) << c.name;
        EXPECT_EQ(1, loaded.m_bDuctedToReturn) << c.name;
        EXPECT_EQ(900.0, loaded.m_CombustionAirLoad) << c.name;
        EXPECT_EQ(1, loaded.m_DefaultApplianceLoad) << c.name;
    }

    // Version 0: tightness, the counts, the ventilation and exhaust; the rest keeps its defaults.
    Bytes b;
    Append(b, {1, 5, 0, 2, 0}); // tightness, bedrooms, guests, fireplaces, ventilation as airflow
    AppendDouble(b, 0.3);
    AppendDouble(b, 0.0);
    Append(b, {1});
    AppendDouble(b, 50.0);
    AppendDouble(b, 0.0);
    AppendDefaultConstructions(b);
    CQuorvexFile file;
    FillManualJTable(file, 0);
    CManualJDataProject loaded;
    EXPECT_EQ(0u, Load(loaded, b, file));
    EXPECT_EQ(5, loaded.m_Bedrooms);
    EXPECT_EQ(2, loaded.m_Fireplaces);
    EXPECT_EQ(0.3, loaded.m_VentilationAirChanges);
    EXPECT_EQ(1, loaded.m_bEngineeredVentilation);
    EXPECT_EQ(15.0, loaded.m_WindSpeed[0]);
    EXPECT_EQ(0, loaded.m_DefaultApplianceLoad);
}

TEST(CManualJDataProject, UnknownVersionsAreRefused)
{
    CManualJDataProject record;
    CQuorvexFile written;
    const Bytes bytes = Store(record, written);
    CQuorvexFile newer;
    FillManualJTable(newer, 4);
    EXPECT_TRUE(RefusedAsUnreadable(record, bytes, newer, "CManualJDataProject (stored version 4, current version 3)"));
    CQuorvexFile noWalls;
    FillTable(noWalls, {{0x700, 3}, {0x701, 0}, {0x702, 0}});
    EXPECT_TRUE(RefusedAsUnreadable(record, bytes, noWalls,
                                    "CManualJDataProjectWall (stored version 65535, current version 0)"));
}
