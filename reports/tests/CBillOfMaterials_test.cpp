// The bill of materials: merged lines, ID texts, pipe lengths as stock counts, the grand total.
#include "reports/CBillOfMaterials.h"
#include "reports/CBillOfMaterialsPage.h"
#include "reports/ProjectOutputs.h"
#include "reports/tests/ReportsTestKit.h"

#include "components/pipes/CPipeHydronic.h"
#include "model/project/CPipeTable.h"

using namespace ReportsTestKit;

namespace {

CCostData Line(const char* description, double material, double laborHours, double laborRate, double quantity)
{
    CCostData line(0, description, quantity);
    line.SetMaterialCost(material);
    line.SetLaborPerUnit(laborHours);
    line.SetLaborRate(laborRate);
    return line;
}

} // namespace

// Valve lines: $10 material, 0.5 h at $40/h, so $20 labour and $30 a unit. Two valves of one
// each merge into 2 EA. at $60; the strainer line differs in labour rate ($50/h: $35 a unit)
// and stays; the project's own line ($100) joins the total: 60 + 35 + 100 = 195.
TEST_F(ReportTest, EqualLinesMergeAndTheTotalTakesEveryLine)
{
    m_Project.m_ProjectName = "Plant";
    CRowEquipment v1(&m_Project, "V-1");
    CRowEquipment v2(&m_Project, "V-2");
    CRowEquipment s1(&m_Project, "S-1");
    v1.m_NoteArray.Add(new CNote("VALVE NOTE", CoordinationKind::BillOfMaterials));
    m_Project.m_NoteArray.Add(new CNote("PROJECT NOTE", CoordinationKind::BillOfMaterials));
    m_Project.m_CoordinationFlags |= CoordinationKind::BillOfMaterials;
    m_Project.m_CostDataArray.Add(new CCostData(Line("Freight", 100.0, 0.0, 0.0, 1.0)));
    CBillOfMaterials bom(&m_Project);
    AddProjectItemsToOutput(&m_Project, &bom);
    CBillOfMaterialsPage& page = *bom.GetPage();
    page.AddEntry(new CBillOfMaterialsPage::CEntry(&v2, Line("Valve", 10.0, 0.5, 40.0, 1.0)));
    page.AddEntry(new CBillOfMaterialsPage::CEntry(&s1, Line("Valve", 10.0, 0.5, 50.0, 1.0)));
    page.AddEntry(new CBillOfMaterialsPage::CEntry(&v1, Line("Valve", 10.0, 0.5, 40.0, 1.0)));
    bom.FillPages();
    ASSERT_EQ(1u, bom.GetPages().size());
    EXPECT_EQ(CString("Plant BILL OF MATERIALS"), page.Cell(0, 0).m_Text);
    EXPECT_EQ((std::vector<std::string>{"DESCRIPTION", "ID", "QUANTITY", "($)", "($)", "($)", "($)", "($)", "NOTES"}),
              RowTexts(page, 3));
    EXPECT_EQ(CString("COST PER UNIT"), page.Cell(1, 3).m_Text);
    // The project's note is listed on the page but cited by no line; the valve's note is 2.
    EXPECT_EQ((std::vector<std::vector<std::string>>{
                  {"Freight", "", "1 EA.", "100", "0", "0", "100", "100", ""},
                  {"Valve", "V-1, V-2", "2 EA.", "10", "20", "0", "30", "60", "2"},
                  {"Valve", "S-1", "1 EA.", "10", "25", "0", "35", "35", ""},
                  {"TOTAL", "", "", "", "", "", "", "195", ""},
              }),
              DataRows(page));
    EXPECT_EQ((std::vector<CString>{"PROJECT NOTE", "VALVE NOTE"}), page.GetNotes());
    // The heavy frame closes above the total row, which has one of its own.
    const int total = page.GetHeadingRowCount() + page.GetDataRowCount() - 1;
    EXPECT_EQ(CellBorder::Heavy, page.Cell(total - 1, 0).m_Border[CScheduleCell::Bottom]);
    EXPECT_EQ(CellBorder::Heavy, page.Cell(total, 8).m_Border[CScheduleCell::Right]);
    EXPECT_FALSE(page.Cell(total, 0).m_bCentred);
    EXPECT_TRUE(page.Cell(total - 1, 0).m_bWrap);
}

