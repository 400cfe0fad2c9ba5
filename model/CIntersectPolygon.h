// Plane geometry beyond points and rectangles: segment intersections collected into a list
// ordered along the first segment, edge intersections with their edge parameters, and the
// intersection of two simple polygons with the area of their overlap.
//
// The polygon intersection splits both outlines where they cross or touch (making points that
// lie within a rounding tolerance of each other one point), keeps each piece of edge that lies
// inside the other outline, keeps a piece both share once when they run the same way round,
// and joins the kept pieces into outlines. All working lists live only for one call.
//
// The vertex records' labelling (Classify, FindStart, the type, link and crossing fields) is
// the labelling of crossings for a walk along both outlines; the intersection itself does not
// use it.
#pragma once

#include "model/CMyArray.h"
#include "model/GeometryD.h"
#include "platform/core/Types.h"

class CIntersectPolygon {
public:
    // A closed polygon as a circular doubly linked list of records, in insertion order. The
    // polygon owns its records.
    class CPolygon {
    public:
        class CVertex {
        public:
            // A vertex of the input outline.
            explicit CVertex(const CPointD& point) : m_Point(point), m_IsVertex(1) {}
            // An intersection with the other polygon at the given position along its edge.
            CVertex(const CPointD& point, double alpha) : m_Point(point), m_IsIntersection(1), m_Alpha(alpha) {}

            CPointD m_Point;              // drawing units
            CVertex* m_Prev = nullptr;
            CVertex* m_Next = nullptr;
            BYTE m_IsVertex = 0;          // a vertex of the input polygon
            BYTE m_IsIntersection = 0;    // an intersection (a vertex hit by one carries both flags)
            CVertex* m_Neighbour = nullptr; // the record at the same point in the other polygon
            double m_Alpha = 0.0;         // fraction of the edge: 0 at its start, 1 at its end
            int m_Type = 0;               // 0 along, 1 enters, 2 leaves, 3 touches from outside, 4 from inside
            CVertex* m_Link = nullptr;    // partner in a chain of overlapping edges
            BYTE m_Crossing = 0;          // the outlines cross here rather than touch
        };

        // One meeting of two edges: the point and its fraction along each edge.
        struct CIntersection {
            CPointD m_Point;  // drawing units
            double m_AlphaA;  // fraction along the first edge
            double m_AlphaB;  // fraction along the second edge
        };
        using CIntersectionArray = CMyArray<CIntersection, CIntersection>;

        CPolygon() = default;
        // One vertex record per point, in order.
        explicit CPolygon(const CPointDArray& points);
        // A copy of the other polygon's vertex records, in order; intersection-only records are
        // left out and the copies carry only their points.
        CPolygon(const CPolygon& other);
        CPolygon& operator=(const CPolygon&) = delete;
        ~CPolygon();

        CVertex* GetHead() const { return m_Head; }
        int GetCount() const { return m_Count; }

        // Appends a vertex record (before the head, so after the last one).
        void AddPoint(const CPointD& point);
        void RemoveAll();
        // Rectangle of the vertex records; all zero when there is none.
        CRectD GetBoundingRect() const;
        // Unsigned area of the records as a closed outline; 0 for fewer than three.
        double GetArea() const;
        // Sign of the sum of the turns at every record: 1, -1 or 0 (0 also below three records).
        int GetOrientation() const;
        // Reverses the polygon when its orientation is -1.
        void Orient();
        // The same points in the same cyclic order, from any starting record.
        bool IsSame(const CPolygon& other) const;
        // Strictly inside: a point on an edge or on a vertex is outside. The test ray starts just
        // left of the bounding rectangle.
        bool IsInside(const CPointD& point) const;
        // Every record of other is inside and no edges of the two meet (touching counts).
        bool Contains(const CPolygon& other) const;
        // Takes the intersection record r (not yet linked) into the edge from vertex record s to
        // vertex record e, ordered by alpha. A record already at r's point takes r's neighbour
        // instead, and r is deleted.
        void InsertIntersection(CVertex* r, CVertex* s, CVertex* e);
        // Labels every record against the other polygon: type, link and crossing flag. The
        // head first moves on to a record that is no intersection, when there is one, so
        // that no run along the other polygon is cut in two by the head; the run's two ends
        // are linked even when the run spans several edges.
        void Classify(const CPolygon& other);
        // The intersection record a trace starts from, or null when none is left.
        CVertex* FindStart() const;
        // From v, the next record that is a vertex of the input polygon.
        static CVertex* NextVertex(CVertex* v);

    private:
        void Link(CVertex* v, CVertex* before);

        CVertex* m_Head = nullptr;
        int m_Count = 0;
    };

    // Results of an intersection. Unlike the other pointer arrays, this one owns its polygons:
    // RemoveAll and the destructor delete them.
    class CPolygonArray : public CMyPtrArray<CPolygon> {
    public:
        CPolygonArray() = default;
        CPolygonArray(const CPolygonArray&) = delete;
        CPolygonArray& operator=(const CPolygonArray&) = delete;
        ~CPolygonArray() override { RemoveAll(); }
        void RemoveAll();
    };

    CIntersectPolygon() = delete;

    // 0 when segments a1a2 and b1b2 do not meet; -1 when they are collinear and overlap
    // (nothing added); 1 when they meet in one point, which is then in points: added in order
    // of distance from a1 (|dx| + |dy|), unless a point within the tolerance is there already.
    static int IntersectSegments(const CPointD& a1, const CPointD& a2, const CPointD& b1, const CPointD& b2,
                                 CPointDArray& points, double tolerance);
    // IntersectSegments of a1a2 with each pair (pairs[0], pairs[1]), (pairs[2], pairs[3]), ...
    static void IntersectSegmentPairs(const CPointDArray& pairs, const CPointD& a1, const CPointD& a2,
                                      CPointDArray& points, double tolerance);
    // Whether edges p1p2 and q1q2 meet. With a list, it is emptied and receives the meeting
    // point, or both ends of a collinear overlap.
    static bool IntersectEdges(const CPointD& p1, const CPointD& p2, const CPointD& q1, const CPointD& q2,
                               CPolygon::CIntersectionArray* list = nullptr);
    // The intersection of a and b as zero or more positively oriented polygons, one per part of
    // the overlap; result is emptied first. Outlines that only touch (at a vertex or along an
    // edge) give none.
    static void Intersect(const CPolygon& a, const CPolygon& b, CPolygonArray& result);
    // Area of the overlap of two closed outlines, in the square of their units.
    static double GetIntersectionArea(const CPointDArray& a, const CPointDArray& b);
    // -1, 0 or 1: the sign of (C.y - B.y)(B.x - A.x) - (B.y - A.y)(C.x - B.x).
    static int Orientation(const CPointD& A, const CPointD& B, const CPointD& C);
};
