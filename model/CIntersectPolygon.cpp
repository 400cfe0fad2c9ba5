#include "model/CIntersectPolygon.h"

#include "common/Utilities.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using CPolygon = CIntersectPolygon::CPolygon;
using CVertex = CIntersectPolygon::CPolygon::CVertex;

// Intersections closer than this (in drawing units, and as edge fractions) are one point.
constexpr double ClipTolerance = 1e-6;

// The ray of the point-in-polygon test starts this far left of the outline's box. Near, so
// that the crossings it computes keep the precision of the outline's own coordinates: from far
// away a crossing 1e-7 off the point would read as the point itself.
constexpr double RayMargin = 1.0;

// Bounds the work on outlines whose coordinates leave the ray test without a way forward
// (steps below the spacing of doubles, NaN): such a test answers "outside" instead of running
// forever.
constexpr int MaxRayMoves = 10000;

// Rejects two edges whose normalised boxes are apart; boxes that only touch go on.
bool BoxesApart(const CPointD& p1, const CPointD& p2, const CPointD& q1, const CPointD& q2)
{
    CRectD p(p1, p2);
    CRectD q(q1, q2);
    p.NormalizeRect();
    q.NormalizeRect();
    return q.right < p.left || q.left > p.right || q.bottom < p.top || q.top > p.bottom;
}

// Fraction of the way from start to end that point lies at. An edge of no length has all of
// its points at its start.
double AlphaAlong(const CPointD& start, const CPointD& end, const CPointD& point)
{
    const double length = start.Distance(end);
    return length == 0.0 ? 0.0 : start.Distance(point) / length;
}

CVertex* FirstVertex(CVertex* head)
{
    if (!head || head->m_IsVertex)
        return head;
    return CPolygon::NextVertex(head);
}

} // namespace

// ---- CPolygon: construction and the list

CPolygon::CPolygon(const CPointDArray& points)
{
    for (const CPointD& p : points)
        AddPoint(p);
}

CPolygon::CPolygon(const CPolygon& other)
{
    CVertex* v = other.m_Head;
    for (int i = 0; i < other.m_Count; ++i, v = v->m_Next) {
        if (v->m_IsVertex)
            AddPoint(v->m_Point);
    }
}

CPolygon::~CPolygon() { RemoveAll(); }

void CPolygon::Link(CVertex* v, CVertex* before)
{
    v->m_Next = before;
    v->m_Prev = before->m_Prev;
    before->m_Prev->m_Next = v;
    before->m_Prev = v;
    ++m_Count;
}

void CPolygon::AddPoint(const CPointD& point)
{
    auto* v = new CVertex(point);
    if (!m_Head) {
        v->m_Prev = v;
        v->m_Next = v;
        m_Head = v;
        m_Count = 1;
        return;
    }
    Link(v, m_Head);
}

void CPolygon::RemoveAll()
{
    CVertex* v = m_Head;
    for (int i = 0; i < m_Count; ++i) {
        CVertex* next = v->m_Next;
        delete v;
        v = next;
    }
    m_Head = nullptr;
    m_Count = 0;
}

CPolygon::CVertex* CPolygon::NextVertex(CVertex* v)
{
    CVertex* n = v->m_Next;
    while (!n->m_IsVertex && n != v)
        n = n->m_Next;
    return n;
}

// ---- CPolygon: measures

CRectD CPolygon::GetBoundingRect() const
{
    CRectD bounds(0.0, 0.0, 0.0, 0.0);
    bool first = true;
    CVertex* v = m_Head;
    for (int i = 0; i < m_Count; ++i, v = v->m_Next) {
        if (!v->m_IsVertex)
            continue;
        if (first)
            bounds = CRectD(v->m_Point, v->m_Point);
        else
            bounds.ExtendRect(v->m_Point);
        first = false;
    }
    return bounds;
}

double CPolygon::GetArea() const
{
    if (m_Count < 3)
        return 0.0;
    double sum = 0.0;
    CVertex* v = m_Head;
    for (int i = 0; i < m_Count; ++i, v = v->m_Next) {
        const CPointD& a = v->m_Point;
        const CPointD& b = v->m_Next->m_Point;
        sum += a.x * b.y - a.y * b.x;
    }
    return std::fabs(sum) / 2.0;
}

