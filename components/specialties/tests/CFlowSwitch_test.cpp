#include "components/specialties/CFlowSwitch.h"
#include "components/specialties/tests/SpecialtyTestKit.h"

#include "model/project/CUndoItems.h"
#include "model/selection/SelectionFolder.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using ProjectRecords::CProjectRecordFile;

namespace {

class CFlowSwitchTest : public SpecialtyTest {
protected:
    // A switch of type 1 (the program maker, automatic selection on) in a system of the
    // pressure, holding a model from an earlier selection.
    CFlowSwitch MakeSwitch(double pressure)
    {
        CFlowSwitch fs(&m_Project);
        fs.m_MaxSystemPressure = pressure;
        fs.m_Manufacturer = "Earlier";
        fs.m_Model = "Model";
        return fs;
    }
};

} // namespace

TEST_F(CFlowSwitchTest, NewSwitchDefaults)
{
    CFlowSwitch fs(&m_Project);
    EXPECT_EQ(fs.m_ClassTag, 0x1071);
    EXPECT_EQ(fs.m_Type, 1);
    EXPECT_EQ(fs.m_PreferredManufacturer, 1);
    EXPECT_EQ(fs.m_EquipmentFlags & 0x08, 0); // automatic selection on
    EXPECT_EQ(fs.m_FittingSize, 0.75);
    EXPECT_EQ(fs.m_PressureRating, 150.0);
    EXPECT_EQ(fs.m_ControlCircuit.m_Volts, 120);
    EXPECT_EQ(fs.m_ControlCircuit.m_Phases, 1);
    EXPECT_EQ(fs.m_Coordination, 0xBBu);
    ASSERT_EQ(fs.m_ConnectPointArray.GetSize(), 1);
    EXPECT_EQ(fs.m_ConnectPointArray[0].m_FlowRole, 4);
    fs.GetConnectPointName(0);
    EXPECT_EQ(fs.m_ConnectPointArray[0].m_Name, "Hydronic Connection");
    EXPECT_THROW(fs.GetConnectPointName(1), CInvalidArgException);
    CString name;
    fs.GetTypeName(name);
    EXPECT_EQ(name, "Flow Switch");
    // "Flow Switch", "Industrial" and no maker model yet.
    EXPECT_EQ(fs.m_CostData.GetDescription(), "Flow Switch, Industrial");
    EXPECT_FALSE(fs.IsMajorComponent());
    EXPECT_TRUE(fs.IsInline());
}

TEST_F(CFlowSwitchTest, SelectionEndToEndIsOneUndoStep)
{
    ++m_Project.m_UndoSuspend;
    auto* placed = new CFlowSwitch(MakeSwitch(100.0));
    m_Project.InsertComponent(placed, nullptr);
    --m_Project.m_UndoSuspend;
    CFlowSwitch& fs = *placed;

    m_Project.RequestNewUndoStep();
    // 100 psig: the 150 psig switch comes first and is taken.
    EXPECT_TRUE(fs.SelectModel(1, false));
    EXPECT_EQ(fs.m_SelectionError, -1);
    EXPECT_EQ(fs.m_Manufacturer, "Pellimar");
    EXPECT_EQ(fs.m_Model, "FS-150 Test");
    EXPECT_EQ(fs.m_Length, 4.0);
    EXPECT_EQ(fs.m_Width, 2.5);
    EXPECT_EQ(fs.m_Height, 3.0);
    EXPECT_EQ(fs.m_FittingSize, 1.0);
    EXPECT_EQ(fs.m_PressureRating, 150.0);
    EXPECT_EQ(fs.m_ControlCircuit.m_Volts, 24);
    EXPECT_EQ(fs.m_SelectedManufacturer, 1);
    EXPECT_EQ(fs.m_SelectionBasis.m_One, 1);
    EXPECT_EQ(fs.m_SelectionBasis.m_MaxPressure, 100.0);
    EXPECT_FALSE(fs.IsSelectionStale());
    fs.m_MaxSystemPressure = 200.0;
    EXPECT_TRUE(fs.IsSelectionStale());

    ASSERT_TRUE(m_Project.CanUndo());
    EXPECT_EQ(m_Project.m_UndoLevelArray.GetAt(0)->GetSize(), 1);
    m_Project.Undo();
    EXPECT_EQ(fs.m_Manufacturer, "Earlier");
    EXPECT_EQ(fs.m_Model, "Model");
    EXPECT_EQ(fs.m_ControlCircuit.m_Volts, 120);
    EXPECT_EQ(fs.m_FittingSize, 0.75);
    EXPECT_FALSE(m_Project.CanUndo());
}

