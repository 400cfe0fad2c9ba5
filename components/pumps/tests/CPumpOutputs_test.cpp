#include "components/pumps/CPump.h"
#include "components/pumps/tests/PumpsTestKit.h"

#include "model/CCostData.h"
#include "model/CElectricalData.h"
#include "model/project/ProjectSharedSettings.h"

#include <string>
#include <vector>

namespace {

// A vertical inline hydronic pump P-1 in MER 101 with a selected model: 100 gpm at 40 ft in
// heating and 120 gpm at 50 ft in cooling (so cooling governs the schedule), 72.5 % efficient,
// a 3 hp 1760 rpm motor taking 1.804 bhp at 460 V 3 phase, shut-off flanges FL-2.
CPump ScheduledPump(CProject* project)
{
    CPump p(project, 0, 6);
    p.m_bUseOwnTag = true;
    p.m_Tag = "P-1";
    p.m_LocationText = "MER 101";
    p.m_Manufacturer = "Pellimar";
    p.m_Model = "TP-7";
    p.m_Flow[0] = 100.0;
    p.m_Flow[1] = 120.0;
    p.m_TotalHeadLoss[0] = 40.0;
    p.m_TotalHeadLoss[1] = 50.0;
    p.m_Efficiency = 0.725;
    p.m_Construction = 3;
    p.m_MotorSize = 3.0;
    p.m_BrakeHorsepower = 1.804;
    p.m_MotorSpeed = 1760.0;
    p.m_Flanges = 1;
    p.m_FlangeModel = "FL-2";
    return p;
}

std::vector<std::string> Texts(const std::vector<CString>& texts)
{
    std::vector<std::string> out;
    for (const CString& t : texts)
        out.push_back(t.str());
    return out;
}

const PumpReportLine* FindLine(const std::vector<PumpReportLine>& lines, const char* label)
{
    for (const PumpReportLine& line : lines) {
        if (line.m_Label == label)
            return &line;
    }
    return nullptr;
}

} // namespace

TEST_F(PumpTest, ScheduleLayoutOfBothMedia)
{
    const PumpScheduleColumn* hydronic = GetPumpScheduleColumns(false);
    const PumpScheduleColumn* domestic = GetPumpScheduleColumns(true);
    EXPECT_STREQ(hydronic[5].m_Header[0], "WORKING");
    EXPECT_EQ(hydronic[5].m_Quantity, 0);
    EXPECT_STREQ(domestic[5].m_Header[0], "PRESS");
    EXPECT_EQ(domestic[5].m_Quantity, 1700);
    double width = 0.0; // in
    for (int c = 0; c < PumpScheduleColumnCount; ++c)
        width += hydronic[c].m_Width;
    // 1.0 + 1.75 + 1.25 + 2.25 + 8 x 0.75 + 1.25 + 1.5 = 15.0
    EXPECT_DOUBLE_EQ(width, 15.0);
    EXPECT_STREQ(GetPumpScheduleGroups(false)[0].m_Title, "FLUID");
    EXPECT_STREQ(GetPumpScheduleGroups(true)[0].m_Title, "DOMESTIC");
    EXPECT_EQ(GetPumpScheduleGroups(true)[2].m_First, 9);
    EXPECT_EQ(GetPumpScheduleGroups(true)[2].m_Last, 12);
    EXPECT_STREQ(GetFlangeScheduleColumns()[3].m_Header[0], "TYPE");
}

