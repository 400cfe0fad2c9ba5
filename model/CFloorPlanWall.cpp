#include "model/CFloorPlanWall.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/CDispObjLine.h"
#include "model/CFloorPlanOpening.h"
#include "model/CIntersectPolygon.h"
#include "model/FloorPlanGeometry.h"
#include "model/OrientGeometry.h"
#include "model/project/CProject.h"
#include "model/project/CUndoItems.h"
#include "platform/core/CArchive.h"

#include <cmath>
#include <numbers>

IMPLEMENT_DYNAMIC(CFloorPlanWall, CFloorPlanObj)

CFloorPlanWall::CFloorPlanWall(CProject* project) : CFloorPlanObj(project), m_CLTDData(this), m_ManualJData(this)
{
    m_ClassTag = ClassTag::FloorPlanWall;
    // The level is still unset, which counts as below grade: the records take the position the
    // next calculation gives the wall.
    SetExterior(true);
}

CFloorPlanWall::CFloorPlanWall(CProject* project, const CPointD& start, const CPointD& end) : CFloorPlanWall(project)
{
    m_Start = start;
    m_End = end;
}

CFloorPlanWall::CFloorPlanWall(const CFloorPlanWall& other)
    : CFloorPlanObj(other), m_CLTDData(this), m_ManualJData(this)
{
    *this = other;
}

CFloorPlanWall& CFloorPlanWall::operator=(const CFloorPlanWall& other)
{
    if (this == &other)
        return *this;
    CFloorPlanObj::operator=(other);
    m_Start = other.m_Start;
    m_End = other.m_End;
    m_bVirtual = other.m_bVirtual;
    m_Height = other.m_Height;
    m_BelowGradeHeight = other.m_BelowGradeHeight;
    m_Level = other.m_Level;
    m_CLTDData = other.m_CLTDData;
    m_ManualJData = other.m_ManualJData;
    m_Length = other.m_Length;
    m_GrossArea = other.m_GrossArea;
    m_BelowGradeArea = other.m_BelowGradeArea;
    m_bExterior = other.m_bExterior;
    return *this;
}

void CFloorPlanWall::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CFloorPlanObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FloorPlanWall, ArchiveVersion::FloorPlanWall);
        ar << m_Start << m_End << m_bVirtual << m_Height << m_BelowGradeHeight << m_Level;
        m_CLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::FloorPlanWall);
    if (version > ArchiveVersion::FloorPlanWall)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FloorPlanWall, "CFloorPlanWall");
    ar >> m_Start >> m_End;
    CheckDrawingPoint(ar, m_Start, version, ArchiveVersion::FloorPlanWall, "CFloorPlanWall");
    CheckDrawingPoint(ar, m_End, version, ArchiveVersion::FloorPlanWall, "CFloorPlanWall");
    if (version >= 5) {
        ar >> m_bVirtual >> m_Height >> m_BelowGradeHeight >> m_Level;
        CheckDrawingValue(ar, m_Height, version, ArchiveVersion::FloorPlanWall, "CFloorPlanWall");
        CheckDrawingValue(ar, m_BelowGradeHeight, version, ArchiveVersion::FloorPlanWall, "CFloorPlanWall");
        m_CLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }

    // Older walls: the CLTD inputs inline, between the heights and the level; no Manual J
    // inputs (the record keeps its defaults).
    m_bVirtual = false;
    if (version >= 3)
        ar >> m_bVirtual;
    ar >> m_CLTDData.m_WallType >> m_Height >> m_BelowGradeHeight >> m_CLTDData.m_U;
    CheckDrawingValue(ar, m_Height, version, ArchiveVersion::FloorPlanWall, "CFloorPlanWall");
    CheckDrawingValue(ar, m_BelowGradeHeight, version, ArchiveVersion::FloorPlanWall, "CFloorPlanWall");
    if (version >= 1)
        ar >> m_CLTDData.m_R;
    else
        m_CLTDData.m_R = SafeReciprocal(m_CLTDData.m_U);
    BYTE mass = 0;
    ar >> mass;
    if (version >= 4) {
        m_CLTDData.m_ConstructionMass = mass;
    } else if (mass >= 1 && mass <= 3) {
        // The construction byte of those versions counted from 1.
        m_CLTDData.m_ConstructionMass = static_cast<BYTE>(mass - 1);
    }
    if (version >= 2)
        ar >> m_Level;
}

// ---- Display-object and floor-plan operations

using namespace FloorPlanGeometry;

