#include "app/CSystemHydronic.h"

#include "app/CQuorvexSystemHydronicFile.h"
#include "app/tests/PlantRecordKit.h"
#include "model/tests/RecordArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace SystemHydronicFileTest {

using Bytes = std::vector<BYTE>;
using Load = CSystemHydronic::CLoop::CLoad;
using Loop = CSystemHydronic::CLoop;

Bytes WriteFile(CSystemHydronic& system)
{
    CQuorvexSystemHydronicFile file(&system);
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    file.Serialize(ar);
    ar.Close();
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

void ReadFile(CSystemHydronic& system, const Bytes& bytes)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    CQuorvexSystemHydronicFile file(&system);
    file.Serialize(ar);
}

// The file's table starts where its 64-bit pointer at offset 8 says.
std::size_t TableOffset(const Bytes& bytes)
{
    ULONGLONG offset = 0;
    std::memcpy(&offset, bytes.data() + 8, 8);
    return static_cast<std::size_t>(offset);
}

// The bytes with the version of the tag's table entry replaced.
Bytes WithClassVersion(Bytes bytes, WORD tag, WORD version)
{
    const std::size_t table = TableOffset(bytes);
    DWORD count = 0;
    std::memcpy(&count, bytes.data() + table, 4);
    for (DWORD i = 0; i < count; ++i) {
        BYTE* entry = bytes.data() + table + 4 + 4 * i;
        if (entry[0] == (tag & 0xFF) && entry[1] == (tag >> 8)) {
            entry[2] = static_cast<BYTE>(version);
            entry[3] = static_cast<BYTE>(version >> 8);
        }
    }
    return bytes;
}

// The bytes with the DWORD that ends the description (just before the table) replaced.
Bytes WithLastCount(Bytes bytes, DWORD count)
{
    std::memcpy(bytes.data() + TableOffset(bytes) - 4, &count, 4);
    return bytes;
}

// A distinct value in every stored member of a load, from seed.
void FillLoad(Load& load, int seed)
{
    BYTE* const bytes[] = {&load.m_LoadType,        &load.m_FanCoilType,       &load.m_HeatPumpType,
                           &load.m_ImposedLoadType, &load.m_ActiveBeamType,    &load.m_ActiveBeamLength,
                           &load.m_PassiveBeamType, &load.m_PassiveBeamLength, &load.m_HeatingControl,
                           &load.m_CoolingControl};
    for (BYTE* b : bytes)
        *b = static_cast<BYTE>(seed++ % 250);
    load.m_UseMixingBlock = !load.m_UseMixingBlock;
    load.m_HeatingValveAtOutlet = !load.m_HeatingValveAtOutlet;
    load.m_CoolingValveAtOutlet = !load.m_CoolingValveAtOutlet;
    load.m_EquipmentTag.Format("FC-%d", seed);
    double* const doubles[] = {&load.m_Airflow,
                               &load.m_PressurizationAirflow,
                               &load.m_VentilationAirflow,
                               &load.m_HeatingLoad,
                               &load.m_HeatingEnteringAir[0],
                               &load.m_HeatingEnteringAir[1],
                               &load.m_HeatingEnteringAir[2],
                               &load.m_HeatingSpace[0],
                               &load.m_HeatingSpace[1],
                               &load.m_HeatingTemperatureChange,
                               &load.m_HeatingHeadLoss,
                               &load.m_COP,
                               &load.m_HeatingEnteringFluid,
                               &load.m_CoolingSensibleLoad,
                               &load.m_CoolingLatentLoad,
                               &load.m_SensibleHeatRatio,
                               &load.m_CoolingLoad,
                               &load.m_CoolingEnteringAir[0],
                               &load.m_CoolingEnteringAir[1],
                               &load.m_CoolingEnteringAir[2],
                               &load.m_CoolingSpace[0],
                               &load.m_CoolingSpace[1],
                               &load.m_CoolingTemperatureChange,
                               &load.m_CoolingHeadLoss,
                               &load.m_EER,
                               &load.m_CoolingEnteringFluid};
    for (double* d : doubles)
        *d = 0.25 * seed++;
}