TEST_F(PumpTest, PumpScheduleRows)
{
    struct Case {
        const char* name;
        void (*change)(CPump&, CProject&);
        std::vector<std::string> cells;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"selected model",
         [](CPump&, CProject&) {},
         // Cooling governs: 120 gpm, 50 ft; 0.725 -> 72.5 %.
         {"P-1", "Pellimar TP-7", "MER 101", "Vertical Inline", "120", "Water", "50", "72.5", "Bronze Fitted", "3",
          "1.804", "1760", "460/3/60", ""},
         {"FLANGE FOR EACH SIDE: FL-2"}},
        {"no motor",
         [](CPump& p, CProject&) { p.m_MotorSize = 0.0; },
         {"P-1", "Pellimar TP-7", "MER 101", "Vertical Inline", "120", "Water", "50", "72.5", "Bronze Fitted", "0", "",
          "", "", ""},
         {"FLANGE FOR EACH SIDE: FL-2"}},
        {"efficiency not known",
         [](CPump& p, CProject&) { p.m_Efficiency = 1.0; },
         {"P-1", "Pellimar TP-7", "MER 101", "Vertical Inline", "120", "Water", "50", "n/a", "Bronze Fitted", "3",
          "n/a", "1760", "460/3/60", ""},
         {"FLANGE FOR EACH SIDE: FL-2"}},
        {"heating governs a tie, 50 Hz, glycol",
         [](CPump& p, CProject& project) {
             p.m_Flow[1] = 100.0;
             p.m_Fluid = CFluid(3, 0.4);
             project.m_OptionFlags |= ProjectOption::FiftyHertz;
         },
         {"P-1", "Pellimar TP-7", "MER 101", "Vertical Inline", "100", "40% P Gly", "40", "72.5", "Bronze Fitted", "3",
          "1.804", "1760", "460/3/50", ""},
         {"FLANGE FOR EACH SIDE: FL-2"}},
        {"diffusers, no flange model, cold start",
         [](CPump& p, CProject&) {
             p.m_PumpOptions |= PumpOption::SuctionDiffuser | PumpOption::SuctionGrooved |
                                PumpOption::DischargeDiffuser | PumpOption::ColdStart;
             p.m_SuctionDiffuserModel = "SD-3";
             p.m_FlangeModel.Empty();
             p.m_ColdStartFactor[1] = 1.2;
             p.m_ColdStartTemperature[1] = 40.0;
         },
         {"P-1", "Pellimar TP-7", "MER 101", "Vertical Inline", "120", "Water", "50", "72.5", "Bronze Fitted", "3",
          "1.804", "1760", "460/3/60", ""},
         {"SUCTION DIFFUSER MODEL (SUCTION SIDE): SD-3, GROOVED",
          "SUCTION DIFFUSER MODEL (DISCHARGE SIDE): NOT SPECIFIED, NON-GROOVED", "FLANGE FOR EACH SIDE: NOT SPECIFIED",
          "HEAD LOSS ADJUSTED FOR COLD START AT 40°F"}},
        {"cold start shown in both systems",
         [](CPump& p, CProject& project) {
             p.m_Flanges = 0;
             p.m_PumpOptions |= PumpOption::ColdStart;
             p.m_ColdStartFactor[1] = 1.2;
             p.m_ColdStartTemperature[1] = 40.0; // (40 - 32) / 1.8 = 4.44 -> 4.4 °C
             project.m_OptionFlags |= ProjectOption::BothUnits;
             project.ApplyUnitSettings();
         },
         {"P-1", "Pellimar TP-7", "MER 101", "Vertical Inline", "120", "Water", "50", "72.5", "Bronze Fitted", "3",
          "1.804", "1760", "460/3/60", ""},
         {"HEAD LOSS ADJUSTED FOR COLD START AT 40°F (4.4°C)"}},
        {"cold start factor of 1 gives no note",
         [](CPump& p, CProject&) {
             p.m_Flanges = 0;
             p.m_PumpOptions |= PumpOption::ColdStart;
             p.m_ColdStartFactor[1] = 1.0;
         },
         {"P-1", "Pellimar TP-7", "MER 101", "Vertical Inline", "120", "Water", "50", "72.5", "Bronze Fitted", "3",
          "1.804", "1760", "460/3/60", ""},
         {}},
        {"domestic: pressure drop, never the cold start note",
         [](CPump& p, CProject&) {
             p.SetMedium(18);
             p.m_Flanges = 0;
             p.m_TotalPressureDrop[1] = 21.66; // psi
             p.m_PumpOptions |= PumpOption::ColdStart;
             p.m_ColdStartFactor[1] = 1.2;
         },
         {"P-1", "Pellimar TP-7", "MER 101", "Vertical Inline", "120", "21.7", "50", "72.5", "Bronze Fitted", "3",
          "1.804", "1760", "460/3/60", ""},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DWORD options = m_Project.m_OptionFlags;
        CPump p = ScheduledPump(&m_Project);
        c.change(p, m_Project);
        std::vector<CString> cells;
        std::vector<CString> notes;
        p.GetScheduleRow(cells, notes);
        EXPECT_EQ(Texts(cells), c.cells);
        EXPECT_EQ(Texts(notes), c.notes);
        m_Project.m_OptionFlags = options;
        m_Project.ApplyUnitSettings();
    }
}

