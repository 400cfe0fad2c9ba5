#include "model/CFloorPlanSkylight.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CDispObjRect.h"
#include "model/OrientGeometry.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CFloorPlanSkylight, CFloorPlanObj)

CFloorPlanSkylight::CFloorPlanSkylight(CProject* project) : CFloorPlanObj(project)
{
    m_ClassTag = ClassTag::FloorPlanSkylight;
}

CFloorPlanSkylight::CFloorPlanSkylight(const CFloorPlanSkylight& other)
    : CFloorPlanObj(other), m_Centre(other.m_Centre), m_Length(other.m_Length), m_Width(other.m_Width),
      m_ManualJData(this), m_Area(other.m_Area)
{
    m_ManualJData = other.m_ManualJData;
}

CFloorPlanSkylight& CFloorPlanSkylight::operator=(const CFloorPlanSkylight& other)
{
    if (this == &other)
        return *this;
    CFloorPlanObj::operator=(other);
    m_Centre = other.m_Centre;
    m_Length = other.m_Length;
    m_Width = other.m_Width;
    m_ManualJData = other.m_ManualJData;
    m_Area = other.m_Area;
    return *this;
}

void CFloorPlanSkylight::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CFloorPlanObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FloorPlanSkylight, ArchiveVersion::FloorPlanSkylight);
        ar << m_Centre << m_Length << m_Width;
        m_ManualJData.Serialize(ar, file);
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::FloorPlanSkylight);
    if (version != ArchiveVersion::FloorPlanSkylight)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FloorPlanSkylight, "CFloorPlanSkylight");
    ar >> m_Centre >> m_Length >> m_Width;
    CheckDrawingPoint(ar, m_Centre, version, ArchiveVersion::FloorPlanSkylight, "CFloorPlanSkylight");
    CheckDrawingValue(ar, m_Length, version, ArchiveVersion::FloorPlanSkylight, "CFloorPlanSkylight");
    CheckDrawingValue(ar, m_Width, version, ArchiveVersion::FloorPlanSkylight, "CFloorPlanSkylight");
    m_ManualJData.Serialize(ar, file);
}

void CFloorPlanSkylight::GetDefaultTagPrefix(CString& out) const
{
    out = m_pProject ? m_pProject->GetTagPrefixSetting(TagPrefix::FloorPlanSkylight) : CString("???");
}

void CFloorPlanSkylight::GetTypeName(CString& out) const
{
    out = "Skylight";
}

int CFloorPlanSkylight::GetHandleCount() const
{
    return 8;
}

void CFloorPlanSkylight::GetHandlePosition(CPointD& out, int grip) const
{
    CRectD e;
    GetFloorPlanExtent(e);
    const double cx = (e.left + e.right) / 2.0;
    const double cy = (e.top + e.bottom) / 2.0;
    const CPointD points[8] = {{e.left, e.top},     {cx, e.top},    {e.right, e.top},   {e.right, cy},
                               {e.right, e.bottom}, {cx, e.bottom}, {e.left, e.bottom}, {e.left, cy}};
    const CPointD p = grip >= 1 && grip <= 8 ? points[grip - 1] : CPointD(0.0, 0.0);
    const double scale = GetScale();
    out = CPointD(p.x * scale, p.y * scale);
}

StandardCursor CFloorPlanSkylight::GetHandleCursor(int grip) const
{
    switch (grip) {
    case 1:
    case 5:
        return StandardCursor::SizeNWSE;
    case 2:
    case 6:
        return StandardCursor::SizeNS;
    case 3:
    case 7:
        return StandardCursor::SizeNESW;
    case 4:
    case 8:
        return StandardCursor::SizeWE;
    default:
        return StandardCursor::SizeAll;
    }
}

int CFloorPlanSkylight::MoveHandle(int grip, const CPointD& to)
{
    CPointD current;
    GetHandlePosition(current, grip);
    if (current == to)
        return grip;
    Invalidate();
    const CPointD p = SnapPoint(to);
    CRectD e;
    GetFloorPlanExtent(e);
    if (grip == 1 || grip == 7 || grip == 8)
        e.left = p.x;
    if (grip == 3 || grip == 4 || grip == 5)
        e.right = p.x;
    if (grip == 1 || grip == 2 || grip == 3)
        e.top = p.y;
    if (grip == 5 || grip == 6 || grip == 7)
        e.bottom = p.y;
    // An edge dragged past the opposite one leaves a negative size; the extent and the drawing
    // normalise it.
    m_Centre = CPointD((e.left + e.right) / 2.0, (e.top + e.bottom) / 2.0);
    m_Length = e.bottom - e.top;
    m_Width = e.right - e.left;
    Invalidate();
    RefitContainers();
    SetProjectModified();
    return grip;
}

bool CFloorPlanSkylight::IntersectsRect(const CRectD& r) const
{
    CRectD test = r;
    test.NormalizeRect();
    CRectD bounds;
    GetDisplayBounds(bounds, true);
    CRectD overlap;
    return !overlap.IntersectRect(test, bounds); // true: the overlap is empty
}

void CFloorPlanSkylight::Recalculate()
{
    m_Area = m_Width * m_Length / 144.0;
}

CFloorPlanObj* CFloorPlanSkylight::Clone() const
{
    return new CFloorPlanSkylight(*this);
}

CFloorPlanObj* CFloorPlanSkylight::CopyFrom(const CFloorPlanObj* other)
{
    if (!other || !other->IsKindOf(RUNTIME_CLASS(CFloorPlanSkylight)))
        return nullptr;
    *this = *static_cast<const CFloorPlanSkylight*>(other);
    return this;
}

void CFloorPlanSkylight::BuildDisplayList()
{
    DeleteArrayElements(m_DisplayList);
    CRectD bounds;
    GetBounds(bounds);
    auto* rect = new CDispObjRect(bounds);
    rect->m_LineWidth = GetLineWidth();
    rect->m_PenColourCode = 1;
    rect->m_BrushColourCode = 0;
    rect->m_BrushColour = RGB(255, 255, 208);
    m_DisplayList.Add(rect);
}

void CFloorPlanSkylight::GetFloorPlanExtent(CRectD& out) const
{
    out = CRectD(m_Centre.x - m_Width / 2.0, m_Centre.y - m_Length / 2.0, m_Centre.x + m_Width / 2.0,
                 m_Centre.y + m_Length / 2.0);
    out.NormalizeRect();
}

void CFloorPlanSkylight::OffsetInFloorPlan(const CSizeD& offset)
{
    m_Centre.x += offset.cx;
    m_Centre.y += offset.cy;
}

void CFloorPlanSkylight::ApplyOrientation(BYTE operation, const CRectD& rect)
{
    RecordUndo();
    Invalidate();
    const double scale = GetScale();
    const CRectD frame(rect.left / scale, rect.top / scale, rect.right / scale, rect.bottom / scale);
    OrientPoint(operation, frame, m_Centre);
    SetProjectModified();
    Invalidate();
}

double CFloorPlanSkylight::GetLineWidth() const
{
    return GetScale();
}

bool CFloorPlanSkylight::Differs(const CFloorPlanSkylight& other) const
{
    return CProjectDispObj::Differs(other) || !(m_Centre == other.m_Centre) || m_Length != other.m_Length ||
           m_Width != other.m_Width || m_ManualJData.Differs(other.m_ManualJData);
}
