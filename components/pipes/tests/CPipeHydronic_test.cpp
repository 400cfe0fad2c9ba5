#include "components/pipes/CPipeHydronic.h"

#include "components/pipes/CTeePipeHydronic.h"
#include "components/pipes/RegisterPipes.h"
#include "model/CNote.h"
#include "model/ManufacturerNames.h"
#include "model/project/CProject.h"
#include "model/project/ProjectClassFactory.h"
#include "model/tests/ProjectRecords.h"
#include "model/tests/RecordArchive.h"
#include "model/tests/SavedBytesFixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordArchive;
using namespace ProjectRecords;

namespace {

TEST(CPipeHydronic, NewPipeDefaults)
{
    CProject project;
    project.m_PipeHydronicMaterial = 0; // steel, standard weight
    const CPipeHydronic pipe(&project);
    EXPECT_EQ(pipe.m_ClassTag, 0x211);
    EXPECT_EQ(pipe.m_Coordination, 0x88u);
    EXPECT_EQ(pipe.m_CoordinationAvailable, 0x8Bu);
    EXPECT_EQ(pipe.m_Material, 0);
    EXPECT_EQ(pipe.m_FittingConnectionType, 0);
    EXPECT_EQ(pipe.m_PipeFittingFactor, 1.5);
    EXPECT_EQ(pipe.m_FittingHeadLossMethod, 1);
    EXPECT_EQ(pipe.m_MaxUnitHeadLoss, 4.0);
    EXPECT_EQ(pipe.m_MaxVelocity, 4.0);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(pipe.m_FluidTemperature[s], -999.0);
        EXPECT_EQ(pipe.m_SizingPortion[s], 1.0);
        EXPECT_EQ(pipe.m_MinSystemTemperature[s], -999.0);
    }
    EXPECT_EQ(pipe.m_Fluid.GetType(), FluidWater);
    EXPECT_EQ(pipe.GetMedium(), 0);

    CString text;
    pipe.GetTypeName(text);
    EXPECT_EQ(text, "Pipe, Hydronic");
}

TEST(CPipeHydronic, DescriptionMarksAnEnteredSize)
{
    CProject project;
    CPipeHydronic pipe(&project);
    pipe.m_Material = 0;
    pipe.SetEnteredNominalSize(2.0);
    EXPECT_EQ(pipe.m_PipeFlags & 0x03, 0x01);
    CString size;
    project.FormatQuantityString(size, 800, 2.0, false, true);
    CString text;
    pipe.GetTypeDescription(text);
    EXPECT_EQ(text, "Pipe, Hydronic, " + size + "*");
}

TEST(CPipeHydronic, MaterialChoosesMakerAndConnectionType)
{
    struct Case {
        const char* name;
        BYTE material;
        BYTE typeBefore;
        BYTE typeAfter;
        WORD maker; // manufacturer code, 0 none
    };
    const Case cases[] = {
        {"copper keeps type 2", 3, 2, 2, 0},
        {"copper keeps type 3", 4, 3, 3, 0},
        {"copper drops type 5 to 0", 2, 5, 0, 0},
        {"stainless press forces type 4", 20, 0, 4, 37},
        {"PEX line of maker B takes 5 first", 18, 2, 5, 37},
        {"fibre-reinforced pipe takes type 1", 22, 0, 1, 14},
        {"PEX of maker C", 25, 3, 6, 49},
        {"a code past the tables keeps any type", 26, 5, 5, 0},
        {"steel forces 0", 0, 6, 0, 0},
    };
    for (const Case& c : cases) {
        CProject project;
        CPipeHydronic pipe(&project);
        pipe.m_Manufacturer = "someone";
        pipe.m_Material = c.material;
        pipe.m_FittingConnectionType = c.typeBefore;
        pipe.ApplyMaterialMaker();
        EXPECT_EQ(pipe.m_FittingConnectionType, c.typeAfter) << c.name;
        EXPECT_EQ(pipe.m_Manufacturer, c.maker ? GetManufacturerName(c.maker) : CString()) << c.name;
    }
    CProject project;
    const CPipeHydronic assembled(&project, 23);
    EXPECT_EQ(assembled.m_Material, 23);
    EXPECT_EQ(assembled.m_FittingConnectionType, 1);
    EXPECT_EQ(assembled.m_Manufacturer, GetManufacturerName(14));
}

