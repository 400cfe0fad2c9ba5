#include "model/project/CProject.h"

#include "data/ProjectTableDefaults.h"
#include "model/ArchiveVersions.h"
#include "model/CCostData.h"
#include "model/tests/RecordArchive.h"

#include "model/project/tests/ProjectTestKit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace RecordArchive;

namespace ProjectFileTablesTest {

// ---- Running the two blocks through memory

Bytes StoreTables(CProject& project, CQuorvexFile& file)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        project.SerializeFixtureUnitTables(ar, &file, CProject::FileVersion);
        project.SerializePipeTables(ar, &file, CProject::FileVersion);
        ar.Close();
    }
    return Bytes(mem.GetData(), mem.GetData() + mem.GetLength());
}

// Loads both blocks of the version; returns the bytes left unread.
ULONGLONG LoadTables(CProject& project, const Bytes& bytes, CQuorvexFile& file, WORD version)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    project.SerializeFixtureUnitTables(ar, &file, version);
    project.SerializePipeTables(ar, &file, version);
    return ar.GetRemaining();
}

ULONGLONG LoadPipeTables(CProject& project, const Bytes& bytes, CQuorvexFile& file, WORD version)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    project.SerializePipeTables(ar, &file, version);
    return ar.GetRemaining();
}

ULONGLONG LoadFixtureTables(CProject& project, const Bytes& bytes, CQuorvexFile& file, WORD version)
{
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    project.SerializeFixtureUnitTables(ar, &file, version);
    return ar.GetRemaining();
}

// A file whose table knows the cost line, as a project file always does.
struct CostFile : CQuorvexFile {
    CostFile() { AddObjectVersion(ClassTag::CostData, ArchiveVersion::CostData); }
};

CCostData StoredLine(double materialCost)
{
    CCostData line;
    line.SetMaterialCost(materialCost);
    line.SetLaborPerUnit(materialCost / 10);
    return line;
}

// ---- Old layouts written by hand

// A cost line as stored in a list: tag, no own description or quantity, four inputs.
void AppendCostLine(Bytes& bytes, double materialCost)
{
    AppendWord(bytes, ClassTag::CostData);
    Append(bytes, {0});
    AppendDouble(bytes, materialCost);
    AppendDouble(bytes, 0.0);
    AppendDouble(bytes, 0.0);
    AppendDouble(bytes, 0.0);
}

// One material record. Fields a version does not hold are left out by the flags.
struct Record {
    bool hasType = true; // the fitting connection type byte
    BYTE type = 0;
    bool hasDiameters = true; // hydronic and steam from 39
    bool wholeList = true;    // from 52: the rows; before: two doubles
    std::vector<CPipeDiameterData> rows;
    double unitLength = 0.0, minimumLength = 0.0;
    std::vector<double> excluded;
    std::vector<std::pair<double, double>> costs; // cost size, material cost
    BYTE kinds = 4;
    int typeCount = -1;     // the connection-type count byte; -1: none
    bool uncounted = false; // fitting lists of type 0 only, as long as the cost lines
    double fittingCost = 1.0;

    Bytes Write() const
    {
        Bytes b;
        if (hasType)
            Append(b, {type});
        if (hasDiameters) {
            if (wholeList) {
                Append(b, {static_cast<BYTE>(rows.size())});
                for (const CPipeDiameterData& row : rows) {
                    AppendDouble(b, row.m_NominalSize);
                    AppendDouble(b, row.m_UnitLength);
                    AppendDouble(b, row.m_MinimumLength);
                }
            } else {
                AppendDouble(b, unitLength);
                AppendDouble(b, minimumLength);
            }
        }
        Append(b, {static_cast<BYTE>(excluded.size())});
        for (double size : excluded)
            AppendDouble(b, size);
        Append(b, {static_cast<BYTE>(costs.size())});
        for (const auto& [size, cost] : costs) {
            AppendDouble(b, size);
            AppendCostLine(b, cost);
        }
        Append(b, {kinds});
        if (typeCount >= 0)
            Append(b, {static_cast<BYTE>(typeCount)});
        if (uncounted) {
            for (int k = 0; k < kinds; ++k)
                for (std::size_t i = 0; i < costs.size(); ++i)
                    AppendCostLine(b, fittingCost + k);
        } else {
            for (int k = 0; k < kinds; ++k)
                for (int t = 0; t < typeCount; ++t)
                    Append(b, {0});
        }
        return b;
    }
};

