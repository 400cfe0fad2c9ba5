#include "model/CSpace.h"

#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

using namespace RecordArchive;
using namespace ProjectRecords;

namespace {

using Pair = double (CSpace::*)[2];

// The stored per-season doubles, in the order each season writes them: before the season's
// cooling supply air ...
const Pair FirstSeasonDoubles[] = {
    &CSpace::m_ReturnTemperatureChange,   &CSpace::m_ExhaustUserAirflow,
    &CSpace::m_ExhaustAirflowPerArea,     &CSpace::m_ExhaustAirChangeRate,
    &CSpace::m_EquipmentHeatGain,         &CSpace::m_NumberOfPeople,
    &CSpace::m_VentilationPerPerson,      &CSpace::m_VentilationUserAirflow,
    &CSpace::m_VentilationPerArea,        &CSpace::m_VentilationAirChangeRate,
    &CSpace::m_VentilationPercentOfSupply, &CSpace::m_PressurizationPercentOfSupply,
    &CSpace::m_PressurizationUserAirflow, &CSpace::m_PressurizationPerArea,
    &CSpace::m_PressurizationAirChangeRate, &CSpace::m_SupplyAirflow,
    &CSpace::m_SupplyPerArea,             &CSpace::m_SupplyAirChangeRate,
    &CSpace::m_TransferInAirflow,         &CSpace::m_TransferOutAirflow,
    &CSpace::m_SensibleLoad,              &CSpace::m_LatentLoad,
    &CSpace::m_TotalLoad,                 &CSpace::m_SensibleHeatRatio,
    &CSpace::m_PickUpTime,                &CSpace::m_SpaceSensibleLoss,
    &CSpace::m_OtherHeatingLoad,          &CSpace::m_MinimumSupplyDryBulb,
};
// ... and after it.
const Pair SecondSeasonDoubles[] = {
    &CSpace::m_SupplySensibleHeatRatio,  &CSpace::m_SupplyDiffuserPressure,
    &CSpace::m_SupplyDamperPressure,     &CSpace::m_SupplyOtherPressure,
    &CSpace::m_ReturnGrillePressure,     &CSpace::m_ReturnDamperPressure,
    &CSpace::m_ReturnPlenumPressure,     &CSpace::m_ReturnOtherPressure,
    &CSpace::m_ExhaustGrillePressure,    &CSpace::m_ExhaustBackdraftDamperPressure,
    &CSpace::m_ExhaustDamperPressure,    &CSpace::m_ExhaustOtherPressure,
    &CSpace::m_TransferInDiffuserPressure, &CSpace::m_TransferInOtherPressure,
    &CSpace::m_TransferOutGrillePressure, &CSpace::m_TransferOutOtherPressure,
};

using P = CPsychrometricData;

Bytes AirBytes(P air)
{
    CQuorvexFile file;
    return Store(air, file);
}

// Every stored field of the space a value of its own.
void FillSample(CSpace& space)
{
    space.m_SpaceFlags = 0x05;
    space.m_SpaceType = 2;
    space.m_Location = "Level 3";
    space.m_ExhaustMethod = 3;
    space.m_RefrigerantMass = 12.5;
    space.m_VentilationMethod = 4;
    space.m_PeopleEntered = 1;
    space.m_ASHRAE62Data.m_OccupancyType = 37;
    space.m_ASHRAE62Data.m_PeopleRateOverride = true;
    space.m_ASHRAE62Data.m_PeopleRate = 7.5;
    space.m_ASHRAE62Data.m_AreaRateOverride = true;
    space.m_ASHRAE62Data.m_AreaRate = 0.12;
    space.m_ASHRAE62Data.m_MinimumAirflowPortion[1] = 0.4;
    space.m_ASHRAE62Data.m_OverrideDistribution = true;
    space.m_ASHRAE62Data.m_DistributionConfiguration[1] = 5;
    space.m_ASHRAE62Data.m_SystemPopulation[0] = 40.0;
    space.m_ASHRAE62Data.m_SecondaryRecirculationType = 2;
    space.m_ASHRAE62Data.m_SecondaryRecirculationFraction[0] = 0.6;
    space.m_ASHRAE62Data.m_PrimaryAirFraction[1] = 0.9;
    space.m_ASHRAE170Data.m_SpaceType = 12;
    space.m_ASHRAE170Data.m_bUseVentilationAirChangeRate = true;
    space.m_ASHRAE170Data.m_VentilationAirChangeRate = 2.0;
    space.m_ASHRAE170Data.m_bUseAirChangeRate = true;
    space.m_ASHRAE170Data.m_AirChangeRate = 6.0;
    space.m_PressurizationMethod = 1;
    space.m_SupplyMethod = 2;
    space.m_CoolingLoadMethod = 1;
    space.m_OtherHeatingLoadName = "Process";
    space.m_SupplyOtherName = "Sound trap";
    space.m_ReturnOtherName = "Grid";
    space.m_ExhaustOtherName = "Hood";
    space.m_TransferInOtherName = "Louvre";
    space.m_TransferOutOtherName = "Door grille";
    space.m_Length = 30.0;
    space.m_Width = 20.0;
    space.m_Height = 9.5;
    space.m_Area = 600.0;
    space.m_Volume = 5700.0;
    for (int s = 0; s < 2; ++s) {
        space.m_PrimaryAir[s] = P(55.0 + s, P::GivenRelativeHumidity, 0.8 + 0.1 * s);
        space.m_SpaceAir[s] = P(70.0 + s, P::GivenWetBulb, 60.0 + s);
        space.m_SupplyCoolingAir[s] = P(50.0 + s, P::GivenHumidityRatio, 0.008);
        int n = 0;
        for (const Pair pair : FirstSeasonDoubles)
            (space.*pair)[s] = 1000.0 * ++n + s + 0.5;
        for (const Pair pair : SecondSeasonDoubles)
            (space.*pair)[s] = 2000.0 * ++n + s + 0.25;
    }
}

// The space's own part of version 12, by hand from its fields.
Bytes OwnBytes(CSpace& space)
{
    Bytes own;
    Append(own, {space.m_SpaceFlags, space.m_SpaceType});
    AppendShortString(own, space.m_Location);
    Append(own, {space.m_ExhaustMethod});
    AppendDouble(own, space.m_RefrigerantMass);
    Append(own, {space.m_VentilationMethod, space.m_PeopleEntered});
    CQuorvexFile records;
    own = own + Store(space.m_ASHRAE62Data, records) + Store(space.m_ASHRAE170Data, records);
    Append(own, {space.m_PressurizationMethod, space.m_SupplyMethod, space.m_CoolingLoadMethod});
    for (const CString* name : {&space.m_OtherHeatingLoadName, &space.m_SupplyOtherName, &space.m_ReturnOtherName,
                                &space.m_ExhaustOtherName, &space.m_TransferInOtherName, &space.m_TransferOutOtherName})
        AppendShortString(own, *name);
    AppendDoubles(own, {space.m_Length, space.m_Width, space.m_Height, space.m_Area, space.m_Volume});
    for (int s = 0; s < 2; ++s) {
        own = own + AirBytes(space.m_PrimaryAir[s]) + AirBytes(space.m_SpaceAir[s]);
        for (const Pair pair : FirstSeasonDoubles)
            AppendDouble(own, (space.*pair)[s]);
        own = own + AirBytes(space.m_SupplyCoolingAir[s]);
        for (const Pair pair : SecondSeasonDoubles)
            AppendDouble(own, (space.*pair)[s]);
    }
    return own;
}

void ExpectSameStoredFields(const CSpace& a, const CSpace& b)
{
    EXPECT_EQ(a.m_SpaceFlags, b.m_SpaceFlags);
    EXPECT_EQ(a.m_SpaceType, b.m_SpaceType);
    EXPECT_EQ(a.m_Location, b.m_Location);
    EXPECT_EQ(a.m_ExhaustMethod, b.m_ExhaustMethod);
    EXPECT_EQ(a.m_RefrigerantMass, b.m_RefrigerantMass);
    EXPECT_EQ(a.m_VentilationMethod, b.m_VentilationMethod);
    EXPECT_EQ(a.m_PeopleEntered, b.m_PeopleEntered);
    EXPECT_FALSE(a.m_ASHRAE62Data != b.m_ASHRAE62Data);
    EXPECT_FALSE(a.m_ASHRAE170Data != b.m_ASHRAE170Data);
    EXPECT_EQ(a.m_PressurizationMethod, b.m_PressurizationMethod);
    EXPECT_EQ(a.m_SupplyMethod, b.m_SupplyMethod);
    EXPECT_EQ(a.m_CoolingLoadMethod, b.m_CoolingLoadMethod);
    EXPECT_EQ(a.m_OtherHeatingLoadName, b.m_OtherHeatingLoadName);
    EXPECT_EQ(a.m_SupplyOtherName, b.m_SupplyOtherName);
    EXPECT_EQ(a.m_ReturnOtherName, b.m_ReturnOtherName);
    EXPECT_EQ(a.m_ExhaustOtherName, b.m_ExhaustOtherName);
    EXPECT_EQ(a.m_TransferInOtherName, b.m_TransferInOtherName);
    EXPECT_EQ(a.m_TransferOutOtherName, b.m_TransferOutOtherName);
    EXPECT_EQ(a.m_Length, b.m_Length);
    EXPECT_EQ(a.m_Width, b.m_Width);
    EXPECT_EQ(a.m_Height, b.m_Height);
    EXPECT_EQ(a.m_Area, b.m_Area);
    EXPECT_EQ(a.m_Volume, b.m_Volume);
    for (int s = 0; s < 2; ++s) {
        EXPECT_FALSE(a.m_PrimaryAir[s] != b.m_PrimaryAir[s]) << s;
        EXPECT_FALSE(a.m_SpaceAir[s] != b.m_SpaceAir[s]) << s;
        EXPECT_FALSE(a.m_SupplyCoolingAir[s] != b.m_SupplyCoolingAir[s]) << s;
        int n = 0;
        for (const Pair pair : FirstSeasonDoubles)
            EXPECT_EQ((a.*pair)[s], (b.*pair)[s]) << "first list " << n++ << " season " << s;
        n = 0;
        for (const Pair pair : SecondSeasonDoubles)
            EXPECT_EQ((a.*pair)[s], (b.*pair)[s]) << "second list " << n++ << " season " << s;
    }
}

// The space's own part of an older version, with values that show where each field landed:
// season s has people 5 + s, per person 15 + s, room dry bulb 70 + s, supply airflow 400 + s.
Bytes OldOwnBytes(int v, BYTE occupancy)
{
    Bytes b;
    Append(b, {0x01});
    if (v >= 10)
        Append(b, {1});
    if (v <= 11)
        Append(b, {occupancy});
    AppendShortString(b, "Old");
    if (v >= 5) {
        Append(b, {2});
        AppendDouble(b, 3.5);
    }
    if (v >= 3) {
        Append(b, {4});
        if (v >= 11)
            Append(b, {1});
        if (v == 11)
            Append(b, {0xEE, 0x01});
        Append(b, {1, 2});
        if (v >= 7)
            Append(b, {1});
    }
    if (v == 0) {
        AppendInt(b, 12);
        AppendDouble(b, 17.5);
    }
    if (v != 1) {
        AppendShortString(b, "Other");
        AppendShortString(b, "SupO");
        AppendShortString(b, "RetO");
        if (v >= 5)
            AppendShortString(b, "ExhO");
        if (v >= 9) {
            AppendShortString(b, "TIO");
            AppendShortString(b, "TOO");
        }
    }
    AppendDoubles(b, {10.0, 20.0, 9.0, 200.0, 1800.0});
    for (int s = 0; s < 2; ++s) {
        if (v >= 7)
            b = b + AirBytes(P(56.0 + s, P::GivenRelativeHumidity, 0.9));
        b = b + AirBytes(P(70.0 + s, P::GivenRelativeHumidity, 0.5));
        if (v >= 3)
            AppendDouble(b, 1.5 + s);
        if (v >= 5)
            AppendDoubles(b, {31.0, 32.0, 33.0, 34.0});
        if (v >= 1) {
            if (v < 11)
                AppendDword(b, static_cast<DWORD>(5 + s));
            else
                AppendDouble(b, 5.0 + s);
            AppendDouble(b, 15.0 + s);
            if (v >= 3)
                AppendDoubles(b, {41.0, 42.0, 43.0, 44.0});
        }
        if (v == 11) {
            AppendDoubles(b, {-1.0, -1.0, -1.0});
            Append(b, {0xEE});
        }
        AppendDouble(b, 0.15);
        if (v >= 3)
            AppendDoubles(b, {51.0, 52.0, 53.0});
        AppendDouble(b, 400.0 + s);
        if (v >= 3)
            AppendDouble(b, 2.0);
        if (v >= 8)
            AppendDouble(b, 6.0);
        if (v == 11)
            AppendDouble(b, -1.0);
        if (v >= 9)
            AppendDoubles(b, {61.0, 62.0});
        if (v >= 7)
            AppendDoubles(b, {71.0, 72.0, 73.0, 0.7});
        AppendDoubles(b, {2.0, 81.0});
        if (v == 1)
            AppendShortString(b, s == 0 ? "Process" : "Ignored");
        AppendDouble(b, 82.0);
        if (v >= 4)
            AppendDouble(b, 90.0);
        b = b + AirBytes(P(51.0, P::GivenDryBulb, 0.0));
        if (v >= 6)
            AppendDouble(b, 0.85);
        AppendDoubles(b, {0.11, 0.12});
        if (v == 1)
            AppendShortString(b, s == 0 ? "" : "Trap");
        AppendDouble(b, 0.13);
        AppendDoubles(b, {0.21, 0.22, 0.23});
        if (v == 1)
            AppendShortString(b, "Grid");
        AppendDouble(b, 0.24);
        if (v >= 5)
            AppendDoubles(b, {0.31, 0.32, 0.33, 0.34});
        if (v >= 9)
            AppendDoubles(b, {0.41, 0.42, 0.43, 0.44});
    }
    return b;
}

class SpaceTest : public ::testing::Test {
protected:
    // Reads the older record of version v into a new space of the project.
    void LoadOld(CSpace& loaded, int v, BYTE occupancy)
    {
        CSpace blank(&m_Project);
        CProjectRecordFile in(&m_Project);
        const Bytes bytes = BaseBytes<CComponent>(blank, in) + OldOwnBytes(v, occupancy);
        FillTable(in, {{0x1013, static_cast<WORD>(v)}, {0x24, 0}});
        EXPECT_EQ(Load(loaded, bytes, in), 0u);
    }

