#include "model/CProjectShape.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CMyDC.h"
#include "model/CSelectProjectDispObjInfo.h"
#include "model/project/CProject.h"
#include "model/project/CUndoItems.h"
#include "platform/core/CArchive.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CProjectShape, CProjectDispObj)

CProjectShape::CProjectShape(CProject* project) : CProjectDispObj(project)
{
    m_ClassTag = ClassTag::ProjectShape;
}

CProjectShape::CProjectShape(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                             COLORREF fillColour, const CPointD&)
    : CProjectDispObj(project), m_bOnTop(onTop), m_LineColour(lineColour), m_LineWidth(lineWidth), m_bFilled(filled),
      m_FillColour(fillColour)
{
    m_ClassTag = ClassTag::ProjectShape;
}

CProjectShape::CProjectShape(const CProjectShape& other)
    : CProjectDispObj(other), m_bOnTop(other.m_bOnTop), m_LineColour(other.m_LineColour),
      m_LineWidth(other.m_LineWidth), m_bFilled(other.m_bFilled), m_FillColour(other.m_FillColour)
{
}

CProjectShape& CProjectShape::operator=(const CProjectShape& other)
{
    if (this == &other)
        return *this;
    CProjectDispObj::operator=(other);
    m_bOnTop = other.m_bOnTop;
    m_LineColour = other.m_LineColour;
    m_LineWidth = other.m_LineWidth;
    m_bFilled = other.m_bFilled;
    m_FillColour = other.m_FillColour;
    return *this;
}

bool CProjectShape::Differs(const CProjectShape& other) const
{
    return CProjectDispObj::Differs(other) || m_bOnTop != other.m_bOnTop || m_LineColour != other.m_LineColour ||
           m_LineWidth != other.m_LineWidth || m_bFilled != other.m_bFilled || m_FillColour != other.m_FillColour;
}

void CProjectShape::CheckVersion(CArchive& ar, CQuorvexFile* file, WORD tag, const char* className)
{
    const WORD version = file->GetObjectVersion(tag);
    if (version != 0)
        ThrowInvalidFileFormat(ar, version, 0, className);
}

void CProjectShape::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShape, ArchiveVersion::ProjectShape);
        ar << m_bOnTop << m_LineColour << m_LineWidth << m_bFilled << m_FillColour;
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShape, "CProjectShape");
    ar >> m_bOnTop >> m_LineColour >> m_LineWidth >> m_bFilled >> m_FillColour;
    CheckDrawingValue(ar, m_LineWidth, 0, 0, "CProjectShape");
}

namespace {

CProjectShape::PropertiesEditor& ShapePropertiesEditor()
{
    static CProjectShape::PropertiesEditor editor;
    return editor;
}

} // namespace

CProjectShape::PropertiesEditor CProjectShape::SetPropertiesEditor(PropertiesEditor editor)
{
    PropertiesEditor previous = std::move(ShapePropertiesEditor());
    ShapePropertiesEditor() = std::move(editor);
    return previous;
}

bool CProjectShape::EditProperties(CProjectDispObjArray* selection, CObArray*, DWORD)
{
    return EditWith(ShapePropertiesEditor(), selection);
}

bool CProjectShape::HasPropertySheet() const
{
    return static_cast<bool>(ShapePropertiesEditor());
}

void CProjectShape::GetDisplayBounds(CRectD& out, bool) const
{
    GetBounds(out);
    const double margin = GetMargin();
    out.InflateRect(margin, margin);
}

void CProjectShape::Draw(CMyDC&) {}

void CProjectShape::RecordUndo()
{
    if (m_pProject)
        m_pProject->AddUndoItem(new CUndoProjectShapeModify(this));
}

void CProjectShape::AddToSelectList(CSelectProjectDispObjInfoArray& list)
{
    list.Add("Project Shape", this, ClassTag::ProjectShape);
}

CProjectShape* CProjectShape::Clone() const
{
    return new CProjectShape(*this);
}

void CProjectShape::CopyFrom(const CProjectShape& other)
{
    if (this == &other)
        return;
    CProjectShape::operator=(other);
}

void CProjectShape::CollectShapes(CProjectShapeArray& out)
{
    out.Add(this);
}