TEST_F(ReportTest, IdTextsOfManyTags)
{
    CBillOfMaterials bom(&m_Project);
    EXPECT_EQ(CString("BILL OF MATERIALS"), [&] {
        bom.FillPages();
        return bom.GetPage()->Cell(0, 0).m_Text;
    }());
    std::vector<std::unique_ptr<CRowEquipment>> objects;
    for (const char* tag : {"VALVE-10", "VALVE-2", "VALVE-3"})
        objects.push_back(std::make_unique<CRowEquipment>(&m_Project, tag));
    CBillOfMaterialsPage::CEntry two(objects[0].get(), CCostData());
    two.m_Equipment.push_back(objects[1].get());
    // "VALVE-2, VALVE-10" is 17 characters; a third tag makes 26, past 25.
    EXPECT_EQ(CString("VALVE-2, VALVE-10"), two.GetIdText());
    two.m_Equipment.push_back(objects[2].get());
    EXPECT_EQ(CString("VARIOUS"), two.GetIdText());
    CRowEquipment longTag(&m_Project, "A-VERY-LONG-TAG-OF-THIRTY-CHARS");
    EXPECT_EQ(CString("A-VERY-LONG-TAG-OF-THIRTY-CHARS"), CBillOfMaterialsPage::CEntry(&longTag, CCostData()).GetIdText());
    EXPECT_EQ(CString(), CBillOfMaterialsPage::CEntry(nullptr, CCostData()).GetIdText());
}

// 95 ft of 1 in copper with 20 ft stock lengths: 95 / 20 = 4.75, so 5 lengths.
TEST_F(ReportTest, PipeLengthsBecomeCountsOfStockLengths)
{
    constexpr BYTE CopperL = 3;
    CPipeTable& table = m_Project.m_PipeHydronicTable;
    table.ClearMaterial(CopperL);
    CPipeDiameterData row;
    row.m_NominalSize = 1.0;
    row.m_UnitLength = 20.0;
    row.m_MinimumLength = 1.0;
    table.DiameterData(CopperL).Add(row);
    struct Case {
        const char* name;
        double stock; // ft
        const char* quantity;
        const char* note;
    };
    const Case cases[] = {
        {"stock length of 20 ft", 20.0, "5 EA.", ""},
        {"no stock length", 0.0, "0 EA.", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table.DiameterData(CopperL)[0].m_UnitLength = c.stock;
        CPipeHydronic pipe(&m_Project, CopperL);
        pipe.m_NominalSize = 1.0;
        pipe.SetUserTag("PIPE-1");
        pipe.m_bModified = false;
        CBillOfMaterials bom(&m_Project);
        bom.GetPage()->AddEntry(new CBillOfMaterialsPage::CEntry(&pipe, Line("Copper pipe", 2.0, 0.0, 0.0, 95.0),
                                                                 BillOfMaterialsKind::HydronicPipe));
        bom.FillPages();
        const CSchedulePage& page = *bom.GetPage();
        const int r = page.GetHeadingRowCount();
        EXPECT_EQ(CString(c.quantity), page.Cell(r, 2).m_Text);
        EXPECT_EQ(CString(c.note), page.Cell(r, 8).m_Text);
        if (*c.note) {
            EXPECT_NE(std::string::npos, page.GetNotes().at(0).str().find("STOCK LENGTH"));
        }
    }
}

TEST_F(ReportTest, AreaAndLengthLinesCarryTheirUnits)
{
    CBillOfMaterials bom(&m_Project);
    bom.GetPage()->AddEntry(
        new CBillOfMaterialsPage::CEntry(nullptr, Line("Insulation", 1.5, 0.0, 0.0, 120.0), BillOfMaterialsKind::Area));
    bom.GetPage()->AddEntry(
        new CBillOfMaterialsPage::CEntry(nullptr, Line("Wire", 0.25, 0.0, 0.0, 300.0), BillOfMaterialsKind::Length));
    bom.FillPages();
    const CSchedulePage& page = *bom.GetPage();
    const int r = page.GetHeadingRowCount();
    // 120 ft² at $1.50 = $180; 300 ft at $0.25 = $75.
    EXPECT_EQ((std::vector<std::string>{"Insulation", "", "120 FT²", "1.5", "0", "0", "1.5", "180", ""}),
              RowTexts(page, r));
    EXPECT_EQ((std::vector<std::string>{"Wire", "", "300 FT", "0.25", "0", "0", "0.25", "75", ""}), RowTexts(page, r + 1));
}
