// The annotation's texts: the builders through which owners append their items' texts, the
// fonts of the blocks, and the type description.
#include "model/CAnnotation.h"

#include "common/Utilities.h"
#include "model/AnnotationItemTitles.h"
#include "model/CPsychrometricData.h"
#include "model/project/CProject.h"

#include <memory>

namespace {

// A text being built with the characters of its season ranges.
struct CMarkedText {
    CString m_Text;
    struct Range {
        int m_First;
        int m_Length;
        int m_Season;
    };
    std::vector<Range> m_Ranges;

    void Add(const CString& text) { m_Text += text; }
    // Appends the text marked with the season.
    void AddMarked(const CString& text, int season)
    {
        if (!text.IsEmpty())
            m_Ranges.push_back({m_Text.GetLength(), text.GetLength(), season});
        m_Text += text;
    }
};

// The unset value of a quantity, formatted like any value: the mark of "no value".
double AnnotationUnsetValue(int quantity)
{
    switch (quantity) {
    case 200:
        return 1.0;
    case 400:
        return -999.0;
    case 1600:
        return -998.0;
    default:
        return 0.0;
    }
}

// The quantity's texts in one unit system, switching the project's unit system to it for the
// formatting and back to the primary system afterwards.
class CSystemTexts {
public:
    CSystemTexts(CProject& project, bool secondary) : m_Project(project), m_bSecondary(secondary) {}
    CString Number(int quantity, double value, bool fine)
    {
        Use();
        CString out;
        m_Project.FormatValueString(out, quantity, value, m_bSecondary ? false : fine);
        m_Project.UsePrimaryUnits();
        return out;
    }
    // The unit pattern with its "#" removed, blanks kept.
    CString Unit(int quantity)
    {
        Use();
        CString out;
        m_Project.FormatUnitLabelString(out, quantity, true, false);
        m_Project.UsePrimaryUnits();
        return out;
    }
    CString Quantity(int quantity, double value, bool fine)
    {
        Use();
        CString out;
        m_Project.FormatQuantityString(out, quantity, value, m_bSecondary ? false : fine, false);
        m_Project.UsePrimaryUnits();
        return out;
    }

private:
    void Use()
    {
        if (m_bSecondary)
            m_Project.UseSecondaryUnits();
        else
            m_Project.UsePrimaryUnits();
    }
    CProject& m_Project;
    bool m_bSecondary;
};

bool ShowsBothSystems(const CProject& project)
{
    return project.m_UnitSystem.m_bShowBoth != 0;
}

} // namespace

// ---- Fonts

CQuorvexFont* CAnnotation::GetFont(int category)
{
    if (UsesOwnFont())
        return &m_Font;
    if (!m_pProject)
        return nullptr;
    if (category < AnnotationFontCategory::Project || category > AnnotationFontCategory::Count)
        category = IsOnFloorPlan() ? AnnotationFontCategory::FloorPlanText : AnnotationFontCategory::Text;
    return &m_pProject->m_AnnotationFonts[category - 1];
}

void CAnnotation::AssignFontCategory(INT_PTR first, INT_PTR last, int category)
{
    CQuorvexFont* font = GetFont(category);
    for (INT_PTR i = std::max<INT_PTR>(first, 0); i <= last && i < m_TextDataArray.GetSize(); ++i) {
        m_TextDataArray[i]->m_FontCategory = UsesOwnFont() ? AnnotationFontCategory::OwnFont : category;
        m_TextDataArray[i]->m_pFont = font;
    }
}

void CAnnotation::GetTypeDescription(CString& out) const
{
    GetTypeName(out);
    const CMyArray<WORD, WORD>* ids = GetItemIds();
    if (!ids)
        return;
    for (WORD id : *ids) {
        const CString title = GetAnnotationItemTitle(id);
        if (!title.IsEmpty())
            AppendDelimited(out, title, ", ");
    }
}

// ---- Blocks

void CAnnotation::AppendBlock(CTextData* block)
{
    if (block->m_Text.IsEmpty()) {
        delete block;
        return;
    }
    m_TextDataArray.Add(block);
}

void CAnnotation::UpperCaseBlocks()
{
    for (CTextData* block : m_TextDataArray)
        block->m_Text.MakeUpper();
}

void CAnnotation::CTextData::AddSeasonRange(int first, int length, int season)
{
    m_SeasonRanges.Add(new CSegment{first, length, season});
}

