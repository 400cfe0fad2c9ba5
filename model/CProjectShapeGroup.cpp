#include "model/CProjectShapeGroup.h"

#include "common/CQuorvexFile.h"
#include "model/CProjectShapeCircle.h"
#include "model/CProjectShapeEllipse.h"
#include "model/CProjectShapeLineArrow.h"
#include "model/CProjectShapePolygon.h"
#include "model/CProjectShapePolylineArrow.h"
#include "model/CProjectShapeRoundSquare.h"
#include "model/CProjectShapeSquare.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CProjectShapeGroup, CProjectShape)

namespace {

// Groups being read, one inside the other. User-interface thread only.
int GroupLoadDepth = 0;

const char* const GroupRefusal = "CProjectShapeGroup: m_Array: Unsupported Object Type";

// The rectangle's grip positions on a rectangle (1 top-left, then clockwise to 8 left-centre).
CPointD GroupGrip(const CRectD& r, int grip)
{
    switch (grip) {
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
        return CPointD(0.0, 0.0);
    }
}

// The union rule of group bounds.
void Unite(CRectD& running, const CRectD& member)
{
    if (running.IsRectEmpty())
        running = member;
    else
        running.ExtendRect(member);
}

} // namespace

CProjectShape* CreateProjectShape(WORD tag, CProject* project)
{
    switch (tag) {
    case ClassTag::ProjectShapeGroup:
        return new CProjectShapeGroup(project);
    case ClassTag::ProjectShapeLine:
        return new CProjectShapeLine(project);
    case ClassTag::ProjectShapeRect:
        return new CProjectShapeRect(project);
    case ClassTag::ProjectShapeRoundRect:
        return new CProjectShapeRoundRect(project);
    case ClassTag::ProjectShapeEllipse:
        return new CProjectShapeEllipse(project);
    case ClassTag::ProjectShapePolygon:
        return new CProjectShapePolygon(project);
    case ClassTag::ProjectShapePolyline:
        return new CProjectShapePolyline(project);
    case ClassTag::ProjectShapeSquare:
        return new CProjectShapeSquare(project);
    case ClassTag::ProjectShapeRoundSquare:
        return new CProjectShapeRoundSquare(project);
    case ClassTag::ProjectShapeCircle:
        return new CProjectShapeCircle(project);
    case ClassTag::ProjectShapeLineArrow:
        return new CProjectShapeLineArrow(project);
    case ClassTag::ProjectShapePolylineArrow:
        return new CProjectShapePolylineArrow(project);
    default:
        return nullptr;
    }
}

CProjectShapeGroup::CProjectShapeGroup(CProject* project) : CProjectShape(project)
{
    m_ClassTag = ClassTag::ProjectShapeGroup;
}

CProjectShapeGroup::CProjectShapeGroup(CProject* project, const CProjectShapeArray& shapes) : CProjectShape(project)
{
    m_ClassTag = ClassTag::ProjectShapeGroup;
    for (const CProjectShape* shape : shapes)
        m_Array.Add(shape->Clone());
}

CProjectShapeGroup::CProjectShapeGroup(const CProjectShapeGroup& other) : CProjectShape(other)
{
    CloneMembersOf(other);
}

CProjectShapeGroup::~CProjectShapeGroup()
{
    DeleteMembers();
}

void CProjectShapeGroup::DeleteMembers()
{
    for (CProjectShape* member : m_Array)
        delete member;
    m_Array.RemoveAll();
}

void CProjectShapeGroup::TakeMembers(CProjectShapeArray& out)
{
    out.Append(m_Array);
    m_Array.RemoveAll();
}

void CProjectShapeGroup::CloneMembersOf(const CProjectShapeGroup& other)
{
    for (const CProjectShape* member : other.m_Array)
        m_Array.Add(member->Clone());
}

void CProjectShapeGroup::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectShape::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShapeGroup, 0);
        ar << static_cast<DWORD>(m_Array.GetSize());
        for (CProjectShape* member : m_Array) {
            ar << member->m_ClassTag;
            member->Serialize(ar, file);
        }
        return;
    }
    CheckVersion(ar, file, ClassTag::ProjectShapeGroup, "CProjectShapeGroup");
    DeleteMembers();
    DWORD count = 0;
    ar >> count;
    // Every member takes at least its two-byte tag.
    ar.CheckCount(count, sizeof(WORD));
    if (GroupLoadDepth >= MaxLoadDepth)
        ThrowInvalidFileFormat(ar, 0, 0, GroupRefusal);
    struct Depth {
        Depth() { ++GroupLoadDepth; }
        ~Depth() { --GroupLoadDepth; }
    } depth;
    CProject* project = file->GetProject();
    for (DWORD i = 0; i < count; ++i) {
        WORD tag = 0;
        ar >> tag;
        CProjectShape* member = CreateProjectShape(tag, project);
        if (!member)
            ThrowInvalidFileFormat(ar, 0, 0, GroupRefusal);
        // The member belongs to the group before it reads itself, so that a failed read
        // leaves nothing behind.
        m_Array.Add(member);
        member->Serialize(ar, file);
    }
}

