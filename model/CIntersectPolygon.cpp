#include "model/CIntersectPolygon.h"

#include "common/Utilities.h"

#include <algorithm>
#include <cmath>

namespace {

using CPolygon = CIntersectPolygon::CPolygon;
using CVertex = CIntersectPolygon::CPolygon::CVertex;

// Intersections closer than this (in drawing units, and as edge fractions) are one point.
constexpr double ClipTolerance = 1e-6;

// The ray of the point-in-polygon test starts this far to the left.
constexpr double RayStartX = -1e9;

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

    CPointD far(RayStartX, point.y);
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

namespace {

// Whether the walk came to x along the run that ends at x: from x's link itself, or from the
// run's inner records (intersections of type 0) that lie between the two.
bool CameAlongRun(const CVertex* x, const CVertex* previous, int count)
{
    if (previous->m_Link == x)
        return true;
    const bool forward = previous == x->m_Prev;
    const CVertex* c = previous;
    for (int i = 0; i < count && c->m_IsIntersection && c->m_Type == 0; ++i) {
        c = forward ? c->m_Prev : c->m_Next;
        if (c == x->m_Link)
            return true;
    }
    return false;
}

// One trace from start through both labelled polygons. States: 1 forward along the current
// polygon, 2 backward, 3 and 4 at a crossing, switching to the other polygon. Appends the
// points to out; false when the walk did not come back to its start within the step limit.
bool Trace(CVertex* start, CPolygon& out, int maxSteps)
{
    int state = 3;
    CVertex* previous = start;
    CVertex* x = start;
    for (int steps = 0; steps < maxSteps; ++steps) {
        const bool forward = state == 1;
        if (x->m_Type != 0) {
            if (state == 1 || state == 2) {
                const int s = state;
                switch (x->m_Type) {
                case 1:
                case 2:
                    if (x->m_Type == s && x->m_Link && CameAlongRun(x, previous, maxSteps))
                        state = s;
                    else
                        state = forward ? 3 : 4;
                    x->m_Type = 0;
                    break;
                case 3:
                    state = x->m_Crossing ? (forward ? 4 : 3) : (forward ? 3 : 4);
                    x->m_Type = forward ? 2 : 1;
                    break;
                case 4:
                    state = x->m_Crossing ? (forward ? 4 : 3) : (forward ? 3 : 4);
                    x->m_Type = forward ? 1 : 2;
                    break;
                default:
                    break;
                }
            } else {
                const int s = state;
                switch (x->m_Type) {
                case 1:
                    state = 1;
                    x->m_Type = 0;
                    break;
                case 2:
                    state = 2;
                    x->m_Type = 0;
                    break;
                case 3:
                    state = x->m_Crossing ? s : (s == 3 ? 4 : 3);
                    x->m_Type = 0;
                    break;
                case 4:
                    state = s == 3 ? 2 : 1;
                    x->m_Type = s == 3 ? 1 : 2;
                    break;
                default:
                    break;
                }
            }
        }
        CVertex* next = nullptr;
        if (state == 1) {
            out.AddPoint(x->m_Point);
            next = x->m_Next;
        } else if (state == 2) {
            out.AddPoint(x->m_Point);
            next = x->m_Prev;
        } else {
            next = x->m_Neighbour;
        }
        if (!next)
            return false;
        previous = x;
        x = next;
        if (x == start) {
            // The start is used up: a start that touched from inside kept a type for a second
            // visit, which the closed walk has made, and would otherwise start the same
            // polygon again.
            start->m_Type = 0;
            return true;
        }
    }
    return false;
}

} // namespace

void CIntersectPolygon::Intersect(const CPolygon& a, const CPolygon& b, CPolygonArray& result)
{
    result.RemoveAll();
    CPolygon A(a);
    CPolygon B(b);
    if (!A.GetHead() || !B.GetHead())
        return;
    A.Orient();
    B.Orient();

    const CRectD boxA = A.GetBoundingRect();
    const CRectD boxB = B.GetBoundingRect();
    if (boxB.right < boxA.left || boxB.left > boxA.right || boxB.bottom < boxA.top || boxB.top > boxA.bottom)
        return;

    if (A.IsSame(B)) {
        result.Add(new CPolygon(A));
        return;
    }
    if (A.Contains(B)) {
        result.Add(new CPolygon(B));
        return;
    }
    if (B.Contains(A)) {
        result.Add(new CPolygon(A));
        return;
    }

    CPolygon::CIntersectionArray list;
    CVertex* v = A.GetHead();
    do {
        CVertex* vNext = CPolygon::NextVertex(v);
        CVertex* s = B.GetHead();
        do {
            CVertex* sNext = CPolygon::NextVertex(s);
            IntersectEdges(v->m_Point, vNext->m_Point, s->m_Point, sNext->m_Point, &list);
            for (const CPolygon::CIntersection& hit : list) {
                auto* f = new CVertex(hit.m_Point, hit.m_AlphaA);
                auto* h = new CVertex(hit.m_Point, hit.m_AlphaB);
                f->m_Neighbour = h;
                h->m_Neighbour = f;
                A.InsertIntersection(f, v, vNext);
                B.InsertIntersection(h, s, sNext);
            }
            s = sNext;
        } while (s != B.GetHead());
        v = vNext;
    } while (v != A.GetHead());

    A.Classify(B);
    B.Classify(A);

    // A sound walk passes each record a few times at most; a longer one is going round in
    // circles. Every trace uses up its start (type 0 stays 0), so tracing ends.
    const int maxSteps = 4 * (A.GetCount() + B.GetCount()) + 8;
    while (CVertex* start = A.FindStart()) {
        auto* polygon = new CPolygon;
        result.Add(polygon);
        if (!Trace(start, *polygon, maxSteps)) {
            // A walk that cannot close has no meaning as an outline: drop it and stop tracing.
            result.RemoveAt(result.GetUpperBound());
            delete polygon;
            break;
        }
    }
}

double CIntersectPolygon::GetIntersectionArea(const CPointDArray& a, const CPointDArray& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return 0.0;
    const CPolygon pa(a);
    const CPolygon pb(b);
    CPolygonArray result;
    Intersect(pa, pb, result);
    double area = 0.0;
    for (const CPolygon* polygon : result)
        area += polygon->GetArea();
    return area;
}