void ExpectLoadEqual(const Load& a, const Load& b)
{
    EXPECT_EQ(a.m_LoadType, b.m_LoadType);
    EXPECT_EQ(a.m_FanCoilType, b.m_FanCoilType);
    EXPECT_EQ(a.m_HeatPumpType, b.m_HeatPumpType);
    EXPECT_EQ(a.m_ImposedLoadType, b.m_ImposedLoadType);
    EXPECT_EQ(a.m_ActiveBeamType, b.m_ActiveBeamType);
    EXPECT_EQ(a.m_ActiveBeamLength, b.m_ActiveBeamLength);
    EXPECT_EQ(a.m_PassiveBeamType, b.m_PassiveBeamType);
    EXPECT_EQ(a.m_PassiveBeamLength, b.m_PassiveBeamLength);
    EXPECT_EQ(a.m_UseMixingBlock, b.m_UseMixingBlock);
    EXPECT_EQ(a.m_HeatingControl, b.m_HeatingControl);
    EXPECT_EQ(a.m_HeatingValveAtOutlet, b.m_HeatingValveAtOutlet);
    EXPECT_EQ(a.m_CoolingControl, b.m_CoolingControl);
    EXPECT_EQ(a.m_CoolingValveAtOutlet, b.m_CoolingValveAtOutlet);
    EXPECT_EQ(a.m_EquipmentTag, b.m_EquipmentTag);
    EXPECT_EQ(a.m_Airflow, b.m_Airflow);
    EXPECT_EQ(a.m_PressurizationAirflow, b.m_PressurizationAirflow);
    EXPECT_EQ(a.m_VentilationAirflow, b.m_VentilationAirflow);
    EXPECT_EQ(a.m_HeatingLoad, b.m_HeatingLoad);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.m_HeatingEnteringAir[i], b.m_HeatingEnteringAir[i]);
        EXPECT_EQ(a.m_CoolingEnteringAir[i], b.m_CoolingEnteringAir[i]);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(a.m_HeatingSpace[i], b.m_HeatingSpace[i]);
        EXPECT_EQ(a.m_CoolingSpace[i], b.m_CoolingSpace[i]);
    }
    EXPECT_EQ(a.m_HeatingTemperatureChange, b.m_HeatingTemperatureChange);
    EXPECT_EQ(a.m_HeatingHeadLoss, b.m_HeatingHeadLoss);
    EXPECT_EQ(a.m_COP, b.m_COP);
    EXPECT_EQ(a.m_HeatingEnteringFluid, b.m_HeatingEnteringFluid);
    EXPECT_EQ(a.m_CoolingSensibleLoad, b.m_CoolingSensibleLoad);
    EXPECT_EQ(a.m_CoolingLatentLoad, b.m_CoolingLatentLoad);
    EXPECT_EQ(a.m_SensibleHeatRatio, b.m_SensibleHeatRatio);
    EXPECT_EQ(a.m_CoolingLoad, b.m_CoolingLoad);
    EXPECT_EQ(a.m_CoolingTemperatureChange, b.m_CoolingTemperatureChange);
    EXPECT_EQ(a.m_CoolingHeadLoss, b.m_CoolingHeadLoss);
    EXPECT_EQ(a.m_EER, b.m_EER);
    EXPECT_EQ(a.m_CoolingEnteringFluid, b.m_CoolingEnteringFluid);
}