// Block 13 of a version, from the records of each table (the settings around them have fixed
// values: material 2, allowance 0.3, multiplier 2.0, prefixes "D", "W", "H"). oldHydronic and
// oldSteam stand in for the tables of versions 10 and 11.
struct Block {
    WORD version = 57;
    std::vector<Record> domestic, dwv, hydronic, steam;
    Bytes oldHydronic, oldSteam;

    static void Table(Bytes& b, const std::vector<Record>& records)
    {
        Append(b, {static_cast<BYTE>(records.size())});
        for (const Record& record : records)
            b = b + record.Write();
    }

    Bytes Write() const
    {
        Bytes b;
        const char* prefixes[] = {"D", "W"};
        const std::vector<Record>* tables[] = {&domestic, &dwv};
        for (int i = 0; i < 2 && version >= 46; ++i) {
            Append(b, {2});
            AppendDouble(b, 0.3);
            Table(b, *tables[i]);
            AppendDouble(b, 2.0);
            AppendShortString(b, prefixes[i]);
        }
        if (version >= 22)
            Append(b, {2});
        if (version >= 23)
            AppendDouble(b, 0.3);
        if (version >= 12)
            Table(b, hydronic);
        else if (version >= 10)
            b = b + oldHydronic;
        if (version >= 14)
            AppendDouble(b, 2.0);
        if (version >= 1)
            AppendShortString(b, "H");
        if (version >= 22)
            Append(b, {1});
        if (version >= 12)
            Table(b, steam);
        else if (version >= 10)
            b = b + oldSteam;
        if (version >= 14)
            AppendDouble(b, 2.0);
        return b;
    }
};

// A current domestic record with the given rows and nothing else.
Record DomesticRecord(std::vector<CPipeDiameterData> rows = {})
{
    Record r;
    r.rows = std::move(rows);
    r.typeCount = 7;
    return r;
}

// The diagnostic of a refusal while reading a file of the version.
CString Refusal(const char* text, int version = 57)
{
    CString diagnostic;
    diagnostic.Format("%s (stored version %d, current version 57)", text, version);
    return diagnostic;
}

const ProjectTableDefaults& Defaults()
{
    return GetProjectTableDefaults();
}

} // namespace ProjectFileTablesTest

using namespace ProjectFileTablesTest;

// ---- The current layout