namespace {

// A block from a marked text.
CAnnotation::CTextData* MakeMarkedBlock(const CMarkedText& text)
{
    auto* block = new CAnnotation::CTextData;
    block->m_Text = text.m_Text;
    for (const CMarkedText::Range& range : text.m_Ranges)
        block->AddSeasonRange(range.m_First, range.m_Length, range.m_Season);
    return block;
}

} // namespace

// ---- Builders

void CAnnotation::AddTextLine(const CString& text)
{
    auto* block = new CTextData;
    block->m_Text = text;
    AppendBlock(block);
}

void CAnnotation::AddQuantityLine(int quantity, double value, bool fine)
{
    if (!m_pProject)
        return;
    CSystemTexts primary(*m_pProject, false);
    CString text = primary.Quantity(quantity, value, fine);
    if (ShowsBothSystems(*m_pProject)) {
        const CString second = CSystemTexts(*m_pProject, true).Quantity(quantity, value, false);
        if (second != text)
            text += " (" + second + ")";
    }
    AddTextLine(text);
}

void CAnnotation::AddQuantityRangeLine(int quantity, double value1, bool fine1, double value2, bool fine2,
                                       const char* separator)
{
    if (!m_pProject)
        return;
    CSystemTexts primary(*m_pProject, false);
    const CString unit = primary.Unit(quantity);
    CString text = primary.Number(quantity, value1, fine1) + separator + primary.Number(quantity, value2, fine2) + unit;
    if (ShowsBothSystems(*m_pProject)) {
        CSystemTexts secondary(*m_pProject, true);
        const CString unit2 = secondary.Unit(quantity);
        if (unit2 != unit)
            text += " (" + secondary.Number(quantity, value1, false) + separator +
                    secondary.Number(quantity, value2, false) + unit2 + ")";
    }
    AddTextLine(text);
}

void CAnnotation::AddTwoQuantityLine(int quantity1, double value1, bool fine1, int quantity2, double value2, bool fine2,
                                     const char* separator)
{
    if (!m_pProject)
        return;
    CSystemTexts primary(*m_pProject, false);
    const CString first = primary.Quantity(quantity1, value1, fine1);
    const CString second = primary.Quantity(quantity2, value2, fine2);
    CString text = first + separator + second;
    if (ShowsBothSystems(*m_pProject)) {
        CSystemTexts other(*m_pProject, true);
        const CString first2 = other.Quantity(quantity1, value1, false);
        const CString second2 = other.Quantity(quantity2, value2, false);
        if (first2 != first || second2 != second)
            text += " (" + first2 + separator + second2 + ")";
    }
    AddTextLine(text);
}

void CAnnotation::AddThreeValueLine(int quantity, double value1, bool fine1, double value2, bool fine2, double value3,
                                    bool fine3, const char* separator)
{
    if (!m_pProject)
        return;
    CSystemTexts primary(*m_pProject, false);
    const CString unit = primary.Unit(quantity);
    CString text = primary.Number(quantity, value1, fine1) + separator + primary.Number(quantity, value2, fine2) +
                   separator + primary.Number(quantity, value3, fine3) + unit;
    if (ShowsBothSystems(*m_pProject)) {
        CSystemTexts secondary(*m_pProject, true);
        const CString unit2 = secondary.Unit(quantity);
        if (unit2 != unit)
            text += " (" + secondary.Number(quantity, value1, false) + separator +
                    secondary.Number(quantity, value2, false) + separator + secondary.Number(quantity, value3, false) +
                    unit2 + ")";
    }
    AddTextLine(text);
}

void CAnnotation::AddThreeQuantityLine(int quantity1, double value1, bool fine1, int quantity2, double value2,
                                       bool fine2, int quantity3, double value3, bool fine3, const char* separator)
{
    if (!m_pProject)
        return;
    CSystemTexts primary(*m_pProject, false);
    const CString a = primary.Quantity(quantity1, value1, fine1);
    const CString b = primary.Quantity(quantity2, value2, fine2);
    const CString c = primary.Quantity(quantity3, value3, fine3);
    CString text = a + separator + b + separator + c;
    if (ShowsBothSystems(*m_pProject)) {
        CSystemTexts other(*m_pProject, true);
        const CString a2 = other.Quantity(quantity1, value1, false);
        const CString b2 = other.Quantity(quantity2, value2, false);
        const CString c2 = other.Quantity(quantity3, value3, false);
        if (a2 != a || b2 != b || c2 != c)
            text += " (" + a2 + separator + b2 + separator + c2 + ")";
    }
    AddTextLine(text);
}

