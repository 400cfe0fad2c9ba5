// The pump's record: every field round-trips in the current form, and older forms written by the
// test's own writer load with their conversions.
#include "components/pumps/CPump.h"
#include "components/pumps/tests/PumpsTestKit.h"

#include "model/project/ProjectSharedSettings.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "model/tests/SavedBytesFixture.h"
#include "platform/core/MessageBox.h"

#include <functional>

using namespace RecordArchive;
using ProjectRecords::CProjectRecordFile;

namespace {

// Every stored field a value of its own, so that a swap shows.
void FillAllFields(CPump& p)
{
    p.m_PumpOptions = 0x2D5B;
    p.SetMedium(18);
    p.m_Recirculation = true;
    p.m_PumpType = 9;
    p.m_Construction = 3;
    p.m_LocationText = "Mech Room";
    p.m_Fluid = CFluid(FluidPropyleneGlycol, 0.35);
    p.m_FluidVolume = 7.25;
    p.m_OtherHeadLossName = "Strainer";
    p.m_OtherPressureDropName = "Meter";
    p.m_MotorSize = 7.5;
    p.m_BrakeHorsepower = 5.9;
    p.m_MotorSpeed = 3500.0;
    p.m_MotorSupply.Set(208, 1);
    p.m_EmergencyPower = true;
    p.m_PowerBy = 3;
    p.m_StarterBy = 2;
    p.m_DisconnectBy = 0;
    p.m_DriveBy = 2;
    p.m_Height = 21.0;
    p.m_Width = 22.0;
    p.m_Length = 23.0;
    p.m_Weight = 240.0;
    p.m_Efficiency = 0.66;
    p.m_NPSHR = 8.5;
    p.m_SuctionSize = 3.0;
    p.m_DischargeSize = 2.5;
    p.m_SuctionDiffuserModel = "SD-3";
    p.m_DischargeDiffuserModel = "SD-2";
    p.m_SpeedControl = 4;
    p.m_Flanges = 2;
    p.m_FlangeModel = "FL-25";
    p.m_SelectionConnectionType = 5;
    p.m_PreferredMotorSpeed = 1150.0;
    p.m_SelectionConstruction = 0;
    p.m_MotorSizing = 2;
    p.m_SelectedMotorSizing = 0;
    PumpSelectionData& in = p.m_SelectionInputs;
    in.m_DesignPointCount = 2;
    in.m_PumpType = 9;
    in.m_FluidType = 3;
    in.m_Concentration = 35.0;
    in.m_SystemPressure = 42.0;
    in.m_Reserved2 = 0.5;
    in.m_Strelline = 1;
    in.m_FiftyHertz = 2;
    in.m_Construction = 3;
    in.m_SuctionDiffuser = 4;
    in.m_DischargeDiffuser = 5;
    in.m_SuctionGrooved = 6;
    in.m_DischargeGrooved = 7;
    in.m_SuctionPipeSize = 3.5;
    in.m_DischargePipeSize = 3.0;
    in.m_IgnoreSeasonDifference = 8;
    in.m_IntegralFlowCheck = 9;
    in.m_ThreeSpeed = 10;
    in.m_SeriesPreference = 11;
    in.m_SpeedControl = 12;
    in.m_Flanges = 13;
    in.m_ConnectionType = 14;
    for (int s = 0; s < 2; ++s) {
        const double k = 100.0 * s;
        p.m_EnteredFlow[s] = 1.0 + k;
        p.m_FlowPortion[s] = 2.0 + k;
        p.m_BalancingValveHeadLoss[s] = 3.0 + k;
        p.m_ControlValveHeadLoss[s] = 4.0 + k;
        p.m_VenturiHeadLoss[s] = 5.0 + k;
        p.m_MiscValvesHeadLoss[s] = 6.0 + k;
        p.m_SuctionDiffuserHeadLoss[s] = 7.0 + k;
        p.m_OtherHeadLoss[s] = 8.0 + k;
        p.m_BalancingValvePressureDrop[s] = 9.0 + k;
        p.m_ControlValvePressureDrop[s] = 10.0 + k;
        p.m_VenturiPressureDrop[s] = 11.0 + k;
        p.m_MiscValvesPressureDrop[s] = 12.0 + k;
        p.m_SuctionDiffuserPressureDrop[s] = 13.0 + k;
        p.m_OtherPressureDrop[s] = 14.0 + k;
        p.m_ColdStartTemperature[s] = 15.0 + k;
        in.m_SpecificGravity[s] = 16.0 + k;
        in.m_MaxTemperature[s] = 17.0 + k;
        in.m_Flow[s] = 18.0 + k;
        in.m_FlowPortion[s] = 19.0 + k;
        in.m_Head[s] = 20.0 + k;
    }
}

// Writes the pump's component part as the file holds it, then the pump's own fields of an
// older version through the given writer.
Bytes WriteOld(CPump& p, CQuorvexFile& file, const std::function<void(CArchive&)>& own)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        p.CComponent::Serialize(ar, &file);
        own(ar);
        ar.Close();
    }
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

