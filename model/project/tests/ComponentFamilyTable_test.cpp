#include "model/project/ComponentFamilyTable.h"

#include "model/CComponent.h"
#include "model/CPlenum.h"
#include "model/CSpace.h"
#include "model/project/CProject.h"
#include "model/project/ComponentTypeCatalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Releases the cached prototypes when a test ends, so that no test sees another's.
class ComponentFamilyTableTest : public ::testing::Test {
protected:
    void TearDown() override { ReleaseComponentPrototypes(); }
};

TEST_F(ComponentFamilyTableTest, EveryMasterIdBelongsToExactlyOneFamilyRow)
{
    std::vector<int> owners(ComponentPrototypeSlots, 0);
    int rows = 0;
    for (const ComponentFamily& family : ComponentFamilyTable) {
        SCOPED_TRACE(family.m_ClassName);
        // Row sizes are the packed records' 4 to 14 bytes, always even.
        EXPECT_GE(family.m_RowSize, 4);
        EXPECT_LE(family.m_RowSize, 14);
        EXPECT_EQ(family.m_RowSize % 2, 0);
        for (int r = 0; r < family.m_RowCount; ++r) {
            const WORD id = family.GetId(r);
            ASSERT_LT(id, ComponentPrototypeSlots);
            ++owners[id];
            // The first row with an id is the one FindId gives.
            EXPECT_EQ(family.FindId(id), r);
            EXPECT_LE(family.GetByte(r, 2), 1); // floor-plan byte
        }
        rows += family.m_RowCount;
    }
    EXPECT_EQ(rows, 6436);
    for (int id = 0; id < ComponentPrototypeSlots; ++id)
        EXPECT_EQ(owners[id], 1) << "id " << id;
    EXPECT_EQ(FindComponentFamily(6436), nullptr);
    EXPECT_EQ(FindComponentFamily(0xFFFF), nullptr);
}

TEST_F(ComponentFamilyTableTest, FamiliesStandInTheirFixedOrderWithTheirRowCounts)
{
    struct Case {
        int index;
        const char* className;
        int rows;
        int rowSize;
    };
    // A sample across the table: first, last, the largest and the families built so far.
    const Case cases[] = {
        {0, "CComponent", 2, 4},          {1, "CComponent", 2, 12},
        {9, "CBoiler", 874, 8},           {16, "CCoil", 248, 12},
        {17, "CCondensateNeutralizer", 36, 8}, {36, "CFanCoil", 496, 14},
        {42, "CFlowSwitch", 4, 8},        {44, "CFluidFilter", 6, 8},
        {75, "CPlenum", 4, 6},            {76, "CPump", 76, 8},
        {87, "CSpace", 4, 6},             {131, "CLunderBlock", 4, 4},
    };
    for (const Case& c : cases) {
        const ComponentFamily& family = ComponentFamilyTable[c.index];
        EXPECT_STREQ(family.m_ClassName, c.className) << c.index;
        EXPECT_EQ(family.m_RowCount, c.rows) << c.index;
        EXPECT_EQ(family.m_RowSize, c.rowSize) << c.index;
    }
    EXPECT_STREQ(ComponentFamilyTable[1].m_RowText, "Generic");
    EXPECT_EQ(ComponentFamilyTable[0].m_RowText, nullptr);
}