namespace {

// The case a pair shows by the selector, from its two texts and the unset text. -1 when the
// selector is outside -2..4.
int ChoosePairCase(int selector, const CString& heating, const CString& cooling, const CString& unset, bool twoLines)
{
    const int both = twoLines ? AnnotationPairCase::TwoLines : AnnotationPairCase::Both;
    switch (selector) {
    case 0:
    case 1:
        return selector;
    case -1:
    case -2:
        if (heating == cooling)
            return AnnotationPairCase::Same;
        if (cooling == unset)
            return AnnotationPairCase::Heating;
        if (heating == unset)
            return AnnotationPairCase::Cooling;
        return both;
    case 2:
    case 3:
    case 4:
        return heating == cooling ? AnnotationPairCase::Same : both;
    default:
        return -1;
    }
}

} // namespace

int CAnnotation::AddQuantityPairLine(int quantity, const double pair[2], bool fine, bool twoLines, const char* prefix,
                                     const char* suffix, int selector)
{
    if (!m_pProject)
        return selector;
    CSystemTexts primary(*m_pProject, false);
    const CString heating = primary.Number(quantity, pair[0], fine);
    const CString cooling = primary.Number(quantity, pair[1], fine);
    const CString unit = primary.Unit(quantity);
    const CString unset = primary.Number(quantity, AnnotationUnsetValue(quantity), fine);
    CString heating2, cooling2, unit2;
    const bool both = ShowsBothSystems(*m_pProject);
    if (both) {
        CSystemTexts secondary(*m_pProject, true);
        heating2 = secondary.Number(quantity, pair[0], false);
        cooling2 = secondary.Number(quantity, pair[1], false);
        unit2 = secondary.Unit(quantity);
    }
    const int pairCase = ChoosePairCase(selector, heating, cooling, unset, twoLines);
    if (pairCase < 0)
        return selector;
    if (selector == AnnotationSeason::Query)
        return pairCase;
    const bool showSecondary = both && unit2 != unit;

    CMarkedText text;
    if (prefix)
        text.Add(prefix);
    // One season's line: number, unit, and the secondary number and unit in brackets.
    const auto line = [&](const CString& number, const CString& number2, int season) {
        text.AddMarked(number, season);
        text.Add(unit);
        if (showSecondary) {
            text.Add(" (");
            text.AddMarked(number2, season);
            text.Add(unit2 + ")");
        }
    };
    switch (pairCase) {
    case AnnotationPairCase::Heating:
        line(heating, heating2, AnnotationSeason::Heating);
        break;
    case AnnotationPairCase::Cooling:
        line(cooling, cooling2, AnnotationSeason::Cooling);
        break;
    case AnnotationPairCase::Same:
        line(heating, heating2, AnnotationSeason::All);
        break;
    case AnnotationPairCase::TwoLines:
        line(heating, heating2, AnnotationSeason::Heating);
        text.Add("\n");
        line(cooling, cooling2, AnnotationSeason::Cooling);
        break;
    default:
        text.AddMarked(heating, AnnotationSeason::Heating);
        text.Add("/");
        text.AddMarked(cooling, AnnotationSeason::Cooling);
        text.Add(unit);
        if (showSecondary) {
            text.Add(" (");
            text.AddMarked(heating2, AnnotationSeason::Heating);
            text.Add("/");
            text.AddMarked(cooling2, AnnotationSeason::Cooling);
            text.Add(unit2 + ")");
        }
        break;
    }
    if (suffix)
        text.Add(suffix);
    AppendBlock(MakeMarkedBlock(text));
    return pairCase;
}

