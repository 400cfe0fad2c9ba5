#include "model/project/CProject.h"

#include "model/CControlPoint.h"
#include "model/CCostData.h"
#include "model/CElectricalData.h"
#include "model/CNote.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Two projects fresh from the same defaults hold equal settings; each case changes one value
// of its group in the second and expects the comparison to see it, from either side.
struct SettingChange {
    const char* name;
    void (*apply)(CProject&);
};

const SettingChange Changes[] = {
    // General.
    {"project flag", [](CProject& p) { p.m_OptionFlags ^= ProjectOption::ManualRecalculation; }},
    {"domestic flag", [](CProject& p) { p.m_DomesticFlags ^= DomesticOption::ActualPressureDropPipe; }},
    {"schematic grid shown", [](CProject& p) { p.m_bDisplayGridSchematic = 0; }},
    {"floor-plan snap", [](CProject& p) { p.m_bSnapGridFloorPlan = 0; }},
    {"project name", [](CProject& p) { p.m_ProjectName = "Annex"; }},
    {"load method", [](CProject& p) { p.m_LoadCalculationMethod = 0; }},
    // Site.
    {"weather country in other letter case", [](CProject& p) { p.m_WeatherCountry.MakeLower(); }},
    {"typed-in weather", [](CProject& p) { p.m_bInputWeatherData ^= 1; }},
    {"altitude", [](CProject& p) { p.m_Altitude += 1.0; }},
    {"longitude east", [](CProject& p) { p.m_bLongitudeEast ^= 1; }},
    {"daily range in its last bit", [](CProject& p) {
         p.m_MeanDailyRangeCooling = std::nextafter(p.m_MeanDailyRangeCooling, 1000.0);
     }},
    // Fonts.
    {"font size", [](CProject& p) { p.m_AnnotationFonts[ProjectFont::ConnectorId].SetPointSize(9.0); }},
    {"font colour", [](CProject& p) { p.m_AnnotationFonts[ProjectFont::FloorPlanText].SetColour(0x0000FF); }},
    {"font bytes behind the face name", [](CProject& p) {
         CQuorvexFont& font = p.m_AnnotationFonts[ProjectFont::Project];
         LOGFONT logFont = font.GetLogFont();
         logFont.lfFaceName[20] = 'x'; // behind "Arial" and its terminating zero
         font.SetDescription(font.GetSize(), logFont, font.GetColour());
     }},
    // Printing and drawing.
    {"printer name", [](CProject& p) { p.m_PrinterName = "Plotter"; }},
    {"page height", [](CProject& p) { p.m_PageSize.cy = 17.0; }},
    {"bottom margin", [](CProject& p) { p.m_PageMargins.bottom = 0.25; }},
    {"paper number", [](CProject& p) { p.m_PaperSizeNumber = 5; }},
    {"schematic scale", [](CProject& p) { p.m_SchematicScale = 2.0; }},
    {"minor grid divisions", [](CProject& p) { p.m_GridMinorDivisions = 4; }},
    {"floor-plan grid spacing", [](CProject& p) { p.m_FloorPlanGridSpacing = 6.0; }},
    {"colour scheme", [](CProject& p) { p.m_ColourScheme = 1; }},
    // Electrical, fuels, annotations.
    {"unit heater supply", [](CProject& p) { p.m_VoltPhaseUnitHeater.Set(208, 1); }},
    {"large motor phases", [](CProject& p) { p.m_VoltPhaseMotorLarge.Set(460, 1); }},
    {"large motor size", [](CProject& p) { p.m_MotorLargeMinimumSize = 0.5; }},
    {"propane heating value", [](CProject& p) { p.m_HeatingValuePropane = 2100.0; }},
    {"annotation items", [](CProject& p) { p.m_AnnotationItems ^= 0x10; }},
    {"cooling season colour", [](CProject& p) { p.m_AnnotationColorCooling = 0xFF0001; }},
    {"hidden annotation item", [](CProject& p) { p.m_AnnotationTypeHiddenArray.SetItemHidden(3, 7, true); }},
    // Coordination.
    {"kinds mask", [](CProject& p) { p.m_CoordinationMask = 0x7F; }},
    {"project coordination flag", [](CProject& p) { p.m_CoordinationFlags ^= 16; }},
    {"allowed coordination flags", [](CProject& p) { p.m_CoordinationFlagsAllowed = 0xFF; }},
    {"DXF option", [](CProject& p) { p.m_bCoordinationDxfSeparateSheets = 1; }},
    {"last enable byte", [](CProject& p) { p.m_CoordinationEnable[11] ^= 1; }},
    {"first format byte", [](CProject& p) { p.m_CoordinationFormat[0] = 1; }},
    // Connector display, steam, floor plan, controls display, callouts.
    {"warm-up time", [](CProject& p) { p.m_DripTrapWarmUpTime = 30.0; }},
    {"arrow spacing", [](CProject& p) { p.m_ArrowSpacing = 2.0; }},
    {"wire marks shown", [](CProject& p) { p.m_bShowWireCount ^= 1; }},
    {"wire mark spacing", [](CProject& p) { p.m_WireMarkSpacing = 3.0; }},
    {"horizontal guide start", [](CProject& p) { p.m_GuideHorizontalStart = 1.0; }},
    {"floors below", [](CProject& p) { p.m_FloorsBelow = 1; }},
    {"orientation of north", [](CProject& p) { p.m_NorthOrientation = 2; }},
    {"cooling loads", [](CProject& p) { p.m_bLoadCooling = 0; }},
    {"water heater system", [](CProject& p) { p.m_WaterHeaterSystemType = 0; }},
    {"sewer slope", [](CProject& p) { p.m_SewerSlope = 2; }},
    {"controls wiring as reference", [](CProject& p) { p.m_bControlsWiringAsReference = 1; }},
    {"equipment ID in reference", [](CProject& p) { p.m_bEquipmentIdInControlsReference = 0; }},
    {"control point types device relative", [](CProject& p) {
         p.m_ControlPointTypesDeviceRelative = !p.m_ControlPointTypesDeviceRelative;
     }},
    {"automatic callouts", [](CProject& p) { p.m_bCalloutsShowAutomatic = 0; }},
    {"callout spacing", [](CProject& p) { p.m_CalloutSpacing = 2.5; }},
    {"glycol prefix", [](CProject& p) { p.m_GlycolPrefix = "g"; }},
    // Air states.
    {"outside air cooling wet bulb", [](CProject& p) { p.m_OutsideAir[1].SetWetBulb(p.m_OutsideAir[1].GetWetBulb() + 1.0); }},
    {"indoor heating dry bulb", [](CProject& p) { p.m_IndoorAir[0].SetDryBulb(68.0); }},
    // The project's own records.
    {"cost line added", [](CProject& p) { p.m_CostDataArray.Add(new CCostData(0, "Startup", 1.0)); }},
    {"electrical data added", [](CProject& p) { p.m_ElectricalDataArray.Add(new CElectricalData); }},
    {"control point changed", [](CProject& p) { p.m_ControlPointArray.GetAt(1)->m_Note = "spare"; }},
    {"control point removed", [](CProject& p) {
         delete p.m_ControlPointArray.GetAt(2);
         p.m_ControlPointArray.RemoveAt(2);
     }},
    {"note added", [](CProject& p) { p.m_NoteArray.Add(new CNote("Check", 0)); }},
};

