// Where the connectors of a drawing cross each other: a spatial index over the horizontal and
// vertical segments of every connector's route, each with its connector's gap distance, that
// answers for one query segment the positions at which other segments cross it.
//
// A horizontal query segment is crossed by a vertical segment whose y range holds the query's y
// strictly inside it and whose x lies within the query's x range, at least the crossing
// connector's gap distance away from both of the query's ends; a vertical query is the same with
// x and y exchanged. The answer lists the crossing coordinates (x for a horizontal query, y for a
// vertical one) ordered by distance from the query's start point. A zero-length or slanted query
// has no crossings.
//
// Each orientation is kept in a uniform grid whose cell side is the mean span of its segments
// (widened when the drawing is so sparse that the cells would outnumber four per segment): a
// segment is listed in its position's column, in every row its span touches, so the segments
// take about twice their number in entries and building is linear after one pass over them. A
// query looks only at the cells of its own row (or column) between its two ends, so on a drawing
// of evenly spread connectors it costs about its length in cells plus the crossings it finds,
// whatever the number of connectors. The grid's rows and columns come from the same arithmetic
// for a segment and for a query, so no crossing is lost at a cell border.
//
// The index holds copies of the coordinates, not the connectors: once a route changes, the index
// must be invalidated and built again before it is asked.
#pragma once

#include "model/CMyArray.h"
#include "model/GeometryD.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CConnectorArray;

class CConnectorCrossingIndex {
public:
    // Forgets every segment; the index is not valid until it is built again.
    void Invalidate();
    // Built and not invalidated since.
    bool IsValid() const { return m_bValid; }

    // Indexes every connector's route with the connector's gap distance (four times its half
    // width), replacing what was indexed before. The index is valid afterwards.
    void Build(const CConnectorArray& connectors);

    // Building in steps, for a caller that holds its routes otherwise: BeginBuild forgets
    // everything, AddRoute adds the horizontal and vertical segments of one route (slanted and
    // zero-length segments cross nothing and are left out), EndBuild sorts and makes the index
    // valid.
    void BeginBuild();
    // gap: drawing units, the least distance of a crossing from the ends of the crossed segment.
    void AddRoute(const CPointDArray& route, double gap);
    void EndBuild();

    // Empties out, then lists the crossing coordinates of the query segment, nearest to from
    // first (drawing units). Nothing while the index is not valid.
    void FindCrossings(const CPointD& from, const CPointD& to, CMyArray<double, double>& out) const;

    // Segments indexed: vertical ones (crossing horizontal queries) and horizontal ones.
    std::size_t GetVerticalCount() const { return m_Vertical.GetSegmentCount(); }
    std::size_t GetHorizontalCount() const { return m_Horizontal.GetSegmentCount(); }
    // Builds finished since the index was made: how often the routes were indexed.
    std::size_t GetBuildCount() const { return m_BuildCount; }

private:
    // The segments of one orientation, each at a position (x of a vertical segment) with an
    // open span (its y range) and its connector's gap distance.
    class CSegmentGrid {
    public:
        void Clear();
        void Add(double position, double spanA, double spanB, double gap);
        void Finish();
        std::size_t GetSegmentCount() const { return m_SegmentCount; }
        // Appends the position of every segment whose open span holds stab and whose position
        // lies in [low, high] at least its gap from both.
        void Find(double stab, double low, double high, CMyArray<double, double>& found) const;

    private:
        struct CSegment {
            double m_Position; // drawing units
            double m_Low;      // drawing units: span start, below m_High
            double m_High;     // drawing units: span end
            double m_Gap;      // drawing units
        };
        // The column of a position and the row of a span coordinate, clamped to the grid.
        std::size_t ColumnOf(double position) const;
        std::size_t RowOf(double span) const;

        std::vector<CSegment> m_Segments;       // added since Clear; listed in the cells by Finish
        double m_PositionOrigin = 0.0;          // drawing units: least position
        double m_PositionEnd = 0.0;             // drawing units: greatest position
        double m_SpanOrigin = 0.0;              // drawing units: least span start
        double m_SpanEnd = 0.0;                 // drawing units: greatest span end
        double m_CellSize = 1.0;                // drawing units
        std::size_t m_Columns = 0;
        std::size_t m_Rows = 0;
        std::vector<std::uint32_t> m_CellStart; // cell (row, column)'s entries: [start[i], start[i + 1]), i = row x columns + column
        std::vector<CSegment> m_Entries;        // each cell's segments
        std::size_t m_SegmentCount = 0;
    };

    CSegmentGrid m_Vertical;   // crossing horizontal queries
    CSegmentGrid m_Horizontal; // crossing vertical queries
    bool m_bValid = false;
    std::size_t m_BuildCount = 0;
};