    CProject m_Project;
};

} // namespace

TEST_F(SpaceTest, NewSpacesHaveTheirPortsAndDefaults)
{
    const CSpace space(&m_Project);
    EXPECT_EQ(space.m_ClassTag, 0x1013);
    EXPECT_EQ(space.m_Coordination, 0x63u);
    EXPECT_EQ(space.m_CoordinationAvailable, 0x63u);

    const struct {
        int port;
        int side;
        BYTE role;
    } ports[] = {{0, 0, PortFlowRole::Inlet}, {1, 0, PortFlowRole::Outlet}, {2, 0, PortFlowRole::Outlet},
                 {3, 1, PortFlowRole::Inlet}, {4, 2, PortFlowRole::Outlet}};
    ASSERT_EQ(space.m_ConnectPointArray.GetSize(), 5);
    for (const auto& c : ports) {
        EXPECT_EQ(space.m_ConnectPointArray[c.port].m_CircuitIndex, c.side) << c.port;
        EXPECT_EQ(space.m_ConnectPointArray[c.port].m_ConnectionType, ConnectionType::Air) << c.port;
        EXPECT_EQ(space.m_ConnectPointArray[c.port].m_FlowRole, c.role) << c.port;
    }

    // Design air: primary 68 °F 55 % and 54 °F 90 %, room 72 °F 50 %, cooling supply 52 °F.
    EXPECT_FALSE(space.m_PrimaryAir[0] != P(68.0, P::GivenRelativeHumidity, 0.55));
    EXPECT_FALSE(space.m_PrimaryAir[1] != P(54.0, P::GivenRelativeHumidity, 0.90));
    EXPECT_FALSE(space.m_SpaceAir[0] != P(72.0, P::GivenRelativeHumidity, 0.50));
    EXPECT_FALSE(space.m_SpaceAir[1] != P(72.0, P::GivenRelativeHumidity, 0.50));
    EXPECT_EQ(space.m_SupplyCoolingAir[1].GetGivenProperties(), P::GivenDryBulb);
    EXPECT_EQ(space.m_SupplyCoolingAir[1].GetDryBulb(), 52.0);

    EXPECT_EQ(space.m_ReturnTemperatureChange[0], 0.0);
    EXPECT_EQ(space.m_ReturnTemperatureChange[1], 2.0);
    EXPECT_EQ(space.m_VentilationMethod, 6);
    EXPECT_EQ(space.m_VentilationPerPerson[1], 20.0);
    EXPECT_EQ(space.m_VentilationPerArea[0], 0.25);
    EXPECT_EQ(space.m_VentilationAirChangeRate[1], 0.5);
    EXPECT_EQ(space.m_PressurizationMethod, 3);
    EXPECT_EQ(space.m_PressurizationPerArea[0], 0.1);
    EXPECT_EQ(space.m_PressurizationAirChangeRate[1], 0.1);
    EXPECT_EQ(space.m_SensibleHeatRatio[0], 0.8);
    EXPECT_EQ(space.m_PickUpTime[1], 1.0);
    EXPECT_EQ(space.m_MinimumSupplyDryBulb[0], 85.0);
    EXPECT_EQ(space.m_SupplySensibleHeatRatio[1], 0.9);
    EXPECT_EQ(space.m_SupplyDiffuserPressure[0], 0.05);
    EXPECT_EQ(space.m_ReturnDamperPressure[0], 0.0);
    EXPECT_EQ(space.m_ExhaustBackdraftDamperPressure[1], 0.1);
    EXPECT_EQ(space.m_TransferOutGrillePressure[1], 0.05);
    EXPECT_EQ(space.m_Height, 8.0);
    EXPECT_EQ(space.m_HasReturnPath, 1);
    EXPECT_EQ(space.m_HasTransferIn, 0);
    EXPECT_EQ(space.m_ExhaustEnteredInSpace, 1);

    const CASHRAE62DataSpace& a62 = space.m_ASHRAE62Data;
    EXPECT_EQ(a62.m_OccupancyType, 0xFF);
    EXPECT_FALSE(a62.m_PeopleRateOverride);
    EXPECT_EQ(a62.m_MinimumAirflowPortion[1], 0.3);
    EXPECT_EQ(a62.m_DistributionConfiguration[0], 2);
    EXPECT_EQ(a62.m_DistributionConfiguration[1], 0);
    EXPECT_EQ(a62.m_SecondaryRecirculationFraction[0], 0.5);
    EXPECT_EQ(a62.m_PrimaryAirFraction[1], 1.0);
    EXPECT_EQ(space.m_ASHRAE170Data.m_SpaceType, 0xFF);
    EXPECT_EQ(space.m_ASHRAE170Data.m_AirChangeRate, 0.0);
}