TEST(CProjectFileTables, EveryTableValueComesBackAfterSavingAndOpening)
{
    CProject saved;
    // Fixture-unit tables: an edited piping row, a row added to the restaurants, an empty table.
    saved.m_DomesticPipeFixtureUnitsToFlowArray[3]->m_FlowFlushometer = 16.5;
    saved.m_DomesticWaterHeaterFixtureUnitsToFlowArray[0].AddRow(4000, 520);
    saved.m_DomesticWaterHeaterFixtureUnitsToFlowArray[2].DeleteAll();
    // The settings around the tables, each its own value.
    saved.m_PipeDomesticMaterial = 3;
    saved.m_PipeDomesticLengthAllowance = 0.15;
    saved.m_PipeDomesticNonStandardTeeCostMultiplier = 1.35;
    saved.m_PipeDWVMaterial = 16;
    saved.m_PipeDWVLengthAllowance = 0.2;
    saved.m_PipeDWVNonStandardTeeCostMultiplier = 1.45;
    saved.m_PipeHydronicMaterial = 9;
    saved.m_PipeHydronicLengthAllowance = 0.25;
    saved.m_PipeHydronicNonStandardTeeCostMultiplier = 1.55;
    saved.m_PipeSteamMaterial = 0;
    saved.m_PipeSteamNonStandardTeeCostMultiplier = 1.65;
    saved.m_ComponentSettings.SetTagPrefix(TagPrefix::PipeDomestic, "DW-");
    saved.m_ComponentSettings.SetTagPrefix(TagPrefix::PipeDWV, "SAN-");
    saved.m_ComponentSettings.SetTagPrefix(TagPrefix::PipeHydronic, "HW-");
    // Table contents: connection types, rows, excluded sizes, costs of several types.
    saved.m_PipeDomesticTable.FittingConnectionType(0) = 2;
    saved.m_PipeDomesticTable.DiameterData(0)[2].m_UnitLength = 17.5;
    saved.m_PipeDWVTable.DiameterData(19)[0].m_MinimumLength = 2.25;
    saved.m_PipeHydronicTable.ExcludedSizes(4).Add(5.0);
    saved.m_PipeSteamTable.ExcludedSizes(0).RemoveAll();
    CCostData fittings[4] = {StoredLine(1), StoredLine(2), StoredLine(3), StoredLine(4)};
    CCostData described(CostDataFlag::OwnDescription | CostDataFlag::OwnQuantity, "Grooved coupling", 3.0);
    described.SetMaterialCost(12.0);
    fittings[3] = described;
    CCostData pipe = StoredLine(40);
    saved.SetPipeDomesticCostData(0, 2, 1.0, pipe, fittings);
    pipe = StoredLine(45);
    saved.SetPipeDomesticCostData(0, 6, 1.5, pipe, fittings);
    pipe = StoredLine(50);
    saved.SetPipeDWVCostData(20, 3, 4.0, pipe, fittings);
    pipe = StoredLine(60);
    saved.SetPipeHydronicCostData(25, 6, 0.75, pipe, fittings);
    pipe = StoredLine(70);
    saved.SetPipeSteamCostData(1, 2.0, pipe, fittings);
    pipe = StoredLine(75);
    saved.SetPipeSteamCostData(1, 3.0, pipe, fittings);
    // A steam fitting list shorter than the cost sizes: written with an empty line.
    delete saved.m_PipeSteamTable.FittingCostData(1, 2, 0)[1];
    saved.m_PipeSteamTable.FittingCostData(1, 2, 0).RemoveAt(1);

    CostFile file;
    const Bytes bytes = StoreTables(saved, file);

    CProject opened;
    EXPECT_EQ(0u, LoadTables(opened, bytes, file, CProject::FileVersion));
    // The short steam list comes back with the empty line it was written with.
    EXPECT_EQ((std::vector<double>{3, 0}),
              ProjectTestKit::MaterialCosts(opened.m_PipeSteamTable.FittingCostData(1, 2, 0)));
    saved.m_PipeSteamTable.FittingCostData(1, 2, 0).Add(new CCostData);
    EXPECT_FALSE(saved.TablesDiffer(opened));
    EXPECT_FALSE(saved.SettingsDiffer(opened));
    EXPECT_EQ(CString("Grooved coupling"), opened.m_PipeDomesticTable.FittingCostData(0, 3, 2)[0]->GetDescription());
    EXPECT_EQ(0.2, opened.m_PipeDWVLengthAllowance);
    EXPECT_EQ(1.65, opened.m_PipeSteamNonStandardTeeCostMultiplier);
    EXPECT_EQ(CString("HW-"), opened.m_ComponentSettings.GetTagPrefix(TagPrefix::PipeHydronic));
    EXPECT_EQ(0u, opened.m_DomesticWaterHeaterFixtureUnitsToFlowArray[2].GetSize());
}

