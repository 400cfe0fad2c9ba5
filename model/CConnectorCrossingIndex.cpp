#include "model/CConnectorCrossingIndex.h"

#include "model/CConnector.h"

#include <algorithm>
#include <cmath>

// ---- One orientation

namespace {

// Cells allowed per segment before the cells grow: keeps a sparse drawing's grid small.
constexpr double MaxCellsPerSegment = 4.0;
constexpr double SpareCells = 64.0;

} // namespace

void CConnectorCrossingIndex::CSegmentGrid::Clear()
{
    m_Segments.clear();
    m_Columns = 0;
    m_Rows = 0;
    m_CellStart.clear();
    m_Entries.clear();
    m_SegmentCount = 0;
}

void CConnectorCrossingIndex::CSegmentGrid::Add(double position, double spanA, double spanB, double gap)
{
    // A segment without span holds no coordinate strictly inside it; one off the number line (a
    // damaged file) crosses nothing.
    if (spanA == spanB || !std::isfinite(position) || !std::isfinite(spanA) || !std::isfinite(spanB) ||
        !std::isfinite(gap))
        return;
    m_Segments.push_back({position, std::min(spanA, spanB), std::max(spanA, spanB), gap});
}

std::size_t CConnectorCrossingIndex::CSegmentGrid::ColumnOf(double position) const
{
    const double column = std::floor((position - m_PositionOrigin) / m_CellSize);
    if (!(column > 0.0)) // NaN too
        return 0;
    return static_cast<std::size_t>(std::min(column, static_cast<double>(m_Columns - 1)));
}

std::size_t CConnectorCrossingIndex::CSegmentGrid::RowOf(double span) const
{
    const double row = std::floor((span - m_SpanOrigin) / m_CellSize);
    if (!(row > 0.0)) // NaN too
        return 0;
    return static_cast<std::size_t>(std::min(row, static_cast<double>(m_Rows - 1)));
}

void CConnectorCrossingIndex::CSegmentGrid::Finish()
{
    m_SegmentCount = m_Segments.size();
    m_Entries.clear();
    m_CellStart.clear();
    m_Columns = 0;
    m_Rows = 0;
    if (m_Segments.empty())
        return;

    double totalSpan = 0.0;
    m_PositionOrigin = m_PositionEnd = m_Segments.front().m_Position;
    m_SpanOrigin = m_Segments.front().m_Low;
    m_SpanEnd = m_Segments.front().m_High;
    for (const CSegment& s : m_Segments) {
        m_PositionOrigin = std::min(m_PositionOrigin, s.m_Position);
        m_PositionEnd = std::max(m_PositionEnd, s.m_Position);
        m_SpanOrigin = std::min(m_SpanOrigin, s.m_Low);
        m_SpanEnd = std::max(m_SpanEnd, s.m_High);
        totalSpan += s.m_High - s.m_Low;
    }
    // Cells as long as the mean span list each segment in about two rows; a sparse drawing gets
    // larger cells so that there are not many more cells than segments.
    const double count = static_cast<double>(m_Segments.size());
    const double width = m_PositionEnd - m_PositionOrigin;
    const double height = m_SpanEnd - m_SpanOrigin;
    const double maxCells = MaxCellsPerSegment * count + SpareCells;
    const auto lines = [](double extent, double size) { return std::floor(extent / size) + 1.0; };
    m_CellSize = totalSpan / count;
    for (int grow = 0; grow < 64 && !(lines(width, m_CellSize) * lines(height, m_CellSize) <= maxCells); ++grow)
        m_CellSize *= std::max(1.5, std::sqrt(lines(width, m_CellSize) * lines(height, m_CellSize) / maxCells));
    if (lines(width, m_CellSize) * lines(height, m_CellSize) <= maxCells) {
        m_Columns = static_cast<std::size_t>(lines(width, m_CellSize));
        m_Rows = static_cast<std::size_t>(lines(height, m_CellSize));
    } else {
        // Coordinates so far apart that no cell size fits them: one cell.
        m_Columns = 1;
        m_Rows = 1;
    }

    // Each segment in its column, in every row from its span start's to its span end's: counted
    // into the cell after its own, summed so that each cell holds its start, placed by moving
    // each cell's start on to its end, and the starts put back by shifting them down one cell.
    const std::size_t cells = m_Columns * m_Rows;
    m_CellStart.assign(cells + 1, 0);
    for (const CSegment& s : m_Segments) {
        const std::size_t column = ColumnOf(s.m_Position);
        for (std::size_t row = RowOf(s.m_Low), last = RowOf(s.m_High); row <= last; ++row)
            ++m_CellStart[row * m_Columns + column + 1];
    }
    for (std::size_t i = 1; i <= cells; ++i)
        m_CellStart[i] += m_CellStart[i - 1];
    m_Entries.resize(m_CellStart[cells]);
    for (const CSegment& s : m_Segments) {
        const std::size_t column = ColumnOf(s.m_Position);
        for (std::size_t row = RowOf(s.m_Low), last = RowOf(s.m_High); row <= last; ++row)
            m_Entries[m_CellStart[row * m_Columns + column]++] = s;
    }
    for (std::size_t i = cells; i > 0; --i)
        m_CellStart[i] = m_CellStart[i - 1];
    m_CellStart[0] = 0;
    // Kept empty with its room for the next build.
    m_Segments.clear();
}

