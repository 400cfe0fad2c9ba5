#include "components/pumps/CPump.h"
#include "components/pumps/tests/PumpsTestKit.h"

#include "model/project/CUndoItems.h"
#include "model/project/ProjectSharedSettings.h"
#include "model/selection/SelectionFolder.h"
#include "platform/core/CStringArray.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A hydronic pump of the type, ready to be selected: 100 gpm at 50 ft in the heating season,
// water at 180 °F, 3 in and 2.5 in pipes, holding a model from an earlier selection.
CPump ReadyPump(CProject* project, BYTE type)
{
    CPump p(project, 0, type);
    p.m_Flow[0] = 100.0;
    p.m_TotalHeadLoss[0] = 50.0;
    p.m_SpecificGravity[0] = 1.0;
    p.m_MaxSystemTemperature[0] = 180.0;
    p.m_SuctionPipeSize = 3.0;
    p.m_DischargePipeSize = 2.5;
    p.m_Manufacturer = "Earlier";
    p.m_Model = "Model";
    return p;
}

PumpSpecificationData Spec(BYTE priority, double efficiency, double speed)
{
    PumpSpecificationData s;
    std::memset(&s, 0, sizeof s);
    s.m_Priority = priority;
    s.m_Efficiency = efficiency;
    s.m_MotorSpeed = speed;
    s.m_MotorSize = 5.0;
    s.m_NonOverloadingMotorSize = 7.5;
    s.m_BrakeHorsepower = 4.0;
    s.m_NonOverloadingBrakeHorsepower = 6.0;
    s.m_NPSHR = 8.0;
    return s;
}

std::vector<std::string> Pairs(const CStringArray& pairs, int from)
{
    std::vector<std::string> out;
    for (INT_PTR i = from; i < pairs.GetSize(); ++i)
        out.push_back(pairs[i].str());
    return out;
}

} // namespace

TEST_F(PumpTest, SelectionInputRecordFromThePump)
{
    CPump p = ReadyPump(&m_Project, 6);
    p.m_Flow[1] = 80.0;
    p.m_TotalHeadLoss[1] = 40.0;
    p.m_SpecificGravity[1] = 1.02;
    p.m_MaxSystemTemperature[1] = 55.0;
    p.SetFlowPortion(0.5);
    p.m_Fluid = CFluid(1, 0.3);
    p.m_SystemPressure = 45.0;
    p.m_SelectionConstruction = 2;
    p.m_SpeedControl = 3;
    p.m_Flanges = 2;
    p.m_SelectionConnectionType = 5;
    p.m_PumpOptions = PumpOption::Strelline | PumpOption::SuctionDiffuser | PumpOption::DischargeGrooved |
                      PumpOption::IntegralFlowCheck | PumpOption::SeriesPreference;
    m_Project.m_OptionFlags |= ProjectOption::FiftyHertz | ProjectOption::PumpIgnoreSeasonDifference;

    PumpSelectionData in;
    std::memset(&in, 0xCD, sizeof in);
    p.BuildSelectionData(in);
    EXPECT_EQ(in.m_DesignPointCount, 2);
    EXPECT_EQ(in.m_PumpType, 6);
    EXPECT_EQ(in.m_FluidType, 1);
    EXPECT_DOUBLE_EQ(in.m_Concentration, 30.0); // 0.3 x 100
    EXPECT_EQ(in.m_SpecificGravity[0], 1.0);
    EXPECT_EQ(in.m_SpecificGravity[1], 1.02);
    EXPECT_EQ(in.m_MaxTemperature[1], 55.0);
    EXPECT_EQ(in.m_SystemPressure, 45.0);
    EXPECT_EQ(in.m_Flow[0], 100.0);
    EXPECT_EQ(in.m_Flow[1], 80.0);
    EXPECT_EQ(in.m_FlowPortion[0], 50.0); // 0.5 x 100
    EXPECT_EQ(in.m_Head[1], 40.0);
    const BYTE flags1[8] = {1, 1, 2, 1, 0, 0, 1, 0}; // Strelline, 50 Hz, construction, diffusers, grooves
    EXPECT_EQ(std::memcmp(&in.m_Strelline, flags1, 8), 0);
    EXPECT_EQ(in.m_SuctionPipeSize, 3.0);
    EXPECT_EQ(in.m_DischargePipeSize, 2.5);
    const BYTE flags2[8] = {1, 1, 0, 1, 3, 2, 5, 0}; // project option, check, 3 speed, series, speed, flanges, ends
    EXPECT_EQ(std::memcmp(&in.m_IgnoreSeasonDifference, flags2, 8), 0);
    // Reserved fields are zero.
    EXPECT_EQ(in.m_Reserved2, 0.0);
    const BYTE zero[5] = {};
    EXPECT_EQ(std::memcmp(in.m_Reserved1, zero, 5), 0);

    // Cooling flow only: one design point, the cooling values in the first elements.
    p.m_Flow[0] = 0.0;
    p.m_PumpOptions |= PumpOption::IgnoreParallel;
    p.BuildSelectionData(in);
    EXPECT_EQ(in.m_DesignPointCount, 1);
    EXPECT_EQ(in.m_Flow[0], 80.0);
    EXPECT_EQ(in.m_Head[0], 40.0);
    EXPECT_EQ(in.m_SpecificGravity[0], 1.02);
    EXPECT_EQ(in.m_MaxTemperature[0], 55.0);
    EXPECT_EQ(in.m_FlowPortion[0], 100.0); // ignoring parallel pumps sends 100 though the portion is 0.5
    EXPECT_EQ(in.m_Flow[1], 0.0);
}

