// The hydronic pipe table in the settings profile (section "Pipe, Hydronic"): stored as the
// defaults, it comes back whole in the next run; damaged values keep their defaults.
#include "model/project/CProject.h"

#include "data/ProjectTableDefaults.h"
#include "model/CCostData.h"
#include "model/project/tests/SettingsProfileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* Section = "Pipe, Hydronic";

int g_SheetCalls = 0;
void CountingSheet(CProject&)
{
    ++g_SheetCalls;
}

// A cost line as the profile keeps it: the four inputs, the rest at their defaults.
CCostData* Line(double material, double laborPerUnit, double laborRate, double equipmentRate)
{
    auto* line = new CCostData;
    line->SetMaterialCost(material);
    line->SetLaborPerUnit(laborPerUnit);
    line->SetLaborRate(laborRate);
    line->SetEquipmentRate(equipmentRate);
    line->Recalculate();
    return line;
}

std::vector<double> Values(const CMyArray<double, double>& list)
{
    return std::vector<double>(list.begin(), list.end());
}

// The four inputs of each line, in order.
std::vector<double> Inputs(const CCostDataArray& lines)
{
    std::vector<double> values;
    for (const CCostData* line : lines) {
        values.push_back(line->GetMaterialCost());
        values.push_back(line->GetLaborPerUnit());
        values.push_back(line->GetLaborRate());
        values.push_back(line->GetEquipmentRate());
    }
    return values;
}

// Nominal size, unit length and minimum length of each row, in order.
std::vector<double> Rows(const CPipeDiameterDataArray& rows)
{
    std::vector<double> values;
    for (const CPipeDiameterData& row : rows) {
        values.push_back(row.m_NominalSize);
        values.push_back(row.m_UnitLength);
        values.push_back(row.m_MinimumLength);
    }
    return values;
}

class ProjectDefaultsPipeTableTest : public SettingsProfileFixture {
protected:
    void SetUp() override
    {
        SettingsProfileFixture::SetUp();
        g_SheetCalls = 0;
    }

    fs::path BranchFile(int major, int minor) const
    {
        CString profile;
        profile.Format("Vantrel Designer\\%d.%d", major, minor);
        return m_Temp / "profile" / CProfileStore::GetBranchFileName("Quorvex, Inc.", profile).GetString();
    }

    // Materials 2 (copper, type K) and 9 (PEX) with a value of their own in every field; the
    // size rows are the materials' standard ones, whose sizes a stored row must match.
    static void FillTwoMaterials(CPipeTable& t)
    {
        t.FittingConnectionType(2) = 3;
        t.FittingConnectionType(9) = 6;
        // Copper K rows 0.5 and 0.75 in; PEX rows 0.375 and 0.5 in.
        t.DiameterData(2)[0].m_UnitLength = 18.5;
        t.DiameterData(2)[0].m_MinimumLength = 2.5;
        t.DiameterData(2)[1].m_UnitLength = 17.0;
        t.DiameterData(9)[0].m_UnitLength = 300.0;
        t.DiameterData(9)[1].m_MinimumLength = 12.0;
        // The built-in 3.5 in taken out of one list, kept in the other.
        t.ExcludedSizes(2).RemoveAll();
        t.ExcludedSizes(2).Add(0.75);
        t.ExcludedSizes(2).Add(1.25);
        t.ExcludedSizes(9).Add(0.375);
        t.CostSizes(2).Add(0.5);
        t.CostSizes(2).Add(1.0);
        t.CostSizes(9).Add(2.0);
        t.CostData(2).Add(Line(3.25, 0.15, 62.5, 1.5));
        t.CostData(2).Add(Line(4.75, 0.2, 62.5, 2.0));
        t.CostData(9).Add(Line(1.1, 0.05, 48.0, 5.0));
        // Fittings carry the labour and equipment rates of the pipe of their size: a project's
        // site step copies them over, so other rates would not survive a new project.
        t.FittingCostData(2, 0, 3).Add(Line(6.5, 0.3, 62.5, 1.5));
        t.FittingCostData(2, 0, 3).Add(Line(9.5, 0.35, 62.5, 2.0));
        t.FittingCostData(2, 2, 0).Add(Line(8.0, 0.4, 62.5, 1.5));
        t.FittingCostData(9, 3, 6).Add(Line(2.2, 0.1, 48.0, 5.0));
    }
};