// Every stored member of the description changed from its default to a value of its own, with
// two loops of one and two loads.
void FillSystem(CSystemHydronic& s)
{
    s.m_PipingDistribution = 2;
    s.m_SystemUsage = 4;
    s.m_HorizontalLoops = false;
    s.m_VerticalFlowUp = true;
    s.m_VerticalBuildLeft = true;
    s.m_HorizontalFlowLeft = true;
    s.m_HorizontalBuildUp = true;
    s.m_UseLoopDataForRemainder = false;
    s.m_MechanicalRoomLocation = 3;
    s.m_HeatingSource = 5;
    s.m_CoolingSource = 3;
    s.m_HeatingPumpConfiguration = 2;
    s.m_HeatingHydraulicSeparator = true;
    s.m_CoolingPumpConfiguration = 1;
    s.m_CoolingHydraulicSeparator = true;
    s.m_CondenserPumpConfiguration = 0;
    s.m_InletMultiplePurposeValve = false;
    s.m_InletBalancingValve = false;
    s.m_InletControlValve = false;
    s.m_InjectionLoop = true;
    s.m_BuildingLoopsReturnTemperature = 140.5;
    s.m_BuildingLoopsSupplyTemperature = 170.25;
    s.m_ManifoldedCoolingTowers = false;
    s.m_ChillerTowerGlycolFeed = false;
    s.m_GlycolFeed = false;
    int seed = 0;
    seed = PlantRecordKit::FillStored(s.m_Boiler, seed);
    seed = PlantRecordKit::FillStored(s.m_HeatSourceSink, seed);
    seed = PlantRecordKit::FillStored(s.m_HeatPumpAF, seed);
    seed = PlantRecordKit::FillStored(s.m_ChillerAC, seed);
    seed = PlantRecordKit::FillStored(s.m_ChillerWC, seed);
    seed = PlantRecordKit::FillStored(s.m_ChillerCoolingTower, seed);
    seed = PlantRecordKit::FillStored(s.m_ChillerTowerGlycolFeedSystem, seed);
    seed = PlantRecordKit::FillStored(s.m_ChillerTowerExpansionTank, seed);
    seed = PlantRecordKit::FillStored(s.m_ChillerTowerAirSeparator, seed);
    seed = PlantRecordKit::FillStored(s.m_CoolingTower, seed);
    seed = PlantRecordKit::FillStored(s.m_HeatingManifoldedPumps, seed);
    seed = PlantRecordKit::FillStored(s.m_CoolingManifoldedPumps, seed);
    seed = PlantRecordKit::FillStored(s.m_CondenserManifoldedPumps, seed);
    seed = PlantRecordKit::FillStored(s.m_HeatingPrimaryPumps, seed);
    seed = PlantRecordKit::FillStored(s.m_CoolingPrimaryPumps, seed);
    seed = PlantRecordKit::FillStored(s.m_CondenserPrimaryPumps, seed);
    seed = PlantRecordKit::FillStored(s.m_GlycolFeedSystem, seed);
    seed = PlantRecordKit::FillStored(s.m_ExpansionTank, seed);
    PlantRecordKit::FillStored(s.m_AirSeparator, seed);

    s.m_LoopArray.SetSize(2);
    for (INT_PTR i = 0; i < 2; ++i) {
        Loop& loop = s.m_LoopArray[i];
        loop.m_LoadSide = static_cast<BYTE>(1 + i);
        loop.m_HeatingLeavingGiven = true;
        loop.m_HeatingLeavingTemperature = 160.0 + i;
        loop.m_CoolingLeavingGiven = true;
        loop.m_CoolingLeavingTemperature = 44.0 + i;
        loop.m_UseLoadDataForRemainder = false;
        loop.m_LoadArray.SetSize(i + 1);
        for (INT_PTR j = 0; j <= i; ++j)
            FillLoad(loop.m_LoadArray[j], static_cast<int>(40 * (2 * i + j + 1)));
    }
}