TEST(ProjectSettingsCompare, EveryGroupsChangeIsSeenFromEitherSide)
{
    for (const SettingChange& change : Changes) {
        CProject a;
        CProject b;
        ASSERT_FALSE(a.SettingsDiffer(b)) << change.name;
        change.apply(b);
        EXPECT_TRUE(a.SettingsDiffer(b)) << change.name;
        EXPECT_TRUE(b.SettingsDiffer(a)) << change.name;
    }
}

TEST(ProjectSettingsCompare, ValuesTypedBackAndDerivedValuesAreNoChange)
{
    CProject a;
    CProject b;
    // Typed and typed back.
    b.m_Altitude = 2000.0;
    b.m_ProjectName = "Temp";
    b.m_Altitude = a.m_Altitude;
    b.m_ProjectName = a.m_ProjectName;
    // Derived from the site and run-time state: never compared.
    b.m_BarometricPressure = a.m_BarometricPressure - 1.0;
    b.m_bBackupPending = 1;
    b.m_UnitSystem.m_CurrentSystem = b.m_UnitSystem.m_SecondarySystem;
    EXPECT_FALSE(a.SettingsDiffer(b));
    EXPECT_FALSE(b.SettingsDiffer(a));
}

// The comparison is exact for notes too (a note's own comparison ignores letter case): an apply
// that only changes the case of a note's text or of its attached file's path is a change.
TEST(ProjectSettingsCompare, ANoteChangedOnlyInLetterCaseDiffers)
{
    struct Case {
        const char* name;
        const char* text;
        const char* file;
        bool differs;
    };
    const Case cases[] = {
        {"the same note", "Check valve", "docs/valve.pdf", false},
        {"text in capitals", "CHECK VALVE", "docs/valve.pdf", true},
        {"path in other case", "Check valve", "Docs/Valve.pdf", true},
    };
    for (const Case& c : cases) {
        CProject a;
        CProject b;
        auto* note = new CNote("Check valve", CNote::DefaultFlags);
        note->m_LinkedFile = "docs/valve.pdf";
        a.m_NoteArray.Add(note);
        auto* changed = new CNote(c.text, CNote::DefaultFlags);
        changed->m_LinkedFile = c.file;
        b.m_NoteArray.Add(changed);
        EXPECT_EQ(c.differs, a.SettingsDiffer(b)) << c.name;
        EXPECT_EQ(c.differs, b.SettingsDiffer(a)) << c.name;
    }
}