TEST(CPipeHydronic, SettingsPipeHandsOnItsOptionsOnly)
{
    CProject project;
    CPipeHydronic settings(&project);
    // The connection type is the user's choice, so the new pipe's recalculation keeps it.
    settings.m_PipeFlags = PipeHydronicFlag::NominalSizeEntered | PipeHydronicFlag::NoAutomaticCallouts |
                           PipeHydronicFlag::ConnectionTypeEntered;
    settings.m_Material = 3;
    settings.m_FittingConnectionType = 2;
    settings.m_Location = "Level 2";
    settings.m_CalloutLabel = "HWS";
    settings.m_PipeFittingFactor = 1.35;
    settings.m_MaxUnitHeadLoss = 2.5;
    settings.m_MaxVelocity = 6.0;
    settings.m_NominalSize = 1.25;
    settings.m_InsideDiameter = 1.265;
    settings.m_EnteredLength = 80.0;
    settings.m_FittingCount[0] = 4;
    settings.m_FittingHeadLossMethod = HeadLossMethod::InputK;
    settings.m_SizingPortion[1] = 0.5;
    settings.m_NoteArray.Add(new CNote());

    const CPipeHydronic drawn(&project, nullptr, -1, &settings);
    EXPECT_EQ(drawn.m_PipeFlags, settings.m_PipeFlags);
    EXPECT_EQ(drawn.m_Material, 3);
    EXPECT_EQ(drawn.m_FittingConnectionType, 2);
    EXPECT_EQ(drawn.m_Location, "Level 2");
    EXPECT_EQ(drawn.m_CalloutLabel, "HWS");
    EXPECT_EQ(drawn.m_PipeFittingFactor, 1.35);
    EXPECT_EQ(drawn.m_MaxUnitHeadLoss, 2.5);
    EXPECT_EQ(drawn.m_MaxVelocity, 6.0);
    EXPECT_EQ(drawn.m_NominalSize, 1.25);
    EXPECT_EQ(drawn.m_NoteArray.GetSize(), 1);
    EXPECT_NE(drawn.m_NoteArray[0], settings.m_NoteArray[0]);
    // Not carried over: length, fittings, method, seasonal values.
    EXPECT_EQ(drawn.m_EnteredLength, 0.0);
    EXPECT_EQ(drawn.m_FittingCount[0], 0);
    EXPECT_EQ(drawn.m_FittingHeadLossMethod, HeadLossMethod::Automatic);
    EXPECT_EQ(drawn.m_SizingPortion[1], 1.0);
}

TEST(CPipeHydronic, CopiesAndDifferences)
{
    CProject project;
    CPipeHydronic pipe(&project);
    pipe.m_Material = 0;
    pipe.m_EnteredLength = 120.0;
    pipe.m_Flow[0] = 40.0;
    pipe.m_FittingCostData[2].SetMaterialCost(12.5);
    pipe.Recalculate();
    const std::unique_ptr<CConnector> clone(pipe.Clone());
    auto* copy = dynamic_cast<CPipeHydronic*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(pipe.IsDifferent(*copy));
    EXPECT_EQ(copy->m_NominalSize, 2.0);
    EXPECT_EQ(copy->m_Velocity[0], pipe.m_Velocity[0]);
    EXPECT_EQ(copy->m_FittingCostData[2].GetMaterialCost(), 12.5);

    struct Change {
        const char* name;
        void (*apply)(CPipeHydronic&);
    };
    const Change changes[] = {
        {"flags", [](CPipeHydronic& p) { p.m_PipeFlags ^= 0x20; }},
        {"material", [](CPipeHydronic& p) { p.m_Material = 3; }},
        {"location", [](CPipeHydronic& p) { p.m_Location = "x"; }},
        {"fitting count", [](CPipeHydronic& p) { p.m_FittingCount[4] = 1; }},
        {"cost line", [](CPipeHydronic& p) { p.m_FittingCostData[0].SetLaborRate(3.0); }},
        {"season flags", [](CPipeHydronic& p) { p.m_SeasonFlags[1] = 1; }},
        {"equivalent length", [](CPipeHydronic& p) { p.m_FittingEquivalentLength[3][1] = 2.0; }},
        {"sizing portion", [](CPipeHydronic& p) { p.m_SizingPortion[0] = 0.5; }},
    };
    for (const Change& c : changes) {
        CPipeHydronic changed(pipe);
        c.apply(changed);
        EXPECT_TRUE(pipe.IsDifferent(changed)) << c.name;
    }

    // Another class copies nothing.
    CPipeHydronic target(&project);
    CConnector plain(&project);
    plain.m_FlowDirection[0] = 2;
    target.CopyFrom(&plain);
    EXPECT_EQ(target.m_FlowDirection[0], 0);
    target.CopyFrom(&pipe);
    EXPECT_EQ(target.m_EnteredLength, 120.0);
}