void CProjectShapeGroup::SetProject(CProject* project)
{
    CProjectShape::SetProject(project);
    for (CProjectShape* member : m_Array)
        member->SetProject(project);
}

void CProjectShapeGroup::GetBounds(CRectD& out) const
{
    out.SetRectEmpty();
    for (const CProjectShape* member : m_Array) {
        CRectD bounds;
        member->GetBounds(bounds);
        Unite(out, bounds);
    }
}

void CProjectShapeGroup::GetDisplayBounds(CRectD& out, bool withoutAnnotations) const
{
    out.SetRectEmpty();
    for (const CProjectShape* member : m_Array) {
        CRectD bounds;
        member->GetDisplayBounds(bounds, withoutAnnotations);
        Unite(out, bounds);
    }
}

void CProjectShapeGroup::GetHandlePosition(CPointD& out, int grip) const
{
    CRectD bounds;
    GetBounds(bounds);
    out = GroupGrip(bounds, grip);
}

StandardCursor CProjectShapeGroup::GetHandleCursor(int grip) const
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

int CProjectShapeGroup::MoveHandle(int grip, const CPointD& to)
{
    if (grip < 1 || grip > 8)
        return grip;
    CRectD b;
    GetBounds(b);
    // The point opposite the grip stays.
    static constexpr int Opposite[9] = {0, 5, 6, 7, 8, 1, 2, 3, 4};
    const CPointD anchor = GroupGrip(b, Opposite[grip]);
    CSizeD delta(0.0, 0.0);
    if ((grip == 1 || grip == 7 || grip == 8) && to.x < b.right)
        delta.cx = to.x - b.left;
    if ((grip == 3 || grip == 4 || grip == 5) && to.x > b.left)
        delta.cx = to.x - b.right;
    if ((grip == 1 || grip == 2 || grip == 3) && to.y < b.bottom)
        delta.cy = to.y - b.top;
    if ((grip == 5 || grip == 6 || grip == 7) && to.y > b.top)
        delta.cy = to.y - b.bottom;
    Invalidate();
    for (CProjectShape* member : m_Array)
        member->Stretch(b, anchor, delta);
    Invalidate();
    SetProjectModified();
    return grip;
}

void CProjectShapeGroup::MoveBy(const CPointD& delta)
{
    for (CProjectShape* member : m_Array)
        member->MoveBy(delta);
}

bool CProjectShapeGroup::IntersectsRect(const CRectD& r) const
{
    for (const CProjectShape* member : m_Array) {
        if (member->IntersectsRect(r))
            return true;
    }
    return false;
}

void CProjectShapeGroup::Draw(CMyDC&) {}

CProjectShape* CProjectShapeGroup::Clone() const
{
    return new CProjectShapeGroup(*this);
}

void CProjectShapeGroup::CopyFrom(const CProjectShape& other)
{
    if (this == &other || !other.IsKindOf(RUNTIME_CLASS(CProjectShapeGroup)))
        return;
    CProjectShape::CopyFrom(other);
    DeleteMembers();
    CloneMembersOf(static_cast<const CProjectShapeGroup&>(other));
}

void CProjectShapeGroup::CollectShapes(CProjectShapeArray& out)
{
    for (CProjectShape* member : m_Array)
        member->CollectShapes(out);
}

bool CProjectShapeGroup::IsOnTop() const
{
    for (const CProjectShape* member : m_Array) {
        if (member->IsOnTop())
            return true;
    }
    return false;
}

void CProjectShapeGroup::Orient(BYTE operation, const CRectD& frame)
{
    RecordUndo();
    Invalidate();
    // The group's own undo item holds the members as they were; items of the members would
    // outlive them once that item is undone.
    if (m_pProject)
        ++m_pProject->m_UndoSuspend;
    for (CProjectShape* member : m_Array)
        member->Orient(operation, frame);
    if (m_pProject)
        --m_pProject->m_UndoSuspend;
    SetProjectModified();
    Invalidate();
}

void CProjectShapeGroup::Scale(double sx, double sy)
{
    for (CProjectShape* member : m_Array)
        member->Scale(sx, sy);
}

void CProjectShapeGroup::Stretch(const CRectD& frame, const CPointD& anchor, const CSizeD& delta)
{
    for (CProjectShape* member : m_Array)
        member->Stretch(frame, anchor, delta);
}