TEST(CProjectFileTables, WriterStoresTheCurrentLayout)
{
    CProject project;
    CostFile file;
    const Bytes bytes = StoreTables(project, file);
    // Piping table: 52 rows of three doubles, then the system-type count 4.
    Bytes start;
    AppendDword(start, 52);
    AppendDouble(start, 1.0);
    AppendDouble(start, 3.0);
    AppendDouble(start, 15.0);
    EXPECT_TRUE(StartsWith(bytes, start));
    ASSERT_GT(bytes.size(), 4 + 52 * 24u);
    EXPECT_EQ(4, bytes[4 + 52 * 24]);
    // The domestic block opens with its material 6, the allowance 0.1 and the count 30.
    Bytes domestic = Raw({6});
    AppendDouble(domestic, 0.1);
    Append(domestic, {30, 0 /* copper K: connection type 0 */, 15 /* size rows */});
    const std::size_t fixtureBytes = 4 + 52 * 24 + 1 + 4 * 4 + (19 + 16 + 15 + 9) * 16;
    ASSERT_GT(bytes.size(), fixtureBytes + domestic.size());
    EXPECT_TRUE(std::equal(domestic.begin(), domestic.end(), bytes.begin() + fixtureBytes));
}

// ---- Fixture-unit tables

TEST(CProjectFileTables, FixtureTablesBeforeVersion47AreNotInTheFile)
{
    CProject project;
    CostFile file;
    const Bytes bytes = Raw({1, 2, 3});
    EXPECT_EQ(3u, LoadFixtureTables(project, bytes, file, 46));
    EXPECT_DOUBLE_EQ(14.6, project.GetDomesticPipeFlow(10, false));
}

TEST(CProjectFileTables, FixtureTablesWithFewerSystemTypesEmptyTheRest)
{
    CProject project;
    CostFile file;
    Bytes bytes;
    AppendDword(bytes, 1);
    AppendDouble(bytes, 5.0);
    AppendDouble(bytes, 9.0);
    AppendDouble(bytes, 16.0);
    Append(bytes, {1});
    AppendDword(bytes, 1);
    AppendDouble(bytes, 2.0);
    AppendDouble(bytes, 30.0);
    EXPECT_EQ(0u, LoadFixtureTables(project, bytes, file, 47));
    ASSERT_EQ(1, project.m_DomesticPipeFixtureUnitsToFlowArray.GetSize());
    EXPECT_DOUBLE_EQ(9.0, project.GetDomesticPipeFlow(5, false));
    ASSERT_EQ(1, project.m_DomesticWaterHeaterFixtureUnitsToFlowArray[0].GetSize());
    EXPECT_EQ(0, project.m_DomesticWaterHeaterFixtureUnitsToFlowArray[3].GetSize());
}

TEST(CProjectFileTables, DamagedFixtureTablesAreRefused)
{
    CostFile file;
    {
        CProject project;
        Bytes bytes;
        AppendDword(bytes, 0);
        Append(bytes, {5});
        EXPECT_TRUE(RefusedAsUnreadable([&] { LoadFixtureTables(project, bytes, file, 57); },
                                        Refusal("CProject: bCount > ProjectHunterCurveSystemType_Total")));
    }
    {
        // A row count far beyond the bytes left fails before any row is made.
        CProject project;
        Bytes bytes;
        AppendDword(bytes, 0xFFFFFFF0u);
        AppendDouble(bytes, 1.0);
        EXPECT_THROW(LoadFixtureTables(project, bytes, file, 57), CArchiveException);
    }
    {
        CProject project;
        Bytes bytes;
        AppendDword(bytes, 0);
        Append(bytes, {1});
        AppendDword(bytes, 1u << 30);
        EXPECT_THROW(LoadFixtureTables(project, bytes, file, 57), CArchiveException);
    }
}

// ---- Pipe tables: refusals

