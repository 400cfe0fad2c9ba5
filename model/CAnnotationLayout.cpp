// The annotation's place and drawing: the text block laid out into lines and coloured runs,
// placed by its anchor at the owner's reference point plus the offset, with one grip, moves,
// turns and mirrors, the hit test and the drawing of its runs.
#include "model/CAnnotation.h"

#include "model/CAnnotationPoint.h"
#include "model/CMyDC.h"
#include "model/OrientGeometry.h"
#include "model/project/CProject.h"
#include "model/project/CUndoItems.h"
#include "platform/ui/CFont.h"

#include <algorithm>
#include <cmath>
#include <vector>

// ---- Anchors

CRectD GetAnchoredRect(const CPointD& p, const CSizeD& size, int anchor)
{
    const double w = size.cx;
    const double h = size.cy;
    double left = p.x - w / 2;
    double top = p.y - h / 2;
    switch (anchor) {
    case 1:
        left = p.x;
        top = p.y;
        break;
    case 2:
        top = p.y;
        break;
    case 3:
        left = p.x - w;
        top = p.y;
        break;
    case 4:
        left = p.x - w;
        break;
    case 5:
        left = p.x - w;
        top = p.y - h;
        break;
    case 6:
        top = p.y - h;
        break;
    case 7:
        left = p.x;
        top = p.y - h;
        break;
    case 8:
        left = p.x;
        break;
    default:
        break;
    }
    return CRectD(left, top, left + w, top + h);
}

namespace {

// The point of the rectangle that the anchor names.
CPointD AnchorPointOf(const CRectD& r, int anchor)
{
    switch (anchor) {
    case 1:
        return r.TopLeft();
    case 2:
        return r.TopCenter();
    case 3:
        return r.TopRight();
    case 4:
        return r.RightCenter();
    case 5:
        return r.BottomRight();
    case 6:
        return r.BottomCenter();
    case 7:
        return r.BottomLeft();
    case 8:
        return r.LeftCenter();
    default:
        return r.CenterPoint();
    }
}

} // namespace

// ---- Layout of a block

void CAnnotation::CTextData::Layout(const CProject* project)
{
    m_Size = CSizeD(0.0, 0.0);
    if (!m_pFont) {
        for (CLine* line : m_Lines)
            delete line;
        m_Lines.RemoveAll();
        m_CharWidths.RemoveAll();
        return;
    }

    const std::vector<double> widths = m_pFont->GetTextWidths(m_Text);
    m_CharWidths.SetSize(static_cast<INT_PTR>(widths.size()));
    std::copy(widths.begin(), widths.end(), m_CharWidths.GetData());

    // The lines and runs of the previous layout are reused, so that laying a block out again
    // (fonts or scales changed) allocates nothing; what is left over is deleted at the end.
    INT_PTR lineCount = 0;
    INT_PTR runCount = 0;
    CLine* line = nullptr;
    CLine::CSegment* run = nullptr;
    const auto trimRuns = [&] {
        for (INT_PTR k = runCount; k < line->m_Runs.GetSize(); ++k)
            delete line->m_Runs[k];
        line->m_Runs.SetSize(runCount);
    };
    const auto startRun = [&](int first, COLORREF colour) {
        if (runCount < line->m_Runs.GetSize()) {
            run = line->m_Runs[runCount];
        } else {
            run = new CLine::CSegment;
            line->m_Runs.Add(run);
        }
        ++runCount;
        *run = CLine::CSegment{first, 0, 0.0, colour};
    };
    const auto startLine = [&](int first, COLORREF colour) {
        if (line)
            trimRuns();
        if (lineCount < m_Lines.GetSize()) {
            line = m_Lines[lineCount];
        } else {
            line = new CLine;
            m_Lines.Add(line);
        }
        ++lineCount;
        runCount = 0;
        startRun(first, colour);
    };

    const COLORREF defaultColour = m_pFont->GetColour();
    const bool seasonColours = project && project->m_bShowAnnotationSeasonColors;
    startLine(0, defaultColour);

    const int length = m_Text.GetLength();
    const char* text = m_Text.GetString();
    INT_PTR range = 0; // the first range that may still hold a character
    for (int i = 0; i < length; ++i) {
        COLORREF colour = defaultColour;
        if (seasonColours) {
            while (range < m_SeasonRanges.GetSize() &&
                   m_SeasonRanges[range]->m_First + m_SeasonRanges[range]->m_Length <= i)
                ++range;
            if (range < m_SeasonRanges.GetSize() && m_SeasonRanges[range]->m_First <= i) {
                switch (m_SeasonRanges[range]->m_Season) {
                case AnnotationSeason::Heating:
                    colour = project->m_AnnotationColorHeating;
                    break;
                case AnnotationSeason::Cooling:
                    colour = project->m_AnnotationColorCooling;
                    break;
                case AnnotationSeason::All:
                    colour = project->m_AnnotationColorAll;
                    break;
                default:
                    break;
                }
            }
        }
        if (colour != run->m_Colour) {
            if (run->m_Count > 0)
                startRun(i, colour);
            else
                run->m_Colour = colour;
        }
        if (text[i] == '\n') {
            startLine(i + 1, colour);
        } else if (text[i] != '\r') {
            // A run is contiguous: a skipped "\r" in its middle starts no new run, so it is
            // counted with zero width.
            run->m_Count = i + 1 - run->m_First;
            run->m_Width += m_CharWidths[i];
        }
    }
    trimRuns();
    for (INT_PTR k = lineCount; k < m_Lines.GetSize(); ++k)
        delete m_Lines[k];
    m_Lines.SetSize(lineCount);

    double width = 0.0;
    for (const CLine* l : m_Lines) {
        double lineWidth = 0.0;
        for (const CLine::CSegment* r : l->m_Runs)
            lineWidth += r->m_Width;
        width = std::max(width, lineWidth);
    }
    m_Size = CSizeD(width, static_cast<double>(m_Lines.GetSize()) * m_pFont->GetLineHeight());
}