void CFloorPlanWall::GetDefaultTagPrefix(CString& out) const
{
    out = m_pProject ? m_pProject->GetTagPrefixSetting(TagPrefix::FloorPlanWall) : CString("???");
}

void CFloorPlanWall::GetTypeName(CString& out) const
{
    out = "Wall";
}

void CFloorPlanWall::GetTypeDescription(CString& out) const
{
    out = CString("Wall") + ", " + (m_bExterior ? "Exterior" : "Interior");
}

int CFloorPlanWall::GetHandleCount() const
{
    return 2;
}

void CFloorPlanWall::GetHandlePosition(CPointD& out, int grip) const
{
    const CPointD& end = grip == 1 ? m_Start : m_End;
    const double scale = GetScale();
    out = CPointD(end.x * scale, end.y * scale);
}

StandardCursor CFloorPlanWall::GetHandleCursor(int) const
{
    return StandardCursor::SizeAll;
}

int CFloorPlanWall::MoveHandle(int grip, const CPointD& to)
{
    if (grip != 1 && grip != 2)
        return grip;
    CPointD current;
    GetHandlePosition(current, grip);
    if (current == to)
        return grip;
    Invalidate();
    const CPointD point = SnapPoint(to);
    if (grip == 1)
        m_Start = point;
    else
        m_End = point;
    Invalidate();
    RefitContainers();
    SetProjectModified();
    return grip;
}

// The band test of walls and openings: a four-corner polygon of half the line width around the
// segment (slanted at its ends), worked in thousandths of a drawing unit.
bool BandMeetsRect(const CFloorPlanObj& obj, const CPointD& a, const CPointD& b, const CRectD& r)
{
    CRectD test = r;
    test.NormalizeRect();
    CRectD bounds;
    obj.GetDisplayBounds(bounds, true);
    CRectD overlap;
    if (overlap.IntersectRect(test, bounds)) // true: the overlap is empty
        return false;
    const double scale = obj.GetScale();
    const double h = static_cast<double>(RoundHalfAway((obj.GetLineWidth() * 1000.0 + 5.0) * 0.5));
    const CPointD A(static_cast<double>(RoundHalfAway(a.x * scale * 1000.0)),
                    static_cast<double>(RoundHalfAway(a.y * scale * 1000.0)));
    const CPointD B(static_cast<double>(RoundHalfAway(b.x * scale * 1000.0)),
                    static_cast<double>(RoundHalfAway(b.y * scale * 1000.0)));
    const double sx = B.x > A.x ? 1.0 : -1.0;
    const double sy = B.y > A.y ? 1.0 : -1.0;
    const std::vector<CPointD> band = {CPointD(A.x - sx * h, A.y + sy * h), CPointD(A.x + sx * h, A.y - sy * h),
                                       CPointD(B.x + sx * h, B.y - sy * h), CPointD(B.x - sx * h, B.y + sy * h)};
    return RectMeetsPolygonRegion(RoundHalfAway(test.left * 1000.0), RoundHalfAway(test.top * 1000.0),
                                  RoundHalfAway(test.right * 1000.0), RoundHalfAway(test.bottom * 1000.0), band);
}

bool CFloorPlanWall::IntersectsRect(const CRectD& r) const
{
    return BandMeetsRect(*this, m_Start, m_End, r);
}

void CFloorPlanWall::GetOpenings(CFloorPlanObjArray& out) const
{
    out.RemoveAll();
    if (m_pProject)
        m_pProject->GetContainedFloorPlanObjsSorted(out, this, false);
}

namespace {

// The unit direction of an angle taken as DirectionFrom gives it (y down).
CPointD UnitOf(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return CPointD(std::cos(radians), -std::sin(radians));
}

CPointD Along(const CPointD& from, const CPointD& unit, double distance)
{
    return CPointD(from.x + unit.x * distance, from.y + unit.y * distance);
}

} // namespace