// Every field of two materials survives "store as defaults", the end of the run and the first
// project of the next run; the branch is complete, so no first-use sheet is shown.
TEST_F(ProjectDefaultsPipeTableTest, TheHydronicTableSurvivesStoreAsDefaultsAndReload)
{
    CProject::s_pShowFirstUseSettingsSheet = CountingSheet;
    std::unique_ptr<CPipeTable> stored;
    {
        CProject project; // the profile is empty: the sheet shows once
        ASSERT_EQ(1, g_SheetCalls);
        FillTwoMaterials(project.m_PipeHydronicTable);
        project.StoreAsDefaults();
        stored = std::make_unique<CPipeTable>(project.m_PipeHydronicTable);
    } // the last project: the default tables are emptied

    Branch b(*this, 3, 4);
    // "%d" count, then ",%g" per size.
    EXPECT_EQ(CString("2,0.75,1.25"), b.store.GetProfileString(Section, "Disallow Sizes, 2", "<absent>"));
    EXPECT_EQ(CString("2,3.5,0.375"), b.store.GetProfileString(Section, "Disallow Sizes, 9", "<absent>"));
    EXPECT_EQ(CString("3"), b.store.GetProfileString(Section, "Fitting Connection Type, 2", "<absent>"));
    // Material cost, labour per unit, labour rate, equipment rate per line.
    EXPECT_EQ(CString("2,6.5 0.3 62.5 1.5,9.5 0.35 62.5 2"),
              b.store.GetProfileString(Section, "Cost Data, 2, Fitting 0, Connection Type 3", "<absent>"));
    EXPECT_EQ(CString("0"),
              b.store.GetProfileString(Section, "Cost Data, 2, Fitting 0, Connection Type 0", "<absent>"));
    EXPECT_TRUE(b.store.GetProfileString(Section, "Diameter Data, 2", "").Find(",0.5 18.5 2.5,0.75 17 3,") > 0);
    // Branch 3.4 keeps rows, not the older single lengths.
    EXPECT_EQ(CString("<absent>"), b.store.GetProfileString(Section, "Unit Length, 2", "<absent>"));

    CProject next;
    EXPECT_EQ(1, g_SheetCalls);
    const CPipeTable& t = next.m_PipeHydronicTable;
    EXPECT_FALSE(t.Differs(*stored));
    EXPECT_EQ(3, t.GetFittingConnectionType(2));
    EXPECT_EQ(6, t.GetFittingConnectionType(9));
    const std::vector<double> copper = Rows(t.DiameterData(2));
    ASSERT_LE(6u, copper.size());
    EXPECT_EQ((std::vector<double>{0.5, 18.5, 2.5, 0.75, 17.0, 3.0}),
              std::vector<double>(copper.begin(), copper.begin() + 6));
    // PEX rows are 100 ft and 6 ft where not changed.
    const std::vector<double> pex = Rows(t.DiameterData(9));
    ASSERT_LE(9u, pex.size());
    EXPECT_EQ((std::vector<double>{0.375, 300.0, 6.0, 0.5, 100.0, 12.0, 0.625, 100.0, 6.0}),
              std::vector<double>(pex.begin(), pex.begin() + 9));
    EXPECT_EQ((std::vector<double>{0.75, 1.25}), Values(t.ExcludedSizes(2)));
    EXPECT_EQ((std::vector<double>{3.5, 0.375}), Values(t.ExcludedSizes(9)));
    EXPECT_EQ((std::vector<double>{0.5, 1.0}), Values(t.CostSizes(2)));
    EXPECT_EQ((std::vector<double>{2.0}), Values(t.CostSizes(9)));
    EXPECT_EQ((std::vector<double>{3.25, 0.15, 62.5, 1.5, 4.75, 0.2, 62.5, 2.0}), Inputs(t.CostData(2)));
    EXPECT_EQ((std::vector<double>{1.1, 0.05, 48.0, 5.0}), Inputs(t.CostData(9)));
    EXPECT_EQ((std::vector<double>{6.5, 0.3, 62.5, 1.5, 9.5, 0.35, 62.5, 2.0}), Inputs(t.FittingCostData(2, 0, 3)));
    EXPECT_EQ((std::vector<double>{8.0, 0.4, 62.5, 1.5}), Inputs(t.FittingCostData(2, 2, 0)));
    EXPECT_EQ((std::vector<double>{2.2, 0.1, 48.0, 5.0}), Inputs(t.FittingCostData(9, 3, 6)));
    EXPECT_TRUE(t.FittingCostData(9, 3, 5).IsEmpty());
    // The materials not touched keep their built-in content.
    EXPECT_EQ((std::vector<double>{3.5}), Values(t.ExcludedSizes(0)));
    EXPECT_TRUE(t.CostSizes(0).IsEmpty());
    // The PEX 2 in line is recalculated on reading: material 1.1 + labour 0.05 h x 48 = 2.4
    // + equipment 0.05 h x 5 = 0.25, so 3.75 per unit.
    CCostData pipe;
    CCostData fittings[CPipeTable::FittingKinds];
    t.GetCostData(9, 6, 2.0, pipe, fittings);
    EXPECT_DOUBLE_EQ(3.75, pipe.GetTotalCostPerUnit());
}