void ExpectStoredEqual(const CSystemHydronic& a, const CSystemHydronic& b)
{
    EXPECT_EQ(a.m_PipingDistribution, b.m_PipingDistribution);
    EXPECT_EQ(a.m_SystemUsage, b.m_SystemUsage);
    EXPECT_EQ(a.m_HorizontalLoops, b.m_HorizontalLoops);
    EXPECT_EQ(a.m_VerticalFlowUp, b.m_VerticalFlowUp);
    EXPECT_EQ(a.m_VerticalBuildLeft, b.m_VerticalBuildLeft);
    EXPECT_EQ(a.m_HorizontalFlowLeft, b.m_HorizontalFlowLeft);
    EXPECT_EQ(a.m_HorizontalBuildUp, b.m_HorizontalBuildUp);
    EXPECT_EQ(a.m_UseLoopDataForRemainder, b.m_UseLoopDataForRemainder);
    EXPECT_EQ(a.m_MechanicalRoomLocation, b.m_MechanicalRoomLocation);
    EXPECT_EQ(a.m_HeatingSource, b.m_HeatingSource);
    EXPECT_EQ(a.m_CoolingSource, b.m_CoolingSource);
    EXPECT_EQ(a.m_HeatingPumpConfiguration, b.m_HeatingPumpConfiguration);
    EXPECT_EQ(a.m_HeatingHydraulicSeparator, b.m_HeatingHydraulicSeparator);
    EXPECT_EQ(a.m_CoolingPumpConfiguration, b.m_CoolingPumpConfiguration);
    EXPECT_EQ(a.m_CoolingHydraulicSeparator, b.m_CoolingHydraulicSeparator);
    EXPECT_EQ(a.m_CondenserPumpConfiguration, b.m_CondenserPumpConfiguration);
    EXPECT_EQ(a.m_InletMultiplePurposeValve, b.m_InletMultiplePurposeValve);
    EXPECT_EQ(a.m_InletBalancingValve, b.m_InletBalancingValve);
    EXPECT_EQ(a.m_InletControlValve, b.m_InletControlValve);
    EXPECT_EQ(a.m_InjectionLoop, b.m_InjectionLoop);
    EXPECT_EQ(a.m_BuildingLoopsReturnTemperature, b.m_BuildingLoopsReturnTemperature);
    EXPECT_EQ(a.m_BuildingLoopsSupplyTemperature, b.m_BuildingLoopsSupplyTemperature);
    EXPECT_EQ(a.m_ManifoldedCoolingTowers, b.m_ManifoldedCoolingTowers);
    EXPECT_EQ(a.m_ChillerTowerGlycolFeed, b.m_ChillerTowerGlycolFeed);
    EXPECT_EQ(a.m_GlycolFeed, b.m_GlycolFeed);
    PlantRecordKit::ExpectStoredEqual(a.m_Boiler, b.m_Boiler);
    PlantRecordKit::ExpectStoredEqual(a.m_HeatSourceSink, b.m_HeatSourceSink);
    PlantRecordKit::ExpectStoredEqual(a.m_HeatPumpAF, b.m_HeatPumpAF);
    PlantRecordKit::ExpectStoredEqual(a.m_ChillerAC, b.m_ChillerAC);
    PlantRecordKit::ExpectStoredEqual(a.m_ChillerWC, b.m_ChillerWC);
    PlantRecordKit::ExpectStoredEqual(a.m_ChillerCoolingTower, b.m_ChillerCoolingTower);
    PlantRecordKit::ExpectStoredEqual(a.m_ChillerTowerGlycolFeedSystem, b.m_ChillerTowerGlycolFeedSystem);
    PlantRecordKit::ExpectStoredEqual(a.m_ChillerTowerExpansionTank, b.m_ChillerTowerExpansionTank);
    PlantRecordKit::ExpectStoredEqual(a.m_ChillerTowerAirSeparator, b.m_ChillerTowerAirSeparator);
    PlantRecordKit::ExpectStoredEqual(a.m_CoolingTower, b.m_CoolingTower);
    PlantRecordKit::ExpectStoredEqual(a.m_HeatingManifoldedPumps, b.m_HeatingManifoldedPumps);
    PlantRecordKit::ExpectStoredEqual(a.m_CoolingManifoldedPumps, b.m_CoolingManifoldedPumps);
    PlantRecordKit::ExpectStoredEqual(a.m_CondenserManifoldedPumps, b.m_CondenserManifoldedPumps);
    PlantRecordKit::ExpectStoredEqual(a.m_HeatingPrimaryPumps, b.m_HeatingPrimaryPumps);
    PlantRecordKit::ExpectStoredEqual(a.m_CoolingPrimaryPumps, b.m_CoolingPrimaryPumps);
    PlantRecordKit::ExpectStoredEqual(a.m_CondenserPrimaryPumps, b.m_CondenserPrimaryPumps);
    PlantRecordKit::ExpectStoredEqual(a.m_GlycolFeedSystem, b.m_GlycolFeedSystem);
    PlantRecordKit::ExpectStoredEqual(a.m_ExpansionTank, b.m_ExpansionTank);
    PlantRecordKit::ExpectStoredEqual(a.m_AirSeparator, b.m_AirSeparator);
    ASSERT_EQ(a.m_LoopArray.GetSize(), b.m_LoopArray.GetSize());
    for (INT_PTR i = 0; i < a.m_LoopArray.GetSize(); ++i) {
        SCOPED_TRACE(i);
        const Loop& x = a.m_LoopArray[i];
        const Loop& y = b.m_LoopArray[i];
        EXPECT_EQ(x.m_LoadSide, y.m_LoadSide);
        EXPECT_EQ(x.m_HeatingLeavingGiven, y.m_HeatingLeavingGiven);
        EXPECT_EQ(x.m_HeatingLeavingTemperature, y.m_HeatingLeavingTemperature);
        EXPECT_EQ(x.m_CoolingLeavingGiven, y.m_CoolingLeavingGiven);
        EXPECT_EQ(x.m_CoolingLeavingTemperature, y.m_CoolingLeavingTemperature);
        EXPECT_EQ(x.m_UseLoadDataForRemainder, y.m_UseLoadDataForRemainder);
        ASSERT_EQ(x.m_LoadArray.GetSize(), y.m_LoadArray.GetSize());
        for (INT_PTR j = 0; j < x.m_LoadArray.GetSize(); ++j)
            ExpectLoadEqual(x.m_LoadArray[j], y.m_LoadArray[j]);
    }
}