void CFloorPlanWall::UpdateExtent()
{
    if (!m_pProject)
        return;
    CFloorPlanObjArray openings;
    GetOpenings(openings);
    // Openings that left the wall go to another wall that takes them.
    for (INT_PTR i = openings.GetSize() - 1; i >= 0; --i) {
        CFloorPlanObj* opening = openings[i];
        CRectD bounds;
        opening->GetDisplayBounds(bounds, true);
        if (IntersectsRect(bounds))
            continue;
        CFloorPlanWall* other = m_pProject->FindWallAt(opening);
        if (other && other != this) {
            m_pProject->SetFloorPlanObjContainer(opening, other);
            openings.RemoveAt(i);
        }
    }
    if (!HasValidEnds())
        return;

    const CPointD A = m_Start;
    const CPointD B = m_End;
    const double wallLength = Distance(A, B);
    const CPointD uAB = UnitOf(DirectionFrom(A));
    const CPointD uBA = UnitOf(DirectionFrom(B));
    for (CFloorPlanObj* obj : openings) {
        if (!obj->IsKindOf(RUNTIME_CLASS(CFloorPlanOpening)))
            continue;
        auto* opening = static_cast<CFloorPlanOpening*>(obj);
        CPointD a = opening->m_Start;
        CPointD b = opening->m_End;
        const bool aNearerA = Distance(A, a) <= Distance(A, b);
        CPointDArray crossing;
        const int met = CIntersectPolygon::IntersectSegments(a, b, A, B, crossing, 0.01);
        if (met == 1 && crossing.GetSize() == 1) {
            const CPointD X = crossing[0];
            double ra = Distance(X, a);
            double rb = Distance(X, b);
            const double tA = Distance(X, A);
            const double tB = Distance(X, B);
            // The end nearer A goes toward A, the other toward B.
            const double roomA = aNearerA ? tA : tB;
            const double roomB = aNearerA ? tB : tA;
            if (ra > roomA) {
                const double excess = ra - roomA;
                ra = roomA;
                rb = std::min(rb + excess, roomB);
            } else if (rb > roomB) {
                const double excess = rb - roomB;
                rb = roomB;
                ra = std::min(ra + excess, roomA);
            }
            const CPointD uA = aNearerA ? uBA : uAB; // from X toward the side of a
            const CPointD uB = aNearerA ? uAB : uBA;
            a = Along(X, uA, ra);
            b = Along(X, uB, rb);
        } else {
            const CPointD ka = ClosestPointOnSegment(a, A, B);
            const CPointD kb = ClosestPointOnSegment(b, A, B);
            const double openingLength = Distance(a, b);
            double L = wallLength > openingLength ? openingLength : wallLength;
            if (!(L > 0.0))
                L = 1.0;
            if (ka == A) {
                a = A;
                b = Along(A, uAB, L);
            } else if (ka == B) {
                a = B;
                b = Along(B, uBA, L);
            } else if (kb == A) {
                b = A;
                a = Along(A, uAB, L);
            } else if (kb == B) {
                b = B;
                a = Along(B, uBA, L);
            } else if (Distance(a, ka) <= Distance(b, kb)) {
                a = ka;
                const bool towardA = Distance(A, b) < Distance(A, a);
                b = Along(a, towardA ? uBA : uAB, L);
            } else {
                b = kb;
                const bool towardA = Distance(A, a) < Distance(A, b);
                a = Along(b, towardA ? uBA : uAB, L);
            }
        }
        // The opening's own state is recorded first, so that undoing the wall's change puts the
        // opening back where it was too.
        if (!(a == opening->m_Start) || !(b == opening->m_End))
            opening->RecordUndo();
        opening->SetStart(a);
        opening->SetEnd(b);
    }
}

void CFloorPlanWall::Recalculate()
{
    m_Length = HasValidEnds() ? Distance(m_Start, m_End) : 0.0;
    if (m_BelowGradeHeight > m_Height)
        m_BelowGradeHeight = m_Height;
    m_GrossArea = m_Height * m_Length / 144.0;
    m_BelowGradeArea = m_Length * m_BelowGradeHeight / 144.0;
    if (!m_pProject)
        return;
    if (m_pProject->m_LoadCalculationMethod == 0)
        m_ManualJData.Update();
    else if (m_pProject->m_LoadCalculationMethod == 1)
        m_CLTDData.SyncUR(m_pProject->m_ASHRAECLTDDataProject.m_bInputUValues != 0);
}

CFloorPlanObj* CFloorPlanWall::Clone() const
{
    return new CFloorPlanWall(*this);
}

CFloorPlanObj* CFloorPlanWall::CopyFrom(const CFloorPlanObj* other)
{
    if (!other || !other->IsKindOf(RUNTIME_CLASS(CFloorPlanWall)))
        return nullptr;
    *this = *static_cast<const CFloorPlanWall*>(other);
    return this;
}