// A damaged value keeps its default and makes the branch incomplete; the values beside it are
// still read. The defaults are the built-in ones of the run (cost lists empty, 3.5 in excluded).
TEST_F(ProjectDefaultsPipeTableTest, AMalformedValueKeepsItsDefault)
{
    CProject project; // keeps the default tables alive
    CPipeTable& d = GetProjectTableDefaults().m_PipeHydronicTable;
    FillTwoMaterials(d);
    ASSERT_TRUE(project.SaveDefaultSettings());
    const CPipeTable stored(d);
    Branch b(*this, 3, 4);

    using Field = std::function<std::vector<double>(const CPipeTable&)>;
    const Field connectionType = [](const CPipeTable& t) {
        return std::vector<double>{static_cast<double>(t.GetFittingConnectionType(2))};
    };
    const Field rows = [](const CPipeTable& t) { return Rows(t.DiameterData(2)); };
    const Field excluded = [](const CPipeTable& t) { return Values(t.ExcludedSizes(2)); };
    const Field costSizes = [](const CPipeTable& t) { return Values(t.CostSizes(2)); };
    const Field costLines = [](const CPipeTable& t) { return Inputs(t.CostData(2)); };
    const Field fittingLines = [](const CPipeTable& t) { return Inputs(t.FittingCostData(2, 0, 3)); };
    const struct {
        const char* entry;
        const char* text;
        const Field& field;
    } cases[] = {
        {"Fitting Connection Type, 2", "three", connectionType},
        {"Fitting Connection Type, 2", "7", connectionType}, // types are 0 to 6
        {"Fitting Connection Type, 2", "", connectionType},
        {"Diameter Data, 2", "1,0.5 x 2", rows},
        {"Diameter Data, 2", "1,0.5 25", rows},         // two numbers where three belong
        {"Disallow Sizes, 2", "2,0.75", excluded},      // fewer sizes than counted
        {"Disallow Sizes, 2", "1,0.75,1.25", excluded}, // more sizes than counted
        {"Disallow Sizes, 2", "-1", excluded},
        {"Cost Size, 2", "2,0.5,one", costSizes},
        {"Cost Size, 2", "2,0.5 1", costSizes},
        {"Cost Data, 2", "1,3.25 0.15 62.5", costLines},
        {"Cost Data, 2", "x,3.25 0.15 62.5 1.5", costLines},
        {"Cost Data, 2, Fitting 0, Connection Type 3", "2,6.5 0.3 62.5 1.5,9.5 0.35 62.5 2x", fittingLines},
        {"Cost Data, 2, Fitting 0, Connection Type 3", nullptr, fittingLines}, // missing
    };
    CPipeTable builtIn(d);
    GetProjectTableDefaults().Build();
    builtIn = d;

    // Each case damages one value and puts the one damaged before back, in one rewrite of the
    // branch file.
    const char* damaged = nullptr;
    CString good;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " = " << (c.text ? c.text : "<absent>"));
        ASSERT_NE(c.field(stored), c.field(builtIn)); // the case can tell the two apart
        b.store.BeginUpdate();
        if (damaged)
            b.store.WriteProfileString(Section, damaged, good);
        damaged = c.entry;
        good = b.store.GetProfileString(Section, c.entry, "");
        b.store.WriteProfileString(Section, c.entry, c.text);
        ASSERT_TRUE(b.store.EndUpdate());
        GetProjectTableDefaults().Build();

        EXPECT_FALSE(project.ExchangeDefaultSettings(false, 3, 4));
        EXPECT_EQ(c.field(builtIn), c.field(d));
        // The values after it were read.
        EXPECT_EQ(Values(stored.CostSizes(9)), Values(d.CostSizes(9)));
        EXPECT_EQ(Inputs(stored.FittingCostData(9, 3, 6)), Inputs(d.FittingCostData(9, 3, 6)));
    }
    b.store.WriteProfileString(Section, damaged, good);
    GetProjectTableDefaults().Build();
    EXPECT_TRUE(project.ExchangeDefaultSettings(false, 3, 4));
    EXPECT_FALSE(d.Differs(stored));
}