// Equal records in another order are a change.
TEST(ProjectSettingsCompare, ReorderedRecordsDiffer)
{
    CProject a;
    CProject b;
    for (CProject* p : {&a, &b}) {
        p->m_NoteArray.Add(new CNote("first", 0));
        p->m_NoteArray.Add(new CNote("second", 0));
        p->m_CostDataArray.Add(new CCostData(0, "Valves", 2.0));
        p->m_CostDataArray.Add(new CCostData(0, "Labour", 1.0));
    }
    EXPECT_FALSE(a.SettingsDiffer(b));

    struct Case {
        const char* name;
        void (*swap)(CProject&);
    };
    const Case cases[] = {
        {"notes", [](CProject& p) {
             CNote* n = p.m_NoteArray.GetAt(0);
             p.m_NoteArray.SetAt(0, p.m_NoteArray.GetAt(1));
             p.m_NoteArray.SetAt(1, n);
         }},
        {"cost lines", [](CProject& p) {
             CCostData* c = p.m_CostDataArray.GetAt(0);
             p.m_CostDataArray.SetAt(0, p.m_CostDataArray.GetAt(1));
             p.m_CostDataArray.SetAt(1, c);
         }},
        {"control points", [](CProject& p) {
             CControlPoint* c = p.m_ControlPointArray.GetAt(0);
             p.m_ControlPointArray.SetAt(0, p.m_ControlPointArray.GetAt(2));
             p.m_ControlPointArray.SetAt(2, c);
         }},
    };
    for (const Case& c : cases) {
        c.swap(b);
        EXPECT_TRUE(a.SettingsDiffer(b)) << c.name;
        c.swap(b);
        EXPECT_FALSE(a.SettingsDiffer(b)) << c.name << " swapped back";
    }
}

} // namespace