TEST(CPipeHydronic, TeeOfItsKind)
{
    CProject project;
    CPipeHydronic pipe(&project);
    const std::unique_ptr<CComponent> tee(pipe.CreateTee());
    auto* hydronic = dynamic_cast<CTeePipeHydronic*>(tee.get());
    ASSERT_NE(hydronic, nullptr);
    EXPECT_EQ(hydronic->m_ClassTag, 0x1010);
    EXPECT_FALSE(hydronic->m_bFloorPlan);
}

TEST(CPipeHydronic, CreatedByClassTag)
{
    RegisterPipes();
    CProject project;
    const std::unique_ptr<CObject> pipe(
        ProjectClassFactory::Create(ProjectClassFactory::List::Connector, 0x211, &project));
    EXPECT_NE(dynamic_cast<CPipeHydronic*>(pipe.get()), nullptr);
    const std::unique_ptr<CObject> tee(
        ProjectClassFactory::Create(ProjectClassFactory::List::Component, 0x1010, &project));
    EXPECT_NE(dynamic_cast<CTeePipeHydronic*>(tee.get()), nullptr);
}

// ---- Persistence

// A pipe with a different value in every stored field.
void FillDistinct(CPipeHydronic& pipe)
{
    pipe.m_PipeFlags = 0x31;
    pipe.m_Material = 3;
    pipe.m_FittingConnectionType = 2;
    pipe.m_Location = "Mech 101";
    pipe.m_CalloutLabel = "CHWS-4";
    pipe.m_PipeFittingFactor = 1.35;
    pipe.m_FittingHeadLossMethod = 9;
    pipe.m_MaxUnitHeadLoss = 3.25;
    pipe.m_MaxVelocity = 5.5;
    pipe.m_EnteredLength = 87.5;
    pipe.m_NominalSize = 1.5;
    pipe.m_InsideDiameter = 1.505;
    for (int i = 0; i < 5; ++i)
        pipe.m_FittingCount[i] = 10 + i;
    for (int k = 0; k < 4; ++k)
        pipe.m_FittingCostData[k].SetMaterialCost(100.0 + k);
    for (int s = 0; s < 2; ++s) {
        pipe.m_SeasonFlags[s] = static_cast<BYTE>(s + 1);
        for (int i = 0; i < 5; ++i) {
            pipe.m_FittingK[i][s] = 0.1 * (i + 1) + s;
            pipe.m_FittingCv[i][s] = 20.0 + i + 10 * s;
            pipe.m_FittingEquivalentLength[i][s] = 3.0 + i + 10 * s;
            pipe.m_FittingHeadLoss[i][s] = 0.01 * (i + 1) + s;
        }
        pipe.m_FluidTemperature[s] = s ? 44.0 : 180.0;
        pipe.m_SizingPortion[s] = s ? 0.75 : 0.5;
    }
}