TEST_F(SpaceTest, TheTypesAtInsertionChooseTheVentilationRule)
{
    const struct {
        const char* name;
        BYTE occupancy;
        BYTE function;
        BYTE ventilation;
        BYTE peopleEntered;
        BYTE supply;
        BYTE occupancyStored;
        BYTE functionStored;
    } cases[] = {
        {"ASHRAE 62.1 occupancy", 37, 0xFF, 6, 0, 0, 37, 0xFF},
        {"both: 62.1 wins", 37, 12, 6, 0, 0, 37, 0xFF},
        {"neither", 0xFF, 0xFF, 5, 1, 0, 0xFF, 0xFF},
        {"ASHRAE 170 function", 0xFF, 12, 7, 1, 3, 0xFF, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CSpace space(&m_Project, c.occupancy, c.function);
        EXPECT_EQ(space.m_VentilationMethod, c.ventilation);
        EXPECT_EQ(space.m_PeopleEntered, c.peopleEntered);
        EXPECT_EQ(space.m_SupplyMethod, c.supply);
        EXPECT_EQ(space.m_ASHRAE62Data.m_OccupancyType, c.occupancyStored);
        EXPECT_EQ(space.m_ASHRAE170Data.m_SpaceType, c.functionStored);
    }
}

TEST_F(SpaceTest, CopiesTakeComputedValuesAndNetworkFlagsToo)
{
    CSpace original(&m_Project);
    FillSample(original);
    original.m_VentilationAirflow[1] = 321.0;
    original.m_ReturnToReliefOnly = 1;
    original.m_DeliveredAirStatus[0] = 2;
    original.m_HeatingDeviceCount = 3;

    const CSpace copy(original);
    ExpectSameStoredFields(copy, original);
    EXPECT_EQ(copy.m_VentilationAirflow[1], 321.0);
    EXPECT_EQ(copy.m_ReturnToReliefOnly, 1);
    EXPECT_EQ(copy.m_DeliveredAirStatus[0], 2);
    EXPECT_EQ(copy.m_HeatingDeviceCount, 3u);
    EXPECT_EQ(copy.m_ConnectPointArray.GetSize(), 5);
}

TEST_F(SpaceTest, Version12RecordRoundTrips)
{
    CSpace original(&m_Project);
    FillSample(original);
    original.m_VentilationAirflow[0] = 99.0; // computed: not stored
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x1013), 12);
    EXPECT_EQ(out.GetObjectVersion(0xA00), 0);
    EXPECT_EQ(out.GetObjectVersion(0xA10), 0);
    CProjectRecordFile baseFile(&m_Project);
    const Bytes base = BaseBytes<CComponent>(original, baseFile);
    ASSERT_TRUE(StartsWith(bytes, base));
    EXPECT_EQ(After(bytes, base), OwnBytes(original));

    CSpace loaded(&m_Project);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    ExpectSameStoredFields(loaded, original);
    EXPECT_EQ(loaded.m_VentilationAirflow[0], 0.0);
}