// Branches 3.0 to 3.2 kept one unit length and one minimum length per material: given to every
// row when at least 0.1 ft; materials 8 and 22 to 24 take their built-in lengths in every row.
TEST_F(ProjectDefaultsPipeTableTest, OlderBranchesGiveOneLengthPairPerMaterial)
{
    CProject project;
    CPipeTable& d = GetProjectTableDefaults().m_PipeHydronicTable;
    ASSERT_TRUE(project.SaveDefaultSettings());
    fs::copy_file(BranchFile(3, 4), BranchFile(3, 2));
    Branch old(*this, 3, 2);
    old.store.WriteProfileInt("Project", "Links Relative", 1); // "Paths Relative" from 3.3
    CString entry;
    old.store.BeginUpdate(); // one rewrite of the branch file
    for (int m = 0; m < PipeHydronicMaterial_Total; ++m) {
        entry.Format("Diameter Data, %d", m);
        old.store.WriteProfileString(Section, entry, nullptr);
        entry.Format("Unit Length, %d", m);
        old.store.WriteProfileString(Section, entry, "0");
        entry.Format("Min Length For Calculations, %d", m);
        old.store.WriteProfileString(Section, entry, "0");
    }
    old.store.WriteProfileString(Section, "Unit Length, 0", "25");
    old.store.WriteProfileString(Section, "Min Length For Calculations, 0", "0.1");
    old.store.WriteProfileString(Section, "Unit Length, 5", "0.05"); // too short: kept
    old.store.WriteProfileString(Section, "Min Length For Calculations, 5", "4.5");
    old.store.WriteProfileString(Section, "Unit Length, 8", "30"); // replaced by the built-in
    ASSERT_TRUE(old.store.EndUpdate());
    d.DiameterData(8)[0].m_UnitLength = 50.0;

    EXPECT_TRUE(project.ExchangeDefaultSettings(false, 3, 2));
    struct Expected {
        int material;
        std::size_t row;
        double unitLength;    // ft
        double minimumLength; // ft
    };
    const Expected expected[] = {
        {0, 0, 25.0, 0.1},  // steel 0.5 in: both given
        {0, 20, 25.0, 0.1}, // every row of the material
        {5, 0, 20.0, 4.5},  // schedule 40: 0.05 is no length; built-in 20 stays
        {8, 0, 13.0, 3.0},  // polypropylene 0.5 in: 4 in or less is 13 ft
        {8, 8, 13.0, 3.0},  // polypropylene 4 in
        {8, 9, 19.0, 3.0},  // polypropylene 5 in: above 4 in is 19 ft
        {9, 0, 100.0, 6.0}, // PEX: 0 given, built-in kept
    };
    for (const Expected& e : expected) {
        const CPipeDiameterData& row = d.DiameterData(e.material)[static_cast<INT_PTR>(e.row)];
        EXPECT_EQ(e.unitLength, row.m_UnitLength) << "material " << e.material << " row " << e.row;
        EXPECT_EQ(e.minimumLength, row.m_MinimumLength) << "material " << e.material << " row " << e.row;
    }

    // Without the pair of one material the branch is incomplete.
    old.store.WriteProfileString(Section, "Min Length For Calculations, 17", nullptr);
    EXPECT_FALSE(project.ExchangeDefaultSettings(false, 3, 2));
}

// Before 3.0 a material had no connection type and one fitting cost list per fitting kind,
// "Cost Data, %d, Fitting %d", which is read into connection type 0.
TEST_F(ProjectDefaultsPipeTableTest, BranchesBefore30KeepOneFittingListPerKind)
{
    CProject project;
    CPipeTable& d = GetProjectTableDefaults().m_PipeHydronicTable;
    ASSERT_TRUE(project.SaveDefaultSettings());
    fs::copy_file(BranchFile(3, 4), BranchFile(2, 3));
    Branch old(*this, 2, 3);
    old.store.WriteProfileInt("Project", "Links Relative", 1); // "Paths Relative" from 3.3
    CString entry;
    old.store.BeginUpdate(); // one rewrite of the branch file
    for (int m = 0; m < PipeHydronicMaterial_Total; ++m) {
        entry.Format("Fitting Connection Type, %d", m);
        old.store.WriteProfileString(Section, entry, nullptr);
        for (int kind = 0; kind < CPipeTable::FittingKinds; ++kind) {
            entry.Format("Cost Data, %d, Fitting %d", m, kind);
            old.store.WriteProfileString(Section, entry, "0");
        }
    }
    old.store.WriteProfileString(Section, "Cost Data, 4, Fitting 2", "1,7.5 0.25 50 0");
    old.store.WriteProfileString(Section, "Cost Data, 4, Fitting 2, Connection Type 3", "1,1 1 1 1"); // not read
    ASSERT_TRUE(old.store.EndUpdate());
    d.FittingConnectionType(4) = 2;

    EXPECT_TRUE(project.ExchangeDefaultSettings(false, 2, 3));
    EXPECT_EQ((std::vector<double>{7.5, 0.25, 50.0, 0.0}), Inputs(d.FittingCostData(4, 2, 0)));
    EXPECT_TRUE(d.FittingCostData(4, 2, 3).IsEmpty());
    EXPECT_EQ(2, d.GetFittingConnectionType(4)); // not kept before 3.0

    old.store.WriteProfileString(Section, "Cost Data, 25, Fitting 3", nullptr);
    EXPECT_FALSE(project.ExchangeDefaultSettings(false, 2, 3));
}

} // namespace