int CPolygon::GetOrientation() const
{
    if (m_Count < 3)
        return 0;
    int sum = 0;
    CVertex* v = m_Head;
    for (int i = 0; i < m_Count; ++i, v = v->m_Next)
        sum += CIntersectPolygon::Orientation(v->m_Point, v->m_Next->m_Point, v->m_Next->m_Next->m_Point);
    return sum > 0 ? 1 : (sum < 0 ? -1 : 0);
}

void CPolygon::Orient()
{
    if (GetOrientation() != -1)
        return;
    CVertex* v = m_Head;
    for (int i = 0; i < m_Count; ++i) {
        CVertex* next = v->m_Next;
        std::swap(v->m_Prev, v->m_Next);
        v = next;
    }
}

// ---- CPolygon: comparisons against another polygon

bool CPolygon::IsSame(const CPolygon& other) const
{
    if (!m_Head || !other.m_Head)
        return false;
    CVertex* start = other.m_Head;
    int i = 0;
    for (; i < other.m_Count; ++i, start = start->m_Next) {
        if (!(start->m_Point != m_Head->m_Point))
            break;
    }
    if (i == other.m_Count)
        return false;
    CVertex* a = m_Head;
    CVertex* b = start;
    do {
        if (a->m_Point != b->m_Point)
            return false;
        a = a->m_Next;
        b = b->m_Next;
        if ((a == m_Head) != (b == start))
            return false;
    } while (a != m_Head);
    return true;
}

bool CPolygon::IsInside(const CPointD& point) const
{
    CVertex* first = FirstVertex(m_Head);
    if (!first)
        return false;
    const CRectD bounds = GetBoundingRect();
    // Outside the box, or on its edge (where only the boundary can be): not inside.
    if (!(bounds.left < point.x && point.x < bounds.right && bounds.top < point.y && point.y < bounds.bottom))
        return false;

    CPointD far(bounds.left - RayMargin, point.y);
    double step = 10.0;
    CIntersectionArray list;
    for (int moves = 0; moves <= MaxRayMoves; ++moves) {
        int crossings = 0;
        bool moveRay = false;
        CVertex* s = first;
        do {
            CVertex* e = NextVertex(s);
            if (IntersectEdges(far, point, s->m_Point, e->m_Point, &list)) {
                if (list.GetSize() == 1 && !(list[0].m_Point != point))
                    return false; // on the boundary
                if (list.GetSize() == 1 && list[0].m_Point != s->m_Point && list[0].m_Point != e->m_Point) {
                    ++crossings;
                } else {
                    // Through a vertex or along an edge: no sure count on this ray.
                    moveRay = true;
                    break;
                }
            }
            s = e;
        } while (s != first);
        if (!moveRay)
            return crossings % 2 == 1;

        far.y += step;
        if (far.y > bounds.bottom) {
            step /= 10.0;
            while (bounds.top + step > bounds.bottom)
                step /= 10.0;
            far.y = bounds.top + step;
        }
        if (!(bounds.top + step > bounds.top))
            return false; // the step no longer moves the ray (an outline of no height)
    }
    return false;
}

bool CPolygon::Contains(const CPolygon& other) const
{
    CVertex* v = other.m_Head;
    for (int i = 0; i < other.m_Count; ++i, v = v->m_Next) {
        if (!IsInside(v->m_Point))
            return false;
    }
    CVertex* s = m_Head;
    for (int i = 0; i < m_Count; ++i, s = s->m_Next) {
        CVertex* t = other.m_Head;
        for (int j = 0; j < other.m_Count; ++j, t = t->m_Next) {
            if (IntersectEdges(s->m_Point, s->m_Next->m_Point, t->m_Point, t->m_Next->m_Point))
                return false;
        }
    }
    return true;
}

// ---- CPolygon: intersection records