TEST(CSystemHydronicFile, EveryStoredMemberComesBackAsWritten)
{
    CSystemHydronic written(true);
    FillSystem(written);
    const Bytes bytes = WriteFile(written);
    // On storing, the counts become the arrays' sizes.
    EXPECT_EQ(written.m_LoopCount, 2u);
    EXPECT_EQ(written.m_LoopArray[1].m_LoadCount, 2u);

    CSystemHydronic read(true);
    read.m_LoopArray.SetSize(5); // replaced, not added to
    ReadFile(read, bytes);
    ExpectStoredEqual(written, read);
    EXPECT_EQ(read.m_LoopCount, 2u);
    for (INT_PTR i = 0; i < read.m_LoopArray.GetSize(); ++i) {
        const Loop& loop = read.m_LoopArray[i];
        EXPECT_TRUE(loop.m_Visited);
        EXPECT_EQ(loop.m_LoadCount, static_cast<DWORD>(i + 1));
        for (INT_PTR j = 0; j < loop.m_LoadArray.GetSize(); ++j) {
            // A read load counts as visited with its own types' defaults applied, so its values
            // are not replaced by defaults or by its predecessor.
            const Load& load = loop.m_LoadArray[j];
            EXPECT_TRUE(load.m_Visited);
            EXPECT_EQ(load.m_DefaultsType, load.m_LoadType);
            EXPECT_EQ(load.m_DefaultsImposedType, load.m_ImposedLoadType);
        }
    }
    // Writing what was read gives the same file.
    EXPECT_EQ(WriteFile(read), bytes);
}

TEST(CSystemHydronicFile, NewDescriptionLayoutAndVersions)
{
    CSystemHydronic system(true);
    const Bytes bytes = WriteFile(system);
    // After the 8-byte header and the 8-byte table pointer: piping distribution and usage 0xFF,
    // horizontal loops 1, the four direction flags 0, use-loop-data 1, mechanical room 0.
    ASSERT_GT(bytes.size(), 28u);
    const Bytes start(bytes.begin() + 16, bytes.begin() + 25);
    EXPECT_EQ(start, (Bytes{0xFF, 0xFF, 1, 0, 0, 0, 0, 1, 0}));
    // No loops: the description ends with a loop count of 0.
    const std::size_t table = TableOffset(bytes);
    EXPECT_EQ(Bytes(bytes.begin() + table - 4, bytes.begin() + table), (Bytes{0, 0, 0, 0}));

    CSystemHydronic read(false);
    ReadFile(read, bytes);
    EXPECT_EQ(WriteFile(read), bytes);

    // Each class of the file enters version 0 in the table: the description, its loops and loads
    // (when there are any) and the ten plant records.
    FillSystem(system);
    CQuorvexSystemHydronicFile file(&system);
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    file.Serialize(ar);
    ar.Close();
    std::vector<WORD> tags;
    for (INT_PTR i = 0; i < file.GetVersionTable().GetSize(); ++i) {
        EXPECT_EQ(file.GetVersionTable()[i].m_Version, 0);
        tags.push_back(file.GetVersionTable()[i].m_Tag);
    }
    for (WORD tag : {0x800, 0x801, 0x802, 0x900, 0x901, 0x902, 0x903, 0x904, 0x905, 0x906, 0x907, 0x908, 0x909})
        EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << std::hex << tag;
}