void CFloorPlanWall::BuildDisplayList()
{
    DeleteArrayElements(m_DisplayList);
    if (!HasValidEnds())
        return;
    std::vector<CPointD> points = {m_Start, m_End};
    CFloorPlanObjArray openings;
    GetOpenings(openings);
    for (CFloorPlanObj* obj : openings) {
        if (!obj->IsKindOf(RUNTIME_CLASS(CFloorPlanOpening)))
            continue;
        const auto* opening = static_cast<const CFloorPlanOpening*>(obj);
        for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
            const CPointD P = points[i];
            const CPointD Q = points[i + 1];
            CPointD a = opening->m_Start;
            CPointD b = opening->m_End;
            CPointD wa = ClosestPointOnSegment(a, P, Q);
            CPointD wb = ClosestPointOnSegment(b, P, Q);
            if (ComparePointsTolerant(wa, P) == 0)
                a = wa = P;
            else if (ComparePointsTolerant(wa, Q) == 0)
                a = wa = Q;
            if (ComparePointsTolerant(wb, P) == 0)
                b = wb = P;
            else if (ComparePointsTolerant(wb, Q) == 0)
                b = wb = Q;
            if (ComparePointsTolerant(a, b) != 0 && ComparePointsTolerant(a, wa) == 0 &&
                ComparePointsTolerant(b, wb) == 0) {
                const bool aFirst = Distance(P, wa) <= Distance(P, wb);
                const CPointD nearer = aFirst ? wa : wb;
                const CPointD farther = aFirst ? wb : wa;
                points.insert(points.begin() + static_cast<std::ptrdiff_t>(i) + 1, {nearer, farther});
                i += 2; // the scan moves on past the new pair (P, nearer)
            }
        }
    }
    const double scale = GetScale();
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        if (ComparePointsTolerant(points[i], points[i + 1]) == 0)
            continue;
        auto* line = new CDispObjLine(CPointD(points[i].x * scale, points[i].y * scale),
                                      CPointD(points[i + 1].x * scale, points[i + 1].y * scale));
        line->m_LineWidth = GetLineWidth();
        line->m_bSolid = m_bVirtual ? 0 : 1;
        line->m_PenColourCode = 0;
        line->m_PenColour = RGB(200, 180, 160);
        m_DisplayList.Add(line);
    }
}

void CFloorPlanWall::GetFloorPlanExtent(CRectD& out) const
{
    out = CRectD(m_Start.x, m_Start.y, m_End.x, m_End.y);
    out.NormalizeRect();
}

void CFloorPlanWall::OffsetInFloorPlan(const CSizeD& offset)
{
    m_Start.x += offset.cx;
    m_Start.y += offset.cy;
    m_End.x += offset.cx;
    m_End.y += offset.cy;
}

void CFloorPlanWall::ApplyOrientation(BYTE operation, const CRectD& rect)
{
    RecordUndo();
    Invalidate();
    const double scale = GetScale();
    const CRectD frame(rect.left / scale, rect.top / scale, rect.right / scale, rect.bottom / scale);
    OrientPoint(operation, frame, m_Start);
    OrientPoint(operation, frame, m_End);
    CFloorPlanObjArray openings;
    GetOpenings(openings);
    for (CFloorPlanObj* opening : openings)
        opening->ApplyOrientation(operation, rect);
    UpdateExtent();
    SetProjectModified();
    Invalidate();
}

double CFloorPlanWall::GetLineWidth() const
{
    const double inches = m_bVirtual ? 1.0 : (m_bExterior ? 10.0 : 6.0);
    return inches * GetScale();
}

void CFloorPlanWall::GetLegacyAnnotationItems(CMyArray<WORD, WORD>& items, BYTE kind) const
{
    items.Add(kind == 0x20 ? 15 : 2);
}

const WORD* CFloorPlanWall::GetAnnotationItemIds() const
{
    static const WORD ids[] = {2, 15, 0xFFFF};
    return ids;
}

void CFloorPlanWall::GetAnnotationItemLines(WORD item, std::vector<CString>& lines) const
{
    if (item != 15) {
        CFloorPlanObj::GetAnnotationItemLines(item, lines);
        return;
    }
    if (!m_pProject)
        return;
    CRectD extent;
    GetFloorPlanExtent(extent);
    CString text;
    lines.push_back(m_pProject->FormatQuantityString(text, 807, extent.Width(), false, true));
}

void CFloorPlanWall::SetStart(const CPointD& point)
{
    Invalidate();
    m_Start = point;
    if (m_End.x == Unset && m_End.y == Unset)
        m_End = point;
    Invalidate();
}