void CPolygon::InsertIntersection(CVertex* r, CVertex* s, CVertex* e)
{
    // An existing record at r's point stands for r: it takes r's partner in the other polygon.
    const auto takeOver = [r](CVertex* at) {
        at->m_Neighbour = r->m_Neighbour;
        if (r->m_Neighbour)
            r->m_Neighbour->m_Neighbour = at;
        delete r;
    };
    if (r->m_Point.IsEqual(s->m_Point, ClipTolerance)) {
        s->m_IsIntersection = 1;
        s->m_Alpha = 0.0;
        takeOver(s);
        return;
    }
    if (r->m_Point.IsEqual(e->m_Point, ClipTolerance)) {
        e->m_IsIntersection = 1;
        e->m_Alpha = 0.0;
        takeOver(e);
        return;
    }
    // r is not at s, so it belongs after s even when its alpha is within the tolerance of 0
    // (a long edge): the walk starts at the first record after s.
    CVertex* c = s->m_Next;
    while (c != e && IsLess(c->m_Alpha, r->m_Alpha, ClipTolerance))
        c = c->m_Next;
    if (r->m_Point.IsEqual(c->m_Point, ClipTolerance)) {
        takeOver(c);
        return;
    }
    Link(r, c);
}

void CPolygon::Classify(const CPolygon& other)
{
    // Which side of other the edge from r to its neighbour record n lies on: 0 when the edge
    // runs along other, else 1 inside and -1 outside, tested at the edge's mid-point.
    const auto side = [&other](const CVertex* r, const CVertex* n) {
        const CVertex* partner = r->m_Neighbour;
        if (n->m_IsIntersection && partner && n->m_Neighbour &&
            (n->m_Neighbour == partner->m_Prev || n->m_Neighbour == partner->m_Next))
            return 0;
        CPointD mid = n->m_Point;
        r->m_Point.MoveToward(mid, r->m_Point.Distance(n->m_Point) / 2.0);
        return other.IsInside(mid) ? 1 : -1;
    };

    // Start from a record that is no intersection, when there is one: then no run of records
    // along the other polygon wraps round the head, every run is labelled from its first
    // record to its last, and FindStart meets the first record of every run before its last.
    for (int i = 0; i < m_Count && m_Head->m_IsIntersection; ++i)
        m_Head = m_Head->m_Next;

    CVertex* r = m_Head;
    for (int i = 0; i < m_Count; ++i, r = r->m_Next) {
        if (!r->m_IsIntersection) {
            r->m_Type = 0;
            r->m_Crossing = 0;
            continue;
        }
        const int before = side(r, r->m_Prev);
        const int after = side(r, r->m_Next);
        // Rows: side before -1, 0, 1; columns: side after -1, 0, 1.
        static constexpr int types[3][3] = {{3, 1, 1}, {2, 0, 1}, {2, 2, 4}};
        r->m_Type = types[before + 1][after + 1];

        // An entry or exit at the end of a run along the other polygon is linked with the
        // record of the same type where the run began: the run is one entry or exit. The run's
        // inner records (type 0) are passed over; records behind the head are not labelled yet.
        if (r->m_Type == 1 || r->m_Type == 2) {
            CVertex* c = r->m_Prev;
            while (c != m_Head && c != r && c->m_IsIntersection && c->m_Type == 0)
                c = c->m_Prev;
            if (c != r && c->m_IsIntersection && c->m_Type == r->m_Type) {
                r->m_Link = c;
                c->m_Link = r;
            }
        }

        const CVertex* partner = r->m_Neighbour;
        if (partner) {
            const CPointD& pMinus = r->m_Prev->m_Point;
            const CPointD& pPlus = r->m_Next->m_Point;
            const CPointD& qMinus = partner->m_Prev->m_Point;
            const CPointD& qPlus = partner->m_Next->m_Point;
            r->m_Crossing = CIntersectPolygon::Orientation(qMinus, pMinus, qPlus) !=
                            CIntersectPolygon::Orientation(qMinus, pMinus, pPlus);
        } else {
            r->m_Crossing = 0;
        }
    }
}

CPolygon::CVertex* CPolygon::FindStart() const
{
    CVertex* v = m_Head;
    for (int i = 0; i < m_Count; ++i, v = v->m_Next) {
        if (!v->m_IsIntersection)
            continue;
        switch (v->m_Type) {
        case 3:
        case 4:
            return v;
        case 1:
            if (!v->m_Link)
                return v;
            if (v->m_Link->m_Type == 1)
                return v->m_Link;
            break;
        case 2:
            if (!v->m_Link || v->m_Link->m_Type == 2)
                return v;
            break;
        default:
            break;
        }
    }
    return nullptr;
}

// ---- CPolygonArray

