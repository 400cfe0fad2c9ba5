#include "model/project/CProject.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using ProjectTestKit::TestDocument;

namespace {

// A pipe of a given service class, material and size whose segment lengths (ft) the test gives.
class CStockPipe : public CConnector {
public:
    CStockPipe(CProject* project, WORD classTag, BYTE material, double size, std::vector<double> lengths)
        : CConnector(project), m_Material(material), m_Size(size), m_Lengths(std::move(lengths))
    {
        m_ClassTag = classTag;
        m_CoordinationAvailable = CoordinationKind::BillOfMaterials;
        m_Coordination = CoordinationKind::BillOfMaterials;
    }
    void GetSegmentLengths(CMyArray<double, double>& out) const override
    {
        for (const double length : m_Lengths)
            out.Add(length);
    }
    bool GetStockLengthKey(BYTE& material, double& size) const override
    {
        material = m_Material;
        size = m_Size;
        return true;
    }
    int GetJointCount() const override { return m_Joints; }
    void SetJointCount(int count) override { m_Joints = count; }

    BYTE m_Material;
    double m_Size; // in
    std::vector<double> m_Lengths;
    int m_Joints = 0;
};

// Material `material` of the table lists one size with the stock and minimum lengths (ft).
void ListSize(CPipeTable& table, int material, double size, double stock, double minimum)
{
    table.ClearMaterial(material);
    CPipeDiameterData row;
    row.m_NominalSize = size;
    row.m_UnitLength = stock;
    row.m_MinimumLength = minimum;
    table.DiameterData(material).Add(row);
}

struct StockCase {
    const char* name;
    std::vector<std::vector<double>> pipes; // each pipe's segment lengths, ft
    double stock;                           // ft
    double minimum;                         // ft
    double allowance;                       // fraction of the length used
    double count;                           // stock lengths
    std::vector<int> joints;                // per pipe
};

TEST(StockLengths, CountsAndJointsOfSmallRuns)
{
    const StockCase cases[] = {
        // 8: new stick, offcut 12. 8: from the 12, offcut 4. 8: the 4 is too short and there is
        // nothing to join it to: new stick, offcuts 4 and 12. 24 ft used x 0.1 = 2.4 ft, covered
        // by 16 ft of offcuts.
        {"three 8 ft", {{8.0, 8.0, 8.0}}, 20.0, 4.0, 0.1, 2.0, {0}},
        // 45: two whole sticks (two joints), the 5 ft rest from a third; 4.5 ft allowance
        // covered by the 15 ft offcut.
        {"45 ft", {{45.0}}, 20.0, 4.0, 0.1, 3.0, {2}},
        // 12: stick 1, offcut 8. 12: 8 too short, no second offcut to join: stick 2, offcuts
        // 8, 8. 15: 8 + 8 = 16 joined (a joint on the third pipe), rest 1. 39 x 0.1 = 3.9 ft
        // less 1 ft of offcuts = 2.9 ft: one more stick.
        {"joined offcuts", {{12.0}, {12.0}, {15.0}}, 20.0, 4.0, 0.1, 3.0, {0, 0, 1}},
        // Ascending: 5 (third pipe): stick 1, offcut 15. 17 (first pipe): stick 2, offcuts 15, 3.
        // 17 (second pipe): 15 is at least the 4 ft minimum and 15 + 3 = 18 covers it: joined.
        {"minimum allows the join", {{17.0}, {17.0}, {5.0}}, 20.0, 4.0, 0.0, 2.0, {0, 1, 0}},
        // The same with a 16 ft minimum: no offcut may be joined, so a third stick.
        {"minimum blocks the join", {{17.0}, {17.0}, {5.0}}, 20.0, 16.0, 0.0, 3.0, {0, 0, 0}},
        // 20 ft + 1/2 in: one whole stick (a joint) and a half-inch rest that is not cut; a
        // run of exactly one inch adds nothing.
        {"rests of an inch or less", {{20.0 + 1.0 / 24.0}, {1.0 / 12.0}}, 20.0, 4.0, 0.0, 1.0, {1, 0}},
        // 20: one stick, offcut 0. 20 x 0.5 = 10 ft of allowance, no offcut: one more stick.
        {"allowance beyond the offcuts", {{20.0}}, 20.0, 4.0, 0.5, 2.0, {0}},
        // 30 ft of allowance on 20 ft sticks: 30 - 20 = 10 > 0, 10 - 20 < 0: two more.
        {"allowance of several sticks", {{20.0}}, 20.0, 4.0, 1.5, 3.0, {0}},
        // A damaged length of 10^12 ft: (10^12 - 20) / 20 = 49,999,999,999 whole sticks counted
        // at once, the 20 ft rest from one more; the joints held at 10^9.
        {"a damaged length does not stall", {{1.0e12}}, 20.0, 4.0, 0.0, 5.0e10, {1000000000}},
        // A stock length that is not above 0 (a damaged table) counts nothing and must end.
        {"no stock length", {{8.0}}, 0.0, 4.0, 0.1, 0.0, {0}},
        {"negative stock length", {{8.0}}, -20.0, 4.0, 0.1, 0.0, {0}},
    };
    for (const StockCase& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        project.m_PipeHydronicLengthAllowance = c.allowance;
        ListSize(project.m_PipeHydronicTable, 0, 2.0, c.stock, c.minimum);
        CConnectorArray pipes;
        std::vector<CStockPipe*> owned;
        for (const auto& lengths : c.pipes) {
            owned.push_back(new CStockPipe(&project, ClassTag::PipeHydronic, 0, 2.0, lengths));
            owned.back()->m_Joints = 7; // counting joints starts each pipe from 0
            pipes.Add(owned.back());
        }
        EXPECT_EQ(project.CountHydronicStockLengths(pipes, true), c.count);
        std::vector<int> joints;
        for (CStockPipe* pipe : owned)
            joints.push_back(pipe->m_Joints);
        if (c.stock > 0.0) {
            EXPECT_EQ(joints, c.joints);
        }
        // Without joint counting the count is the same and the joints are left alone.
        for (CStockPipe* pipe : owned)
            pipe->m_Joints = 7;
        EXPECT_EQ(project.CountHydronicStockLengths(pipes, false), c.count);
        for (CStockPipe* pipe : owned)
            EXPECT_EQ(pipe->m_Joints, 7);
        for (CStockPipe* pipe : owned)
            delete pipe;
    }
}

TEST(StockLengths, EachServiceUsesItsOwnTableDefaultsAndAllowance)
{
    CProject project;
    project.m_PipeDomesticLengthAllowance = 0.0;
    // Domestic material 15 at 1/2 in, its rows not listing the size: 250 ft coils. 300 ft: one
    // whole coil (a joint), the 50 ft rest from a second coil.
    project.m_PipeDomesticTable.ClearMaterial(15);
    CStockPipe copper(&project, ClassTag::PipeDomestic, 15, 0.5, {300.0});
    CConnectorArray run;
    run.Add(&copper);
    EXPECT_EQ(project.CountDomesticStockLengths(run, true), 2.0);
    EXPECT_EQ(copper.m_Joints, 1);
    // Listed at 1/2 in with 100 ft: 300 = two whole lengths (joints) and a third for the last
    // 100 ft.
    ListSize(project.m_PipeDomesticTable, 15, 0.5, 100.0, 4.0);
    EXPECT_EQ(project.CountDomesticStockLengths(run, true), 3.0);
    EXPECT_EQ(copper.m_Joints, 2);

    // Drain-waste-vent with its own allowance: 10 ft sticks, one used whole (offcut 0), 10 x 0.5
    // = 5 ft of allowance: a second stick.
    project.m_PipeDWVLengthAllowance = 0.5;
    ListSize(project.m_PipeDWVTable, 0, 4.0, 10.0, 2.0);
    CStockPipe drain(&project, ClassTag::PipeDWV, 0, 4.0, {10.0});
    CConnectorArray drains;
    drains.Add(&drain);
    EXPECT_EQ(project.CountDWVStockLengths(drains, false), 2.0);

    // No pipes, or a first connector that is not bought in stock lengths: nothing.
    CConnectorArray none;
    EXPECT_EQ(project.CountHydronicStockLengths(none, true), 0.0);
    CConnector plain(&project);
    CConnectorArray plainRun;
    plainRun.Add(&plain);
    EXPECT_EQ(project.CountHydronicStockLengths(plainRun, true), 0.0);
}

// The hydronic joint pass over a project: floor-plan pipes listed for the bill of materials,
// grouped by material and size in list order.
TEST(StockLengths, JointPassCountsTheBillOfMaterialsPipesOfItsServiceGroupBySize)
{
    CProject project(TestDocument());
    project.m_PipeHydronicLengthAllowance = 0.1;
    ListSize(project.m_PipeHydronicTable, 0, 2.0, 20.0, 4.0);
    ListSize(project.m_PipeHydronicTable, 1, 2.0, 20.0, 4.0);
    auto* plan = new CComponent(&project);
    plan->m_bFloorPlan = true;
    project.InsertComponent(plan, nullptr);
    auto* schematic = new CComponent(&project);
    project.InsertComponent(schematic, nullptr);

    auto add = [&](CComponent* start, WORD tag, BYTE material, std::vector<double> lengths) {
        auto* pipe = new CStockPipe(&project, tag, material, 2.0, std::move(lengths));
        pipe->SetEnds(start, 0, nullptr, -1);
        pipe->m_Joints = 9;
        project.InsertConnector(pipe);
        return pipe;
    };
    CStockPipe* main = add(plan, ClassTag::PipeHydronic, 0, {45.0});
    CStockPipe* other = add(plan, ClassTag::PipeHydronic, 1, {45.0});
    CStockPipe* notListed = add(plan, ClassTag::PipeHydronic, 0, {45.0});
    notListed->m_Coordination = 0;
    CStockPipe* onSchematic = add(schematic, ClassTag::PipeHydronic, 0, {45.0});
    CStockPipe* domestic = add(plan, ClassTag::PipeDomestic, 0, {45.0});
    CStockPipe* branch = add(plan, ClassTag::PipeHydronic, 0, {12.0, 12.0, 15.0});

    project.m_CircuitFlags |= CircuitFlag::HydronicPipeQuantity | CircuitFlag::DomesticPipeQuantity;
    EXPECT_FALSE(project.UpdateHydronicPipeJoints());
    EXPECT_EQ(project.m_CircuitFlags & CircuitFlag::HydronicPipeQuantity, 0u);
    EXPECT_NE(project.m_CircuitFlags & CircuitFlag::DomesticPipeQuantity, 0u);
    // Material 0 groups the main and the branch: 12 (branch): stick, offcut 8; 12: stick,
    // offcuts 8, 8; 15: 8 + 8 joined (branch joint), offcut 1; 45 (main): two whole sticks
    // (two joints), the 5 ft rest from a new stick. Material 1 alone: two joints.
    EXPECT_EQ(main->m_Joints, 2);
    EXPECT_EQ(branch->m_Joints, 1);
    EXPECT_EQ(other->m_Joints, 2);
    // Not chosen for the bill of materials, drawn on the schematic, or another service: as they
    // were.
    EXPECT_EQ(notListed->m_Joints, 9);
    EXPECT_EQ(onSchematic->m_Joints, 9);
    EXPECT_EQ(domestic->m_Joints, 9);

    // The domestic pass takes the domestic pipe alone (material 0 at 2 in listed at 20 ft).
    ListSize(project.m_PipeDomesticTable, 0, 2.0, 20.0, 4.0);
    EXPECT_FALSE(project.UpdateDomesticPipeJoints());
    EXPECT_EQ(domestic->m_Joints, 2);
    EXPECT_EQ(main->m_Joints, 2);
    EXPECT_EQ(project.m_CircuitFlags & CircuitFlag::DomesticPipeQuantity, 0u);
}

} // namespace
