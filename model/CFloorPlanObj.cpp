#include "model/CFloorPlanObj.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CAnnotationArray.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CDispObj.h"
#include "model/CMyDC.h"
#include "model/project/CProject.h"
#include "model/project/CUndoItems.h"
#include "platform/core/CArchive.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CFloorPlanObj, CProjectDispObj)

CFloorPlanObj::CFloorPlanObj(CProject* project) : CProjectDispObj(project)
{
    m_ClassTag = ClassTag::FloorPlanObj;
}

CFloorPlanObj::CFloorPlanObj(const CFloorPlanObj& other) : CProjectDispObj(other) {}

CFloorPlanObj& CFloorPlanObj::operator=(const CFloorPlanObj& other)
{
    if (this != &other)
        CProjectDispObj::operator=(other);
    return *this;
}

CFloorPlanObj::~CFloorPlanObj()
{
    DeleteArrayElements(m_DisplayList);
}

void CFloorPlanObj::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FloorPlanObj, ArchiveVersion::FloorPlanObj);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::FloorPlanObj);
    if (version != ArchiveVersion::FloorPlanObj)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FloorPlanObj, "CFloorPlanObj");
}

// ---- Class-wide geometry

int CFloorPlanObj::ComparePointsTolerant(const CPointD& a, const CPointD& b)
{
    const bool sameX = std::fabs(a.x - b.x) < 0.1;
    const bool sameY = std::fabs(a.y - b.y) < 0.1;
    if (sameX && sameY)
        return 0;
    if (sameY)
        return b.x > a.x ? 1 : -1;
    return b.y > a.y ? 1 : -1;
}

bool CFloorPlanObj::IsNearlyEqual(double a, double b)
{
    return std::fabs(a - b) < 0.1;
}

double CFloorPlanObj::GetScale() const
{
    return m_pProject ? m_pProject->m_FloorPlanScale : 1.0;
}

CPointD CFloorPlanObj::SnapPoint(const CPointD& drawingPoint) const
{
    const double scale = GetScale();
    CPointD p(drawingPoint.x / scale, drawingPoint.y / scale);
    double step = 1.0;
    if (m_pProject && m_pProject->m_bSnapGridFloorPlan && m_pProject->m_FloorPlanGridSpacing > 0.0)
        step = m_pProject->m_FloorPlanGridSpacing;
    p.x = std::round(p.x / step) * step;
    p.y = std::round(p.y / step) * step;
    return p;
}

// ---- Display-object operations

void CFloorPlanObj::GetBounds(CRectD& out) const
{
    CRectD extent;
    GetFloorPlanExtent(extent);
    const double scale = GetScale();
    out = CRectD(extent.left * scale, extent.top * scale, extent.right * scale, extent.bottom * scale);
}

void CFloorPlanObj::GetDisplayBounds(CRectD& out, bool) const
{
    GetBounds(out);
    out.NormalizeRect();
    const double margin = GetSelectionMargin() + GetLineWidth() / 2.0;
    out.InflateRect(margin, margin);
}

void CFloorPlanObj::Draw(CMyDC& dc)
{
    BuildDisplayList();
    constexpr COLORREF NoColour = static_cast<COLORREF>(-1);
    const auto mapColour = [this](COLORREF colour, int fill) {
        return m_pProject ? m_pProject->MapColor(colour, fill) : colour;
    };
    for (const CDispObj* primitive : m_DisplayList) {
        const COLORREF penColour =
            primitive->m_PenColourCode != 0 ? GetColourForCode(primitive->m_PenColourCode) : primitive->m_PenColour;
        const COLORREF brushColour = primitive->m_BrushColourCode != 0 ? GetColourForCode(primitive->m_BrushColourCode)
                                                                       : primitive->m_BrushColour;
        if (penColour == NoColour || brushColour == NoColour)
            continue;
        // A dashed pen only comes at zero width.
        const bool solid = primitive->m_bSolid != 0;
        CPen pen(solid ? PS_SOLID : PS_DASH, solid ? dc.ScaleX(primitive->m_LineWidth) : 0, mapColour(penColour, 0));
        CBrush brush(mapColour(brushColour, 1));
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        primitive->Draw(dc, CPointD(0.0, 0.0));
        if (oldBrush)
            dc.SelectObject(oldBrush);
        if (oldPen)
            dc.SelectObject(oldPen);
    }
}