TEST(CProjectFileTables, CountsAboveTheirLimitsAndForeignLinesAreRefused)
{
    struct Case {
        const char* name;
        Block block;
        const char* diagnostic;
    };
    std::vector<Case> cases;
    const auto records = [](int count, Record r = DomesticRecord()) { return std::vector<Record>(count, r); };
    {
        Block b;
        b.domestic = records(31);
        cases.push_back({"31 domestic materials", b, "CProject: bCount > PipeDomesticMaterial_Total"});
    }
    {
        Block b;
        b.dwv = records(22);
        cases.push_back({"22 drainage materials", b, "CProject: bCount > PipeDWVMaterial_Total"});
    }
    {
        Block b;
        b.hydronic = records(27);
        cases.push_back({"27 hydronic materials", b, "CProject: bCount > PipeHydronicMaterial_Total"});
    }
    {
        Record steam;
        steam.hasType = false;
        Block b;
        b.steam = records(3, steam);
        cases.push_back({"3 steam materials", b, "CProject: bCount > PipeSteamMaterial_Total"});
    }
    {
        Record r = DomesticRecord();
        r.kinds = 5;
        Block b;
        b.dwv = {r};
        cases.push_back({"5 fitting kinds", b, "CProject: bFittingCostDataTotal > PipeDWVFittingCostData_Total"});
    }
    {
        Record r = DomesticRecord();
        r.typeCount = 8;
        Block b;
        b.domestic = {r};
        cases.push_back({"8 domestic connection types", b,
                         "CProject: bFittingConnectionTypeTotal > PipeDomesticFittingConnectionType_Total"});
    }
    {
        Record r = DomesticRecord();
        r.typeCount = 5;
        Block b;
        b.dwv = {r};
        cases.push_back({"5 drainage connection types", b,
                         "CProject: bFittingConnectionTypeTotal > PipeDWVFittingConnectionType_Total"});
    }
    for (Case& c : cases) {
        CProject project;
        CostFile file;
        EXPECT_TRUE(
            RefusedAsUnreadable([&] { LoadPipeTables(project, c.block.Write(), file, 57); }, Refusal(c.diagnostic)))
            << c.name;
    }

    // A cost line under another class's tag.
    Block b;
    b.hydronic = {DomesticRecord()};
    b.hydronic[0].costs = {{1.0, 5.0}};
    Bytes bytes = b.Write();
    // The hydronic block: material, allowance, count, type, row count 0, excluded 0, cost count
    // 1, the size, then the tag.
    const std::size_t domesticAndDWV = 2 * (1 + 8 + 1 + 8 + 2);
    const std::size_t tagAt = domesticAndDWV + 1 + 8 + 1 + 1 + 1 + 1 + 1 + 8;
    ASSERT_EQ(ClassTag::CostData, bytes[tagAt]);
    bytes[tagAt] = 0x28;
    CProject project;
    CostFile file;
    EXPECT_TRUE(RefusedAsUnreadable([&] { LoadPipeTables(project, bytes, file, 57); },
                                    Refusal("CProject: m_PipeHydronicCostData: Unsupported Object Type")));

    // A fitting line under another tag: a steam record, whose lists have no count.
    Record steam;
    steam.hasType = false;
    steam.costs = {{2.0, 8.0}};
    steam.uncounted = true;
    Block s;
    s.steam = {steam};
    bytes = s.Write();
    const std::size_t fittingTagAt = bytes.size() - 8 - 4 * 35;
    ASSERT_EQ(ClassTag::CostData, bytes[fittingTagAt]);
    bytes[fittingTagAt] = 0x01;
    EXPECT_TRUE(RefusedAsUnreadable([&] { LoadPipeTables(project, bytes, file, 57); },
                                    Refusal("CProject: m_PipeSteamFittingsCostData: Unsupported Object Type")));
}