// The version table of the component part, with the pump at the given version.
void FillOldTable(const CQuorvexFile& written, CQuorvexFile& in, WORD pumpVersion)
{
    for (const CObjectVersion& entry : written.GetVersionTable()) {
        if (entry.m_Tag != ClassTag::Pump)
            FillTable(in, {entry});
    }
    in.AddObjectVersion(ClassTag::Pump, pumpVersion);
}

} // namespace

TEST_F(PumpTest, EveryFieldRoundTrips)
{
    CPump original(&m_Project);
    FillAllFields(original);
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = Store(original, out);

    CPump loaded(&m_Project);
    CProjectRecordFile in(&m_Project);
    for (const CObjectVersion& entry : out.GetVersionTable())
        FillTable(in, {entry});
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_FALSE(loaded.DiffersFrom(original));
    // A few fields by name, so that a comparison that missed them would still show.
    EXPECT_EQ(loaded.m_PumpOptions, 0x2D5B);
    EXPECT_EQ(loaded.m_Medium, 18);
    EXPECT_EQ(loaded.m_ConnectPointArray[1].m_ConnectionType, 18);
    EXPECT_TRUE(loaded.m_Recirculation);
    EXPECT_EQ(loaded.m_OtherPressureDropName, "Meter");
    EXPECT_FALSE(loaded.m_MotorSupply != CVoltPhase(208, 1));
    EXPECT_EQ(loaded.m_DriveBy, 2);
    EXPECT_EQ(loaded.m_Drive.m_Host, &loaded);
    EXPECT_EQ(loaded.m_FlangeModel, "FL-25");
    EXPECT_EQ(loaded.m_SelectionInputs.m_ConnectionType, 14);
    EXPECT_EQ(loaded.m_SelectionInputs.m_DischargeGrooved, 7);
    EXPECT_EQ(loaded.m_SelectionInputs.m_Head[1], 120.0);
    EXPECT_EQ(loaded.m_EnteredFlow[1], 101.0);
    EXPECT_EQ(loaded.m_OtherPressureDrop[1], 114.0);
    EXPECT_EQ(loaded.m_ColdStartTemperature[0], 15.0);

    // Every shorter record runs out of bytes and says so.
    for (std::size_t cut : {std::size_t{1}, std::size_t{9}, std::size_t{200}}) {
        SCOPED_TRACE(cut);
        const Bytes shorter(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(cut));
        CPump truncated(&m_Project);
        EXPECT_THROW(Load(truncated, shorter, in), CArchiveException);
    }
}

// The record's bytes, field for field, as the pump wrote them before its fields became rows.
TEST_F(PumpTest, SavedBytesMatchTheFixture)
{
    CPump original(&m_Project);
    FillAllFields(original);
    CProjectRecordFile out(&m_Project);
    SavedBytesFixture::ExpectSameAsFixture(Store(original, out), "components/pumps/tests/data/CPump.hex");
}

TEST_F(PumpTest, ANewerVersionIsRefused)
{
    CPump original(&m_Project);
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = Store(original, out);
    CProjectRecordFile in(&m_Project);
    FillOldTable(out, in, 20);
    CMessageBoxRecorder boxes;
    CPump loaded(&m_Project);
    try {
        Load(loaded, bytes, in);
        ADD_FAILURE() << "loaded";
    } catch (const CUserException& e) {
        EXPECT_EQ(e.m_Diagnostic, "CPump (stored version 20, current version 19)");
    }
    ASSERT_EQ(boxes.Entries().size(), 1u);
    EXPECT_EQ(boxes.Entries()[0].text, InvalidFormatMessage);
}

