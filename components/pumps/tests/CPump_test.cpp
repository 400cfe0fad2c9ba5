#include "components/pumps/CPump.h"
#include "components/pumps/tests/PumpsTestKit.h"

#include "model/CControlPoint.h"
#include "model/ClassTags.h"
#include "model/project/CUndoItems.h"
#include "model/project/ComponentTypeCatalogue.h"
#include "model/project/ProjectClassFactory.h"
#include "model/project/ProjectSharedSettings.h"
#include "model/tests/ComponentTestKit.h"
#include "platform/core/Exceptions.h"

#include <memory>
#include <vector>

namespace {

std::vector<int> CodeList(const BYTE* list)
{
    std::vector<int> out;
    for (; list && *list != 0xFF; ++list)
        out.push_back(*list);
    return out;
}

} // namespace

TEST_F(PumpTest, NewPumpDefaults)
{
    CPump p(&m_Project);
    EXPECT_EQ(p.m_ClassTag, 0x1012);
    EXPECT_EQ(p.m_Coordination, 0xBBu);
    EXPECT_EQ(p.m_PreferredManufacturer, 1);
    EXPECT_EQ(p.m_PumpOptions, 0x1200);
    EXPECT_EQ(p.m_Medium, 0);
    EXPECT_EQ(p.m_PumpType, 8);
    EXPECT_EQ(p.m_Construction, 1);
    EXPECT_EQ(p.m_FluidVolume, 5.0);
    EXPECT_EQ(p.m_MotorSpeed, 1750.0);
    EXPECT_EQ(p.m_PreferredMotorSpeed, 1750.0);
    EXPECT_FALSE(p.m_MotorSupply != CVoltPhase(460, 3));
    EXPECT_EQ(p.m_PowerBy, 1);
    EXPECT_EQ(p.m_DriveBy, 0);
    EXPECT_EQ(p.m_Flanges, 1);
    EXPECT_EQ(p.m_Efficiency, 0.7);
    EXPECT_EQ(p.m_MotorSizing, 1);
    EXPECT_EQ(p.m_SelectionInputs.m_FlowPortion[1], 1.0);
    EXPECT_EQ(p.m_Drive.m_Host, &p);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(p.m_FlowPortion[s], 1.0);
        EXPECT_EQ(p.m_ColdStartTemperature[s], 50.0);
        // A circulator: 1.0 ft and 0.5 psi of miscellaneous valves, no diffuser.
        EXPECT_EQ(p.m_MiscValvesHeadLoss[s], 1.0);
        EXPECT_EQ(p.m_MiscValvesPressureDrop[s], 0.5);
        EXPECT_EQ(p.m_SuctionDiffuserHeadLoss[s], 0.0);
        EXPECT_EQ(p.m_SuctionPressure[s], -998.0);
        EXPECT_EQ(p.m_RequiredDischargePressure[s], -998.0);
    }
    EXPECT_TRUE(p.IsInline());
    EXPECT_EQ(p.m_CostData.GetDescription(), "Pump, Circulator, Hydronic, 0 gpm, 0 ft");

    // At 50 Hz both speeds start at 1450 rpm.
    m_Project.m_OptionFlags |= ProjectOption::FiftyHertz;
    CPump q(&m_Project);
    EXPECT_EQ(q.m_MotorSpeed, 1450.0);
    EXPECT_EQ(q.m_PreferredMotorSpeed, 1450.0);
}

TEST_F(PumpTest, PortsFollowTheMedium)
{
    CPump hydronic(&m_Project, 0, 6);
    CPump domestic(&m_Project, 18, 6);
    struct Case {
        CPump* pump;
        int port;
        const char* name;
        BYTE connection;
        BYTE role;
    };
    const Case cases[] = {
        {&hydronic, 0, "Hydronic In", 0, 1},
        {&hydronic, 1, "Hydronic Out", 0, 2},
        {&domestic, 0, "Domestic In", 18, 1},
        {&domestic, 1, "Domestic Out", 18, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.pump->m_ConnectPointArray.GetSize(), 2);
        c.pump->GetConnectPointName(c.port);
        const CConnectPoint& point = c.pump->m_ConnectPointArray[c.port];
        EXPECT_EQ(point.m_Name, c.name);
        EXPECT_EQ(point.m_ConnectionType, c.connection);
        EXPECT_EQ(point.m_FlowRole, c.role);
    }
    EXPECT_THROW(hydronic.GetConnectPointName(2), CInvalidArgException);
    CString description;
    domestic.GetTypeDescription(description);
    EXPECT_EQ(description, "Pump, Domestic");
}