TEST(CProjectFileTables, TruncatedAndOversizedPipeTablesEndWithTheArchiveError)
{
    CProject saved;
    CCostData pipe = StoredLine(5);
    CCostData fittings[4];
    saved.SetPipeHydronicCostData(3, 0, 2.0, pipe, fittings);
    CostFile file;
    Bytes bytes = StoreTables(saved, file);
    bytes.resize(bytes.size() / 2);
    CProject opened;
    EXPECT_THROW(LoadTables(opened, bytes, file, 57), CArchiveException);

    // A size-row count of 255 with three rows behind it.
    Record r = DomesticRecord({{0.5, 20, 3}, {0.75, 20, 3}, {1.0, 20, 3}});
    Block b;
    b.domestic = {r};
    bytes = b.Write();
    const std::size_t rowCountAt = 1 + 8 + 1 + 1;
    ASSERT_EQ(3, bytes[rowCountAt]);
    bytes[rowCountAt] = 255;
    bytes.resize(rowCountAt + 1 + 3 * 24);
    CProject again;
    EXPECT_THROW(LoadPipeTables(again, bytes, file, 57), CArchiveException);
}

// ---- Pipe tables: older layouts

TEST(CProjectFileTables, BeforeVersion52TwoLengthsStandForTheWholeMaterial)
{
    // Version 51: domestic records without whole lists. Material 0 stores 0 and 0, material 1
    // stores 20 and 5, material 26 (whose defaults came later) stores 20 and 5 too.
    Block b;
    b.version = 51;
    Record plain = DomesticRecord();
    plain.wholeList = false;
    b.domestic = std::vector<Record>(27, plain);
    b.domestic[1].unitLength = 20.0;
    b.domestic[1].minimumLength = 5.0;
    b.domestic[26].unitLength = 20.0;
    b.domestic[26].minimumLength = 5.0;
    b.domestic[0].unitLength = 0.05; // below 0.1: not given
    CProject project;
    CostFile file;
    EXPECT_EQ(0u, LoadPipeTables(project, b.Write(), file, 51));

    const CPipeTable& table = project.m_PipeDomesticTable;
    EXPECT_EQ(15, table.DiameterData(0).GetSize());
    for (const CPipeDiameterData& row : table.DiameterData(0)) {
        EXPECT_EQ(20.0, row.m_UnitLength); // the copper default
        EXPECT_EQ(3.0, row.m_MinimumLength);
    }
    ASSERT_EQ(15, table.DiameterData(1).GetSize());
    for (const CPipeDiameterData& row : table.DiameterData(1)) {
        EXPECT_EQ(20.0, row.m_UnitLength);
        EXPECT_EQ(5.0, row.m_MinimumLength);
    }
    // Material 26: 13 ft up to 4 in, 19 ft above, minimum 3 ft, whatever was stored.
    for (const CPipeDiameterData& row : table.DiameterData(26)) {
        EXPECT_EQ(row.m_NominalSize <= 4.0 ? 13.0 : 19.0, row.m_UnitLength) << row.m_NominalSize;
        EXPECT_EQ(3.0, row.m_MinimumLength);
    }
    // Materials the file does not list keep their defaults; the settings were read.
    EXPECT_EQ(17, table.DiameterData(27).GetSize()); // PP-R SDR 11, 1/2 to 18 in
    EXPECT_EQ(2, project.m_PipeDomesticMaterial);
    EXPECT_EQ(CString("D"), project.m_ComponentSettings.GetTagPrefix(TagPrefix::PipeDomestic));
}

TEST(CProjectFileTables, SizeRowsAreMergedWithTheDefaults)
{
    // Copper type K with 3/4 in missing, an extra 0.9 in between, a row without lengths and
    // one with its own; the rest of the sizes as the defaults have them.
    CProject project; // builds the default tables
    std::vector<CPipeDiameterData> rows = {{0.5, 0, 0}, {0.9, 30, 4}, {1.0, 25, 2}};
    for (const CPipeDiameterData& row : Defaults().m_PipeDomesticTable.DiameterData(0))
        if (row.m_NominalSize > 1.0)
            rows.push_back(row);
    Block b;
    b.domestic = {DomesticRecord(rows)};
    CostFile file;
    EXPECT_EQ(0u, LoadPipeTables(project, b.Write(), file, 57));

    const CPipeDiameterDataArray& merged = project.m_PipeDomesticTable.DiameterData(0);
    ASSERT_EQ(15, merged.GetSize());
    EXPECT_EQ(0.5, merged[0].m_NominalSize);
    EXPECT_EQ(20.0, merged[0].m_UnitLength); // 0 took the default
    EXPECT_EQ(3.0, merged[0].m_MinimumLength);
    EXPECT_EQ(0.75, merged[1].m_NominalSize); // gained
    EXPECT_EQ(1.0, merged[2].m_NominalSize);  // 0.9 dropped
    EXPECT_EQ(25.0, merged[2].m_UnitLength);  // its own lengths kept
    EXPECT_EQ(2.0, merged[2].m_MinimumLength);
}