// ---- Layout of the annotation

void CAnnotation::RecalcTextExtent()
{
    if (!m_pProject)
        return;
    Invalidate();
    m_TextSize = CSizeD(0.0, 0.0);
    for (CTextData* block : m_TextDataArray) {
        block->Layout(m_pProject);
        m_TextSize.cx = std::max(m_TextSize.cx, block->m_Size.cx);
        m_TextSize.cy += block->m_Size.cy;
    }
    Invalidate();
}

// ---- Placement

void CAnnotation::GetOwnerReference(CPointD& out) const
{
    out = CPointD(0.0, 0.0);
}

void CAnnotation::ReanchorOnOwner() {}

CPointD CAnnotation::GetAbsolutePosition() const
{
    CPointD reference;
    GetOwnerReference(reference);
    return reference + CSizeD(m_Offset.x, m_Offset.y);
}

void CAnnotation::SetAbsolutePosition(const CPointD& point)
{
    CPointD reference;
    GetOwnerReference(reference);
    m_Offset = CPointD(point.x - reference.x, point.y - reference.y);
    ReanchorOnOwner();
}

void CAnnotation::GetBounds(CRectD& out) const
{
    out = GetAnchoredRect(GetAbsolutePosition(), m_TextSize, m_Anchor);
}

void CAnnotation::GetDisplayBounds(CRectD& out, bool) const
{
    GetBounds(out);
    out.NormalizeRect();
    out.InflateRect(0.01, 0.01);
}

bool CAnnotation::IntersectsRect(const CRectD& r) const
{
    if (!HasTextExtent())
        return false;
    CRectD bounds;
    GetDisplayBounds(bounds, false);
    CRectD s = r;
    s.NormalizeRect();
    // IntersectRect answers whether the overlap is empty.
    CRectD overlap;
    return !overlap.IntersectRect(bounds, s);
}

void CAnnotation::GetHandlePosition(CPointD& out, int) const
{
    out = GetAbsolutePosition();
}

StandardCursor CAnnotation::GetHandleCursor(int) const
{
    return StandardCursor::SizeAll;
}

int CAnnotation::MoveHandle(int grip, const CPointD& to)
{
    Invalidate();
    const CPointD at = GetAbsolutePosition();
    MoveBy(CPointD(to.x - at.x, to.y - at.y));
    Invalidate();
    SetProjectModified();
    return grip;
}

void CAnnotation::MoveBy(const CPointD& delta)
{
    m_Offset.x += delta.x;
    m_Offset.y += delta.y;
    ReanchorOnOwner();
}

void CAnnotation::Rescale(double sx, double sy)
{
    m_Offset.x *= sx;
    m_Offset.y *= sy;
}

