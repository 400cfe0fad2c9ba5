// Helpers of the annotation tests: fonts for every category of a project, and owners whose item
// formatters write known texts through the annotation's builders.
#pragma once

#include "model/CAnnotation.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CFloorPlanRoom.h"
#include "model/project/CProject.h"

namespace AnnotationTestKit {

// Category n gets 12-point Courier New (every character as wide as "X") in colour n, so that a
// test can tell which font a block has; the text categories 8 and 17 keep black.
inline void GiveProjectFonts(CProject& project)
{
    for (int i = 0; i < AnnotationFontCategory::Count; ++i) {
        project.m_AnnotationFonts[i] = CQuorvexFont("Courier New", 12.0, false);
        const bool text = i + 1 == AnnotationFontCategory::Text || i + 1 == AnnotationFontCategory::FloorPlanText;
        project.m_AnnotationFonts[i].SetColour(text ? 0 : static_cast<COLORREF>(i + 1));
    }
}

// A component whose items are: 2 its tag, 10 a flow line, 5 a temperature pair, 70 its type,
// 96 nothing at all.
class CTextComponent : public CComponent {
public:
    explicit CTextComponent(CProject* project, const char* tag = "P-1") : CComponent(project)
    {
        m_bUseOwnTag = true;
        m_Tag = tag;
        m_bModified = false;
    }
    CComponent* Clone() const override { return new CTextComponent(*this); }
    bool IsMajorComponent() const override { return m_bMajor; }
    void FormatAnnotationItem(WORD item, CAnnotation* annotation) override
    {
        switch (item) {
        case 10:
            annotation->AddQuantityLine(1600, m_Pressure, false);
            break;
        case 5: {
            const double pair[2] = {m_Temperatures[0], m_Temperatures[1]};
            annotation->AddQuantityPairLine(400, pair, false, false, nullptr, nullptr, -1);
            break;
        }
        case 70:
            annotation->AddTextLine("Inline pump");
            break;
        case 96:
            break;
        default:
            CComponent::FormatAnnotationItem(item, annotation);
            break;
        }
    }
    bool m_bMajor = true;
    double m_Pressure = 10.0;                 // psig
    double m_Temperatures[2] = {180.0, 45.0}; // °F, heating and cooling
};

// A connector that formats item 8 as its length.
class CTextConnector : public CConnector {
public:
    explicit CTextConnector(CProject* project) : CConnector(project)
    {
        m_bUseOwnTag = true;
        m_Tag = "HWS-1";
        m_bModified = false;
    }
    void FormatAnnotationItem(WORD item, CAnnotation* annotation) override
    {
        if (item == 8)
            annotation->AddTextLine("12 ft");
        else
            CConnector::FormatAnnotationItem(item, annotation);
    }
};

// A room that formats item 2 as its name and item 14 as its load.
class CTextRoom : public CFloorPlanRoom {
public:
    explicit CTextRoom(CProject* project) : CFloorPlanRoom(project) { m_bModified = false; }
    void FormatAnnotationItem(WORD item, CAnnotation* annotation) const override
    {
        if (item == 2)
            annotation->AddTextLine("Office 101");
        else if (item == 14)
            annotation->AddQuantityLine(1300, 12000.0, false);
    }
    void GetBounds(CRectD& out) const override { out = m_Bounds; }
    CRectD m_Bounds{10.0, 20.0, 30.0, 40.0};
};

// The texts of the blocks, in order.
inline std::vector<CString> BlockTexts(const CAnnotation& annotation)
{
    std::vector<CString> out;
    for (const CAnnotation::CTextData* block : annotation.m_TextDataArray)
        out.push_back(block->m_Text);
    return out;
}

} // namespace AnnotationTestKit