TEST_F(PumpTest, VersionZeroRecord)
{
    CPump source(&m_Project);
    source.m_Manufacturer = "Pellimar";
    source.m_Model = "1911-A";
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = WriteOld(source, out, [&](CArchive& ar) {
        CFluid water;
        CVoltPhase supply(230, 1);
        ar << BYTE{0x11} << BYTE{5} << BYTE{2} << CString("Roof");
        water.Serialize(ar, &out);
        ar << 3.5 << CString("Check") << 2.0 << 1.6 << 1750.0;
        supply.Serialize(ar, &out);
        ar << 10.0 << 11.0 << 12.0 << 130.0 << 0.55; // dimensions, weight, efficiency
        for (int s = 0; s < 2; ++s)
            ar << 0.5 + s << 1.0 << 2.0 << 3.0 << 4.5 << 6.0; // portion, four items, other
    });
    CProjectRecordFile in(&m_Project);
    FillOldTable(out, in, 0);
    CPump loaded(&m_Project);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    // 0x11, with the preferred motor speed bit of version 0 and the flow check of files
    // before 16: 0x11 | 0x04 | 0x0200 = 0x0215.
    EXPECT_EQ(loaded.m_PumpOptions, 0x0215);
    EXPECT_EQ(loaded.m_PumpType, 4); // old 5: the sump
    EXPECT_EQ(loaded.m_Construction, 2);
    EXPECT_EQ(loaded.m_LocationText, "Roof");
    EXPECT_EQ(loaded.m_FluidVolume, 3.5);
    EXPECT_EQ(loaded.m_OtherHeadLossName, "Check");
    EXPECT_EQ(loaded.m_MotorSize, 2.0);
    EXPECT_EQ(loaded.m_BrakeHorsepower, 1.6);
    EXPECT_FALSE(loaded.m_MotorSupply != CVoltPhase(230, 1));
    EXPECT_EQ(loaded.m_Weight, 130.0);
    EXPECT_EQ(loaded.m_Efficiency, 0.55);
    EXPECT_EQ(loaded.m_FlowPortion[1], 1.5);
    EXPECT_EQ(loaded.m_MiscValvesHeadLoss[0], 4.5);
    EXPECT_EQ(loaded.m_SuctionDiffuserHeadLoss[0], 0.0); // not stored before 10
    EXPECT_EQ(loaded.m_OtherHeadLoss[1], 6.0);
    // A model of a version-0 file keeps automatic selection from replacing it.
    EXPECT_TRUE(loaded.m_EquipmentFlags & EquipmentFlag::AutomaticSelection);
}

TEST_F(PumpTest, VersionOneRecordMapsTheTypeAndReadsTheSeasonInputs)
{
    CPump source(&m_Project);
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = WriteOld(source, out, [&](CArchive& ar) {
        CFluid water;
        CVoltPhase supply(460, 3);
        ar << BYTE{0} << BYTE{9} << BYTE{1} << CString();
        water.Serialize(ar, &out);
        ar << 5.0 << CString() << 0.0 << 0.0 << 1750.0;
        supply.Serialize(ar, &out);
        ar << 0.0 << 0.0 << 0.0 << 0.0 << 0.7 << 9.5 << 2.0 << 1.5; // ..., NPSHR, sizes
        ar << 1150.0;                                               // preferred motor speed
        for (int s = 0; s < 2; ++s) {
            ar << 1.0 << 0.0 << 0.0 << 0.0 << 4.0 << 0.0;
            // Selection inputs: type, flow, head, fluid type, concentration, gravity, max
            // temperature, reserved.
            ar << BYTE{7} << 40.0 + s << 30.0 + s << BYTE{0} << 0.0 << 0.98 << 180.0 + s << 0.0;
        }
    });
    CProjectRecordFile in(&m_Project);
    FillOldTable(out, in, 1);
    CPump loaded(&m_Project);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_PumpType, 7); // old 9: the split case
    EXPECT_EQ(loaded.m_PumpOptions, 0x0200);
    EXPECT_EQ(loaded.m_NPSHR, 9.5);
    EXPECT_EQ(loaded.m_SuctionSize, 2.0);
    EXPECT_EQ(loaded.m_DischargeSize, 1.5);
    EXPECT_EQ(loaded.m_PreferredMotorSpeed, 1150.0);
    EXPECT_EQ(loaded.m_SelectionInputs.m_PumpType, 7);
    EXPECT_EQ(loaded.m_SelectionInputs.m_Flow[1], 41.0);
    EXPECT_EQ(loaded.m_SelectionInputs.m_Head[0], 30.0);
    EXPECT_EQ(loaded.m_SelectionInputs.m_SpecificGravity[1], 0.98);
    EXPECT_EQ(loaded.m_SelectionInputs.m_MaxTemperature[1], 181.0);
    EXPECT_FALSE(loaded.m_EquipmentFlags & EquipmentFlag::AutomaticSelection);
}

