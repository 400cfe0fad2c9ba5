#include "components/specialties/CFluidFilter.h"
#include "components/specialties/tests/SpecialtyTestKit.h"

#include "components/pipes/tests/PipesTestKit.h"

#include "model/CDoubleSeasonsStringInfo.h"
#include "model/CDoubleStringInfo.h"
#include "model/project/ProjectSharedSettings.h"
#include "model/selection/SelectionFolder.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/CStringArray.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using ProjectRecords::CProjectRecordFile;

namespace {

class CFluidFilterTest : public SpecialtyTest {
protected:
    // A full-stream filter of maker 36's package type with the system flows (gpm).
    CFluidFilter MakeFilter(BYTE type, double heating, double cooling)
    {
        CFluidFilter f(&m_Project, type);
        f.m_SystemFlow[0] = heating;
        f.m_SystemFlow[1] = cooling;
        f.m_MaxSystemPressure = 90.0;
        f.m_PipeSize = 2.0;
        f.Recalculate();
        return f;
    }
};

} // namespace

TEST_F(CFluidFilterTest, DefaultsAndPorts)
{
    CFluidFilter f(&m_Project);
    EXPECT_EQ(f.m_ClassTag, 0x1087);
    EXPECT_EQ(f.m_Type, 1);
    EXPECT_EQ(f.m_PreferredManufacturer, 0);
    EXPECT_EQ(f.m_Volume, 1.0);
    EXPECT_EQ(f.m_PressureRating, 125.0);
    EXPECT_EQ(f.m_FlowPortion[0], 1.0);
    EXPECT_EQ(f.m_DesignHeadLoss[1], 1.0);
    EXPECT_EQ(f.m_MaxSystemPressure, -998.0);
    ASSERT_EQ(f.m_ConnectPointArray.GetSize(), 3);
    EXPECT_EQ(f.m_ConnectPointArray[2].m_CircuitIndex, 1);
    EXPECT_EQ(f.m_ConnectPointArray[2].m_FlowRole, 4);
    f.GetConnectPointName(2);
    EXPECT_EQ(f.m_ConnectPointArray[2].m_Name, "Drain");
    EXPECT_THROW(f.GetConnectPointName(3), CInvalidArgException);
    EXPECT_TRUE(f.IsMajorComponent());
    EXPECT_EQ(f.m_CostData.GetDescription(), "Fluid Filter, Full Stream");
}

TEST_F(CFluidFilterTest, SideStreamFilterTakesAPortionAndAddsNoHeadLoss)
{
    CFluidFilter f = MakeFilter(0, 100.0, 0.0);
    // 100 gpm x 0.1 = 10 gpm.
    EXPECT_DOUBLE_EQ(f.m_ComponentFlow[0], 10.0);
    EXPECT_EQ(f.m_TotalHeadLoss[0], 0.0);
    EXPECT_EQ(f.GetFilterHeadLoss(0), 0.0);
    CDoubleSeasonsStringInfoArray items;
    EXPECT_EQ(f.AnswerPathRequest(&items, 0x060C << 16, 0), 1); // passed on
    EXPECT_EQ(items.GetSize(), 0);
    double portion = 0.0;
    EXPECT_EQ(f.AnswerPathRequest(&portion, 0x0306 << 16, 0), 2);
    EXPECT_EQ(portion, 0.1);
}