void ExpectSameStored(const CPipeHydronic& a, const CPipeHydronic& b)
{
    EXPECT_EQ(a.m_PipeFlags, b.m_PipeFlags);
    EXPECT_EQ(a.m_Material, b.m_Material);
    EXPECT_EQ(a.m_FittingConnectionType, b.m_FittingConnectionType);
    EXPECT_EQ(a.m_Location, b.m_Location);
    EXPECT_EQ(a.m_CalloutLabel, b.m_CalloutLabel);
    EXPECT_EQ(a.m_PipeFittingFactor, b.m_PipeFittingFactor);
    EXPECT_EQ(a.m_FittingHeadLossMethod, b.m_FittingHeadLossMethod);
    EXPECT_EQ(a.m_MaxUnitHeadLoss, b.m_MaxUnitHeadLoss);
    EXPECT_EQ(a.m_MaxVelocity, b.m_MaxVelocity);
    EXPECT_EQ(a.m_EnteredLength, b.m_EnteredLength);
    EXPECT_EQ(a.m_NominalSize, b.m_NominalSize);
    EXPECT_EQ(a.m_InsideDiameter, b.m_InsideDiameter);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a.m_FittingCount[i], b.m_FittingCount[i]) << i;
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(a.m_FittingCostData[k] != b.m_FittingCostData[k]) << k;
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(a.m_SeasonFlags[s], b.m_SeasonFlags[s]);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(a.m_FittingK[i][s], b.m_FittingK[i][s]);
            EXPECT_EQ(a.m_FittingCv[i][s], b.m_FittingCv[i][s]);
            EXPECT_EQ(a.m_FittingEquivalentLength[i][s], b.m_FittingEquivalentLength[i][s]);
            EXPECT_EQ(a.m_FittingHeadLoss[i][s], b.m_FittingHeadLoss[i][s]);
        }
        EXPECT_EQ(a.m_FluidTemperature[s], b.m_FluidTemperature[s]);
        EXPECT_EQ(a.m_SizingPortion[s], b.m_SizingPortion[s]);
    }
}

TEST(CPipeHydronic, CurrentRecordRoundTripsFieldByField)
{
    CProject project;
    CPipeHydronic original(&project);
    FillDistinct(original);
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(original, out);
    EXPECT_EQ(out.GetObjectVersion(0x211), 8);

    // The own part in archive order after the connector's.
    CProjectRecordFile baseFile(&project);
    const Bytes base = BaseBytes<CConnector>(original, baseFile);
    ASSERT_TRUE(StartsWith(bytes, base));
    Bytes own;
    Append(own, {0x31, 3, 2});
    AppendShortString(own, "Mech 101");
    AppendShortString(own, "CHWS-4");
    AppendDoubles(own, {1.35});
    Append(own, {9});
    AppendDoubles(own, {3.25, 5.5, 87.5, 1.5, 1.505});
    Append(own, {5});
    for (int i = 0; i < 5; ++i)
        AppendInt(own, 10 + i);
    Append(own, {4});
    for (int k = 0; k < 4; ++k)
        own = own + Store(original.m_FittingCostData[k], out);
    for (int s = 0; s < 2; ++s) {
        Append(own, {static_cast<BYTE>(s + 1)});
        for (int i = 0; i < 5; ++i)
            AppendDoubles(own, {0.1 * (i + 1) + s, 20.0 + i + 10 * s, 3.0 + i + 10 * s, 0.01 * (i + 1) + s});
        AppendDoubles(own, {s ? 44.0 : 180.0, s ? 0.75 : 0.5});
    }
    EXPECT_EQ(After(bytes, base), own);

    CPipeHydronic loaded(&project);
    EXPECT_EQ(Load(loaded, bytes, out), 0u);
    ExpectSameStored(original, loaded);
}