void CFloorPlanWall::SetEnd(const CPointD& point)
{
    Invalidate();
    m_End = point;
    Invalidate();
}

void CFloorPlanWall::SetExterior(bool exterior)
{
    // The line width follows the flag: only a change needs a redraw. The records are reset
    // every time; a record that already suits the position stays as it is.
    const bool changed = exterior != m_bExterior;
    if (changed)
        Invalidate();
    m_bExterior = exterior;
    m_CLTDData.ResetWallTypeForPosition();
    m_ManualJData.UpdateKind();
    if (changed)
        Invalidate();
}

void CFloorPlanWall::SetLevel(int level)
{
    if (level == m_Level)
        return;
    RecordUndo();
    ApplyLevel(level);
}

void CFloorPlanWall::ApplyLevel(int level)
{
    if (level == m_Level)
        return;
    const int old = m_Level;
    m_Level = level;
    const bool wasBelowGrade = old < 0;
    const bool isBelowGrade = level < 0;
    if (old == Unset || wasBelowGrade != isBelowGrade) {
        m_CLTDData.ResetWallTypeForPosition();
        m_ManualJData.UpdateKind();
        if (m_bExterior && isBelowGrade)
            m_BelowGradeHeight = m_Height;
    }
}

double CFloorPlanWall::DirectionFrom(const CPointD& point) const
{
    const CPointD* from = nullptr;
    const CPointD* to = nullptr;
    if (point == m_Start) {
        from = &m_Start;
        to = &m_End;
    } else if (point == m_End) {
        from = &m_End;
        to = &m_Start;
    } else {
        return 0.0;
    }
    double degrees = std::atan2(from->y - to->y, to->x - from->x) * 180.0 / std::numbers::pi;
    if (degrees < 0.0)
        degrees += 360.0;
    if (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}

double CFloorPlanWall::DirectionInDegrees(bool fromStart) const
{
    const double degrees = DirectionFrom(fromStart ? m_Start : m_End);
    return degrees <= 0.0 ? degrees + 360.0 : degrees;
}

bool CFloorPlanWall::PropertiesDiffer(const CFloorPlanWall& other) const
{
    return CProjectDispObj::Differs(other) || m_bVirtual != other.m_bVirtual || m_Height != other.m_Height ||
           m_BelowGradeHeight != other.m_BelowGradeHeight || m_CLTDData != other.m_CLTDData ||
           m_ManualJData.Differs(other.m_ManualJData);
}

bool CFloorPlanWall::Differs(const CFloorPlanWall& other) const
{
    return !(m_Start == other.m_Start) || !(m_End == other.m_End) || PropertiesDiffer(other);
}

bool CFloorPlanWall::IsDegenerate() const
{
    return ComparePointsTolerant(m_Start, m_End) == 0;
}

bool CFloorPlanWall::EndsInOrder() const
{
    return ComparePointsTolerant(m_Start, m_End) == 1;
}

bool CFloorPlanWall::HasValidEnds() const
{
    return std::isfinite(m_Start.x) && std::isfinite(m_Start.y) && std::isfinite(m_End.x) && std::isfinite(m_End.y) &&
           m_Start.x != Unset && m_Start.y != Unset && m_End.x != Unset && m_End.y != Unset;
}

void CFloorPlanWall::MergeWith(CFloorPlanWall* other, const CPointD& common)
{
    if (!other || other == this)
        return;
    Invalidate();
    if (m_Start == common && other->m_Start == common)
        m_Start = other->m_End;
    else if (m_Start == common && other->m_End == common)
        m_Start = other->m_Start;
    else if (m_End == common && other->m_Start == common)
        m_End = other->m_End;
    else if (m_End == common && other->m_End == common)
        m_End = other->m_Start;
    Invalidate();
    if (!m_pProject)
        return;
    CFloorPlanObjArray openings;
    other->GetOpenings(openings);
    for (INT_PTR i = openings.GetSize() - 1; i >= 0; --i)
        m_pProject->SetFloorPlanObjContainer(openings[i], this);
    m_pProject->RemoveObject(other);
}

CFloorPlanWall* CFloorPlanWall::SplitAt(const CPointD& point)
{
    if (point == m_Start || point == m_End || !m_pProject)
        return nullptr;
    auto* copy = new CFloorPlanWall(*this);
    RecordUndo();
    SetEnd(point);
    copy->m_Start = point;
    m_pProject->InsertFloorPlanWall(copy, nullptr);
    UpdateExtent();
    copy->UpdateExtent();
    return copy;
}