TEST_F(CFlowSwitchTest, AnUnchangedPressureIsAnsweredFromTheCacheWithoutAChange)
{
    SetSelectionFolder(FreshSelectionFolder("good"));
    CFlowSwitch fs = MakeSwitch(250.0);
    // Version check (1 call), list and one record (2 calls).
    EXPECT_TRUE(fs.SelectModel(0, false));
    EXPECT_EQ(fs.m_Model, "FS-400 Test");
    EXPECT_EQ(g_SelectionLibraryCalls, 3);
    CFlowSwitch other = MakeSwitch(250.0);
    other.m_Manufacturer = "Pellimar";
    other.m_Model = "FS-400 Test";
    other.m_Length = 5.0;
    other.m_Width = 3.0;
    other.m_Height = 3.5;
    other.m_FittingSize = 1.0;
    other.m_PressureRating = 400.0;
    other.m_ControlCircuit.Set(120, 1);
    EXPECT_FALSE(other.SelectModel(0, false)); // the same model: no change
    EXPECT_FALSE(fs.SelectModel(0, false));
    EXPECT_EQ(g_SelectionLibraryCalls, 3); // the shared module answered from its cache
}

TEST_F(CFlowSwitchTest, UpdateAsksTheSystemPressureAndSelects)
{
    SetSelectionFolder(FreshSelectionFolder("good"));
    CFlowSwitch fs(&m_Project);
    fs.m_bModified = true;
    fs.UpdateIfModified();
    // Nothing answers the request: its default of 30 psig.
    EXPECT_EQ(fs.m_MaxSystemPressure, 30.0);
    EXPECT_EQ(fs.m_Model, "FS-150 Test");
    EXPECT_EQ(fs.m_CostData.GetDescription(), "Flow Switch, Industrial (Pellimar FS-150 Test)");
}

TEST_F(CFlowSwitchTest, EachFailureGivesItsStatusAndMessageAndClearsTheModel)
{
    struct Case {
        const char* name;
        const char* fixture; // null: the selection folder has no library
        WORD manufacturer;
        double pressure; // psig
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"missing library", nullptr, 1, 100.0, -6, "Selection module unavailable."},
        {"wrong version", "wrong-version", 1, 100.0, -6, "Selection module unavailable."},
        {"missing export", "missing-export", 1, 100.0, -6, "Selection module unavailable."},
        {"count 0", "count-0", 1, 100.0, 0, "Selection is not available."},
        {"count 1001", "count-1001", 1, 100.0, 1001, "Selection error code:  3e9."},
        {"library-wide code", "negative-code", 1, 100.0, static_cast<int>(0x8FFFFFFDu), "Initialization failed."},
        {"library throws", "throws", 1, 100.0, -4, "Critical error in selection module."},
        {"class code", "good", 1, 500.0, static_cast<int>(0x80000003u),
         "Maximum system pressure is above the maximum accepted value."},
        {"no pressure", "good", 1, 0.0, static_cast<int>(0x80000001u), "Maximum system pressure is invalid."},
        {"maker without library", "good", 7, 100.0, -7, "No manufacturer is available for this type of equipment."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSelectionFolder(FreshSelectionFolder(c.fixture, c.name));
        CFlowSwitch fs = MakeSwitch(c.pressure);
        fs.m_PreferredManufacturer = c.manufacturer;
        EXPECT_TRUE(fs.SelectModel(0, false));
        EXPECT_EQ(fs.m_SelectionError, c.status);
        CString message;
        fs.GetSelectionErrorMessage(message);
        EXPECT_EQ(message, c.message);
        // The all-zero record was applied.
        EXPECT_EQ(fs.m_Manufacturer, "");
        EXPECT_EQ(fs.m_Model, "");
        EXPECT_EQ(fs.m_PressureRating, 0.0);
        EXPECT_EQ(fs.m_FittingSize, 0.0);
        EXPECT_TRUE(fs.m_ControlCircuit.IsEmpty());
    }
}