void CProjectShape::Orient(BYTE, const CRectD&) {}

void CProjectShape::Scale(double, double) {}

void CProjectShape::Stretch(const CRectD&, const CPointD&, const CSizeD&) {}

void CProjectShape::StretchPoint(CPointD& p, const CRectD& frame, const CPointD& anchor, const CSizeD& delta)
{
    // A frame without extent on an axis gives no proportion on it: that axis stays.
    if (frame.Width() != 0.0)
        p.x += std::fabs(p.x - anchor.x) / std::fabs(frame.Width()) * delta.cx;
    if (frame.Height() != 0.0)
        p.y += std::fabs(p.y - anchor.y) / std::fabs(frame.Height()) * delta.cy;
}

COLORREF CProjectShape::GetPenColour() const
{
    // Lines are foreground: in black and white they turn black, never white on white.
    return m_pProject ? m_pProject->MapColor(m_LineColour, 0) : m_LineColour;
}

COLORREF CProjectShape::GetBrushColour() const
{
    return m_pProject ? m_pProject->MapColor(m_FillColour, 1) : m_FillColour;
}

bool IsProjectShapeInFront(const CProjectShape* shape)
{
    return shape && shape->IsOnTop();
}

// ---- Pens and brushes

struct CShapePens::Objects {
    CPen m_Pen;
    CBrush m_Brush;
    CBrush m_HeadBrush;
    CPen* m_pOldPen = nullptr;
    CBrush* m_pOldBrush = nullptr;
    bool m_bBrushSelected = false;
};

CShapePens::CShapePens(CMyDC& dc, const CProjectShape& shape, bool withBrush) : m_DC(dc), m_pObjects(new Objects)
{
    m_pObjects->m_Pen.CreatePen(PS_SOLID, dc.ScaleX(shape.m_LineWidth),
                                shape.m_pProject ? shape.m_pProject->MapColor(shape.m_LineColour, 0)
                                                 : shape.m_LineColour);
    m_pObjects->m_pOldPen = dc.SelectObject(&m_pObjects->m_Pen);
    if (withBrush) {
        m_pObjects->m_Brush.CreateSolidBrush(shape.m_pProject ? shape.m_pProject->MapColor(shape.m_FillColour, 1)
                                                              : shape.m_FillColour);
        m_pObjects->m_pOldBrush = dc.SelectObject(&m_pObjects->m_Brush);
        m_pObjects->m_bBrushSelected = true;
    }
}

void CShapePens::UseBrush(COLORREF colour)
{
    m_pObjects->m_HeadBrush.DeleteObject();
    m_pObjects->m_HeadBrush.CreateSolidBrush(colour);
    CBrush* old = m_DC.SelectObject(&m_pObjects->m_HeadBrush);
    if (!m_pObjects->m_bBrushSelected) {
        m_pObjects->m_pOldBrush = old;
        m_pObjects->m_bBrushSelected = true;
    }
}

CShapePens::~CShapePens()
{
    if (m_pObjects->m_pOldPen)
        m_DC.SelectObject(m_pObjects->m_pOldPen);
    if (m_pObjects->m_bBrushSelected && m_pObjects->m_pOldBrush)
        m_DC.SelectObject(m_pObjects->m_pOldBrush);
    delete m_pObjects;
}

// ---- The undo item of a shape's change

IMPLEMENT_DYNAMIC(CUndoProjectShapeModify, CUndoObjectItem)

CUndoProjectShapeModify::CUndoProjectShapeModify(CProjectShape* shape)
    : CUndoObjectItem(shape), m_pSaved(shape->Clone())
{
}

CUndoProjectShapeModify::~CUndoProjectShapeModify()
{
    delete m_pSaved;
}

CProjectShape* CUndoProjectShapeModify::GetShape() const
{
    return static_cast<CProjectShape*>(m_pObject);
}

void CUndoProjectShapeModify::Undo(CProject* project)
{
    CProjectShape* shape = GetShape();
    CProjectShape* present = shape->Clone();
    shape->Invalidate();
    shape->CopyFrom(*m_pSaved);
    project->NoteUndoReplay(shape);
    shape->Invalidate();
    delete m_pSaved;
    m_pSaved = present;
}
