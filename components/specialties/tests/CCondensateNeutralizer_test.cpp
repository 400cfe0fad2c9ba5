#include "components/specialties/CCondensateNeutralizer.h"
#include "components/specialties/tests/SpecialtyTestKit.h"

#include "model/selection/SelectionFolder.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using ProjectRecords::CProjectRecordFile;

namespace {

class CCondensateNeutralizerTest : public SpecialtyTest {
protected:
    // A neutralizer of maker 36's standard type downstream of an appliance with the loads
    // (Btu/h) and efficiency (fraction).
    CCondensateNeutralizer MakeNeutralizer(double heating, double cooling, double efficiency)
    {
        CCondensateNeutralizer n(&m_Project, 3);
        n.m_MinInputLoad[0] = heating;
        n.m_MinInputLoad[1] = cooling;
        n.m_Efficiency = efficiency;
        return n;
    }
};

} // namespace

TEST_F(CCondensateNeutralizerTest, ANewNeutralizerIsACapsuleWithoutMaker)
{
    CCondensateNeutralizer n(&m_Project);
    EXPECT_EQ(n.m_ClassTag, 0x1079);
    EXPECT_EQ(n.m_Type, 1);
    EXPECT_EQ(n.m_PreferredManufacturer, 0);
    EXPECT_NE(n.m_EquipmentFlags & 0x08, 0); // automatic selection off
    EXPECT_EQ(n.m_Coordination, 0xABu);
    ASSERT_EQ(n.m_ConnectPointArray.GetSize(), 2);
    EXPECT_EQ(n.m_ConnectPointArray[0].m_FlowRole, 1);
    EXPECT_EQ(n.m_ConnectPointArray[1].m_FlowRole, 2);
    n.GetConnectPointName(1);
    EXPECT_EQ(n.m_ConnectPointArray[1].m_Name, "Out");
    EXPECT_THROW(n.GetConnectPointName(2), CInvalidArgException);
    EXPECT_TRUE(n.HasSharedTag());
    EXPECT_EQ(n.m_CostData.GetDescription(), "Condensate Neutralizer, Capsule");

    // Type 6 is maker 36's tank: the maker and automatic selection follow.
    n.SetType(6);
    EXPECT_EQ(n.m_PreferredManufacturer, 36);
    EXPECT_EQ(n.m_EquipmentFlags & 0x08, 0);
    // No maker chosen: the tank becomes the generic tank.
    n.SetPreferredManufacturer(0);
    EXPECT_TRUE(n.ApplyManufacturerChange());
    EXPECT_EQ(n.m_Type, 2);
    // Maker 36 with the generic "Other": its standard type.
    n.SetType(0);
    n.SetPreferredManufacturer(36);
    EXPECT_TRUE(n.ApplyManufacturerChange());
    EXPECT_EQ(n.m_Type, 3);
}