void CIntersectPolygon::CPolygonArray::RemoveAll()
{
    for (CPolygon* polygon : *this)
        delete polygon;
    CMyPtrArray<CPolygon>::RemoveAll();
}

// ---- Segments and edges

int CIntersectPolygon::IntersectSegments(const CPointD& a1, const CPointD& a2, const CPointD& b1, const CPointD& b2,
                                         CPointDArray& points, double tolerance)
{
    // Bounding-box rejection, one axis at a time.
    const double ax = a2.x - a1.x;
    const double bx = b1.x - b2.x;
    {
        const double aLo = ax < 0.0 ? a2.x : a1.x;
        const double aHi = ax < 0.0 ? a1.x : a2.x;
        const double bLo = bx > 0.0 ? b2.x : b1.x;
        const double bHi = bx > 0.0 ? b1.x : b2.x;
        if (aHi < bLo || aLo > bHi)
            return 0;
    }
    const double ay = a2.y - a1.y;
    const double by = b1.y - b2.y;
    {
        const double aLo = ay < 0.0 ? a2.y : a1.y;
        const double aHi = ay < 0.0 ? a1.y : a2.y;
        const double bLo = by > 0.0 ? b2.y : b1.y;
        const double bHi = by > 0.0 ? b1.y : b2.y;
        if (aHi < bLo || aLo > bHi)
            return 0;
    }

    // d / f and e / f are the parameters along a and b; both must lie in [0, 1].
    const double cx = a1.x - b1.x;
    const double cy = a1.y - b1.y;
    const double d = by * cx - bx * cy;
    const double f = ay * bx - ax * by;
    if (f > 0.0) {
        if (d < 0.0 || d > f)
            return 0;
    } else if (d > 0.0 || d < f) {
        return 0;
    }
    const double e = ax * cy - ay * cx;
    if (f > 0.0) {
        if (e < 0.0 || e > f)
            return 0;
    } else if (e > 0.0 || e < f) {
        return 0;
    }
    if (f == 0.0)
        return -1;

    const CPointD p(a1.x + d * ax / f, a1.y + d * ay / f);
    for (const CPointD& q : points) {
        if (q.IsEqual(p, tolerance))
            return 1;
    }
    // Keep the list ordered by distance from a1 (|dx| + |dy|); ties keep their order.
    const double m = std::fabs(p.y - a1.y) + std::fabs(p.x - a1.x);
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const CPointD& q = points[i];
        if (std::fabs(q.y - a1.y) + std::fabs(q.x - a1.x) > m) {
            points.InsertAt(i, p);
            return 1;
        }
    }
    points.Add(p);
    return 1;
}

void CIntersectPolygon::IntersectSegmentPairs(const CPointDArray& pairs, const CPointD& a1, const CPointD& a2,
                                              CPointDArray& points, double tolerance)
{
    for (INT_PTR i = 0; i < pairs.GetSize() - 1; i += 2)
        IntersectSegments(a1, a2, pairs[i], pairs[i + 1], points, tolerance);
}

bool CIntersectPolygon::IntersectEdges(const CPointD& p1, const CPointD& p2, const CPointD& q1, const CPointD& q2,
                                       CPolygon::CIntersectionArray* list)
{
    if (list)
        list->RemoveAll();
    if (BoxesApart(p1, p2, q1, q2))
        return false;

    const double den = (q2.y - q1.y) * (p2.x - p1.x) - (p2.y - p1.y) * (q2.x - q1.x);
    const double na = (q2.x - q1.x) * (p1.y - q1.y) - (q2.y - q1.y) * (p1.x - q1.x);
    const double nb = (p2.x - p1.x) * (p1.y - q1.y) - (p2.y - p1.y) * (p1.x - q1.x);

    if (den != 0.0) {
        const double ua = na / den;
        const double ub = nb / den;
        const auto within = [](double u) { return 0.0 <= u && u <= 1.0; };
        if (((ua == 0.0 || ua == 1.0) && within(ub)) || ((ub == 0.0 || ub == 1.0) && within(ua))) {
            // Meeting at an end: take that end's coordinates exactly.
            if (list) {
                const CPointD& at = ua == 0.0 ? p1 : ua == 1.0 ? p2 : ub == 0.0 ? q1 : q2;
                list->Add({at, ua, ub});
            }
            return true;
        }
        if (0.0 < ua && ua < 1.0 && 0.0 < ub && ub < 1.0) {
            if (list)
                list->Add({p1 + (p2 - p1) * ua, ua, ub});
            return true;
        }
        return false;
    }

    if (na != 0.0 || nb != 0.0)
        return false; // parallel
    // Collinear with overlapping boxes: the overlap runs between two corners of the boxes'
    // intersection, chosen by the direction of p.
    if (list) {
        CRectD p(p1, p2);
        CRectD q(q1, q2);
        p.NormalizeRect();
        q.NormalizeRect();
        CRectD overlap;
        overlap.IntersectRect(p, q);
        const bool sameSense = (p2.x >= p1.x && p2.y >= p1.y) || (p2.x <= p1.x && p2.y <= p1.y);
        const CPointD first = sameSense ? overlap.TopLeft() : overlap.BottomLeft();
        const CPointD second = sameSense ? overlap.BottomRight() : overlap.TopRight();
        list->Add({first, AlphaAlong(p1, p2, first), AlphaAlong(q1, q2, first)});
        if (first != second)
            list->Add({second, AlphaAlong(p1, p2, second), AlphaAlong(q1, q2, second)});
    }
    return true;
}