TEST(CProjectFileTables, Version40HydronicFittingsAreOfConnectionType0Only)
{
    Record r;
    r.type = 2;
    r.wholeList = false;
    r.costs = {{1.0, 5.0}, {2.0, 6.0}};
    r.typeCount = 7;
    r.uncounted = true;
    r.fittingCost = 10.0;
    Block b;
    b.version = 40;
    b.hydronic = {r, r, r};
    CProject project;
    CostFile file;
    EXPECT_EQ(0u, LoadPipeTables(project, b.Write(), file, 40));

    const CPipeTable& table = project.m_PipeHydronicTable;
    EXPECT_EQ(2, table.GetFittingConnectionType(2));
    EXPECT_EQ((std::vector<double>{1, 2}), ProjectTestKit::Values(table.CostSizes(2)));
    EXPECT_EQ((std::vector<double>{5, 6}),
              ProjectTestKit::MaterialCosts(table.CostData(2))); // from 39 costs stand as stored
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ((std::vector<double>{10.0 + k, 10.0 + k}),
                  ProjectTestKit::MaterialCosts(table.FittingCostData(2, k, 0)))
            << k;
        for (int t = 1; t < 7; ++t)
            EXPECT_TRUE(table.FittingCostData(2, k, t).IsEmpty());
    }
    EXPECT_EQ(2, project.m_PipeHydronicMaterial);
    EXPECT_EQ(2.0, project.m_PipeHydronicNonStandardTeeCostMultiplier);
}

TEST(CProjectFileTables, BeforeVersion39HydronicAndSteamCostsArePerStockLength)
{
    // Version 38: no connection type, no diameters, costs per foot (made per stock length by
    // the first row's unit length), fitting lists without counts.
    Record r;
    r.hasType = false;
    r.hasDiameters = false;
    r.costs = {{2.0, 1.5}};
    r.uncounted = true;
    Block b;
    b.version = 38;
    b.hydronic = {r, r, r, r, r, r, r, r, r, r};
    b.steam = {r};
    b.hydronic[9].costs = {{1.0, 0.25}};
    CProject project;
    CostFile file;
    EXPECT_EQ(0u, LoadPipeTables(project, b.Write(), file, 38));

    // Steel: 21 ft sticks, 1.5 x 21 = 31.5; PEX (material 9): 100 ft coils, 0.25 x 100 = 25.
    EXPECT_EQ((std::vector<double>{31.5}), ProjectTestKit::MaterialCosts(project.m_PipeHydronicTable.CostData(0)));
    EXPECT_EQ((std::vector<double>{25.0}), ProjectTestKit::MaterialCosts(project.m_PipeHydronicTable.CostData(9)));
    EXPECT_EQ((std::vector<double>{31.5}), ProjectTestKit::MaterialCosts(project.m_PipeSteamTable.CostData(0)));
    EXPECT_EQ((std::vector<double>{1.0}),
              ProjectTestKit::MaterialCosts(project.m_PipeHydronicTable.FittingCostData(0, 0, 0)));
    EXPECT_EQ(43, project.m_PipeHydronicTable.DiameterData(0).GetSize()); // the default rows stay
}