// The own part of a record of an older version, written as that version wrote it, with the values
// of FillDistinct where the version has them.
Bytes OldRecord(int version, const CPipeHydronic& p, CQuorvexFile& file)
{
    Bytes own;
    if (version == 0) {
        Append(own, {p.m_PipeFlags});
        AppendDoubles(own, {p.m_EnteredLength, 777.0, p.m_PipeFittingFactor, p.m_NominalSize});
        return own;
    }
    BYTE flags = p.m_PipeFlags;
    if (version < 3)
        flags |= 0x08; // the old fixed-temperature flag
    Append(own, {flags, p.m_Material});
    if (version >= 6)
        Append(own, {p.m_FittingConnectionType});
    AppendShortString(own, "Mech 101");
    if (version >= 7)
        AppendShortString(own, "CHWS-4");
    AppendDoubles(own, {p.m_PipeFittingFactor});
    if (version >= 2)
        Append(own, {p.m_FittingHeadLossMethod});
    AppendDoubles(own, {p.m_MaxUnitHeadLoss, p.m_MaxVelocity, p.m_EnteredLength, p.m_NominalSize, p.m_InsideDiameter});
    if (version == 1)
        return own;
    int n = 4;
    if (version >= 4) {
        n = 5;
        Append(own, {5});
    }
    for (int i = 0; i < n; ++i)
        AppendInt(own, p.m_FittingCount[i]);
    if (version >= 5) {
        Append(own, {4});
        for (int k = 0; k < 4; ++k) {
            CCostData line = p.m_FittingCostData[k];
            own = own + Store(line, file);
        }
    }
    for (int s = 0; s < 2; ++s) {
        if (version >= 3)
            Append(own, {p.m_SeasonFlags[s]});
        for (int i = 0; i < n; ++i) {
            AppendDoubles(own, {p.m_FittingK[i][s], p.m_FittingCv[i][s]});
            if (version >= 6)
                AppendDoubles(own, {p.m_FittingEquivalentLength[i][s]});
            AppendDoubles(own, {p.m_FittingHeadLoss[i][s]});
        }
        AppendDoubles(own, {p.m_FluidTemperature[s]});
        if (version >= 8)
            AppendDoubles(own, {p.m_SizingPortion[s]});
    }
    return own;
}

// The whole record, connector part included, as the pipe wrote it before its fields became rows.
TEST(CPipeHydronic, SavedBytesMatchTheFixture)
{
    CProject project;
    CPipeHydronic pipe(&project);
    FillDistinct(pipe);
    CProjectRecordFile out(&project);
    SavedBytesFixture::ExpectSameAsFixture(Store(pipe, out), "components/pipes/tests/data/CPipeHydronic.hex");
}

TEST(CPipeHydronic, OlderRecordsLoad)
{
    CProject project;
    CPipeHydronic source(&project);
    FillDistinct(source);
    CProjectRecordFile current(&project);
    Store(source, current);
    CProjectRecordFile baseFile(&project);
    const Bytes base = BaseBytes<CConnector>(source, baseFile);

    for (int version = 0; version <= 8; ++version) {
        SCOPED_TRACE(version);
        CProjectRecordFile file(&project);
        file.AddObjectVersion(0x211, static_cast<WORD>(version));
        for (const CObjectVersion& entry : current.GetVersionTable())
            file.AddObjectVersion(entry.m_Tag, entry.m_Version);
        const Bytes bytes = base + OldRecord(version, source, file);
        CPipeHydronic loaded(&project);
        ASSERT_EQ(Load(loaded, bytes, file), 0u);

        EXPECT_EQ(loaded.m_EnteredLength, 87.5);
        EXPECT_EQ(loaded.m_PipeFittingFactor, 1.35);
        EXPECT_EQ(loaded.m_NominalSize, 1.5);
        if (version == 0) {
            EXPECT_EQ(loaded.m_PipeFlags, 0x31);
            EXPECT_EQ(loaded.m_Coordination & 0x01, 0u);
            EXPECT_EQ(loaded.m_MaxVelocity, 4.0);
            continue;
        }
        // Before version 3 the fixed-temperature flag becomes both seasons' flag.
        EXPECT_EQ(loaded.m_PipeFlags, 0x31);
        EXPECT_EQ(loaded.m_Material, 3);
        EXPECT_EQ(loaded.m_FittingConnectionType, version >= 6 ? 2 : loaded.m_FittingConnectionType);
        EXPECT_EQ(loaded.m_Location, "Mech 101");
        EXPECT_EQ(loaded.m_CalloutLabel, version >= 7 ? CString("CHWS-4") : CString());
        EXPECT_EQ(loaded.m_FittingHeadLossMethod, version >= 2 ? 9 : 1);
        EXPECT_EQ(loaded.m_MaxVelocity, 5.5);
        EXPECT_EQ(loaded.m_InsideDiameter, 1.505);
        if (version == 1) {
            EXPECT_EQ(loaded.m_FittingCount[0], 0);
            EXPECT_EQ(loaded.m_SeasonFlags[0], 0x01);
            continue;
        }
        const int n = version >= 4 ? 5 : 4;
        EXPECT_EQ(loaded.m_FittingCount[3], 13);
        EXPECT_EQ(loaded.m_FittingCount[4], n == 5 ? 14 : 0);
        EXPECT_EQ(loaded.m_FittingCostData[1].GetMaterialCost(), version >= 5 ? 101.0 : 0.0);
        EXPECT_EQ(loaded.m_SeasonFlags[1], version >= 3 ? 2 : 1);
        EXPECT_EQ(loaded.m_FittingK[3][1], 1.4);
        EXPECT_EQ(loaded.m_FittingK[4][1], n == 5 ? 1.5 : 0.0);
        EXPECT_EQ(loaded.m_FittingEquivalentLength[2][0], version >= 6 ? 5.0 : 0.0);
        EXPECT_EQ(loaded.m_FittingHeadLoss[2][1], 1.03);
        EXPECT_EQ(loaded.m_FluidTemperature[1], 44.0);
        EXPECT_EQ(loaded.m_SizingPortion[0], version >= 8 ? 0.5 : 1.0);
    }
}