TEST_F(SpaceTest, FormerOccupancyCodesBecomeASHRAE62Types)
{
    // Old code -> type: 0 -> 0, 1 -> 37, 3 -> 0, 6 -> 70, 10 -> 42; above 10 the default stays.
    const struct {
        BYTE old;
        BYTE type;
    } cases[] = {{0, 0}, {1, 37}, {3, 0}, {6, 70}, {10, 42}, {12, 0xFF}};
    for (const auto& c : cases) {
        CSpace loaded(&m_Project);
        LoadOld(loaded, 10, c.old);
        EXPECT_EQ(loaded.m_ASHRAE62Data.m_OccupancyType, c.type) << int(c.old);
    }
    CSpace v11(&m_Project);
    LoadOld(v11, 11, 12);
    EXPECT_EQ(v11.m_ASHRAE62Data.m_OccupancyType, 12);
}

TEST_F(SpaceTest, OlderVersionsReadWhatTheyHeld)
{
    struct Expect {
        int v;
        double people0, people1, perPerson1, returnChange1, minSupply1, transferIn1, transferInDiffuser1, supplyAch0;
        BYTE ventilation, type, peopleEntered, coolingMethod;
        const char* exhaustOther;
        const char* transferOther;
    };
    // Version 0: one people count and rate for both seasons, no return change, minimum supply
    // dry bulb = the room's (70 and 71 °F). Before 9 no transfer airflows or transfer pressures
    // (their defaults 0 and 0.05); before 8 no supply air changes.
    const Expect cases[] = {
        {0, 12.0, 12.0, 17.5, 0.0, 71.0, 0.0, 0.05, 0.0, 6, 0, 0, 0, "", ""},
        {2, 5.0, 6.0, 16.0, 0.0, 71.0, 0.0, 0.05, 0.0, 6, 0, 0, 0, "", ""},
        {4, 5.0, 6.0, 16.0, 2.5, 90.0, 0.0, 0.05, 0.0, 4, 0, 0, 0, "", ""},
        {5, 5.0, 6.0, 16.0, 2.5, 90.0, 0.0, 0.05, 0.0, 4, 0, 0, 0, "ExhO", ""},
        {8, 5.0, 6.0, 16.0, 2.5, 90.0, 0.0, 0.05, 6.0, 4, 0, 0, 1, "ExhO", ""},
        {9, 5.0, 6.0, 16.0, 2.5, 90.0, 61.0, 0.41, 6.0, 4, 0, 0, 1, "ExhO", "TIO"},
        {10, 5.0, 6.0, 16.0, 2.5, 90.0, 61.0, 0.41, 6.0, 4, 1, 0, 1, "ExhO", "TIO"},
        {11, 5.0, 6.0, 16.0, 2.5, 90.0, 61.0, 0.41, 6.0, 4, 1, 1, 1, "ExhO", "TIO"},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.v);
        CSpace loaded(&m_Project);
        LoadOld(loaded, c.v, 1);
        EXPECT_EQ(loaded.m_SpaceFlags, 0x01);
        EXPECT_EQ(loaded.m_Location, "Old");
        EXPECT_EQ(loaded.m_SpaceType, c.type);
        EXPECT_EQ(loaded.m_VentilationMethod, c.ventilation);
        EXPECT_EQ(loaded.m_PeopleEntered, c.peopleEntered);
        EXPECT_EQ(loaded.m_CoolingLoadMethod, c.coolingMethod);
        EXPECT_EQ(loaded.m_NumberOfPeople[0], c.people0);
        EXPECT_EQ(loaded.m_NumberOfPeople[1], c.people1);
        EXPECT_EQ(loaded.m_VentilationPerPerson[1], c.perPerson1);
        EXPECT_EQ(loaded.m_ReturnTemperatureChange[1], c.returnChange1);
        EXPECT_EQ(loaded.m_MinimumSupplyDryBulb[1], c.minSupply1);
        EXPECT_EQ(loaded.m_TransferInAirflow[1], c.transferIn1);
        EXPECT_EQ(loaded.m_TransferInDiffuserPressure[1], c.transferInDiffuser1);
        EXPECT_EQ(loaded.m_SupplyAirChangeRate[0], c.supplyAch0);
        EXPECT_EQ(loaded.m_ExhaustOtherName, c.exhaustOther);
        EXPECT_EQ(loaded.m_TransferInOtherName, c.transferOther);
        EXPECT_EQ(loaded.m_OtherHeatingLoadName, "Other");
        EXPECT_EQ(loaded.m_SupplyAirflow[1], 401.0);
        EXPECT_EQ(loaded.m_OtherHeatingLoad[0], 82.0);
        EXPECT_EQ(loaded.m_SupplyOtherPressure[1], 0.13);
        EXPECT_EQ(loaded.m_ReturnOtherPressure[0], 0.24);
        EXPECT_EQ(loaded.m_SpaceAir[1].GetDryBulb(), 71.0);
        EXPECT_EQ(loaded.m_SupplyCoolingAir[0].GetDryBulb(), 51.0);
        EXPECT_EQ(loaded.m_Volume, 1800.0);
    }
}