TEST_F(CFlowSwitchTest, ALibraryInstalledLaterIsUsedWithoutARestart)
{
    const CString folder = FreshSelectionFolder(nullptr);
    SetSelectionFolder(folder);
    CFlowSwitch fs = MakeSwitch(100.0);
    fs.SelectModel(0, false);
    EXPECT_EQ(fs.m_SelectionError, -6);
    InstallFixture("good", folder);
    fs.SelectModel(0, false);
    EXPECT_EQ(fs.m_SelectionError, -1);
    EXPECT_EQ(fs.m_Model, "FS-150 Test");
}

TEST_F(CFlowSwitchTest, TypeAndMakerFollowEachOther)
{
    CFlowSwitch fs(&m_Project);
    fs.SetType(0);
    EXPECT_EQ(fs.m_PreferredManufacturer, 0);
    EXPECT_NE(fs.m_EquipmentFlags & 0x08, 0); // automatic selection off
    fs.SetPreferredManufacturer(1);
    EXPECT_TRUE(fs.ApplyManufacturerChange());
    EXPECT_EQ(fs.m_Type, 1);
    EXPECT_FALSE(fs.ApplyManufacturerChange());
    fs.SetPreferredManufacturer(0);
    EXPECT_TRUE(fs.ApplyManufacturerChange());
    EXPECT_EQ(fs.m_Type, 0);
    EXPECT_NE(fs.m_EquipmentFlags & 0x08, 0);
}

TEST_F(CFlowSwitchTest, SymbolsAndPathAnswers)
{
    CFlowSwitch fs(&m_Project);
    CFlowSwitch sideView(&m_Project);
    sideView.m_bTopView = true;
    EXPECT_EQ(fs.GetMasterId(&fs), 2344);
    EXPECT_EQ(fs.GetMasterId(&sideView), 1789); // 2344 - 555
    fs.m_Type = 0;
    EXPECT_EQ(fs.GetMasterId(&fs), 2343);
    EXPECT_EQ(fs.GetMasterId(&sideView), 1788);

    double value = 1.0;
    EXPECT_EQ(fs.AnswerPathRequest(&value, 0x0600 << 16, 0), 8);
    EXPECT_EQ(fs.AnswerPathRequest(&value, (0x0602 << 16) | 1, 0), 8);
    EXPECT_EQ(fs.AnswerPathRequest(&value, 0x0501 << 16, 0), 2);
    EXPECT_EQ(value, -999.0);
    EXPECT_EQ(fs.AnswerPathRequest(&value, 0x0303 << 16, 0), 1); // passes on
}

TEST_F(CFlowSwitchTest, StoredFieldsRoundTrip)
{
    CFlowSwitch original(&m_Project);
    original.m_Type = 0;
    original.m_LocationText = "Boiler room";
    original.m_Length = 1.5;
    original.m_Width = 2.5;
    original.m_Height = 3.5;
    original.m_FittingSize = 1.25;
    original.m_PressureRating = 300.0;
    original.m_ControlCircuit.Set(24, 1);
    original.m_EmergencyPower = 1;
    original.m_ElectricalPowerBy = 3;
    original.m_SelectionBasis.m_One = 1;
    original.m_SelectionBasis.m_Type = 1;
    original.m_SelectionBasis.m_MaxPressure = 87.5;
    original.m_MaxSystemPressure = 12.0; // not stored
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = Store(original, out);

    CFlowSwitch loaded(&m_Project);
    CProjectRecordFile in(&m_Project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        FillTable(in, {entry});
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_FALSE(loaded != original);
    EXPECT_EQ(loaded.m_LocationText, "Boiler room");
    EXPECT_EQ(loaded.m_ElectricalPowerBy, 3);
    EXPECT_EQ(loaded.m_SelectionBasis.m_MaxPressure, 87.5);
    EXPECT_EQ(loaded.m_MaxSystemPressure, 0.0);

    CProjectRecordFile newer(&m_Project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        FillTable(newer, {entry.m_Tag == 0x1071 ? CObjectVersion{0x1071, 1} : entry});
    CMessageBoxRecorder boxes;
    CFlowSwitch refused(&m_Project);
    try {
        Load(refused, bytes, newer);
        ADD_FAILURE() << "loaded";
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic.Find("CFlowSwitch"), 0);
    }
}