TEST_F(PumpTest, FlangeRowsAndBillOfMaterials)
{
    struct Case {
        const char* name;
        BYTE flanges;
        const char* type; // null: no flange row and no flange line
    };
    const Case cases[] = {
        {"none", 0, nullptr},
        {"shut-off", 1, "SHUT-OFF SELVANE"},
        {"standard", 2, "STANDARD SELVANE"},
        {"another code", 7, "OTHER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPump p = ScheduledPump(&m_Project);
        p.m_Flanges = c.flanges;
        p.m_FlangeModel = "X";
        p.m_Quantity = 3;
        p.Recalculate();
        std::vector<CString> cells;
        std::vector<CCostData> lines;
        p.GetBillOfMaterialsLines(lines);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].GetDescription(), p.m_CostData.GetDescription());
        EXPECT_EQ(lines[0].GetQuantity(), 3.0);
        if (!c.type) {
            EXPECT_FALSE(p.GetFlangeScheduleRow(cells));
            EXPECT_TRUE(cells.empty());
            EXPECT_EQ(lines.size(), 1u);
            continue;
        }
        ASSERT_TRUE(p.GetFlangeScheduleRow(cells));
        const std::vector<std::string> expected = {"F-P-1", "P-1", "Pellimar X", c.type,
                                                   "FLANGE FOR EACH SIDE OF PUMP"};
        EXPECT_EQ(Texts(cells), expected);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].GetDescription(), "Flange (Pellimar X)");
        EXPECT_EQ(lines[1].GetQuantity(), 6.0); // two flanges for each of the 3 pumps
    }
}

TEST_F(PumpTest, ElectricalScheduleEntry)
{
    CPump p = ScheduledPump(&m_Project);
    p.m_EmergencyPower = true;
    p.m_PowerBy = 3;
    p.m_StarterBy = 2;
    p.m_DisconnectBy = 0;
    p.m_DriveBy = 1;
    p.m_MotorSupply.Set(208, 3);
    CElectricalData entry;
    entry.m_Note = "old";
    p.GetElectricalScheduleEntry(entry);
    EXPECT_EQ(entry.m_EmergencyPower, 1);
    EXPECT_EQ(entry.m_PowerBy, 3);
    EXPECT_EQ(entry.m_StarterBy, 2);
    EXPECT_EQ(entry.m_DisconnectBy, 0);
    EXPECT_EQ(entry.m_VsdBy, 1);
    EXPECT_EQ(entry.m_Tag, "P-1");
    EXPECT_EQ(entry.m_Description, "Pump");
    EXPECT_EQ(entry.m_Location, "MER 101");
    EXPECT_EQ(entry.m_Note, "");
    EXPECT_FALSE(entry.m_Supply != CVoltPhase(208, 3));
    EXPECT_EQ(entry.m_RatingKind, ElectricalRating::MotorSize);
    EXPECT_EQ(entry.m_Rating, 3.0);
    EXPECT_EQ(entry.m_Count, 1);
}

