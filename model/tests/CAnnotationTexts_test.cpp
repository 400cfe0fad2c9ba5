#include "model/AnnotationItemTitles.h"
#include "model/CAnnotationProject.h"
#include "model/CAnnotationText.h"
#include "model/CPsychrometricData.h"
#include "model/project/CProject.h"
#include "model/project/ProjectSharedSettings.h"
#include "model/tests/AnnotationTestKit.h"

#include <gtest/gtest.h>

using namespace AnnotationTestKit;

namespace {

// A project in English units, or metric (m³/h), each with or without the other system in
// brackets.
enum class Units { English, EnglishBoth, Metric, MetricBoth };

void UseUnits(CProject& project, Units units)
{
    project.m_OptionFlags &= ~(ProjectOption::Metric | ProjectOption::BothUnits | ProjectOption::MetricSI);
    if (units == Units::Metric || units == Units::MetricBoth)
        project.m_OptionFlags |= ProjectOption::Metric;
    if (units == Units::EnglishBoth || units == Units::MetricBoth)
        project.m_OptionFlags |= ProjectOption::BothUnits;
    project.ApplyUnitSettings();
}

// The block texts with their season ranges written into them: "[0:44]°F" marks the heating
// characters "44"; seasons 0 heating, 1 cooling, A all.
std::vector<std::string> Marked(const CAnnotation& annotation)
{
    std::vector<std::string> out;
    for (const CAnnotation::CTextData* block : annotation.m_TextDataArray) {
        std::string text = block->m_Text.GetString();
        // From the last range to the first, so that earlier positions stay valid.
        for (INT_PTR i = block->m_SeasonRanges.GetSize() - 1; i >= 0; --i) {
            const auto* range = block->m_SeasonRanges[i];
            const std::string season = range->m_Season == -2 ? "A" : std::to_string(range->m_Season);
            text.insert(static_cast<std::size_t>(range->m_First + range->m_Length), "]");
            text.insert(static_cast<std::size_t>(range->m_First), "[" + season + ":");
        }
        out.push_back(text);
    }
    return out;
}

using Lines = std::vector<std::string>;

} // namespace

// ---- Single values