TEST(CSystemHydronicFile, UnknownClassVersionsAreRefusedAndChangeNothing)
{
    CSystemHydronic written(true);
    FillSystem(written);
    const Bytes bytes = WriteFile(written);
    const struct {
        WORD tag;
        const char* diagnostic;
    } cases[] = {
        {0x800, "CSystemHydronic (stored version 1, current version 0)"},
        {0x801, "CSystemHydronic::CLoop (stored version 1, current version 0)"},
        {0x802, "CSystemHydronic::CLoop::CLoad (stored version 1, current version 0)"},
        {0x901, "CDataBoilerHydronic (stored version 1, current version 0)"},
        {0x909, "CDataPump (stored version 1, current version 0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diagnostic);
        CSystemHydronic target(true);
        target.m_MechanicalRoomLocation = 2;
        EXPECT_TRUE(RecordArchive::RefusedAsUnreadable([&] { ReadFile(target, WithClassVersion(bytes, c.tag, 1)); },
                                                       c.diagnostic));
        // The refused file left the wizard's data as it was.
        EXPECT_EQ(target.m_MechanicalRoomLocation, 2);
        EXPECT_EQ(target.m_PipingDistribution, 0xFF);
        EXPECT_EQ(target.m_LoopArray.GetSize(), 0);
    }
}

TEST(CSystemHydronicFile, DamagedFilesChangeNothing)
{
    // A description with no loops ends with its loop count; one whose only loop has no loads
    // ends with that loop's load count; one whose last load is the last thing ends with the
    // load's linked-data count.
    CSystemHydronic noLoops(true);
    CSystemHydronic emptyLoop(true);
    emptyLoop.m_LoopArray.SetSize(1);
    CSystemHydronic oneLoad(true);
    oneLoad.m_LoopArray.SetSize(1);
    oneLoad.m_LoopArray[0].m_LoadArray.SetSize(1);
    const struct {
        const char* name;
        Bytes bytes;
        bool archiveError; // else refused as an unreadable format, with its message
    } cases[] = {
        {"a loop count far beyond the file", WithLastCount(WriteFile(noLoops), 0xFFFFFFFF), true},
        {"a load count far beyond the file", WithLastCount(WriteFile(emptyLoop), 0x40000000), true},
        {"imported load-file records this program cannot read", WithLastCount(WriteFile(oneLoad), 1), true},
        // The table behind the description leaves room for one loop, but the file lists no loop
        // class: its version is absent.
        {"one loop more than the file wrote", WithLastCount(WriteFile(noLoops), 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSystemHydronic target(true);
        FillSystem(target);
        const Bytes before = WriteFile(target);
        CMessageBoxRecorder boxes;
        if (c.archiveError)
            EXPECT_THROW(ReadFile(target, c.bytes), CArchiveException);
        else
            EXPECT_THROW(ReadFile(target, c.bytes), CUserException);
        EXPECT_EQ(WriteFile(target), before);
    }

    // Every truncation of a whole file is refused without a change.
    CSystemHydronic full(true);
    FillSystem(full);
    const Bytes bytes = WriteFile(full);
    for (std::size_t length = 0; length < bytes.size(); length += 7) {
        SCOPED_TRACE(length);
        CSystemHydronic target(true);
        target.m_SystemUsage = 1;
        CMessageBoxRecorder boxes; // a cut header is reported to the user
        EXPECT_ANY_THROW(ReadFile(target, Bytes(bytes.begin(), bytes.begin() + length)));
        EXPECT_EQ(target.m_SystemUsage, 1);
        EXPECT_EQ(target.m_LoopArray.GetSize(), 0);
    }
}

TEST(CSystemHydronicFile, ReadingKeepsWhatTheFileDoesNotHold)
{
    CSystemHydronic written(true);
    FillSystem(written);
    const Bytes bytes = WriteFile(written);

    CSystemHydronic target(true);
    auto* const project = reinterpret_cast<CProject*>(&target); // only compared, never used
    target.m_pProject = project;
    target.m_CurrentLoop = 1;
    target.m_BoilerDefaultsPending = false;
    ReadFile(target, bytes);
    EXPECT_EQ(target.m_pProject, project);
    EXPECT_EQ(target.m_CurrentLoop, 1);
    EXPECT_FALSE(target.m_BoilerDefaultsPending);
    EXPECT_EQ(target.m_SystemUsage, 4);
}

TEST(CSystemHydronicLoad, DefaultsAndCoolingLoad)
{
    Load load;
    // A fan coil without a project: space air 72 °F at 40 %, entering air 60/48 °F at 40 % and
    // 72/60 °F at 50 %, -20 and 8 °F fluid change, 5 ft of head; not yet applied for a project.
    EXPECT_EQ(load.m_LoadType, 0);
    EXPECT_EQ(load.m_HeatingSpace[0], 72.0);
    EXPECT_EQ(load.m_CoolingSpace[1], 0.4);
    EXPECT_EQ(load.m_HeatingEnteringAir[1], 48.0);
    EXPECT_EQ(load.m_CoolingEnteringAir[2], 0.5);
    EXPECT_EQ(load.m_HeatingTemperatureChange, -20.0);
    EXPECT_EQ(load.m_CoolingTemperatureChange, 8.0);
    EXPECT_EQ(load.m_HeatingHeadLoss, 5.0);
    EXPECT_EQ(load.m_COP, 3.5);
    EXPECT_EQ(load.m_EER, 10.0);
    EXPECT_EQ(load.m_DefaultsType, 0xFF);

    const struct {
        const char* name;
        bool fromRatio;
        double sensible, latent, ratio; // in
        double total, latentOut, ratioOut;
    } cases[] = {
        {"from the ratio: 8,000 / 0.8 = 10,000", true, 8000.0, 0.0, 0.8, 10000.0, 2000.0, 0.8},
        {"from a zero ratio", true, 8000.0, 500.0, 0.0, 0.0, 0.0, 0.0},
        {"from the latent load: 6,000 + 2,000, ratio 0.75", false, 6000.0, 2000.0, 0.1, 8000.0, 2000.0, 0.75},
        {"no load at all", false, 0.0, 0.0, 0.8, 0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load.m_CoolingSensibleLoad = c.sensible;
        load.m_CoolingLatentLoad = c.latent;
        load.m_SensibleHeatRatio = c.ratio;
        load.UpdateCoolingLoad(c.fromRatio);
        EXPECT_DOUBLE_EQ(load.m_CoolingLoad, c.total);
        EXPECT_DOUBLE_EQ(load.m_CoolingLatentLoad, c.latentOut);
        EXPECT_DOUBLE_EQ(load.m_SensibleHeatRatio, c.ratioOut);
    }
}

TEST(PlantOptionRecords, Defaults)
{
    const CDataBoilerHydronic boiler;
    EXPECT_EQ(boiler.m_Quantity, 1u);
    EXPECT_EQ(boiler.m_Type, 21);
    EXPECT_EQ(boiler.m_HeatingEnteringTemperature, 150.0);
    EXPECT_EQ(boiler.m_HeatingLeavingTemperature, 180.0);
    EXPECT_EQ(boiler.m_NeutralizerType, 3);
    EXPECT_EQ(boiler.m_NeutralizerManufacturer, 36);
    const CDataChillerWC chiller;
    EXPECT_EQ(chiller.m_CoolingEnteringTemperature, 52.0);
    EXPECT_EQ(chiller.m_CoolingLeavingTemperature, 42.0);
    EXPECT_EQ(chiller.m_CondenserTemperatureChange, 10.0);
    EXPECT_EQ(chiller.m_HeatingSeasonCoolingPortion, 0.75);
    CDataCoolingTower tower;
    EXPECT_EQ(tower.m_Type, 2);
    EXPECT_EQ(tower.m_HeatingSeasonMode, 10);
    EXPECT_EQ(tower.m_CoolingEnteringTemperature, 90.0);
    EXPECT_FALSE(tower.IsClosedCircuit());
    tower.m_Type = 6;
    EXPECT_TRUE(tower.IsClosedCircuit());
    tower.m_Type = 7;
    EXPECT_TRUE(tower.IsClosedCircuit());
    tower.m_Type = 8;
    EXPECT_FALSE(tower.IsClosedCircuit());
    const CDataGlycolFeedSystem glycol;
    EXPECT_EQ(glycol.m_Manufacturer, 36); // manufacturer 36 offers types 2-14
    EXPECT_EQ(glycol.m_StaticHeight, 20.0);
    const CDataHeatSourceSink source;
    const CDataHeatPumpAF heatPump;
    EXPECT_EQ(source.m_HeatingEnteringTemperature, 32.0);
    EXPECT_EQ(source.m_CoolingLeavingTemperature, 80.0);
    EXPECT_EQ(heatPump.m_HeatingLeavingTemperature, 120.0);
    EXPECT_EQ(heatPump.m_CoolingEnteringTemperature, 54.0);
    EXPECT_EQ(CDataAirSeparator().m_Type, 4);
    EXPECT_EQ(CDataExpansionTank().m_VolumePortion, 1.0);
}

} // namespace SystemHydronicFileTest