TEST_F(CCondensateNeutralizerTest, TheBasisPacksThePositiveLoads)
{
    struct Case {
        const char* name;
        double heating, cooling; // Btu/h
        BYTE count;
        double first, second; // Btu/h
    };
    const Case cases[] = {
        {"both seasons", 100000.0, 80000.0, 2, 100000.0, 80000.0},
        {"only cooling", 0.0, 80000.0, 1, 80000.0, 0.0},
        {"only heating", 120000.0, -5.0, 1, 120000.0, 0.0},
        {"none", 0.0, 0.0, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CCondensateNeutralizer n = MakeNeutralizer(c.heating, c.cooling, 0.92);
        CondensateNeutralizerSelectionData basis;
        std::memset(&basis, 0x55, sizeof basis);
        n.GetSelectionBasis(basis);
        EXPECT_EQ(basis.m_Count, c.count);
        EXPECT_EQ(basis.m_Type, 3);
        EXPECT_EQ(basis.m_Loads[0], c.first);
        EXPECT_EQ(basis.m_Loads[1], c.second);
        EXPECT_DOUBLE_EQ(basis.m_Efficiency, 92.0); // 0.92 x 100
        for (const BYTE pad : basis.m_Zero)
            EXPECT_EQ(pad, 0);
    }
}

TEST_F(CCondensateNeutralizerTest, LoadsWithinTheToleranceReuseTheCachedAnswer)
{
    SetSelectionFolder(FreshSelectionFolder("good"));
    CCondensateNeutralizer a = MakeNeutralizer(200000.0, 0.0, 0.9);
    EXPECT_TRUE(a.SelectModel(0, false));
    const int calls = g_SelectionLibraryCalls;
    // 0.005 Btu/h more: within 0.01, the same answer.
    CCondensateNeutralizer b = MakeNeutralizer(200000.005, 0.0, 0.9);
    EXPECT_TRUE(b.SelectModel(0, false));
    EXPECT_EQ(g_SelectionLibraryCalls, calls);
    EXPECT_EQ(b.m_Model, "CN-S Test");
    // 0.02 Btu/h more: a new question.
    CCondensateNeutralizer c = MakeNeutralizer(200000.02, 0.0, 0.9);
    c.SelectModel(0, false);
    EXPECT_GT(g_SelectionLibraryCalls, calls);
    EXPECT_FALSE(b.IsSelectionStale());
    // Its basis holds 200,000.005 Btu/h: 0.004 off is the same selection, 0.011 off is not.
    b.m_MinInputLoad[0] = 200000.009;
    EXPECT_FALSE(b.IsSelectionStale());
    b.m_MinInputLoad[0] = 200000.016;
    EXPECT_TRUE(b.IsSelectionStale());
}

TEST_F(CCondensateNeutralizerTest, SelectionTakesTheFirstCandidateAndFailuresClearIt)
{
    SetSelectionFolder(FreshSelectionFolder("good"));
    CCondensateNeutralizer n = MakeNeutralizer(500000.0, 0.0, 0.95);
    // Above 400,000 Btu/h only the large model fits; it comes as two units.
    EXPECT_TRUE(n.SelectModel(0, false));
    EXPECT_EQ(n.m_SelectionError, -1);
    EXPECT_EQ(n.m_Manufacturer, "Manufacturer 36");
    EXPECT_EQ(n.m_Model, "CN-L Test");
    EXPECT_EQ(n.m_Quantity, 2u);
    EXPECT_EQ(n.m_Length, 24.0);
    EXPECT_EQ(n.m_Weight, 20.0);
    EXPECT_EQ(n.m_FittingSize, 1.0);
    EXPECT_EQ(n.m_SelectedManufacturer, 36);

    struct Case {
        const char* name;
        double heating;    // Btu/h
        double efficiency; // fraction
        WORD maker;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"no load", 0.0, 0.95, 36, static_cast<int>(0x80000001u), "Minimum input load is invalid."},
        {"no efficiency", 500000.0, 0.0, 36, static_cast<int>(0x80000004u), "Efficiency is invalid."},
        {"library: no condensation", 500000.0, 0.80, 36, static_cast<int>(0x80000005u),
         "Efficiency is below the minimum accepted value.\nAt this efficiency, no condensation will occur.\n\n"
         "POSSIBLE SOLUTIONS:\n\nIncrease the condensate-producing component efficiency.\n\nor\n\nDelete the "
         "condensate neutralizer from the system."},
        {"library: load too large", 3000000.0, 0.95, 36, static_cast<int>(0x80000003u),
         "Minimum input load is above the maximum accepted value.\n\nPOSSIBLE SOLUTIONS:\n\nSelect another "
         "type.\n\nor\n\nContact the manufacturer for a custom solution."},
        {"no maker", 500000.0, 0.95, 0, -7, "No manufacturer is available for this type of equipment."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCondensateNeutralizer failed(n);
        failed.m_MinInputLoad[0] = c.heating;
        failed.m_Efficiency = c.efficiency;
        failed.m_PreferredManufacturer = c.maker;
        EXPECT_TRUE(failed.SelectModel(0, false));
        EXPECT_EQ(failed.m_SelectionError, c.status);
        CString message;
        failed.GetSelectionErrorMessage(message);
        EXPECT_EQ(message, c.message);
        // The cleared record: no model, one unit, no dimensions.
        EXPECT_EQ(failed.m_Model, "");
        EXPECT_EQ(failed.m_Quantity, 1u);
        EXPECT_EQ(failed.m_Length, 0.0);
        EXPECT_EQ(failed.m_FittingSize, 0.0);
    }
}

TEST_F(CCondensateNeutralizerTest, SymbolByTypeFloorPlanAndSideView)
{
    struct Case {
        BYTE type;
        bool floorPlan;
        bool sideView;
        WORD id;
    };
    const Case cases[] = {
        {0, true, false, 2571},  // 2571 + 2 x 0
        {3, true, false, 2577},  // 2571 + 2 x 3
        {3, true, true, 2576},   // 2570 + 2 x 3
        {5, false, false, 2591}, // 2586 + 5
        {5, false, true, 3281},  // 3276 + 5
        {8, true, false, 2133},  {8, true, true, 2132}, {8, false, false, 2131}, {8, false, true, 3284},
    };
    CCondensateNeutralizer plain(&m_Project);
    CCondensateNeutralizer side(&m_Project);
    side.m_bTopView = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " floor plan " << c.floorPlan);
        CCondensateNeutralizer n(&m_Project);
        n.m_Type = c.type;
        n.m_bFloorPlan = c.floorPlan;
        EXPECT_EQ(n.GetMasterId(c.sideView ? &side : &plain), c.id);
    }
}