TEST_F(PumpTest, SelectionChecksInTheirOrder)
{
    struct Case {
        const char* name;
        void (*change)(CPump&);
        DWORD status;
        const char* message;
    };
    const Case cases[] = {
        {"ready", [](CPump&) {}, 0xFFFFFFFFu, ""},
        {"domestic", [](CPump& p) { p.SetMedium(18); }, 0x80000023u, "Medium is not selectable."},
        {"type other", [](CPump& p) { p.m_PumpType = 0; }, 0x80000000u, "Type is not selectable."},
        {"no flow", [](CPump& p) { p.m_Flow[0] = 0.0; }, 0x80000006u, "Flow is invalid."},
        {"no suction pipe",
         [](CPump& p) {
             p.m_SuctionPipeSize = 0.0;
             p.m_DischargePipeSize = 0.0;
         },
         0x8000001Cu, "Suction side pipe size is invalid."},
        {"no discharge pipe", [](CPump& p) { p.m_DischargePipeSize = 0.0; }, 0x8000001Fu,
         "Discharge side pipe size is invalid."},
        {"no head",
         [](CPump& p) {
             p.m_TotalHeadLoss[0] = 0.0;
             p.m_SpecificGravity[0] = 0.0; // the head is checked first
         },
         0x80000009u, "Head loss is invalid."},
        {"no temperature", [](CPump& p) { p.m_MaxSystemTemperature[0] = -999.0; }, 0x80000010u,
         "Maximum system temperature is invalid."},
        {"no gravity", [](CPump& p) { p.m_SpecificGravity[0] = 0.0; }, 0x80000022u,
         "Minimum system temperature is below the minimum accepted value."},
        {"cooling finding replaces heating's",
         [](CPump& p) {
             p.m_TotalHeadLoss[0] = 0.0;
             p.m_Flow[1] = 90.0;
             p.m_TotalHeadLoss[1] = 30.0;
             p.m_MaxSystemTemperature[1] = 60.0;
             p.m_SpecificGravity[1] = 0.0;
         },
         0x80000022u, "Minimum system temperature is below the minimum accepted value."},
        {"a season without flow is not checked",
         [](CPump& p) {
             p.m_TotalHeadLoss[1] = 0.0;
             p.m_SpecificGravity[1] = 0.0;
         },
         0xFFFFFFFFu, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPump p = ReadyPump(&m_Project, 6);
        c.change(p);
        p.ValidateSelectionInputs();
        EXPECT_EQ(static_cast<DWORD>(p.m_SelectionError), c.status);
        CString message;
        p.GetSelectionErrorMessage(message);
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(PumpTest, StatusTextsOfTheLibraryAndTheBase)
{
    struct Case {
        DWORD status;
        const char* message;
    };
    const Case cases[] = {
        {0x80000001u, "Rendal is not selectable."},
        {0x80000008u, "Flow is above the maximum accepted value."},
        {0x80000015u, "Dual season head loss differential is above the maximum accepted value."},
        {0x80000021u, "Discharge side pipe size is above the maximum accepted value."},
        {0x80000024u, "Selection error code: 80000024."}, // past the pump's table: the base text
        {0xFFFFFFF9u, "No manufacturer is available for this type of equipment."}, // -7
        {0xFFFFFFFAu, "Selection module unavailable."},                            // -6
        {0xFFFFFFFCu, "Critical error in selection module."},                      // -4
    };
    CPump p(&m_Project);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        p.m_SelectionError = static_cast<int>(c.status);
        CString message;
        p.GetSelectionErrorMessage(message);
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(PumpTest, RankingOfTheAnsweredModels)
{
    struct Case {
        const char* name;
        PumpSpecificationData candidate;
        PumpSpecificationData best;
        bool preferSpeed;
        bool better;
    };
    const auto with = [](PumpSpecificationData s, double PumpSpecificationData::*field, double value) {
        s.*field = value;
        return s;
    };
    const PumpSpecificationData base = Spec(1, 70.0, 1750.0);
    const Case cases[] = {
        {"priority 2 beats 0", Spec(2, 50.0, 1750.0), Spec(0, 90.0, 1750.0), false, true},
        {"priority 0 loses to 2", Spec(0, 90.0, 1750.0), Spec(2, 50.0, 1750.0), false, false},
        {"priority 1 beats 2", Spec(1, 50.0, 1750.0), Spec(2, 90.0, 1750.0), false, true},
        {"priority 2 loses to 1", Spec(2, 90.0, 1750.0), Spec(1, 50.0, 1750.0), false, false},
        // Preferred speed 1750: |1750-1750| = 0 beats |3500-1750| = 1750, whatever the efficiency.
        {"nearer speed with the preference", Spec(1, 60.0, 1750.0), Spec(1, 70.0, 3500.0), true, true},
        {"speed ignored without it", Spec(1, 60.0, 1750.0), Spec(1, 70.0, 3500.0), false, false},
        {"equal distance falls to efficiency", Spec(1, 71.0, 1700.0), Spec(1, 70.0, 1800.0), true, true},
        {"higher efficiency", Spec(1, 71.0, 1750.0), base, false, true},
        {"smaller non-overloading motor",
         with(with(base, &PumpSpecificationData::m_NonOverloadingMotorSize, 5.0), &PumpSpecificationData::m_MotorSize,
              7.5),
         base, false, true},
        {"smaller design motor", with(base, &PumpSpecificationData::m_MotorSize, 3.0), base, false, true},
        {"larger design motor", with(base, &PumpSpecificationData::m_MotorSize, 7.5), base, false, false},
        {"smaller non-overloading bhp",
         with(with(base, &PumpSpecificationData::m_NonOverloadingBrakeHorsepower, 5.0),
              &PumpSpecificationData::m_BrakeHorsepower, 5.0),
         base, false, true},
        {"smaller design bhp", with(base, &PumpSpecificationData::m_BrakeHorsepower, 3.9), base, false, true},
        {"smaller NPSHR", with(base, &PumpSpecificationData::m_NPSHR, 7.0), base, false, true},
        {"larger NPSHR", with(base, &PumpSpecificationData::m_NPSHR, 9.0), base, false, false},
        {"equal in everything", base, base, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsBetterPumpSpecification(c.candidate, c.best, c.preferSpeed, 1750.0), c.better);
    }
}

TEST_F(PumpSelectionTest, TheLibrarysModelsAreRankedAndSized)
{
    // The test library answers a set of models by pump type (plugins/PumpLibrary.cpp).
    struct Case {
        const char* name;
        BYTE type;
        bool preferSpeed;
        BYTE motorSizing;
        const char* model;
        double motorSize; // hp
    };
    const Case cases[] = {
        {"priorities 0 and 2", 1, false, 1, "TP-P2 Test", 2.0},
        {"priorities 2 and 1", 2, false, 1, "TP-P1 Test", 2.0},
        {"preferred speed 1750", 3, true, 1, "TP-1750 Test", 2.0},
        {"no speed preference: the more efficient", 3, false, 1, "TP-3500 Test", 2.0},
        {"non-overloading sizing", 5, false, 1, "TP-NOL Test", 7.5},
        {"non-overloading + 1 size sizing", 5, false, 2, "TP-NOL Test", 7.5},
        {"design sizing", 5, false, 0, "TP-NOL Test", 5.0},
        {"no non-overloading size given", 6, false, 1, "TP-DES Test", 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPump p = ReadyPump(&m_Project, c.type);
        if (c.preferSpeed)
            p.m_PumpOptions |= PumpOption::PreferredMotorSpeed;
        p.m_MotorSizing = c.motorSizing;
        EXPECT_TRUE(p.SelectModel(0, false));
        EXPECT_EQ(p.m_SelectionError, -1);
        EXPECT_EQ(p.m_Model, c.model);
        EXPECT_EQ(p.m_MotorSize, c.motorSize);
        EXPECT_EQ(p.m_SelectedMotorSizing, c.motorSizing);
        EXPECT_FALSE(p.IsSelectionStale());
    }
}

TEST_F(PumpSelectionTest, AppliedModelIsOneUndoStepAndStaysUntilItsInputsChange)
{
    ++m_Project.m_UndoSuspend;
    auto* placed = new CPump(ReadyPump(&m_Project, 7));
    m_Project.InsertComponent(placed, nullptr);
    --m_Project.m_UndoSuspend;
    CPump& p = *placed;
    p.m_Flow[0] = 100.0;
    p.m_TotalHeadLoss[0] = 50.0;
    p.m_SpecificGravity[0] = 1.0;
    p.m_MaxSystemTemperature[0] = 180.0;
    p.m_SuctionPipeSize = 3.0;
    p.m_DischargePipeSize = 2.5;
    p.m_SystemPressure = 30.0;
    p.m_PreferredManufacturer = 1;
    p.m_Manufacturer = "Earlier";
    p.m_Model = "Model";
    p.m_MotorSize = 1.0;
    p.m_Construction = 1;
    EXPECT_TRUE(p.IsSelectionStale()); // never selected: the snapshot asks for nothing

    m_Project.RequestNewUndoStep();
    EXPECT_TRUE(p.SelectModel(1, false));
    EXPECT_EQ(p.m_SelectionError, -1);
    // Every field of the library's record (TP-7 Test) in the pump's units.
    EXPECT_EQ(p.m_Manufacturer, "Pellimar");
    EXPECT_EQ(p.m_Model, "TP-7 Test");
    EXPECT_EQ(p.m_SuctionDiffuserModel, "SD-3 Test");
    EXPECT_EQ(p.m_DischargeDiffuserModel, "SD-4 Test");
    EXPECT_EQ(p.m_FlangeModel, "FL-2 Test");
    EXPECT_NEAR(p.m_Efficiency, 0.725, 1e-12); // 72.5 % -> 0.725
    EXPECT_EQ(p.m_MotorSpeed, 1760.0);
    EXPECT_EQ(p.m_BrakeHorsepower, 1.8);
    EXPECT_EQ(p.m_MotorSize, 3.0); // non-overloading sizing, 3 hp given
    EXPECT_EQ(p.m_NPSHR, 9.5);
    EXPECT_EQ(p.m_Length, 30.0);
    EXPECT_EQ(p.m_Width, 14.0);
    EXPECT_EQ(p.m_Height, 16.0);
    EXPECT_EQ(p.m_Weight, 210.0);
    EXPECT_EQ(p.m_SuctionSize, 2.5);
    EXPECT_EQ(p.m_DischargeSize, 2.0);
    EXPECT_EQ(p.m_Construction, 3);
    EXPECT_EQ(p.m_SelectedManufacturer, 1);
    EXPECT_EQ(p.m_SelectionInputs.m_Flow[0], 100.0);
    EXPECT_EQ(p.m_SelectionInputs.m_SystemPressure, 30.0);
    ASSERT_TRUE(m_Project.CanUndo());
    EXPECT_EQ(m_Project.m_UndoLevelArray.GetAt(0)->GetSize(), 1);

    // Selecting again finds the same model: nothing changes and nothing more is recorded.
    EXPECT_FALSE(p.SelectModel(1, false));
    EXPECT_EQ(m_Project.m_UndoLevelArray.GetAt(0)->GetSize(), 1);

    // Stale or not, by what changed since.
    EXPECT_FALSE(p.IsSelectionStale());
    p.m_SystemPressure = 90.0; // not part of the comparison
    EXPECT_FALSE(p.IsSelectionStale());
    p.m_Flow[0] = 100.009; // within 0.01 gpm
    EXPECT_FALSE(p.IsSelectionStale());
    p.m_Flow[0] = 100.02;
    EXPECT_TRUE(p.IsSelectionStale());
    p.m_Flow[0] = 100.0;
    p.m_MotorSizing = 0;
    EXPECT_TRUE(p.IsSelectionStale());
    p.m_MotorSizing = 1;
    p.m_PreferredManufacturer = 0;
    EXPECT_TRUE(p.IsSelectionStale());
    p.m_PreferredManufacturer = 1;
    p.m_SpecificGravity[0] = 1.00005; // within 0.0001
    EXPECT_FALSE(p.IsSelectionStale());
    p.m_SpeedControl = 2;
    EXPECT_TRUE(p.IsSelectionStale());
    p.m_SpeedControl = 0;

    m_Project.Undo();
    EXPECT_EQ(p.m_Manufacturer, "Earlier");
    EXPECT_EQ(p.m_Model, "Model");
    EXPECT_EQ(p.m_MotorSize, 1.0);
    EXPECT_EQ(p.m_Efficiency, 0.7);
    EXPECT_EQ(p.m_Construction, 1);
    EXPECT_FALSE(m_Project.CanUndo());
}

TEST_F(PumpSelectionTest, EachFailureGivesItsStatusAndClearsTheModel)
{
    struct Case {
        const char* name;
        const char* fixture; // null: no library in the selection folder
        WORD manufacturer;
        BYTE type;
        double flow; // gpm
        double head; // ft
        DWORD status;
        const char* message;
    };
    const Case cases[] = {
        {"missing library", nullptr, 1, 6, 100.0, 50.0, 0xFFFFFFFAu, "Selection module unavailable."},
        {"wrong version", "wrong-version", 1, 6, 100.0, 50.0, 0xFFFFFFFAu, "Selection module unavailable."},
        {"library throws", "throws", 1, 6, 100.0, 50.0, 0xFFFFFFFCu, "Critical error in selection module."},
        {"maker without library", "good", 7, 6, 100.0, 50.0, 0xFFFFFFF9u,
         "No manufacturer is available for this type of equipment."},
        {"no model of the type", "good", 1, 9, 100.0, 50.0, 0u, "Selection is not available."},
        {"library's flow limit", "good", 1, 6, 1200.0, 50.0, 0x80000008u, "Flow is above the maximum accepted value."},
        {"library's head limit", "good", 1, 6, 100.0, 200.0, 0x8000000Bu,
         "Head loss is above the maximum accepted value."},
        {"the pump's own check", "good", 1, 6, 100.0, 0.0, 0x80000009u, "Head loss is invalid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSelectionFolder(FreshPumpSelectionFolder(c.fixture, c.name));
        const int callsBefore = g_SelectionLibraryCalls;
        CPump p = ReadyPump(&m_Project, c.type);
        p.m_PreferredManufacturer = c.manufacturer;
        p.m_Flow[0] = c.flow;
        p.m_TotalHeadLoss[0] = c.head;
        p.m_MotorSize = 2.0;
        p.m_NPSHR = 6.0;
        EXPECT_TRUE(p.SelectModel(0, false));
        EXPECT_EQ(static_cast<DWORD>(p.m_SelectionError), c.status);
        CString message;
        p.GetSelectionErrorMessage(message);
        EXPECT_EQ(message, c.message);
        // The all-zero record was applied.
        EXPECT_EQ(p.m_Manufacturer, "");
        EXPECT_EQ(p.m_Model, "");
        EXPECT_EQ(p.m_MotorSize, 0.0);
        EXPECT_EQ(p.m_NPSHR, 0.0);
        EXPECT_EQ(p.m_Efficiency, 0.0);
        // An efficiency of 0 leaves the estimate at 0, never infinite.
        p.Recalculate();
        EXPECT_EQ(p.m_EstimatedBrakeHorsepower, 0.0);
        if (c.status == 0x80000009u) {
            EXPECT_EQ(g_SelectionLibraryCalls, callsBefore); // stopped before the library
        }
    }
}

TEST_F(PumpSelectionTest, PumpsThatCannotBeSelectedKeepTheirModel)
{
    struct Case {
        const char* name;
        BYTE medium;
        BYTE type;
        DWORD status;
    };
    const Case cases[] = {
        {"domestic", 18, 6, 0x80000023u},
        {"type other", 0, 0, 0x80000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPump p = ReadyPump(&m_Project, c.type);
        p.SetMedium(c.medium);
        p.m_DriveBy = 3;
        p.m_Model = "0015-X";
        p.m_Manufacturer = "Earlier";
        EXPECT_FALSE(p.HasManufacturerSelection());
        EXPECT_FALSE(p.SelectModel(1, false));
        EXPECT_EQ(static_cast<DWORD>(p.m_SelectionError), c.status);
        EXPECT_EQ(p.m_Model, "0015-X");
        EXPECT_EQ(p.m_Drive.m_Model, "INTEGRAL"); // only the drive followed
        EXPECT_EQ(g_SelectionLibraryCalls, 0);
        PumpSpecificationData selected;
        std::memset(&selected, 0x5A, sizeof selected);
        p.GetSelectedSpecification(selected);
        EXPECT_EQ(selected.m_Manufacturer[0], '\0');
        EXPECT_EQ(selected.m_Efficiency, 0.0);
    }
}

TEST_F(PumpSelectionTest, SelectedSpecificationIsTheAppliedModelsRecord)
{
    CPump p = ReadyPump(&m_Project, 3);
    ASSERT_TRUE(p.SelectModel(0, false));
    ASSERT_EQ(p.m_Model, "TP-3500 Test");
    PumpSpecificationData selected;
    p.GetSelectedSpecification(selected);
    EXPECT_STREQ(selected.m_Model, "TP-3500 Test");
    EXPECT_EQ(selected.m_MotorSpeed, 3500.0);
    // A model the library no longer lists for the stored inputs: an all-zero record.
    p.m_Model = "Gone";
    p.GetSelectedSpecification(selected);
    EXPECT_EQ(selected.m_Model[0], '\0');
    EXPECT_EQ(selected.m_MotorSpeed, 0.0);
}

TEST_F(PumpTest, SelectionParametersForLookUps)
{
    CPump p(&m_Project, 0, 6);
    p.m_Manufacturer = "Pellimar";
    p.m_Model = "TP-7";
    p.m_MotorSize = 7.4996;    // rounded to 0.001: 7.5
    p.m_MotorSpeed = 1764.0;   // rounded to 10: 1760
    p.m_SystemPressure = 44.6; // rounded: 45
    p.m_PumpOptions |= PumpOption::Strelline | PumpOption::SuctionDiffuser | PumpOption::DischargeDiffuser;
    p.m_SuctionDiffuserModel = "SD-3";
    p.m_DischargeDiffuserModel = ""; // bit set but no model: no pair
    p.m_Flanges = 1;
    p.m_FlangeModel = "FL-2";
    CStringArray pairs;
    p.AddSelectionParameters(pairs, false);
    // The base's pairs come first (objtype, manuf, model ...); the pump's follow them.
    ASSERT_GE(pairs.GetSize(), 12);
    const std::vector<std::string> expected = {
        "motorhp",
        "7.5",
        "motorspeed",
        "1760",
        "systempressure",
        "45",
        "strelline",
        "1",
        "suctiondiffusermodelsuctionside",
        "SD-3",
        "flangemodel",
        "FL-2",
    };
    EXPECT_EQ(Pairs(pairs, static_cast<int>(pairs.GetSize()) - 12), expected);

    // Without flanges, Strelline and diffusers only the three numbers remain.
    CPump plain(&m_Project, 0, 6);
    plain.m_PumpOptions &= static_cast<WORD>(~PumpOption::SuctionDiffuser);
    plain.m_Flanges = 0;
    plain.m_FlangeModel = "FL-2";
    plain.m_MotorSize = 2.0;
    CStringArray few;
    plain.AddSelectionParameters(few, false);
    const std::vector<std::string> three = {"motorhp", "2", "motorspeed", "1750", "systempressure", "0"};
    EXPECT_EQ(Pairs(few, static_cast<int>(few.GetSize()) - 6), three);
}