// In a heating loop, calculated as the window calculates it: the boiler B circulates 40 gpm
// through the filter F and the coil C on steel pipes,
//
//   B.1 -> F.0   F.1 -> C.0   C.1 -> B.0
//
// and the filter takes the loop's flow, its share of it, and the size of the pipe it sits in.
TEST_F(CFluidFilterTest, InALoopItTakesTheLoopsFlowAndThePipeSize)
{
    using namespace NetworkTestKit;
    struct Case {
        const char* name;
        BYTE type;
        double flow; // gpm through the filter
    };
    const Case cases[] = {
        {"full stream", 1, 40.0},
        // A side-stream filter takes its share: 40 x 0.1 = 4 gpm.
        {"side stream", 0, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKitNetwork net;
        CProject& project = net.Project();
        CKitComponent* B = net.Add(ClassTag::Boiler, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        B->SetTerminal(Terminal::HydronicSource);
        B->SetAnswer(0x0600, -1, 40.0);
        B->SetAnswer(0x0603, -1, 40.0);
        B->SetAnswer(0x0501, 1, 180.0);
        B->SetAnswer(0x0501, 0, 160.0);
        CKitComponent* C = net.Add(ClassTag::Coil, {PortFlowRole::Inlet, PortFlowRole::Outlet});
        C->SetTerminal(Terminal::HydronicLoad);
        auto* F = net.Insert(new CFluidFilter(&project, c.type));
        PipesTestKit::Pipe(project, B, 1, F, 0);
        PipesTestKit::Pipe(project, F, 1, C, 0);
        PipesTestKit::Pipe(project, C, 1, B, 0);
        project.Calculate(false);
        EXPECT_DOUBLE_EQ(F->m_SystemFlow[0], 40.0);
        EXPECT_DOUBLE_EQ(F->m_ComponentFlow[0], c.flow);
        // Shown (drawn or opened in its sheet), it reads the pipe at its inlet: 40 gpm in steel
        // sizes 2 in, and without a maker's selection the connection follows the pipe.
        F->UpdateIfModified();
        EXPECT_EQ(F->m_PipeSize, 2.0);
        EXPECT_EQ(F->m_ConnectionSize, 2.0);
    }
}

TEST_F(CFluidFilterTest, FullStreamHeadLossDesignOrActual)
{
    struct Case {
        const char* name;
        bool useActual;
        double actual;   // ft
        double expected; // ft: filter head loss
    };
    const Case cases[] = {
        {"project uses actual", true, 2.5, 2.5},
        {"actual not yet known", true, 0.0, 1.0},
        {"project uses design", false, 2.5, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.useActual)
            m_Project.m_OptionFlags |= ProjectOption::ActualHeadLossComponent;
        else
            m_Project.m_OptionFlags &= ~ProjectOption::ActualHeadLossComponent;
        CFluidFilter f = MakeFilter(1, 50.0, 0.0);
        f.m_ActualHeadLoss[0] = c.actual;
        f.m_AdditionalHeadLoss[0] = 0.5;
        f.Recalculate();
        EXPECT_EQ(f.GetFilterHeadLoss(0), c.expected);
        EXPECT_EQ(f.m_TotalHeadLoss[0], c.expected + 0.5);
        double head = 0.0;
        EXPECT_EQ(f.AnswerPathRequest(&head, 0x060B << 16, 0), 2);
        EXPECT_EQ(head, c.expected + 0.5);
        // No flow in the cooling season: no head loss there.
        EXPECT_EQ(f.AnswerPathRequest(&head, (0x060B << 16) | 1, 0), 2);
        EXPECT_EQ(head, 0.0);
    }
}

TEST_F(CFluidFilterTest, HeadLossItemsAndVolumeRows)
{
    m_Project.m_OptionFlags &= ~ProjectOption::ActualHeadLossComponent;
    CFluidFilter f = MakeFilter(1, 50.0, 0.0);
    f.m_AdditionalItemName = "Isolation valves";
    CDoubleSeasonsStringInfoArray items;
    f.AnswerPathRequest(&items, 0x060C << 16, 0);
    // An additional head loss of 0 with a name still gives its item.
    ASSERT_EQ(items.GetSize(), 2);
    EXPECT_EQ(items[0]->m_Text, "Fluid Filter");
    EXPECT_EQ(items[0]->GetValue(0), 1.0);
    EXPECT_EQ(items[1]->m_Text, "Isolation valves");
    EXPECT_EQ(items[1]->GetValue(0), 0.0);
    items.DeleteAll();
    f.m_AdditionalItemName.Empty();
    f.AnswerPathRequest(&items, 0x060C << 16, 0);
    EXPECT_EQ(items.GetSize(), 1);
    items.DeleteAll();
    f.AnswerPathRequest(&items, (0x060C << 16) | 1, 0); // no cooling flow
    EXPECT_EQ(items.GetSize(), 0);

    f.m_Volume = 2.5;
    CDoubleStringInfoArray volumes;
    EXPECT_EQ(f.AnswerPathRequest(&volumes, 0x060E << 16, 0), 2);
    ASSERT_EQ(volumes.GetSize(), 1);
    EXPECT_EQ(volumes[0]->m_pObject, &f);
    EXPECT_EQ(volumes[0]->GetText(), "Fluid Filter");
    EXPECT_EQ(volumes[0]->m_Value, 2.5);
}

TEST_F(CFluidFilterTest, ChangingToSideStreamResetsThePortions)
{
    CFluidFilter f(&m_Project);
    f.m_FlowPortion[0] = 0.7; // the user's value
    f.SetType(0);
    EXPECT_EQ(f.m_FlowPortion[0], 0.1);
    EXPECT_EQ(f.m_FlowPortion[1], 0.1);
    f.SetPreferredManufacturer(36);
    EXPECT_TRUE(f.ApplyManufacturerChange());
    EXPECT_EQ(f.m_Type, 2);
    EXPECT_EQ(f.m_FlowPortion[0], 0.1);
    f.SetPreferredManufacturer(0);
    EXPECT_TRUE(f.ApplyManufacturerChange());
    EXPECT_EQ(f.m_Type, 0);
}

TEST_F(CFluidFilterTest, TheSmallestConnectionSizeIsTakenFirstOfEqual)
{
    SetSelectionFolder(FreshSelectionFolder("good"));
    CFluidFilter f = MakeFilter(2, 100.0, 0.0);
    // The library answers 2, 1.5 and 1.5 in: the second record.
    EXPECT_TRUE(f.SelectModel(0, false));
    EXPECT_EQ(f.m_SelectionError, -1);
    EXPECT_EQ(f.m_Model, "FF-150A Test");
    EXPECT_EQ(f.m_ConnectionSize, 1.5);
    EXPECT_EQ(f.m_Volume, 2.0);
    EXPECT_EQ(f.m_PressureRating, 150.0);
    // The actual head loss is 80 % of the design 1.0 ft of the heating season.
    EXPECT_DOUBLE_EQ(f.m_ActualHeadLoss[0], 0.8);
    EXPECT_EQ(f.m_ActualHeadLoss[1], 0.0);
    EXPECT_FALSE(f.IsSelectionStale());
    EXPECT_FALSE(f.SelectModel(0, false)); // the same model again: no change
}

TEST_F(CFluidFilterTest, OnlyTheCoolingSeasonHasFlow)
{
    SetSelectionFolder(FreshSelectionFolder("good"));
    CFluidFilter f = MakeFilter(2, 0.0, 200.0);
    f.m_DesignHeadLoss[1] = 3.0;
    f.m_Fluid.Set(1, 0.3);
    f.Recalculate();
    FluidFilterSelectionData basis;
    f.GetSelectionBasis(basis);
    // Side stream package: 200 gpm x 0.1 = 20 gpm in entry 0.
    EXPECT_EQ(basis.m_Count, 1);
    EXPECT_EQ(basis.m_Type, 2);
    EXPECT_EQ(basis.m_FluidType, 1);
    EXPECT_DOUBLE_EQ(basis.m_Concentration, 30.0);
    EXPECT_DOUBLE_EQ(basis.m_Flows[0], 20.0);
    EXPECT_EQ(basis.m_HeadLosses[0], 3.0);
    EXPECT_EQ(basis.m_Flows[1], 0.0);
    EXPECT_EQ(basis.m_MaxPressure, 90.0);
    EXPECT_EQ(basis.m_PipeSize, 2.0);
    EXPECT_TRUE(f.SelectModel(0, false));
    // The head loss read back goes to the cooling season: 0.8 x 3.0 = 2.4 ft.
    EXPECT_DOUBLE_EQ(f.m_ActualHeadLoss[1], 2.4);
    EXPECT_EQ(f.m_ActualHeadLoss[0], 0.0);
}

TEST_F(CFluidFilterTest, InvalidInputsClearTheModel)
{
    struct Case {
        const char* name;
        double flow;     // gpm, heating season
        double headLoss; // ft, design, heating season
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"no flow", 0.0, 1.0, static_cast<int>(0x80000005u), "Flow is invalid."},
        {"no head loss", 100.0, 0.0, static_cast<int>(0x80000008u), "Head loss is invalid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFluidFilter f = MakeFilter(2, c.flow, 0.0);
        f.m_DesignHeadLoss[0] = c.headLoss;
        f.m_Manufacturer = "Earlier";
        f.m_ConnectionSize = 3.0;
        EXPECT_TRUE(f.SelectModel(0, false));
        EXPECT_EQ(f.m_SelectionError, c.status);
        CString message;
        f.GetSelectionErrorMessage(message);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(f.m_Manufacturer, "");
        EXPECT_EQ(f.m_ConnectionSize, 0.0);
    }
    CFluidFilter other = MakeFilter(2, 100.0, 0.0);
    other.m_SelectionError = static_cast<int>(0x8000000Eu);
    CString message;
    other.GetSelectionErrorMessage(message);
    EXPECT_EQ(message, "Pipe size is invalid.");
}

TEST_F(CFluidFilterTest, SelectionParametersAndSymbols)
{
    CFluidFilter f(&m_Project);
    struct Case {
        double size; // nominal in
        const char* text;
    };
    const Case cases[] = {
        {1.2346, "1.235"}, // rounded to a multiple of 0.001
        {2.0, "2"},        // "%g" drops the trailing zeros
        {0.0, "0"},
    };
    for (const Case& c : cases) {
        f.m_ConnectionSize = c.size;
        CStringArray pairs;
        f.AddSelectionParameters(pairs, false);
        ASSERT_GE(pairs.GetSize(), 2);
        EXPECT_EQ(pairs[pairs.GetSize() - 2], "connectionsize");
        EXPECT_EQ(pairs[pairs.GetSize() - 1], c.text);
    }

    CFluidFilter side(&m_Project);
    side.m_bTopView = true;
    for (BYTE type = 0; type <= 2; ++type) {
        f.m_Type = type;
        EXPECT_EQ(f.GetMasterId(&f), 2672 + type);
        EXPECT_EQ(f.GetMasterId(&side), 3976 + type); // 1304 more
    }
}

TEST_F(CFluidFilterTest, StoredFieldsRoundTrip)
{
    CFluidFilter original(&m_Project, 2);
    original.m_ConnectionSizeFixed = 1;
    original.m_LocationText = "Plant";
    original.m_Volume = 4.5;
    original.m_AdditionalItemName = "Valves";
    original.m_Length = 11.0;
    original.m_Width = 12.0;
    original.m_Height = 13.0;
    original.m_ConnectionSize = 1.5;
    original.m_PressureRating = 175.0;
    FluidFilterSelectionData& b = original.m_SelectionBasis;
    b.m_Count = 2;
    b.m_Type = 2;
    b.m_FluidType = 3;
    b.m_Concentration = 40.0;
    b.m_Flows[0] = 10.0;
    b.m_Flows[1] = 20.0;
    b.m_HeadLosses[0] = 1.1;
    b.m_HeadLosses[1] = 2.2;
    b.m_MaxPressure = 95.0;
    b.m_PipeSize = 2.5;
    for (int s = 0; s < 2; ++s) {
        original.m_FlowPortion[s] = 0.2 + s;
        original.m_DesignHeadLoss[s] = 1.3 + s;
        original.m_ActualHeadLoss[s] = 1.4 + s;
        original.m_AdditionalHeadLoss[s] = 1.5 + s;
    }
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = Store(original, out);

    CFluidFilter loaded(&m_Project);
    CProjectRecordFile in(&m_Project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        FillTable(in, {entry});
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_FALSE(loaded != original);
    EXPECT_EQ(loaded.m_SelectionBasis.m_HeadLosses[1], 2.2);
    EXPECT_EQ(loaded.m_SelectionBasis.m_PipeSize, 2.5);
    EXPECT_EQ(loaded.m_AdditionalHeadLoss[1], 2.5);

    // Cut short: the archive refuses to read past the end.
    const Bytes cut(bytes.begin(), bytes.end() - 4);
    CFluidFilter truncated(&m_Project);
    EXPECT_THROW(Load(truncated, cut, in), CArchiveException);
}

TEST_F(CFluidFilterTest, WithoutAutomaticSelectionTheConnectionFollowsThePipeUnlessFixed)
{
    struct Case {
        const char* name;
        BYTE fixed;
        double connection; // nominal in, after the update
    };
    const Case cases[] = {
        {"follows the pipe", 0, 0.0}, // nothing answers the pipe-size request: 0
        {"entered by the user", 1, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFluidFilter f(&m_Project); // full stream, no maker: automatic selection off
        f.m_ConnectionSizeFixed = c.fixed;
        f.m_ConnectionSize = 2.5;
        f.m_bModified = true;
        f.UpdateIfModified();
        EXPECT_EQ(f.m_ConnectionSize, c.connection);
        EXPECT_EQ(f.m_MaxSystemPressure, 30.0); // the pressure request's default
        EXPECT_FALSE(f.m_bModified);
    }
}