void CAnnotation::SetAnchor(BYTE anchor)
{
    CRectD block = GetAnchoredRect(m_Offset, m_TextSize, m_Anchor);
    m_Anchor = anchor;
    m_Offset = AnchorPointOf(block, anchor);
    ReanchorOnOwner();
}

void CAnnotation::Transform(BYTE operation, const CRectD& frame)
{
    RecordUndo();
    Invalidate();
    OrientPoint(operation, frame, m_Offset);
    m_Anchor = RemapAnchorForOrientation(operation, m_Anchor);
    Invalidate();
}

void CAnnotation::ApplyOrientation(BYTE operation)
{
    Invalidate();
    Transform(operation, CRectD(0.0, 0.0, m_Offset.x, m_Offset.y));
    ReanchorOnOwner();
    Invalidate();
}

void CAnnotation::TransformWithOwner(BYTE operation, const CRectD& frame)
{
    const CProjectDispObj* owner = GetOwnerObject();
    if (!owner)
        return;
    Invalidate();
    CRectD bounds;
    owner->GetBounds(bounds);
    CPointD absolute(bounds.left + m_Offset.x, bounds.top + m_Offset.y);
    OrientPoint(operation, frame, absolute);
    OrientRect(operation, frame, bounds, true);
    m_Offset = CPointD(absolute.x - bounds.left, absolute.y - bounds.top);
    SetProjectModified();
    Invalidate();
}

void CAnnotation::RecordUndo()
{
    if (m_pProject)
        m_pProject->AddUndoItem(new CUndoAnnotationModify(this));
}

// ---- Drawing

COLORREF CAnnotation::GetTextBackground(CMyDC&, int) const
{
    return 0xFFFFFF;
}

void CAnnotation::Draw(CMyDC& dc)
{
    CRectD bounds;
    GetBounds(bounds);
    double lineTop = bounds.top;
    std::vector<int> advances; // device pixels, one per byte of a run; reused by every run
    for (CTextData* block : m_TextDataArray) {
        if (!block->m_pFont)
            continue;
        CFont* oldFont = block->m_pFont->SelectInto(dc);
        const COLORREF background = GetTextBackground(dc, block->m_Kind);
        const COLORREF oldBackground = dc.SetBkColor(m_pProject ? m_pProject->MapColor(background, 1) : background);
        const double lineHeight = block->m_pFont->GetLineHeight();
        const char* text = block->m_Text.GetString();
        for (const CTextData::CLine* line : block->m_Lines) {
            double lineWidth = 0.0;
            for (const CTextData::CLine::CSegment* run : line->m_Runs)
                lineWidth += run->m_Width;
            double left = bounds.left + (bounds.Width() - lineWidth) / 2;
            if (m_Anchor == 1 || m_Anchor == 7 || m_Anchor == 8)
                left = bounds.left;
            else if (m_Anchor == 3 || m_Anchor == 4 || m_Anchor == 5)
                left = bounds.right - lineWidth;
            for (const CTextData::CLine::CSegment* run : line->m_Runs) {
                if (run->m_Count < 1)
                    continue;
                const CString runText(std::string_view(text + run->m_First, static_cast<std::size_t>(run->m_Count)));
                // Advances from rounded cumulative positions, so that rounding never adds up.
                advances.resize(static_cast<std::size_t>(run->m_Count));
                double position = left;
                int previous = dc.ScaleX(left);
                for (int k = 0; k < run->m_Count; ++k) {
                    position += block->m_CharWidths[run->m_First + k];
                    const int device = dc.ScaleX(position);
                    advances[static_cast<std::size_t>(k)] = device - previous;
                    previous = device;
                }
                const CRect rect = dc.ToDeviceRect(CRectD(left, lineTop, left + run->m_Width, lineTop + lineHeight));
                const COLORREF colour = m_pProject ? m_pProject->MapColor(run->m_Colour, 0) : run->m_Colour;
                const COLORREF oldColour = dc.SetTextColor(colour);
                dc.ExtTextOut(rect.left, rect.top, ETO_CLIPPED | ETO_OPAQUE, &rect, runText, advances.data());
                dc.SetTextColor(oldColour);
                left += run->m_Width;
            }
            lineTop += lineHeight;
        }
        dc.SetBkColor(oldBackground);
        if (oldFont)
            dc.SelectObject(oldFont);
    }
}