TEST_F(PumpTest, RevitItemsInTheirOrder)
{
    CPump p = ScheduledPump(&m_Project);
    p.m_DriveBy = 2;
    p.m_PumpOptions |= PumpOption::SuctionDiffuser;
    std::vector<PumpRevitItem> items;
    p.GetRevitItems(items);
    std::vector<int> ids;
    for (const PumpRevitItem& item : items)
        ids.push_back(item.m_TypeId);
    const std::vector<int> expected = {65631, 65704, 2,  3,  4,  6,  5,  13, 14, 37, 38, 39,
                                       57,    58,    23, 24, 59, 60, 25, 21, 61, 62, 63};
    ASSERT_EQ(ids, expected);
    EXPECT_EQ(items[2].m_Value, "P-1");
    EXPECT_EQ(items[6].m_Value, "Vertical Inline");
    EXPECT_EQ(items[7].m_Value, "120 gpm");
    EXPECT_EQ(items[8].m_Value, "7.57 l/s"); // 120 x 0.06309 = 7.571 l/s
    EXPECT_EQ(items[9].m_Value, "Water");
    EXPECT_EQ(items[10].m_Value, "50 ft");
    EXPECT_EQ(items[11].m_Value, "149.5 kPa"); // 50 x 2.99
    EXPECT_EQ(items[12].m_Value, "72.5%");
    EXPECT_EQ(items[16].m_Value, "1.804 hp");
    EXPECT_EQ(items[17].m_Value, "1760 rpm");
    EXPECT_EQ(items[18].m_Value, "460v/3ph");
    EXPECT_TRUE(items[14].m_HasValue);
    EXPECT_EQ(items[20].m_Value, "FL-2");
    EXPECT_TRUE(items[20].m_HasValue);
    EXPECT_EQ(items[21].m_Value, "NOT SPECIFIED");
    EXPECT_FALSE(items[21].m_HasValue); // no discharge-side diffuser
    EXPECT_TRUE(items[22].m_HasValue);

    // A domestic pump without motor, flanges or a known efficiency.
    CPump d = ScheduledPump(&m_Project);
    d.SetMedium(18);
    d.m_MotorSize = 0.0;
    d.m_Efficiency = 1.0;
    d.m_Flanges = 0;
    d.m_TotalPressureDrop[1] = 21.66;
    d.GetRevitItems(items);
    ids.clear();
    for (const PumpRevitItem& item : items)
        ids.push_back(item.m_TypeId);
    const std::vector<int> domestic = {65632, 2,  3,  4,  6,  5,  13, 14, 555, 556, 38, 39,
                                       57,    58, 23, 24, 59, 60, 25, 21, 61,  62,  63};
    ASSERT_EQ(ids, domestic);
    EXPECT_EQ(items[8].m_Value, "21.7 psi");
    EXPECT_EQ(items[12].m_Value, "n/a");
    for (int i : {14, 15, 16, 17, 18}) // motor size (both), bhp, speed, supply
        EXPECT_FALSE(items[i].m_HasValue) << ids[i];
    EXPECT_EQ(items[16].m_Value, "n/a");
    EXPECT_FALSE(items[20].m_HasValue);
}