void CConnectorCrossingIndex::CSegmentGrid::Find(double stab, double low, double high,
                                                 CMyArray<double, double>& found) const
{
    if (m_Columns == 0 || !(m_SpanOrigin < stab && stab < m_SpanEnd) || high < m_PositionOrigin ||
        low > m_PositionEnd)
        return;
    const std::size_t rowStart = RowOf(stab) * m_Columns;
    const std::size_t first = m_CellStart[rowStart + ColumnOf(low)];
    const std::size_t last = m_CellStart[rowStart + ColumnOf(high) + 1];
    // The cells of the row between the two columns lie one after the other. About half of what
    // they list is not crossed, and which half is a toss-up for a branch: every candidate's
    // position is written, and the next one goes over it unless this one crossed.
    const INT_PTR before = found.GetSize();
    found.SetSize(before + static_cast<INT_PTR>(last - first));
    double* out = found.GetData() + before;
    const CSegment* const entries = m_Entries.data();
    for (std::size_t i = first; i < last; ++i) {
        const CSegment& s = entries[i];
        *out = s.m_Position;
        out += (s.m_Low < stab) & (stab < s.m_High) & (s.m_Position - low >= s.m_Gap) & (high - s.m_Position >= s.m_Gap);
    }
    found.SetSize(out - found.GetData());
}

// ---- The index

void CConnectorCrossingIndex::Invalidate()
{
    m_Vertical.Clear();
    m_Horizontal.Clear();
    m_bValid = false;
}

void CConnectorCrossingIndex::BeginBuild()
{
    Invalidate();
}

void CConnectorCrossingIndex::AddRoute(const CPointDArray& route, double gap)
{
    for (INT_PTR k = 1; k < route.GetSize(); ++k) {
        const CPointD& a = route[k - 1];
        const CPointD& b = route[k];
        if (a.x == b.x)
            m_Vertical.Add(a.x, a.y, b.y, gap);
        else if (a.y == b.y)
            m_Horizontal.Add(a.y, a.x, b.x, gap);
    }
}

void CConnectorCrossingIndex::EndBuild()
{
    m_Vertical.Finish();
    m_Horizontal.Finish();
    m_bValid = true;
    ++m_BuildCount;
}

void CConnectorCrossingIndex::Build(const CConnectorArray& connectors)
{
    BeginBuild();
    for (const CConnector* connector : connectors) {
        if (connector)
            AddRoute(connector->m_Route, connector->GetCrossingGap());
    }
    EndBuild();
}

void CConnectorCrossingIndex::FindCrossings(const CPointD& from, const CPointD& to, CMyArray<double, double>& out) const
{
    out.RemoveAll();
    if (!m_bValid)
        return;
    bool ascending = true; // the query runs toward larger coordinates
    if (from.y == to.y && from.x != to.x) {
        m_Vertical.Find(from.y, std::min(from.x, to.x), std::max(from.x, to.x), out);
        ascending = from.x < to.x;
    } else if (from.x == to.x && from.y != to.y) {
        m_Horizontal.Find(from.x, std::min(from.y, to.y), std::max(from.y, to.y), out);
        ascending = from.y < to.y;
    } else {
        return; // no length, or slanted
    }
    // Every crossing lies between the two ends, so nearer the start means earlier along the
    // query's direction.
    double* const first = out.GetData();
    double* const last = first + out.GetSize();
    if (ascending)
        std::sort(first, last);
    else
        std::sort(first, last, [](double a, double b) { return a > b; });
}