TEST_F(CCondensateNeutralizerTest, PathAnswers)
{
    CCondensateNeutralizer n(&m_Project);
    double value = 1.0;
    for (const int kind : {0x0401, 0x0600, 0x0602, 0x0603, 0x060B})
        EXPECT_EQ(n.AnswerPathRequest(&value, kind << 16, 0), 8) << kind;
    EXPECT_EQ(n.AnswerPathRequest(&value, 0x0501 << 16, 0), 2);
    EXPECT_EQ(value, -999.0);
    // The appliance's load and efficiency requests pass through.
    EXPECT_EQ(n.AnswerPathRequest(&value, 0x0616 << 16, 0), 1);
    EXPECT_EQ(n.AnswerPathRequest(&value, 0x0617 << 16, 0), 1);
}

TEST_F(CCondensateNeutralizerTest, StoredFieldsRoundTrip)
{
    CCondensateNeutralizer original(&m_Project, 7);
    original.m_LocationText = "Mechanical room";
    original.m_Length = 1.0;
    original.m_Width = 2.0;
    original.m_Height = 3.0;
    original.m_Weight = 4.0;
    original.m_FittingSize = 0.75;
    original.m_SelectionBasis.m_Count = 2;
    original.m_SelectionBasis.m_Type = 7;
    original.m_SelectionBasis.m_Efficiency = 93.5;
    original.m_SelectionBasis.m_Loads[0] = 150000.0;
    original.m_SelectionBasis.m_Loads[1] = 90000.0;
    original.m_Efficiency = 0.5; // not stored
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = Store(original, out);

    CCondensateNeutralizer loaded(&m_Project);
    CProjectRecordFile in(&m_Project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        FillTable(in, {entry});
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_FALSE(loaded != original);
    EXPECT_EQ(loaded.m_Type, 7);
    EXPECT_EQ(loaded.m_SelectionBasis.m_Loads[1], 90000.0);
    EXPECT_EQ(loaded.m_SelectionBasis.m_Efficiency, 93.5);
    EXPECT_EQ(loaded.m_Efficiency, 0.0);
    // The stored basis has no pad bytes: 2 bytes, then three doubles after the other fields.
    CCondensateNeutralizer empty(&m_Project);
    CProjectRecordFile emptyOut(&m_Project);
    EXPECT_EQ(bytes.size(), Store(empty, emptyOut).size() + std::string("Mechanical room").size());
}

TEST_F(CCondensateNeutralizerTest, WithoutAnApplianceUpstreamTheModelIsCleared)
{
    CCondensateNeutralizer n = MakeNeutralizer(150000.0, 0.0, 0.9);
    n.m_Model = "Earlier";
    n.m_Quantity = 3;
    n.m_bModified = true;
    n.UpdateIfModified();
    // Nothing answers the load and efficiency requests: both 0.
    EXPECT_EQ(n.m_MinInputLoad[0], 0.0);
    EXPECT_EQ(n.m_Efficiency, 0.0);
    EXPECT_EQ(n.m_SelectionError, static_cast<int>(0x80000001u));
    EXPECT_EQ(n.m_Model, "");
    EXPECT_EQ(n.m_Quantity, 1u);
}