TEST_F(PumpTest, DetailedReportLines)
{
    CPump p = ScheduledPump(&m_Project);
    p.m_PumpOptions |= PumpOption::ColdStart;
    p.m_OtherHeadLossName = "Strainer";
    p.m_OtherHeadLoss[0] = 2.0;
    p.m_ColdStartTemperature[0] = 40.0;
    p.m_ColdStartFactor[0] = 1.25;
    std::vector<PumpReportLine> lines;
    p.GetReportLines(lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Texts(lines[0].m_Values), std::vector<std::string>{"P-1"});
    const PumpReportLine* type = FindLine(lines, "Type, Location, Classification");
    ASSERT_TRUE(type);
    EXPECT_EQ(Texts(type->m_Values), (std::vector<std::string>{"Vertical Inline", "MER 101", "New"}));
    EXPECT_EQ(type->m_Entered, 2u); // the pump's own location
    const PumpReportLine* other = FindLine(lines, "Strainer");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->m_Indent, 1);
    EXPECT_EQ(Texts(other->m_Values), (std::vector<std::string>{"2", "0"}));
    ASSERT_TRUE(FindLine(lines, "Cold start fluid temperature"));
    // Cooling keeps the factor of 1 its construction calculated without a cold start.
    EXPECT_EQ(Texts(FindLine(lines, "Cold start head loss factor")->m_Values), (std::vector<std::string>{"1.25", "1"}));
    // Vertical inline pumps take diffusers on both sides.
    EXPECT_TRUE(FindLine(lines, "Suction diffuser"));
    EXPECT_TRUE(FindLine(lines, "Suction diffuser (discharge side), Grooved, Model"));
    EXPECT_FALSE(FindLine(lines, "Rendal (Integral Flow Check)"));
    EXPECT_FALSE(FindLine(lines, "Pressure drop (System major components, System minor components, System piping, "
                                 "Total)"));
    const PumpReportLine* motor = FindLine(lines, "Motor size, Brake horsepower (Estimated, Actual)");
    ASSERT_TRUE(motor);
    EXPECT_EQ(motor->m_Values[0], "3");
    EXPECT_EQ(motor->m_Values[2], "1.804");

    struct Case {
        const char* name;
        bool automatic;
        const char* estimated;
        const char* actual;
    };
    // Efficiency 1 is not known: the estimate is always "n/a", the model's value only while
    // automatic selection is on (an entered model keeps its entered value).
    const Case unknown[] = {
        {"automatic", true, "n/a", "n/a"},
        {"entered model", false, "n/a", "1.804"},
    };
    for (const Case& c : unknown) {
        SCOPED_TRACE(c.name);
        CPump u = ScheduledPump(&m_Project);
        u.m_Efficiency = 1.0;
        if (!c.automatic)
            u.m_EquipmentFlags |= EquipmentFlag::AutomaticSelection;
        u.GetReportLines(lines);
        motor = FindLine(lines, "Motor size, Brake horsepower (Estimated, Actual)");
        ASSERT_TRUE(motor);
        EXPECT_EQ(motor->m_Values[1], c.estimated);
        EXPECT_EQ(motor->m_Values[2], c.actual);
        EXPECT_EQ(FindLine(lines, "Efficiency")->m_Values[0], "n/a");
        EXPECT_EQ(FindLine(lines, "Length, Width, Height, Weight")->m_Entered, c.automatic ? 0u : 15u);
    }

    // A circulator shows its own rows; an unnamed other item is "Other".
    CPump circ(&m_Project);
    circ.m_Flanges = 2;
    circ.m_FlangeModel = "FL-9";
    circ.m_SpeedControl = 4;
    circ.GetReportLines(lines);
    EXPECT_EQ(Texts(FindLine(lines, "Rendal (Integral Flow Check)")->m_Values), std::vector<std::string>{"Yes"});
    EXPECT_EQ(Texts(FindLine(lines, "3 speed")->m_Values), std::vector<std::string>{"No"});
    EXPECT_EQ(Texts(FindLine(lines, "Variable speed")->m_Values), std::vector<std::string>{"Delta T"});
    EXPECT_EQ(Texts(FindLine(lines, "Flanges")->m_Values),
              (std::vector<std::string>{"Standard selvane flanges", "FL-9"}));
    EXPECT_TRUE(FindLine(lines, "Other"));
    EXPECT_FALSE(FindLine(lines, "Suction diffuser")); // circulators take no diffuser
    circ.m_SpeedControl = 9;
    circ.m_Flanges = 0;
    circ.GetReportLines(lines);
    EXPECT_FALSE(FindLine(lines, "Variable speed"));
    EXPECT_EQ(Texts(FindLine(lines, "Flanges")->m_Values), std::vector<std::string>{"None"});

    // A domestic pump reports pressure drops; its own items join the minor summary for each
    // season with flow (heating only here: the cooling cells stay empty).
    CPump dom(&m_Project, 18, 6);
    dom.m_bUseOwnTag = true;
    dom.m_Tag = "DP-1";
    dom.m_Flow[0] = 10.0;
    dom.m_OtherPressureDropName = "Strainer";
    dom.m_OtherPressureDrop[0] = 1.5;
    dom.GetReportLines(lines);
    EXPECT_TRUE(FindLine(lines, "Component total pressure drop"));
    size_t at = 0;
    while (at < lines.size() && lines[at].m_Label != "System minor components pressure drop summary")
        ++at;
    ASSERT_LT(at, lines.size());
    std::vector<std::vector<std::string>> own;
    for (++at; at < lines.size() && lines[at].m_Indent == 1; ++at) {
        EXPECT_EQ(lines[at].m_Label, "DP-1");
        own.push_back(Texts(lines[at].m_Values));
    }
    // Miscellaneous valves default to 2.0 psi on a pump that is not a circulator.
    const std::vector<std::vector<std::string>> expected = {
        {"Balancing valve", "0", ""},      {"Control valve", "0", ""},    {"Venturi", "0", ""},
        {"Miscellaneous valves", "2", ""}, {"Suction diffuser", "0", ""}, {"Strainer", "1.5", ""},
    };
    EXPECT_EQ(own, expected);
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at].m_Label, "System piping pressure drop summary");
    EXPECT_FALSE(FindLine(lines, "Adjust head loss for cold start"));
    EXPECT_FALSE(FindLine(lines, "Rendal (Integral Flow Check)"));
}