TEST_F(PumpTest, VersionTwelveKeepsTheFirstSeasonsItemName)
{
    CPump source(&m_Project);
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = WriteOld(source, out, [&](CArchive& ar) {
        CFluid water;
        CVoltPhase supply(460, 3);
        ar << WORD{0x0100} << BYTE{6} << BYTE{1} << CString();
        water.Serialize(ar, &out);
        ar << 5.0; // no item name here in this version
        ar << 3.0 << 2.2 << 1750.0;
        supply.Serialize(ar, &out);
        ar << 0.0 << 0.0 << 0.0 << 0.0 << 0.7 << 0.0 << 2.0 << 2.0;
        ar << CString("SD-S") << CString("SD-D") << 1750.0;
        ar << BYTE{2} << BYTE{7} << BYTE{0} << BYTE{1}; // construction, sizing 7 (kept from 5), selected, count
        ar << BYTE{6} << BYTE{0} << 0.0 << 25.0 << 0.0;
        for (int i = 0; i < 7; ++i)
            ar << BYTE{0};
        ar << 2.0 << 2.0;
        const char* names[] = {"Strainer", "Discarded"};
        for (int s = 0; s < 2; ++s) {
            ar << 1.0 << 0.0 << 0.0 << 0.0 << 4.0 << 3.0 << CString(names[s]) << 1.25 << 40.0 - s;
            ar << 1.0 << 200.0 << 50.0 << 100.0 << 35.0; // gravity, max temperature, flow, portion, head
        }
    });
    CProjectRecordFile in(&m_Project);
    FillOldTable(out, in, 12);
    CPump loaded(&m_Project);
    EXPECT_EQ(Load(loaded, bytes, in), 0u);
    EXPECT_EQ(loaded.m_PumpOptions, 0x0300);
    EXPECT_EQ(loaded.m_OtherHeadLossName, "Strainer");
    EXPECT_EQ(loaded.m_DischargeDiffuserModel, "SD-D");
    EXPECT_EQ(loaded.m_MotorSizing, 7);
    EXPECT_EQ(loaded.m_SelectionInputs.m_SystemPressure, 25.0);
    EXPECT_EQ(loaded.m_SuctionDiffuserHeadLoss[1], 3.0);
    EXPECT_EQ(loaded.m_OtherHeadLoss[1], 1.25);
    EXPECT_EQ(loaded.m_ColdStartTemperature[1], 39.0);
    EXPECT_EQ(loaded.m_SelectionInputs.m_Head[1], 35.0);
    // Domestic fields came with version 19: a hydronic pump with the defaults.
    EXPECT_EQ(loaded.m_Medium, 0);
    EXPECT_EQ(loaded.m_EnteredFlow[0], 0.0);
}

// A metric project shows motors in kW: a stored size that is a standard kW motor but no
// standard hp motor loads as the hp size of that kW motor.
TEST_F(PumpTest, MotorSizesSnapToTheStandardSizesOfAMetricProject)
{
    struct Case {
        const char* name;
        bool metric;
        double stored;   // hp
        double expected; // hp
    };
    const Case cases[] = {
        // 5.5 kW / 0.7457 = 7.3756 hp: the 5.5 kW motor, whose hp size is 7.5.
        {"metric, 5.5 kW", true, 5.5 / 0.7457, 7.5},
        // A standard hp size stays.
        {"metric, 10 hp", true, 10.0, 10.0},
        // Inch-pound units: nothing is mapped.
        {"inch-pound", false, 5.5 / 0.7457, 5.5 / 0.7457},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project(ProjectTestKit::TestDocument());
        if (c.metric)
            project.m_OptionFlags |= ProjectOption::Metric;
        project.ApplyUnitSettings();
        CPump original(&project);
        original.m_MotorSize = c.stored;
        CProjectRecordFile out(&project);
        const Bytes bytes = Store(original, out);
        CPump loaded(&project);
        CProjectRecordFile in(&project);
        for (const CObjectVersion& entry : out.GetVersionTable())
            FillTable(in, {entry});
        Load(loaded, bytes, in);
        EXPECT_NEAR(loaded.m_MotorSize, c.expected, 1e-9);
    }
}