TEST(CAnnotationTexts, QuantityLinesInEitherUnitSystem)
{
    struct Case {
        const char* name;
        Units units;
        int quantity;
        double value;
        bool fine;
        const char* text;
    };
    const Case cases[] = {
        // 44.04 °F, step 0.1 (fine 0.01).
        {"English", Units::English, 400, 44.04, false, "44°F"},
        {"English, fine", Units::English, 400, 44.04, true, "44.04°F"},
        // (44.04 - 32) / 1.8 = 6.689 °C -> 6.7; the secondary text never takes fine steps.
        {"English with metric", Units::EnglishBoth, 400, 44.04, true, "44.04°F (6.7°C)"},
        {"Metric", Units::Metric, 400, 44.04, false, "6.7°C"},
        {"Metric with English", Units::MetricBoth, 400, 44.04, false, "6.7°C (44°F)"},
        // 10 psig x 6.894757 = 68.95 kPa -> 68.9 (step 0.1: 68.94757 rounds to 68.9).
        {"Pressure with metric", Units::EnglishBoth, 1600, 10.0, false, "10 psig (68.9 kPa)"},
        // A percentage is the same in both systems: no brackets.
        {"Percentage, both", Units::EnglishBoth, 200, 0.5, false, "50%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        UseUnits(project, c.units);
        CAnnotationText annotation(&project);
        annotation.AddQuantityLine(c.quantity, c.value, c.fine);
        EXPECT_EQ(Marked(annotation), Lines{c.text});
        // The unit system is back on its primary system afterwards.
        EXPECT_EQ(project.m_UnitSystem.m_CurrentSystem, project.m_UnitSystem.m_PrimarySystem);
    }
}

TEST(CAnnotationTexts, RangeTwoAndThreeValueLines)
{
    CProject project;
    UseUnits(project, Units::EnglishBoth);
    CAnnotationText annotation(&project);
    // 40 °F -> 4.4 °C, 50 °F -> 10.0 °C; the unit labels differ, so the metric range follows.
    annotation.AddQuantityRangeLine(400, 40.0, false, 50.0, false, " - ");
    // 40 °F and 50 %: both texts of the second value are alike, the first differs.
    annotation.AddTwoQuantityLine(400, 40.0, false, 200, 0.5, false, ", ");
    // 32 °F = 0.0 °C, 212 °F = 100.0 °C, 50 °F = 10.0 °C.
    annotation.AddThreeValueLine(400, 32.0, false, 212.0, false, 50.0, false, "/");
    annotation.AddThreeQuantityLine(200, 0.25, false, 200, 0.5, false, 200, 0.75, false, " ");
    EXPECT_EQ(Marked(annotation),
              (Lines{"40 - 50°F (4.4 - 10°C)", "40°F, 50% (4.4°C, 50%)", "32/212/50°F (0/100/10°C)", "25% 50% 75%"}));
}

// ---- Season pairs

TEST(CAnnotationTexts, QuantityPairsChooseTheirSeasons)
{
    struct Case {
        const char* name;
        Units units;
        double heating;
        double cooling;
        bool twoLines;
        int selector;
        int result;
        Lines text;
    };
    const Case cases[] = {
        // 44.0 and 44.04 both show "44": one value in the all-seasons colour.
        {"Alike", Units::English, 44.0, 44.04, false, -1, 2, {"[A:44]°F"}},
        // A cooling value of -999 shows as the unset mark: only the heating value.
        {"Cooling unset", Units::English, 180.0, -999.0, false, -1, 0, {"[0:180]°F"}},
        {"Heating unset", Units::English, -999.0, 45.0, false, -1, 1, {"[1:45]°F"}},
        {"Both on one line", Units::English, 180.0, 45.0, false, -1, 4, {"[0:180]/[1:45]°F"}},
        {"Both on two lines", Units::English, 180.0, 45.0, true, -1, 3, {"[0:180]°F\n[1:45]°F"}},
        {"Forced heating", Units::English, 180.0, 45.0, false, 0, 0, {"[0:180]°F"}},
        {"Forced cooling", Units::English, 180.0, 45.0, false, 1, 1, {"[1:45]°F"}},
        // Selectors 2-4 never drop a season: the unset cooling value is shown.
        {"Both asked", Units::English, 180.0, -999.0, false, 3, 4, {"[0:180]/[1:?]°F"}},
        {"Both asked, alike", Units::English, 44.0, 44.0, false, 2, 2, {"[A:44]°F"}},
        // 180 °F = 82.2 °C, 45 °F = 7.2 °C.
        {"Metric in brackets",
         Units::EnglishBoth,
         180.0,
         45.0,
         false,
         -1,
         4,
         {"[0:180]/[1:45]°F ([0:82.2]/[1:7.2]°C)"}},
        {"Metric first", Units::MetricBoth, 180.0, 45.0, true, -1, 3, {"[0:82.2]°C ([0:180]°F)\n[1:7.2]°C ([1:45]°F)"}},
        // A query appends nothing and tells the case; an unknown selector is answered back.
        {"Query", Units::English, 180.0, 45.0, false, -2, 4, {}},
        {"Unknown selector", Units::English, 180.0, 45.0, false, 5, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        UseUnits(project, c.units);
        CAnnotationText annotation(&project);
        const double pair[2] = {c.heating, c.cooling};
        EXPECT_EQ(annotation.AddQuantityPairLine(400, pair, false, c.twoLines, nullptr, nullptr, c.selector), c.result);
        EXPECT_EQ(Marked(annotation), c.text);
    }
}

TEST(CAnnotationTexts, PairPrefixAndSuffixAreNotMarked)
{
    CProject project;
    UseUnits(project, Units::English);
    CAnnotationText annotation(&project);
    const double pair[2] = {180.0, 160.0};
    annotation.AddQuantityPairLine(400, pair, false, false, "EWT: ", " MAX", -1);
    EXPECT_EQ(Marked(annotation), Lines{"EWT: [0:180]/[1:160]°F MAX"});
}

TEST(CAnnotationTexts, TextPairs)
{
    struct Case {
        const char* heating;
        const char* cooling;
        int selector;
        int result;
        Lines text;
    };
    const Case cases[] = {
        {"ON", "ON", -1, 2, {"[A:ON]"}},  {"ON", "OFF", -1, 4, {"[0:ON] / [1:OFF]"}},
        {"", "OFF", -1, 1, {"[1:OFF]"}},  {"ON", "", -1, 0, {"[0:ON]"}},
        {"ON", "OFF", 1, 1, {"[1:OFF]"}}, {"ON", "OFF", 4, 4, {"[0:ON] / [1:OFF]"}},
        {"ON", "OFF", -2, 4, {}},         {"", "", -1, 2, {}}, // an empty text makes no block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heating << "|" << c.cooling << "|" << c.selector);
        CAnnotationText annotation(nullptr);
        const CString texts[2] = {c.heating, c.cooling};
        EXPECT_EQ(annotation.AddTextPairLine(texts, " / ", nullptr, nullptr, c.selector), c.result);
        EXPECT_EQ(Marked(annotation), c.text);
    }
}

TEST(CAnnotationTexts, AirStates)
{
    const auto state = [](double dryBulb, double humidity) {
        CPsychrometricData air;
        air.SetDryBulb(dryBulb);
        air.SetRelativeHumidity(humidity);
        return air;
    };
    struct Case {
        const char* name;
        Units units;
        CPsychrometricData heating;
        CPsychrometricData cooling;
        int selector;
        Lines text;
    };
    const Case cases[] = {
        {"Two seasons",
         Units::English,
         state(70.0, 0.3),
         state(75.0, 0.5),
         -1,
         {"[0:70]°F, [0:30]%\n[1:75]°F, [1:50]%"}},
        {"One for all", Units::English, state(72.0, 0.4), state(72.0, 0.4), -1, {"[A:72]°F, [A:40]%"}},
        // The unset cooling state (-999 °F, 100 %) leaves the heating line alone.
        {"Cooling unset", Units::English, state(70.0, 0.3), state(-999.0, 1.0), -1, {"[0:70]°F, [0:30]%"}},
        // 70 °F = 21.1 °C.
        {"Both systems", Units::EnglishBoth, state(70.0, 0.3), state(70.0, 0.3), 2, {"[A:70]°F ([A:21.1]°C), [A:30]%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProject project;
        UseUnits(project, c.units);
        CAnnotationText annotation(&project);
        const CPsychrometricData states[2] = {c.heating, c.cooling};
        annotation.AddAirStateLine(states, false, c.selector);
        EXPECT_EQ(Marked(annotation), c.text);
    }
}

// ---- Free text

TEST(CAnnotationTexts, FreeTextWrapsAtSpaces)
{
    CProject project;
    GiveProjectFonts(project);
    const double x = project.m_AnnotationFonts[AnnotationFontCategory::Text - 1].GetCharWidth('X');
    struct Case {
        const char* name;
        const char* text;
        double width; // characters of the monospaced text font
        const char* wrapped;
    };
    const Case cases[] = {
        {"Fits", "AB CD", 5.0, "AB CD"},
        // "AB CD EF" is 8 wide: at 5.5 the sum passes at "E" (6), after the space at 5.
        {"Breaks at the last space", "AB CD EF", 5.5, "AB CD\r\nEF"},
        {"Two breaks", "AB CD EF GH", 5.5, "AB CD\r\nEF GH"},
        {"Narrow", "AB CD EF", 2.5, "AB\r\nCD\r\nEF"},
        {"One long word stays whole", "ABCDEFGHIJ", 3.0, "ABCDEFGHIJ"},
        // A line break of the user's restarts the sum: "ABCD" fits, then "EF GH" passes 4.5 at "H".
        {"Own lines", "ABCD\r\nEF GH", 4.5, "ABCD\r\nEF\r\nGH"},
        {"No wrapping", "AB CD EF", 0.0, "AB CD EF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAnnotationText annotation(&project);
        annotation.SetText(c.text, c.width * x);
        EXPECT_EQ(annotation.m_Text, c.wrapped);
        // The free text keeps its case and becomes the one block.
        ASSERT_EQ(annotation.m_TextDataArray.GetSize(), 1);
        EXPECT_EQ(annotation.m_TextDataArray[0]->m_Text, c.wrapped);
    }
}

// ---- Titles

TEST(CAnnotationTexts, TypeDescriptionListsTheItemTitles)
{
    CProject project;
    CMyArray<WORD, WORD> ids;
    for (WORD id : {WORD{0}, WORD{614}, WORD{1}})
        ids.Add(id);
    const CAnnotationProject annotation(&project, CPointD(0, 0), 0, nullptr, ids);
    CString description;
    annotation.GetTypeDescription(description);
    // 614 has no title and is skipped.
    EXPECT_EQ(description, "Annotation, Project, Name, Location");
}