TEST_F(SpaceTest, Version1KeptItsOtherItemNamesPerSeason)
{
    // The first season's name is taken, a later one only while the name is still empty.
    CSpace loaded(&m_Project);
    LoadOld(loaded, 1, 0);
    EXPECT_EQ(loaded.m_OtherHeatingLoadName, "Process");
    EXPECT_EQ(loaded.m_SupplyOtherName, "Trap");
    EXPECT_EQ(loaded.m_ReturnOtherName, "Grid");
    EXPECT_EQ(loaded.m_NumberOfPeople[1], 6.0);
    EXPECT_EQ(loaded.m_ReturnTemperatureChange[0], 0.0);
    EXPECT_EQ(loaded.m_MinimumSupplyDryBulb[0], 70.0);
}

TEST_F(SpaceTest, NewerVersionsAndForeignRecordVersionsAreRefused)
{
    CSpace original(&m_Project);
    CProjectRecordFile out(&m_Project);
    const Bytes bytes = Store(original, out);
    const struct {
        WORD tag;
        WORD version;
        const char* text;
    } cases[] = {{0x1013, 13, "CSpace"}, {0xA00, 1, "CASHRAE62DataSpace"}, {0xA10, 1, "CASHRAE170DataSpace"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CMessageBoxRecorder boxes;
        CProjectRecordFile in(&m_Project);
        for (const CObjectVersion& entry : out.GetVersionTable())
            FillTable(in, {entry.m_Tag == c.tag ? CObjectVersion{c.tag, c.version} : entry});
        CSpace loaded(&m_Project);
        try {
            Load(loaded, bytes, in);
            ADD_FAILURE() << "loaded";
        } catch (const CUserException& e) {
            EXPECT_EQ(e.m_Diagnostic.Find(c.text), 0);
        }
        EXPECT_EQ(boxes.Entries().size(), 1u);
    }
}