void CFloorPlanObj::Offset(const CPointD& delta)
{
    CProjectDispObj::Offset(delta);
    if (m_pProject) {
        CFloorPlanObjArray contained;
        m_pProject->GetContainedFloorPlanObjs(contained, this);
        for (CFloorPlanObj* obj : contained)
            obj->Offset(delta);
    }
    UpdateExtent();
}

void CFloorPlanObj::MoveBy(const CPointD& delta)
{
    CRectD bounds;
    GetBounds(bounds);
    const double scale = GetScale();
    const CPointD target((bounds.left + delta.x) / scale, (bounds.top + delta.y) / scale);
    CRectD extent;
    GetFloorPlanExtent(extent);
    Invalidate();
    OffsetInFloorPlan(CSizeD(target.x - extent.left, target.y - extent.top));
    Invalidate();
}

void CFloorPlanObj::Invalidate()
{
    if (RedrawSuppressCount != 0)
        return;
    if (m_pProject && m_pProject->m_AnnotationArray.GetSize() != 0) {
        CAnnotationArray annotations;
        m_pProject->GetAttachedAnnotations(this, annotations);
        for (CAnnotation* annotation : annotations)
            if (annotation->IsKindOf(RUNTIME_CLASS(CAnnotationFloorPlanObj)))
                annotation->Invalidate();
    }
    CProjectDispObj::Invalidate();
    if (!m_pProject)
        return;
    // The chain is short (an opening in a wall); the bound keeps a damaged file's cycle finite.
    const CProjectDispObj* obj = this;
    for (int depth = 0; depth < 16; ++depth) {
        CFloorPlanObj* container = m_pProject->FindContainerFloorPlanObj(obj);
        if (!container || container == this)
            break;
        container->CProjectDispObj::Invalidate();
        obj = container;
    }
}

void CFloorPlanObj::RecordUndo()
{
    if (m_pProject)
        m_pProject->AddUndoItem(new CUndoFloorPlanObjModify(this));
}

// ---- Operations the floor-plan classes add

CFloorPlanObj* CFloorPlanObj::Clone() const
{
    return new CFloorPlanObj(*this);
}

CFloorPlanObj* CFloorPlanObj::CopyFrom(const CFloorPlanObj* other)
{
    if (!other)
        return nullptr;
    CProjectDispObj::operator=(*other);
    return this;
}

void CFloorPlanObj::BuildDisplayList()
{
    DeleteArrayElements(m_DisplayList);
}

void CFloorPlanObj::GetFloorPlanExtent(CRectD& out) const
{
    out = CRectD(0.0, 0.0, 0.0, 0.0);
}

void CFloorPlanObj::OffsetInFloorPlan(const CSizeD&) {}

void CFloorPlanObj::ApplyOrientation(BYTE, const CRectD&) {}

double CFloorPlanObj::GetLineWidth() const
{
    return 0.0;
}

double CFloorPlanObj::GetSelectionMargin() const
{
    return GetScale();
}

bool CFloorPlanObj::EditNewObject()
{
    return true;
}

void CFloorPlanObj::GetLegacyAnnotationItems(CMyArray<WORD, WORD>& items, BYTE) const
{
    items.Add(2);
}

const WORD* CFloorPlanObj::GetAnnotationItemIds() const
{
    static const WORD ids[] = {2, 0xFFFF};
    return ids;
}

void CFloorPlanObj::GetAnnotationItemLines(WORD item, std::vector<CString>& lines) const
{
    if (item != 2)
        return;
    CString tag;
    GetTag(tag);
    lines.push_back(tag);
}

void CFloorPlanObj::FormatAnnotationItem(WORD item, CAnnotation* annotation) const
{
    if (!annotation)
        return;
    std::vector<CString> lines;
    GetAnnotationItemLines(item, lines);
    for (const CString& line : lines)
        annotation->AddTextLine(line);
}

void CFloorPlanObj::RefitContainers()
{
    UpdateExtent();
    if (!m_pProject)
        return;
    const CProjectDispObj* obj = this;
    for (int depth = 0; depth < 16; ++depth) {
        CFloorPlanObj* container = m_pProject->FindContainerFloorPlanObj(obj);
        if (!container || container == this)
            break;
        container->UpdateExtent();
        obj = container;
    }
}

void CFloorPlanObj::MarkModifiedAndRedraw()
{
    SetProjectModified();
    Invalidate();
}