TEST_F(ComponentFamilyTableTest, TellingRowsHoldTheirVariantBytes)
{
    struct Case {
        int family;
        WORD id;
        std::vector<BYTE> bytes; // from byte 2 on
    };
    const Case cases[] = {
        {0, 0, {0, 0}},
        {0, 1184, {1, 0}},
        {1, 2072, {0, 0, 12}},
        {1, 4014, {0, 1, 12}},
        {9, 75, {0, 0, 0, 11}},
        {9, 2953, {0, 1, 0, 11}},
        {9, 15, {0, 0, 0}},
        {16, 30, {0, 0, 1, 0, 0, 0}},
        {36, 1455, {0, 0, 4, 0, 0xFF}},
        {82, 408, {0, 0, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const ComponentFamily& family = ComponentFamilyTable[c.family];
        EXPECT_EQ(FindComponentFamily(c.id), &family);
        const int r = family.FindId(c.id);
        ASSERT_GE(r, 0);
        for (size_t k = 0; k < c.bytes.size(); ++k)
            EXPECT_EQ(family.GetByte(r, static_cast<int>(k) + 2), c.bytes[k]) << "byte " << k + 2;
    }
    // An id of another family is no row of this one.
    EXPECT_EQ(ComponentFamilyTable[0].FindId(2072), -1);
}

TEST_F(ComponentFamilyTableTest, PlainComponentPrototypesFollowTheirRows)
{
    CProject project;
    CComponent* schematic = GetComponentPrototype(&project, 0);
    ASSERT_NE(schematic, nullptr);
    EXPECT_EQ(schematic->GetRuntimeClass(), RUNTIME_CLASS(CComponent));
    EXPECT_FALSE(schematic->m_bFloorPlan);

    CComponent* floorPlan = GetComponentPrototype(&project, 1184);
    ASSERT_NE(floorPlan, nullptr);
    EXPECT_TRUE(floorPlan->m_bFloorPlan);
    EXPECT_EQ(floorPlan->m_pProject, &project);
    // The second request, from another project, gets the same object bound to that project.
    CProject other;
    EXPECT_EQ(GetComponentPrototype(&other, 1184), floorPlan);
    EXPECT_EQ(floorPlan->m_pProject, &other);
    // Prototypes are never inserted.
    EXPECT_EQ(project.m_ComponentArray.GetSize(), 0);
    EXPECT_EQ(other.m_ComponentArray.GetSize(), 0);

    for (WORD id : {WORD{2072}, WORD{4014}}) {
        CComponent* generic = GetComponentPrototype(&project, id);
        ASSERT_NE(generic, nullptr) << id;
        EXPECT_EQ(generic->GetRuntimeClass(), RUNTIME_CLASS(CComponent));
        EXPECT_EQ(generic->m_Configuration, 12);
        EXPECT_FALSE(generic->m_bFloorPlan);
    }
}

TEST_F(ComponentFamilyTableTest, PlenumAndSpacePrototypes)
{
    CProject project;
    for (WORD id : {WORD{66}, WORD{752}, WORD{1030}, WORD{1031}}) {
        CComponent* plenum = GetComponentPrototype(&project, id);
        ASSERT_NE(plenum, nullptr) << id;
        EXPECT_EQ(plenum->GetRuntimeClass(), RUNTIME_CLASS(CPlenum)) << id;
    }
    for (WORD id : {WORD{28}, WORD{47}, WORD{1380}, WORD{4586}}) {
        auto* space = dynamic_cast<CSpace*>(GetComponentPrototype(&project, id));
        ASSERT_NE(space, nullptr) << id;
        EXPECT_EQ(space->m_SupplyMethod, 0);
        EXPECT_EQ(space->m_SupplyAirflow[0], 500.0);
        EXPECT_EQ(space->m_SupplyAirflow[1], 500.0);
        EXPECT_EQ(space->m_PressurizationMethod, 0);
        EXPECT_EQ(space->m_PressurizationUserAirflow[0], 100.0);
        EXPECT_EQ(space->m_PressurizationUserAirflow[1], -100.0);
    }
}

// A boiler type factory whose class has no prototype step yet.
CComponent* MakeUnfinishedBoiler(CProject* project)
{
    return new CComponent(project);
}

TEST_F(ComponentFamilyTableTest, FamiliesNotBuiltYetGiveNoPrototypeAndSayWhy)
{
    CProject project;
    const ComponentFamily& boilers = ComponentFamilyTable[9];
    CString reason;
    EXPECT_EQ(boilers.CreatePrototype(&project, 15, &reason), nullptr);
    EXPECT_EQ(reason, CString("CBoiler: the class is not built yet (no factory for its component type)"));
    EXPECT_EQ(GetComponentPrototype(&project, 15), nullptr);

    // With a factory but without its own step (the ports' medium), still none.
    RegisterComponentTypeFactory(ComponentType::Boiler, MakeUnfinishedBoiler);
    reason.Empty();
    EXPECT_EQ(boilers.CreatePrototype(&project, 15, &reason), nullptr);
    EXPECT_EQ(reason, CString("CBoiler: its prototype step is not built yet"));
    RegisterComponentTypeFactory(ComponentType::Boiler, nullptr);

    // A class constructed with configuration codes after the project.
    reason.Empty();
    EXPECT_EQ(ComponentFamilyTable[16].CreatePrototype(&project, 30, &reason), nullptr);
    EXPECT_EQ(reason, CString("CCoil: its constructor with the arguments (b4, b7, c1, c2) is not built yet"));
}

TEST_F(ComponentFamilyTableTest, CoilCodesFollowRowByte7)
{
    struct Case {
        BYTE b7;
        BYTE c1, c2;
    };
    const Case cases[] = {
        {2, 1, 0}, {3, 1, 0}, {5, 1, 0}, {7, 1, 0}, // the listed bytes: (1, 0)
        {8, 0, 2},                                  // 8 alone: (0, 2)
        {0, 1, 2}, {1, 1, 2}, {4, 1, 2}, {6, 1, 2}, {9, 1, 2}, {0xFF, 1, 2}, // any other: (1, 2)
    };
    for (const Case& c : cases) {
        const auto [c1, c2] = GetCoilConstructorCodes(c.b7);
        EXPECT_EQ(c1, c.c1) << int(c.b7);
        EXPECT_EQ(c2, c.c2) << int(c.b7);
    }
}

TEST_F(ComponentFamilyTableTest, AnIdOfNoRowMakesTheFirstRowsPrototype)
{
    CProject project;
    // 1184 is not a row of family 1; its first row (2072) is used: configuration 12, schematic.
    std::unique_ptr<CComponent> made(ComponentFamilyTable[1].CreatePrototype(&project, 1184));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_Configuration, 12);
    EXPECT_FALSE(made->m_bFloorPlan);
}

TEST_F(ComponentFamilyTableTest, ReleasingEmptiesTheCacheAndLaterRequestsMakeAnew)
{
    CProject project;
    ASSERT_NE(GetComponentPrototype(&project, 1184), nullptr);
    ReleaseComponentPrototypes();
    CComponent* again = GetComponentPrototype(&project, 1184);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->m_bFloorPlan);
    // Releasing twice is harmless.
    ReleaseComponentPrototypes();
    ReleaseComponentPrototypes();
}

} // namespace