TEST(CPipeHydronic, DamagedRecordsAreRefused)
{
    CProject project;
    CPipeHydronic source(&project);
    FillDistinct(source);
    CProjectRecordFile current(&project);
    const Bytes good = Store(source, current);
    CProjectRecordFile baseFile(&project);
    const Bytes base = BaseBytes<CConnector>(source, baseFile);
    const auto fileOf = [&](WORD version) {
        auto file = std::make_unique<CProjectRecordFile>(&project);
        file->AddObjectVersion(0x211, version);
        for (const CObjectVersion& entry : current.GetVersionTable())
            file->AddObjectVersion(entry.m_Tag, entry.m_Version);
        return file;
    };

    {
        const auto file = fileOf(9);
        CPipeHydronic loaded(&project);
        EXPECT_TRUE(RefusedAsUnreadable(loaded, good, *file, "CPipeHydronic (stored version 9, current version 8)"));
    }
    // The fitting count byte sits after the three flag bytes, two texts, the factor, the method
    // byte and five doubles.
    const std::size_t countAt = base.size() + 3 + (1 + 8) + (1 + 6) + 8 + 1 + 5 * 8;
    {
        Bytes bad = good;
        ASSERT_EQ(bad[countAt], 5);
        bad[countAt] = 6;
        CPipeHydronic loaded(&project);
        EXPECT_TRUE(RefusedAsUnreadable(
            loaded, bad, current,
            "CPipeHydronic: bFittingCount > PipeHydronicFitting_Total (stored version 8, current version 8)"));
    }
    {
        Bytes bad = good;
        const std::size_t linesAt = countAt + 1 + 5 * 4;
        ASSERT_EQ(bad[linesAt], 4);
        bad[linesAt] = 5;
        CPipeHydronic loaded(&project);
        EXPECT_TRUE(RefusedAsUnreadable(
            loaded, bad, current,
            "CPipeHydronic: bFittingUnitCostCount > PipeHydronicFittingCostData_Total (stored version 8, current "
            "version 8)"));
    }
    {
        const Bytes truncated(good.begin(), good.end() - 5);
        CPipeHydronic loaded(&project);
        EXPECT_THROW(Load(loaded, truncated, current), CArchiveException);
    }
}

TEST(CPipeHydronic, MetricProjectAdjustsTheStoredSize)
{
    CProject project;
    project.m_UnitSystem.m_PrimarySystem = UnitSystemMetric;
    CPipeHydronic source(&project);
    // 65 mm stored as inches (65 / 25.4 = 2.559 in) is no standard inch size but a standard
    // metric one: the load turns it into the nominal 2 1/2 in that 65 mm stands for.
    source.m_NominalSize = 65.0 / 25.4;
    CProjectRecordFile out(&project);
    const Bytes bytes = Store(source, out);
    CPipeHydronic loaded(&project);
    Load(loaded, bytes, out);
    EXPECT_EQ(loaded.m_NominalSize, 2.5);
}

} // namespace