TEST_F(PumpTest, TypeAndConstructionVocabulary)
{
    struct Case {
        int type;
        const char* longForm;
        const char* shortForm;
        bool suction, discharge;
    };
    const Case cases[] = {
        {0, "Other", "Other", true, false},
        {1, "Horizontal Frame-Mounted End-Suction", "Horiz Frame-Mount End-Suction", true, false},
        {2, "Horizontal Close-Coupled End-Suction", "Horiz Close-Coupled End-Suction", true, false},
        {3, "Vertical Close-Coupled Inline", "Vertical Close-Coupled Inline", true, true},
        {4, "Sump", "Sump", false, false},
        {7, "Horizontal Frame-Mounted Split-Case", "Horiz Frame-Mount Split-Case", true, true},
        {8, "Circulator", "Circulator", false, false},
        {9, "Horizontal Close-Coupled Inline", "Horiz Close-Coupled Inline", true, true},
        {10, "Vertical Frame-Mounted Split-Case", "Vert Frame-Mount Split-Case", false, false},
        {11, "Integral Variable Speed Drive", "Integral Variable Speed Drive", false, false},
        {15, "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(GetPumpTypeName(c.type, true), c.longForm);
        EXPECT_EQ(GetPumpTypeName(c.type, false), c.shortForm);
        EXPECT_EQ(PumpTypeAllowsSuctionDiffuser(c.type), c.suction);
        EXPECT_EQ(PumpTypeAllowsDischargeSideDiffuser(c.type), c.discharge);
    }
    EXPECT_TRUE(GetPumpTypeName(12, true).Left(10) == "Pellimar, ");
    EXPECT_EQ(CodeList(GetPumpTypes(0, false)), std::vector<int>{8});
    EXPECT_EQ(GetPumpTypes(18, false), nullptr);
    EXPECT_EQ(GetPumpConstructionName(0, false), "Other");
    EXPECT_EQ(GetPumpConstructionName(0, true), "All");
    EXPECT_EQ(GetPumpConstructionName(3, false), "Bronze Fitted");
    EXPECT_EQ(GetPumpConstructionName(5, false), "");
    EXPECT_EQ(CodeList(GetPumpConstructionTypes(0)), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(CodeList(GetPumpConstructionTypes(18)), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(GetPumpConstructionTypes(1), nullptr);
    EXPECT_EQ(CodeList(GetPumpMedia()), std::vector<int>{0});
    EXPECT_EQ(CodeList(GetCirculatorConnectionTypes()), (std::vector<int>{1, 5}));
}

TEST_F(PumpTest, SuctionDiffuserLossesFollowTypeAndChoices)
{
    struct Case {
        const char* name;
        BYTE type;
        WORD bits;   // diffuser bits set after the type defaults
        double head; // ft
        double psi;  // psi
    };
    const Case cases[] = {
        // End-suction types get the suction-side diffuser from their defaults: 3.0 ft / 1.5 psi.
        {"end-suction defaults", 1, 0xFFFF, 3.0, 1.5},
        // Types 0-2 allow only the suction side: both bits still give one diffuser.
        {"end-suction both bits", 2, 0x0030, 3.0, 1.5},
        // A vertical inline pump takes both: 6.0 ft / 3.0 psi.
        {"vertical inline both", 6, 0x0030, 6.0, 3.0},
        {"vertical inline discharge only", 6, 0x0020, 3.0, 1.5},
        // A sump allows neither.
        {"sump both bits", 4, 0x0030, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPump p(&m_Project, 0, c.type);
        if (c.bits != 0xFFFF) {
            p.m_PumpOptions = static_cast<WORD>((p.m_PumpOptions & ~0x0030) | c.bits);
            p.UpdateSuctionDiffuserLosses();
        }
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(p.m_SuctionDiffuserHeadLoss[s], c.head);
            EXPECT_EQ(p.m_SuctionDiffuserPressureDrop[s], c.psi);
            // Not a circulator: 4.0 ft and 2.0 psi of miscellaneous valves.
            EXPECT_EQ(p.m_MiscValvesHeadLoss[s], 4.0);
            EXPECT_EQ(p.m_MiscValvesPressureDrop[s], 2.0);
        }
    }

    // The generators' choice keeps only the sides the type allows and leaves the losses alone.
    CPump p(&m_Project, 0, 1);
    p.SetSuctionDiffusers(true, true);
    EXPECT_EQ(p.m_PumpOptions & 0x0030, 0x0010);
    CPump v(&m_Project, 0, 6);
    v.SetSuctionDiffusers(true, true);
    EXPECT_EQ(v.m_PumpOptions & 0x0030, 0x0030);
    EXPECT_EQ(v.m_SuctionDiffuserHeadLoss[0], 0.0);
}

TEST_F(PumpTest, MotorElectricalDataAndFrequencyChange)
{
    ++m_Project.m_UndoSuspend;
    auto* placed = new CPump(&m_Project, 0, 6);
    m_Project.InsertComponent(placed, nullptr);
    --m_Project.m_UndoSuspend;
    CPump& p = *placed;
    p.m_MotorSize = 7.5;
    p.m_MotorSupply.Set(208, 3);
    double load = 0.0;
    CVoltPhase supply;
    EXPECT_TRUE(p.GetMotorElectrical(0, load, supply));
    EXPECT_EQ(load, 7.5);
    EXPECT_EQ(supply.GetText(true, false, false), "208/3");
    EXPECT_EQ(supply.GetText(false, true, false), "208v/3ph/60Hz");
    EXPECT_EQ(p.GetDrive(0), &p.m_Drive);
    EXPECT_EQ(p.GetDrive(1), nullptr);

    // 60 Hz to 50 Hz: 1750 rpm becomes 1450 rpm, as one undo step that brings 1750 back.
    m_Project.m_OptionFlags |= ProjectOption::FiftyHertz;
    m_Project.RequestNewUndoStep();
    p.ConvertMotorVoltages();
    EXPECT_EQ(p.m_MotorSpeed, 1450.0);
    EXPECT_EQ(p.m_PreferredMotorSpeed, 1450.0);
    ASSERT_TRUE(m_Project.CanUndo());
    EXPECT_EQ(m_Project.m_UndoLevelArray.GetAt(0)->GetSize(), 1);
    m_Project.Undo();
    EXPECT_EQ(placed->m_MotorSpeed, 1750.0);
}

TEST_F(PumpTest, CopyAndComparison)
{
    CPump a(&m_Project, 0, 6);
    a.m_LocationText = "Plant";
    a.m_SelectionInputs.m_Head[0] = 40.0;
    a.m_HeadInfo[0].m_Flow = 12.0;
    std::unique_ptr<CComponent> clone(a.Clone());
    auto* b = dynamic_cast<CPump*>(clone.get());
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->DiffersFrom(a));
    EXPECT_EQ(b->m_Drive.m_Host, b);
    EXPECT_EQ(b->m_HeadInfo[0].m_Flow, 12.0);

    // The selection head is compared within 1e-9; other doubles exactly.
    b->m_SelectionInputs.m_Head[0] = 40.0 + 1e-10;
    EXPECT_FALSE(b->DiffersFrom(a));
    b->m_SelectionInputs.m_Head[0] = 40.0 + 1e-8;
    EXPECT_TRUE(b->DiffersFrom(a));
    b->m_SelectionInputs.m_Head[0] = 40.0;
    b->m_ColdStartTemperature[1] = 49.0;
    EXPECT_TRUE(b->DiffersFrom(a));

    // CopyFrom takes only from another pump.
    CPump c(&m_Project);
    c.CopyFrom(&a);
    EXPECT_FALSE(c.DiffersFrom(a));
}

TEST_F(PumpTest, RegisteredWithTheCatalogueAndTheFile)
{
    std::unique_ptr<CObject> object(
        ProjectClassFactory::Create(ProjectClassFactory::List::Component, ClassTag::Pump, &m_Project));
    EXPECT_NE(dynamic_cast<CPump*>(object.get()), nullptr);
}

TEST_F(PumpTest, StrellinePumpTakesItsTagAndLocationFromItsLoad)
{
    CPump load(&m_Project, 0, 6); // any component with a tag of its own stands for the load
    load.m_bUseOwnTag = true;
    load.m_Tag = "HP-1";
    CPump p(&m_Project);
    p.m_bUseOwnTag = true;
    p.m_Tag = "P-7";
    p.m_LocationText = "Plant";
    m_Project.SetTagPrefixSetting(TagPrefix::Pump2, "P");

    // Not a Strelline pump: its own tag and location.
    p.SetServedLoad(&load, 0);
    CString tag;
    p.GetTag(tag);
    EXPECT_EQ(tag, "P-7");
    CString location;
    p.GetLocation(location);
    EXPECT_EQ(location, "Plant");
    EXPECT_TRUE(p.HasOwnLocation());

    // Serving HP-1 in both seasons (no flow yet counts as both): "P" + "-" + "HP-1".
    p.m_PumpOptions |= PumpOption::Strelline;
    p.m_bUseOwnTag = false;
    p.m_bModified = true;
    p.UpdateIfModified();
    p.GetTag(tag);
    EXPECT_EQ(tag, "P-HP-1");
    p.GetLocation(location);
    EXPECT_EQ(location, "HP-1");
    EXPECT_FALSE(p.HasOwnLocation());
    EXPECT_TRUE(p.IsTaggedFromServedLoad());

    // Marked modified, it forgets the load until the project's pump pass finds it again.
    p.SetModified(false);
    EXPECT_EQ(p.m_ServedLoad, nullptr);
    m_Project.ClearRequestQueue();
}

TEST_F(PumpTest, MotorSupplyComesFromTheProjectBySizeUnlessEntered)
{
    // The project's small motors (below 1 hp) run on 120/1, the large ones on 460/3.
    struct Case {
        const char* name;
        double motor; // hp
        bool entered; // option bit 0x0001
        int volts, phases;
    };
    const Case cases[] = {
        {"small motor", 0.5, false, 120, 1},
        {"large motor", 1.0, false, 460, 3}, // the minimum size counts as large
        {"entered by the user", 0.5, true, 208, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPump p(&m_Project, 0, 6);
        p.m_MotorSize = c.motor;
        p.m_MotorSupply.Set(208, 3);
        if (c.entered)
            p.m_PumpOptions |= PumpOption::MotorSupplyEntered;
        p.m_bModified = true;
        p.UpdateIfModified();
        EXPECT_EQ(p.m_MotorSupply.m_Volts, c.volts);
        EXPECT_EQ(p.m_MotorSupply.m_Phases, c.phases);
    }
}

TEST_F(PumpTest, TheDriveFollowsVsdBy)
{
    struct Case {
        const char* name;
        BYTE driveBy;
        const char* model;
        const char* driveMaker;
        const char* driveModel;
    };
    const Case cases[] = {
        {"integral, 00 model", 3, "0015-B", "Pellimar", "INTEGRAL"},
        {"integral, L model", 3, "LX-4", "Pellimar", "INTEGRAL"},
        {"integral, 19 model", 3, "1911-A", "Pellimar", "INTEGRAL"},
        {"integral, other model", 3, "AB-1", "", ""},
        {"by electrical", 1, "0015-B", "", ""},
        {"none", 0, "0015-B", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPump p(&m_Project, 0, 11);
        p.m_Manufacturer = "Pellimar";
        p.m_Model = c.model;
        p.m_DriveBy = c.driveBy;
        p.m_Drive.m_Manufacturer = "Old";
        p.m_Drive.m_Model = "Old";
        p.SyncDrive();
        EXPECT_EQ(p.m_Drive.m_Manufacturer, c.driveMaker);
        EXPECT_EQ(p.m_Drive.m_Model, c.driveModel);
    }
}

TEST_F(PumpTest, StandardControlPointsFollowTheDriveAndTheModel)
{
    struct Case {
        const char* name;
        BYTE driveBy;
        const char* model;
        std::vector<int> types;
        std::vector<int> integral; // the types marked part of the standard set
    };
    const Case cases[] = {
        // "Start/Stop", "Status", "VSD Start/Stop", "VSD Status", "VSD Speed", "VSD Alarm".
        {"no drive", 0, "0015-B", {121, 127, 150, 152, 148, 146}, {121, 127}},
        {"drive by electrical", 1, "0015-B", {121, 127, 150, 152, 148, 146}, {121, 127}},
        {"drive selected on its own", 2, "0015-B", {}, {}},
        {"integral, 00 model: speed", 3, "0015-B", {201}, {201}},
        {"integral, L model: speed", 3, "LX-4", {201}, {201}},
        // "Fluid Temperature, Inlet", "Fluid Temperature, Outlet", "Fluid Differential Pressure".
        {"integral, 19 model: fluid readings", 3, "1911-A", {202, 203, 204}, {202, 203, 204}},
        {"integral, other model", 3, "AB-1", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPump p(&m_Project, 0, 11);
        p.m_Manufacturer = "Pellimar";
        p.m_Model = c.model;
        p.m_DriveBy = c.driveBy;
        p.ResetControlPoints();
        std::vector<int> types;
        std::vector<int> integral;
        for (INT_PTR i = 0; i < p.m_ControlPointArray.GetSize(); ++i) {
            const CControlPoint* point = p.m_ControlPointArray[i];
            types.push_back(point->m_DescriptionType);
            if (point->m_Integral)
                integral.push_back(point->m_DescriptionType);
            // Only the differential pressure point stays off the schedules.
            EXPECT_EQ(point->m_IncludeOnSchedule, point->m_DescriptionType != 204);
            EXPECT_FALSE(point->m_Common);
        }
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(integral, c.integral);
        CMyArray<int, int> applicable;
        applicable.Add(121); // already listed: not added twice
        p.GetStandardControlPoints(applicable);
        std::vector<int> listed(applicable.GetData(), applicable.GetData() + applicable.GetSize());
        std::vector<int> expected = {121};
        for (int type : c.types) {
            if (type != 121)
                expected.push_back(type);
        }
        EXPECT_EQ(listed, expected);
    }
}

TEST_F(PumpTest, ControlPointsOfNewPumpsIntegralDrivesAndOldRecords)
{
    // A new pump starts with the general set.
    CPump fresh(&m_Project);
    ASSERT_EQ(fresh.m_ControlPointArray.GetSize(), 6);
    EXPECT_EQ(fresh.m_ControlPointArray[0]->m_DescriptionType, 121);

    // Syncing an integral drive of a 19.. model replaces the points with the fluid readings.
    fresh.m_Manufacturer = "Pellimar";
    fresh.m_Model = "1911-A";
    fresh.m_DriveBy = 3;
    fresh.SyncDrive();
    ASSERT_EQ(fresh.m_ControlPointArray.GetSize(), 3);
    EXPECT_EQ(fresh.m_ControlPointArray[2]->m_DescriptionType, 204);

    // Points loaded from records without the integral flag: the general table's standard
    // points are marked, the others and unknown ones are left alone.
    CPump loaded(&m_Project);
    loaded.DeleteControlPoints();
    for (int type : {127, 150, 999}) {
        auto* point = new CControlPoint;
        point->m_DescriptionType = type;
        loaded.m_ControlPointArray.Add(point);
    }
    loaded.MarkStandardControlPoints();
    EXPECT_TRUE(loaded.m_ControlPointArray[0]->m_Integral);
    EXPECT_FALSE(loaded.m_ControlPointArray[1]->m_Integral);
    EXPECT_FALSE(loaded.m_ControlPointArray[2]->m_Integral);
}

TEST_F(PumpTest, AnnotationItems)
{
    CPump p(&m_Project, 0, 6);
    p.m_bUseOwnTag = true;
    p.m_Tag = "P-2";
    std::vector<int> ids;
    for (const WORD* id = p.GetAnnotationItemIds(); *id != 0xFFFF; ++id)
        ids.push_back(*id);
    EXPECT_EQ(ids, (std::vector<int>{2, 10, 11, 19, 663}));
    CMyArray<WORD, WORD> expanded;
    p.ExpandAnnotationCode(expanded, ' ');
    EXPECT_EQ(std::vector<WORD>(expanded.GetData(), expanded.GetData() + expanded.GetSize()),
              (std::vector<WORD>{10, 11, 19}));

    struct Case {
        const char* name;
        double flow[2];    // gpm
        double head[2];    // ft
        double portion[2]; // fraction
        BYTE driveBy;
        std::vector<CString> lines;
    };
    const Case cases[] = {
        // Heating only: one season shown; the full portion and no drive add nothing.
        {"heating only", {100.0, 0.0}, {50.0, 0.0}, {1.0, 1.0}, 0, {"P-2", "100 gpm", "50 ft"}},
        // Both seasons; half the flow: the portion on the flow's layout, 0.5 -> 50 %.
        {"both seasons, half portion",
         {100.0, 120.0},
         {40.0, 50.0},
         {0.5, 0.5},
         1,
         {"P-2", "100/120 gpm", "40/50 ft", "(50%)", "VSD"}},
        {"cooling only, integral drive",
         {0.0, 80.0},
         {0.0, 30.0},
         {1.0, 0.75},
         3,
         {"P-2", "80 gpm", "30 ft", "(75%)", "VSD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int s = 0; s < 2; ++s) {
            p.m_Flow[s] = c.flow[s];
            p.m_TotalHeadLoss[s] = c.head[s];
            p.m_FlowPortion[s] = c.portion[s];
        }
        p.m_DriveBy = c.driveBy;
        CRecordingText text(&m_Project);
        for (int id : ids)
            p.FormatAnnotationItem(static_cast<WORD>(id), &text);
        EXPECT_EQ(text.Lines(), c.lines);
    }
}