int CIntersectPolygon::Orientation(const CPointD& A, const CPointD& B, const CPointD& C)
{
    const double v = (C.y - B.y) * (B.x - A.x) - (B.y - A.y) * (C.x - B.x);
    return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0);
}


// ---- Polygon intersection
//
// The overlap is found by classifying pieces of edges rather than by tracing labelled
// crossings. First the two outlines are made to agree wherever they come closer than a small
// tolerance: vertices that nearly meet become one point, a vertex that nearly lies on the
// other outline's edge is put into that edge, and edges that cross are split at the crossing.
// After that, two pieces of edge that run together have the same end points exactly. Then each
// piece of edge belongs to the overlap's outline when it lies inside the other outline; a
// piece that both outlines share counts once when they run the same way round and not at all
// when they run opposite ways (the two lie on either side of it). The kept pieces form closed
// loops, which are joined up into the result. The overlap of two simple outlines has no holes,
// so every loop runs the positive way round.
//
// Every decision looks at one piece and the other outline only, so shared edges, extra
// vertices on edges, vertices touching edges or vertices, and coordinates a rounding step
// apart all give the same result, whichever outline comes first.

namespace {

using Ring = std::vector<CPointD>;
using Piece = std::pair<CPointD, CPointD>; // from, to

// Points closer than this fraction of the largest coordinate (taken as at least 1 drawing
// unit) are one point: far above the rounding of a few sums of coordinates, far below what a
// drawing shows.
constexpr double RelativeTolerance = 1e-9;

// Bounds the rounds of making the outlines agree; two or three suffice but for tangles of
// points about the tolerance apart, which stop here with a result off by about their size.
constexpr int MaxRefineRounds = 8;

// One measure of nearness for every decision, so that no two of them disagree about a point.
bool Near(const CPointD& a, const CPointD& b, double tolerance)
{
    return std::hypot(a.x - b.x, a.y - b.y) < tolerance;
}

// A fixed order of points (by x, then y), so that choices between points do not depend on
// which outline they came from.
bool Before(const CPointD& a, const CPointD& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

bool PieceBefore(const Piece& a, const Piece& b)
{
    if (a.first != b.first)
        return Before(a.first, b.first);
    return Before(a.second, b.second);
}

// Twice the signed area of the triangle o, a, b: positive when the turn o -> a -> b is the same
// way as a positive outline's.
double Cross(const CPointD& o, const CPointD& a, const CPointD& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double TwiceSignedArea(const Ring& ring)
{
    double sum = 0.0;
    for (size_t i = 1; i + 1 < ring.size(); ++i)
        sum += Cross(ring[0], ring[i], ring[i + 1]);
    return sum;
}

// Where the projection of p falls on ab (0 at a, 1 at b).
double Along(const CPointD& p, const CPointD& a, const CPointD& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    return length2 == 0.0 ? 0.0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
}

double DistanceToSegment(const CPointD& p, const CPointD& a, const CPointD& b)
{
    const double t = std::clamp(Along(p, a, b), 0.0, 1.0);
    return std::hypot(p.x - (a.x + (b.x - a.x) * t), p.y - (a.y + (b.y - a.y) * t));
}

// Drops every point equal to the one before it (within the tolerance; exactly when it is 0),
// the last one also against the first.
void DropRepeats(Ring& ring, double tolerance)
{
    const auto equal = [tolerance](const CPointD& a, const CPointD& b) {
        return a == b || Near(a, b, tolerance);
    };
    Ring out;
    for (const CPointD& p : ring) {
        if (out.empty() || !equal(p, out.back()))
            out.push_back(p);
    }
    while (out.size() > 1 && equal(out.back(), out.front()))
        out.pop_back();
    ring.swap(out);
}

// The vertex records' points, without repeats and turned to positive orientation; empty when
// the outline encloses nothing.
Ring RingOf(const CPolygon& polygon, double tolerance)
{
    Ring ring;
    const CVertex* v = polygon.GetHead();
    for (int i = 0; i < polygon.GetCount(); ++i, v = v->m_Next) {
        if (v->m_IsVertex)
            ring.push_back(v->m_Point);
    }
    DropRepeats(ring, tolerance);
    const double area = ring.size() < 3 ? 0.0 : TwiceSignedArea(ring);
    if (!(area != 0.0)) // also NaN
        ring.clear();
    else if (area < 0.0)
        std::reverse(ring.begin(), ring.end());
    return ring;
}

double LargestCoordinate(const CPolygon& polygon)
{
    double largest = 0.0;
    const CVertex* v = polygon.GetHead();
    for (int i = 0; i < polygon.GetCount(); ++i, v = v->m_Next)
        largest = std::max({largest, std::fabs(v->m_Point.x), std::fabs(v->m_Point.y)});
    return largest;
}

// A vertex of q within the tolerance of a vertex of p: both take the one of the two points
// that comes first in the fixed order, so that the choice does not depend on which outline is
// which.
void MergeNearVertices(Ring& p, Ring& q, double tolerance)
{
    for (CPointD& b : q) {
        CPointD* nearest = nullptr;
        double nearestDistance = 0.0;
        for (CPointD& a : p) {
            if (!Near(a, b, tolerance))
                continue;
            const double d = a.Distance(b);
            if (!nearest || d < nearestDistance) {
                nearest = &a;
                nearestDistance = d;
            }
        }
        if (nearest) {
            const CPointD kept = Before(*nearest, b) ? *nearest : b;
            *nearest = kept;
            b = kept;
        }
    }
}

// A point to be put into the edge from ring[edge] to the next point, at t along it.
struct Insertion {
    size_t edge;
    double t;
    CPointD point;
};

void Insert(Ring& ring, std::vector<Insertion>& insertions)
{
    if (insertions.empty())
        return;
    std::sort(insertions.begin(), insertions.end(), [](const Insertion& a, const Insertion& b) {
        if (a.edge != b.edge)
            return a.edge < b.edge;
        if (a.t != b.t)
            return a.t < b.t;
        return Before(a.point, b.point);
    });
    Ring out;
    auto it = insertions.begin();
    for (size_t i = 0; i < ring.size(); ++i) {
        out.push_back(ring[i]);
        const CPointD& next = ring[(i + 1) % ring.size()];
        for (; it != insertions.end() && it->edge == i; ++it) {
            if (it->point != out.back() && it->point != next)
                out.push_back(it->point);
        }
    }
    ring.swap(out);
    insertions.clear();
}

// Every vertex of other that lies within the tolerance of an edge of ring, between its ends,
// and is not a vertex of ring already.
void AddVerticesOnEdges(const Ring& ring, const Ring& other, double tolerance, std::vector<Insertion>& insertions)
{
    Ring own = ring;
    std::sort(own.begin(), own.end(), Before);
    for (size_t i = 0; i < ring.size(); ++i) {
        const CPointD& a = ring[i];
        const CPointD& b = ring[(i + 1) % ring.size()];
        for (const CPointD& p : other) {
            if (std::binary_search(own.begin(), own.end(), p, Before))
                continue;
            const double t = Along(p, a, b);
            if (0.0 < t && t < 1.0 && DistanceToSegment(p, a, b) < tolerance)
                insertions.push_back({i, t, p});
        }
    }
}

// The crossing of ab and cd, worked the same way whichever segment comes first and whichever
// way round each is given, so that both outlines receive the very same point.
CPointD CrossingPoint(CPointD a, CPointD b, CPointD c, CPointD d)
{
    if (Before(b, a))
        std::swap(a, b);
    if (Before(d, c))
        std::swap(c, d);
    if (PieceBefore({c, d}, {a, b})) {
        std::swap(a, c);
        std::swap(b, d);
    }
    const double da = Cross(c, d, a);
    const double db = Cross(c, d, b);
    const double t = da / (da - db);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

bool StrictlyApart(double u, double v) { return (u > 0.0 && v < 0.0) || (u < 0.0 && v > 0.0); }

// Edges of p and q that cross in their interiors. The crossing is put into both edges; one
// that falls within the tolerance of an end of either edge is that end instead, put into the
// other edge where the crossing is, so that it keeps its order among the other crossings.
void AddCrossings(const Ring& p, const Ring& q, double tolerance, std::vector<Insertion>& intoP,
                  std::vector<Insertion>& intoQ)
{
    for (size_t i = 0; i < p.size(); ++i) {
        const CPointD& a1 = p[i];
        const CPointD& a2 = p[(i + 1) % p.size()];
        for (size_t j = 0; j < q.size(); ++j) {
            const CPointD& b1 = q[j];
            const CPointD& b2 = q[(j + 1) % q.size()];
            if (a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2)
                continue;
            if (!StrictlyApart(Cross(a1, a2, b1), Cross(a1, a2, b2)) ||
                !StrictlyApart(Cross(b1, b2, a1), Cross(b1, b2, a2)))
                continue;
            const CPointD x = CrossingPoint(a1, a2, b1, b2);
            const double alongP = Along(x, a1, a2);
            const double alongQ = Along(x, b1, b2);
            bool atAnEnd = false;
            for (const CPointD* end : {&a1, &a2}) {
                if (Near(x, *end, tolerance)) {
                    intoQ.push_back({j, alongQ, *end});
                    atAnEnd = true;
                    break;
                }
            }
            for (const CPointD* end : {&b1, &b2}) {
                if (Near(x, *end, tolerance)) {
                    intoP.push_back({i, alongP, *end});
                    atAnEnd = true;
                    break;
                }
            }
            if (!atAnEnd) {
                intoP.push_back({i, alongP, x});
                intoQ.push_back({j, alongQ, x});
            }
        }
    }
}

std::vector<Piece> SortedPieces(const Ring& ring)
{
    std::vector<Piece> pieces;
    for (size_t i = 0; i < ring.size(); ++i)
        pieces.emplace_back(ring[i], ring[(i + 1) % ring.size()]);
    std::sort(pieces.begin(), pieces.end(), PieceBefore);
    return pieces;
}

bool HasPiece(const std::vector<Piece>& sorted, const CPointD& from, const CPointD& to)
{
    return std::binary_search(sorted.begin(), sorted.end(), Piece(from, to), PieceBefore);
}

// Even-odd test with half-open edges; only asked of points away from the boundary.
bool InsideRing(const Ring& ring, const CPointD& p)
{
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const CPointD& a = ring[j];
        const CPointD& b = ring[i];
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x)
                inside = !inside;
        }
    }
    return inside;
}

// The directed pieces of the overlap's outline, in the fixed order; empty when the outlines
// do not overlap.
std::vector<Piece> OverlapOutline(const CPolygon& a, const CPolygon& b)
{
    const double tolerance = RelativeTolerance * std::max({1.0, LargestCoordinate(a), LargestCoordinate(b)});
    Ring p = RingOf(a, tolerance);
    Ring q = RingOf(b, tolerance);
    if (p.empty() || q.empty())
        return {};

    // Each step can bring a vertex within the tolerance of an edge that has just been bent
    // through another point, so the steps repeat until nothing changes. Then two pieces either
    // coincide or stay apart by about the tolerance, except at a shared end, and the test of a
    // piece's mid-point cannot be misled by rounding.
    for (int round = 0; round < MaxRefineRounds; ++round) {
        MergeNearVertices(p, q, tolerance);
        DropRepeats(p, 0.0);
        DropRepeats(q, 0.0);
        if (p.size() < 3 || q.size() < 3)
            return {};
        std::vector<Insertion> intoP;
        std::vector<Insertion> intoQ;
        AddVerticesOnEdges(p, q, tolerance, intoP);
        AddVerticesOnEdges(q, p, tolerance, intoQ);
        if (intoP.empty() && intoQ.empty())
            AddCrossings(p, q, tolerance, intoP, intoQ);
        if (intoP.empty() && intoQ.empty())
            break;
        Insert(p, intoP);
        Insert(q, intoQ);
    }

    const std::vector<Piece> piecesP = SortedPieces(p);
    const std::vector<Piece> piecesQ = SortedPieces(q);
    std::vector<Piece> kept;
    for (const Piece& e : piecesP) {
        if (HasPiece(piecesQ, e.first, e.second))
            kept.push_back(e); // shared, the same way round: once, from p
        else if (!HasPiece(piecesQ, e.second, e.first) && InsideRing(q, e.first.MidPoint(e.second)))
            kept.push_back(e);
    }
    for (const Piece& e : piecesQ) {
        if (!HasPiece(piecesP, e.first, e.second) && !HasPiece(piecesP, e.second, e.first) &&
            InsideRing(p, e.first.MidPoint(e.second)))
            kept.push_back(e);
    }
    std::sort(kept.begin(), kept.end(), PieceBefore);
    return kept;
}

// Which way the outline turns from the direction in to the direction out: the angle in
// (-pi, pi], larger to the inside of a positive outline.
double Turn(const CSizeD& in, const CSizeD& out)
{
    return std::atan2(in.cx * out.cy - in.cy * out.cx, in.cx * out.cx + in.cy * out.cy);
}

// Joins the pieces into closed outlines. Where several pieces leave one point (two parts of
// the overlap meeting in a vertex), the walk takes the sharpest turn to the inside, which
// keeps each part an outline of its own.
void JoinPieces(const std::vector<Piece>& pieces, CIntersectPolygon::CPolygonArray& result)
{
    std::vector<bool> used(pieces.size(), false);
    for (size_t first = 0; first < pieces.size(); ++first) {
        if (used[first])
            continue;
        auto* polygon = new CPolygon;
        size_t k = first;
        for (;;) {
            used[k] = true;
            polygon->AddPoint(pieces[k].first);
            const CPointD& at = pieces[k].second;
            if (at == pieces[first].first)
                break;
            // The pieces are sorted by their first point: those leaving at are one run.
            auto run = std::lower_bound(pieces.begin(), pieces.end(), Piece(at, at),
                                        [](const Piece& e, const Piece& key) { return Before(e.first, key.first); });
            const CSizeD in = at - pieces[k].first;
            size_t next = pieces.size();
            double nextTurn = 0.0;
            for (; run != pieces.end() && run->first == at; ++run) {
                const size_t c = static_cast<size_t>(run - pieces.begin());
                if (used[c])
                    continue;
                const double turn = Turn(in, run->second - at);
                if (next == pieces.size() || turn > nextTurn) {
                    next = c;
                    nextTurn = turn;
                }
            }
            if (next == pieces.size())
                break; // only in a tangle the refinement gave up on: the outline closes here
            k = next;
        }
        if (polygon->GetCount() >= 3)
            result.Add(polygon);
        else
            delete polygon;
    }
}

} // namespace

void CIntersectPolygon::Intersect(const CPolygon& a, const CPolygon& b, CPolygonArray& result)
{
    result.RemoveAll();
    JoinPieces(OverlapOutline(a, b), result);
}

double CIntersectPolygon::GetIntersectionArea(const CPointDArray& a, const CPointDArray& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return 0.0;
    // The area of the outlines that Intersect gives, summed straight from their pieces: where
    // the outlines meet at a tangle of points closer than the tolerance and a loop fails to
    // close, the sum is still out by no more than the tangle's own size. Measured from one of
    // the points, so that large coordinates do not swamp it.
    const std::vector<Piece> pieces = OverlapOutline(CPolygon(a), CPolygon(b));
    if (pieces.empty())
        return 0.0;
    const CPointD origin = pieces.front().first;
    double twice = 0.0;
    for (const Piece& e : pieces)
        twice += Cross(origin, e.first, e.second);
    return std::max(0.0, twice / 2.0);
}