TEST(CProjectFileTables, Version46DomesticAndDrainageTablesAreReplacedByTheDefaults)
{
    Record r;
    r.hasType = false; // from 47
    r.wholeList = false;
    r.costs = {{1.0, 9.0}};
    r.typeCount = 7;
    Block b;
    b.version = 46;
    b.domestic = {r, r};
    r.typeCount = 4;
    b.dwv = {r};
    CProject project;
    CostFile file;
    EXPECT_EQ(0u, LoadPipeTables(project, b.Write(), file, 46));

    EXPECT_FALSE(project.m_PipeDomesticTable.Differs(Defaults().m_PipeDomesticTable));
    EXPECT_FALSE(project.m_PipeDWVTable.Differs(Defaults().m_PipeDWVTable));
    EXPECT_EQ(6, project.m_PipeDomesticMaterial);
    EXPECT_EQ(0.1, project.m_PipeDomesticLengthAllowance);
    EXPECT_EQ(1.25, project.m_PipeDomesticNonStandardTeeCostMultiplier);
    EXPECT_EQ(CString("DPIPE"), project.m_ComponentSettings.GetTagPrefix(TagPrefix::PipeDomestic));
    EXPECT_EQ(1, project.m_PipeDWVMaterial);
    EXPECT_EQ(CString("DWVPIPE"), project.m_ComponentSettings.GetTagPrefix(TagPrefix::PipeDWV));
    // The hydronic table of the same file is read as usual.
    EXPECT_EQ(CString("H"), project.m_ComponentSettings.GetTagPrefix(TagPrefix::PipeHydronic));
}

TEST(CProjectFileTables, Versions10And11HoldOnlyExcludedSizes)
{
    Block b;
    b.version = 11;
    // Hydronic materials 0-4, steam 0-1: a count and the sizes each.
    b.oldHydronic = Raw({1});
    AppendDouble(b.oldHydronic, 2.5);
    Append(b.oldHydronic, {0, 0, 2});
    AppendDouble(b.oldHydronic, 3.0);
    AppendDouble(b.oldHydronic, 4.0);
    Append(b.oldHydronic, {0});
    b.oldSteam = Raw({0, 1});
    AppendDouble(b.oldSteam, 1.0);
    CProject project;
    project.m_PipeHydronicNonStandardTeeCostMultiplier = 1.7; // before 14 the file has none
    CostFile file;
    EXPECT_EQ(0u, LoadPipeTables(project, b.Write(), file, 11));

    const CPipeTable& h = project.m_PipeHydronicTable;
    EXPECT_EQ((std::vector<double>{2.5}), ProjectTestKit::Values(h.ExcludedSizes(0)));
    EXPECT_TRUE(h.ExcludedSizes(1).IsEmpty());
    EXPECT_EQ((std::vector<double>{3, 4}), ProjectTestKit::Values(h.ExcludedSizes(3)));
    EXPECT_EQ((std::vector<double>{3.5}), ProjectTestKit::Values(h.ExcludedSizes(5))); // not in the file
    EXPECT_TRUE(project.m_PipeSteamTable.ExcludedSizes(0).IsEmpty());
    EXPECT_EQ((std::vector<double>{1.0}), ProjectTestKit::Values(project.m_PipeSteamTable.ExcludedSizes(1)));
    EXPECT_EQ(1.7, project.m_PipeHydronicNonStandardTeeCostMultiplier);
    EXPECT_EQ(4, project.m_PipeHydronicMaterial); // before 22 the file has none
    EXPECT_EQ(CString("H"), project.m_ComponentSettings.GetTagPrefix(TagPrefix::PipeHydronic));
}

TEST(CProjectFileTables, BeforeVersion10OnlyTheHydronicPrefixIsThere)
{
    Block b;
    b.version = 9;
    CProject project;
    CostFile file;
    EXPECT_EQ(0u, LoadPipeTables(project, b.Write(), file, 9));
    EXPECT_EQ(CString("H"), project.m_ComponentSettings.GetTagPrefix(TagPrefix::PipeHydronic));
    EXPECT_FALSE(project.m_PipeHydronicTable.Differs(Defaults().m_PipeHydronicTable));

    Bytes nothing;
    EXPECT_EQ(0u, LoadPipeTables(project, nothing, file, 0));
}