int CAnnotation::AddTextPairLine(const CString texts[2], const char* separator, const char* prefix, const char* suffix,
                                 int selector)
{
    const CString& heating = texts[0];
    const CString& cooling = texts[1];
    int pairCase = -1;
    switch (selector) {
    case 0:
    case 1:
        pairCase = selector;
        break;
    case -1:
    case -2:
        if (heating == cooling)
            pairCase = AnnotationPairCase::Same;
        else if (!heating.IsEmpty() && !cooling.IsEmpty())
            pairCase = AnnotationPairCase::Both;
        else if (!cooling.IsEmpty())
            pairCase = AnnotationPairCase::Cooling;
        else
            pairCase = AnnotationPairCase::Heating;
        break;
    case 2:
    case 3:
    case 4:
        pairCase = heating == cooling ? AnnotationPairCase::Same : AnnotationPairCase::Both;
        break;
    default:
        return selector;
    }
    if (selector == AnnotationSeason::Query)
        return pairCase;
    CMarkedText text;
    if (prefix)
        text.Add(prefix);
    switch (pairCase) {
    case AnnotationPairCase::Heating:
        text.AddMarked(heating, AnnotationSeason::Heating);
        break;
    case AnnotationPairCase::Cooling:
        text.AddMarked(cooling, AnnotationSeason::Cooling);
        break;
    case AnnotationPairCase::Same:
        text.AddMarked(heating, AnnotationSeason::All);
        break;
    default:
        text.AddMarked(heating, AnnotationSeason::Heating);
        text.Add(separator ? separator : "");
        text.AddMarked(cooling, AnnotationSeason::Cooling);
        break;
    }
    if (suffix)
        text.Add(suffix);
    AppendBlock(MakeMarkedBlock(text));
    return pairCase;
}

int CAnnotation::AddAirStateLine(const CPsychrometricData states[2], bool fine, int selector)
{
    if (!m_pProject)
        return selector;
    constexpr int DryBulb = 400;
    constexpr int Humidity = 200;
    CSystemTexts primary(*m_pProject, false);
    const CString unit = primary.Unit(DryBulb);
    const CString humidityUnit = primary.Unit(Humidity);
    const bool both = ShowsBothSystems(*m_pProject);
    CString unit2;
    if (both)
        unit2 = CSystemTexts(*m_pProject, true).Unit(DryBulb);
    const bool showSecondary = both && unit2 != unit;

    CString dry[2], dry2[2], humidity[2];
    for (int season = 0; season < 2; ++season) {
        dry[season] = primary.Number(DryBulb, states[season].GetDryBulb(), fine);
        humidity[season] = primary.Number(Humidity, states[season].GetRelativeHumidity(), fine);
        if (showSecondary)
            dry2[season] = CSystemTexts(*m_pProject, true).Number(DryBulb, states[season].GetDryBulb(), false);
    }
    const CString unsetDry = primary.Number(DryBulb, AnnotationUnsetValue(DryBulb), fine);
    const CString unsetHumidity = primary.Number(Humidity, AnnotationUnsetValue(Humidity), fine);
    const bool equal = dry[0] == dry[1] && humidity[0] == humidity[1];

    int pairCase = -1;
    switch (selector) {
    case 0:
    case 1:
        pairCase = selector;
        break;
    case -1:
    case -2:
        if (equal)
            pairCase = AnnotationPairCase::Same;
        else if (dry[1] == unsetDry && humidity[1] == unsetHumidity)
            pairCase = AnnotationPairCase::Heating;
        else if (dry[0] == unsetDry && humidity[0] == unsetHumidity)
            pairCase = AnnotationPairCase::Cooling;
        else
            pairCase = AnnotationPairCase::TwoLines;
        break;
    case 2:
    case 3:
    case 4:
        pairCase = equal ? AnnotationPairCase::Same : AnnotationPairCase::TwoLines;
        break;
    default:
        return selector;
    }
    if (selector == AnnotationSeason::Query)
        return pairCase;

    CMarkedText text;
    const auto line = [&](int state, int season) {
        text.AddMarked(dry[state], season);
        text.Add(unit);
        if (showSecondary) {
            text.Add(" (");
            text.AddMarked(dry2[state], season);
            text.Add(unit2 + ")");
        }
        text.Add(", ");
        text.AddMarked(humidity[state], season);
        text.Add(humidityUnit);
    };
    switch (pairCase) {
    case AnnotationPairCase::Heating:
        line(0, AnnotationSeason::Heating);
        break;
    case AnnotationPairCase::Cooling:
        line(1, AnnotationSeason::Cooling);
        break;
    case AnnotationPairCase::Same:
        line(0, AnnotationSeason::All);
        break;
    default:
        line(0, AnnotationSeason::Heating);
        text.Add("\n");
        line(1, AnnotationSeason::Cooling);
        break;
    }
    AppendBlock(MakeMarkedBlock(text));
    return pairCase;
}
