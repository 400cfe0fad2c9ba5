// The project's floor-plan walls and rooms: joining the walls the user drew, deriving the rooms
// from closed wall loops, and the containment of doors and windows in walls.
#include "model/project/CProject.h"

#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanRoom.h"
#include "model/CFloorPlanWall.h"
#include "model/CIntersectPolygon.h"
#include "model/CMyDC.h"
#include "model/CPhysicalConnection.h"
#include "model/DocumentViews.h"
#include "model/FloorPlanGeometry.h"
#include "model/project/CUndoItems.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr INT_PTR HintObjectsLeaving = 3;

// One end of one wall while the wall operations run.
struct CWallEntry {
    CFloorPlanWall* m_pWall;
    BYTE m_bStart;   // 1 the wall's start point, 0 its end point
    CPointD m_Point; // floor-plan inches
    double m_Angle;  // degrees in (0, 360]: the wall's direction leaving the point
};

CWallEntry MakeEntry(CFloorPlanWall* wall, bool start)
{
    CWallEntry entry{wall, static_cast<BYTE>(start ? 1 : 0), start ? wall->m_Start : wall->m_End, 0.0};
    entry.m_Angle = wall->DirectionFrom(entry.m_Point);
    while (entry.m_Angle <= 0.0)
        entry.m_Angle += 360.0;
    return entry;
}

bool SamePoint(const CPointD& a, const CPointD& b)
{
    return std::fabs(a.x - b.x) < 0.01 && std::fabs(a.y - b.y) < 0.01;
}

// By y, then x (within 0.01 equal), then the larger angle first (within 0.01 equal). The
// tolerances make the order less than strict; a merge sort stays within its range whatever the
// comparison answers.
bool EntryBefore(const CWallEntry& a, const CWallEntry& b)
{
    if (std::fabs(a.m_Point.y - b.m_Point.y) >= 0.01)
        return a.m_Point.y < b.m_Point.y;
    if (std::fabs(a.m_Point.x - b.m_Point.x) >= 0.01)
        return a.m_Point.x < b.m_Point.x;
    if (std::fabs(a.m_Angle - b.m_Angle) >= 0.01)
        return a.m_Angle > b.m_Angle;
    return false;
}

void SortWallEntries(std::vector<CWallEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), EntryBefore);
}

// The point groups of a sorted entry list: entries at the same point (within 0.01 of the
// group's first entry). Returns the group of each entry and the groups' first entries.
void GroupEntries(const std::vector<CWallEntry>& entries, std::vector<int>& groupOf, std::vector<int>& groupStart)
{
    groupOf.assign(entries.size(), 0);
    groupStart.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (groupStart.empty() ||
            !SamePoint(entries[static_cast<std::size_t>(groupStart.back())].m_Point, entries[i].m_Point))
            groupStart.push_back(static_cast<int>(i));
        groupOf[i] = static_cast<int>(groupStart.size()) - 1;
    }
}

double RoundToHundredth(double v)
{
    return std::round(v * 100.0) / 100.0;
}

CPointD RoundPoint(const CPointD& p)
{
    return CPointD(RoundToHundredth(p.x), RoundToHundredth(p.y));
}

// A uniform grid over floor-plan rectangles: which items may lie near a point or a rectangle.
class CCellGrid {
public:
    explicit CCellGrid(double cell) : m_Cell(cell > 0.0 && std::isfinite(cell) ? cell : 1.0) {}

    void Add(int item, const CRectD& r)
    {
        const long long x0 = Cell(r.left), x1 = Cell(r.right), y0 = Cell(r.top), y1 = Cell(r.bottom);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > 4096) {
            m_Everywhere.push_back(item); // too large for the grid: looked at by every query
            return;
        }
        for (long long y = y0; y <= y1; ++y)
            for (long long x = x0; x <= x1; ++x)
                m_Cells[Key(x, y)].push_back(item);
    }

    // Items whose rectangle may meet r (each once per cell it shares with r; callers filter).
    template <class F> void Visit(const CRectD& r, F&& f) const
    {
        const long long x0 = Cell(r.left), x1 = Cell(r.right), y0 = Cell(r.top), y1 = Cell(r.bottom);
        for (int item : m_Everywhere)
            f(item);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > 4096) {
            for (const auto& [key, items] : m_Cells)
                for (int item : items)
                    f(item);
            return;
        }
        for (long long y = y0; y <= y1; ++y)
            for (long long x = x0; x <= x1; ++x)
                if (auto it = m_Cells.find(Key(x, y)); it != m_Cells.end())
                    for (int item : it->second)
                        f(item);
    }

private:
    long long Cell(double v) const
    {
        const double c = std::floor(v / m_Cell);
        return static_cast<long long>(std::clamp(c, -1.0e9, 1.0e9));
    }
    static std::uint64_t Key(long long x, long long y)
    {
        return (static_cast<std::uint64_t>(x) << 32) ^ (static_cast<std::uint64_t>(y) & 0xFFFFFFFFull);
    }

    double m_Cell;
    std::unordered_map<std::uint64_t, std::vector<int>> m_Cells;
    std::vector<int> m_Everywhere;
};

CRectD SegmentBox(const CFloorPlanWall* wall, double margin)
{
    CRectD r(wall->m_Start.x, wall->m_Start.y, wall->m_End.x, wall->m_End.y);
    r.NormalizeRect();
    r.InflateRect(margin, margin);
    return r;
}

// A cell size near the typical length of the walls.
double TypicalWallLength(const CMyObArray<CFloorPlanWall>& walls)
{
    double sum = 0.0;
    int count = 0;
    for (const CFloorPlanWall* wall : walls) {
        if (wall && wall->HasValidEnds()) {
            sum += std::fabs(wall->m_End.x - wall->m_Start.x) + std::fabs(wall->m_End.y - wall->m_Start.y);
            ++count;
        }
    }
    return count > 0 && sum > 0.0 ? std::max(sum / count, 1.0) : 120.0;
}

} // namespace

// ---- Containment

void CProject::SetFloorPlanObjContainer(CFloorPlanObj* obj, CFloorPlanObj* container)
{
    for (INT_PTR i = 0; i < m_PhysicalConnectionArray.GetSize(); ++i) {
        CPhysicalConnection* connection = m_PhysicalConnectionArray[i];
        if (!connection || connection->m_pContained != obj)
            continue;
        if (container) {
            if (m_UndoSuspend == 0)
                AddUndoItem(new CUndoPhysicalConnectionModify(connection));
            connection->m_pContainer = container;
            NoteRelationsChanged(connection);
            container->UpdateExtent();
        } else {
            if (m_UndoSuspend == 0)
                AddUndoItem(new CUndoPhysicalConnectionRemove(connection, static_cast<int>(i)));
            RemovePhysicalConnectionAt(static_cast<int>(i));
        }
        return;
    }
}

void CProject::GetContainedFloorPlanObjs(CFloorPlanObjArray& out, const CProjectDispObj* container) const
{
    if (m_PhysicalConnectionArray.GetSize() == 0)
        return;
    CProjectDispObjArray contained;
    GetContainedObjects(contained, container);
    for (CProjectDispObj* obj : contained)
        if (obj && obj->IsKindOf(RUNTIME_CLASS(CFloorPlanObj)))
            out.Add(static_cast<CFloorPlanObj*>(obj));
}

void CProject::GetContainedFloorPlanObjsSorted(CFloorPlanObjArray& out, const CProjectDispObj* container,
                                               bool nested) const
{
    const INT_PTR first = out.GetSize();
    GetContainedFloorPlanObjs(out, container);
    if (nested) {
        // The list grows while it is scanned; a bound keeps a damaged file's cycle finite.
        for (INT_PTR i = first; i < out.GetSize() && out.GetSize() < 100000; ++i)
            GetContainedFloorPlanObjs(out, out[i]);
    }
    std::vector<CFloorPlanObj*> sorted(out.begin() + first, out.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const CFloorPlanObj* a, const CFloorPlanObj* b) {
        CRectD ra, rb;
        a->GetFloorPlanExtent(ra);
        b->GetFloorPlanExtent(rb);
        return ra.left < rb.left;
    });
    for (std::size_t i = 0; i < sorted.size(); ++i)
        out[first + static_cast<INT_PTR>(i)] = sorted[i];
}

int CProject::GetFloorOfPoint(const CPointD& point) const
{
    const double y = std::round(point.y * 1000.0) / 1000.0;
    int floor = m_FloorsAbove;
    if (m_GuideHorizontalSpacing > 0.0 && std::isfinite(y)) {
        const double bands = std::floor((y - m_GuideHorizontalStart) / m_GuideHorizontalSpacing);
        floor = static_cast<int>(std::clamp(static_cast<double>(m_FloorsAbove) - bands, -1.0e6, 1.0e6));
    }
    return std::clamp(floor, -m_FloorsBelow, std::max(m_FloorsAbove, -m_FloorsBelow));
}

CPointD CProject::ApplyFloorPlanScaleToPoint(const CPointD& point) const
{
    return CPointD(point.x * m_FloorPlanScale, point.y * m_FloorPlanScale);
}

void CProject::DrawFloorPlan(CMyDC& dc)
{
    for (CFloorPlanRoom* room : m_FloorPlanRoomArray)
        if (room)
            room->Draw(dc);
    for (CFloorPlanWall* wall : m_FloorPlanWallArray)
        if (wall)
            wall->Draw(dc);
    for (CFloorPlanObj* obj : m_FloorPlanObjArray)
        if (obj)
            obj->Draw(dc);
}

// ---- Joining walls

bool CProject::JoinWalls()
{
    if (m_FloorPlanWallArray.GetSize() == 0)
        return false;
    bool changed = false;
    std::unordered_set<const CFloorPlanWall*> removal;
    for (CFloorPlanWall* wall : m_FloorPlanWallArray) {
        if (wall && wall->HasValidEnds() && wall->IsDegenerate())
            removal.insert(wall);
    }
    const auto usable = [&removal](const CFloorPlanWall* wall) {
        return wall && wall->HasValidEnds() && removal.count(wall) == 0;
    };

    // Crossings and overlaps, pair by pair in list order. The grid spares the pairs whose
    // boxes cannot meet; walls added or changed meanwhile enter it again.
    CCellGrid grid(TypicalWallLength(m_FloorPlanWallArray));
    const auto enter = [&grid, this](int index) { grid.Add(index, SegmentBox(m_FloorPlanWallArray[index], 0.02)); };
    for (int i = 0; i < static_cast<int>(m_FloorPlanWallArray.GetSize()); ++i)
        if (m_FloorPlanWallArray[i] && m_FloorPlanWallArray[i]->HasValidEnds())
            enter(i);
    const auto record = [this](CFloorPlanWall* wall) {
        if (m_UndoSuspend == 0)
            AddUndoItem(new CUndoFloorPlanObjModify(wall));
    };
    const auto split = [&](CFloorPlanWall* wall, const CPointD& d) {
        auto* copy = new CFloorPlanWall(*wall);
        copy->m_Start = d;
        InsertFloorPlanWall(copy, nullptr);
        enter(static_cast<int>(m_FloorPlanWallArray.GetSize()) - 1);
        record(wall);
        wall->m_End = d;
        changed = true;
    };

    std::vector<int> visited(static_cast<std::size_t>(m_FloorPlanWallArray.GetSize()), -1);
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(m_FloorPlanWallArray.GetSize()); ++i) {
        CFloorPlanWall* h = m_FloorPlanWallArray[i];
        bool again = true;
        while (again && usable(h)) {
            again = false;
            candidates.clear();
            grid.Visit(SegmentBox(h, 0.02), [&](int j) {
                if (j > i && visited[static_cast<std::size_t>(j)] != i)
                    candidates.push_back(j);
            });
            std::sort(candidates.begin(), candidates.end());
            candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
            for (std::size_t k = 0; k < candidates.size() && usable(h); ++k) {
                visited[static_cast<std::size_t>(candidates[k])] = i;
                CFloorPlanWall* m = m_FloorPlanWallArray[candidates[k]];
                if (!usable(m))
                    continue;
                const CPointD b = RoundPoint(h->m_Start), e = RoundPoint(h->m_End);
                const CPointD c = RoundPoint(m->m_Start), f = RoundPoint(m->m_End);
                CPointDArray points;
                const int met = CIntersectPolygon::IntersectSegments(b, e, c, f, points, 0.01);
                const INT_PTR before = m_FloorPlanWallArray.GetSize();
                bool moved = false;
                if (met == 1 && points.GetSize() == 1) {
                    const CPointD d = points[0];
                    const bool onH = d.IsEqual(b, 0.01) || d.IsEqual(e, 0.01);
                    const bool onM = d.IsEqual(c, 0.01) || d.IsEqual(f, 0.01);
                    if (!onH) {
                        split(h, d);
                        if (!onM)
                            split(m, d);
                        moved = true;
                    } else if (!onM) {
                        split(m, d);
                        moved = true;
                    }
                } else if (met == -1) {
                    const auto C = CFloorPlanObj::ComparePointsTolerant;
                    const int dh = C(b, e), dm = C(c, f), F = C(b, c), G = C(b, f), I = C(e, c), H = C(e, f);
                    const CFloorPlanWall* out = nullptr;
                    if (F == 0 && H == 0)
                        out = m;
                    else if (F == 0 && H == dh)
                        out = H == dm ? h : nullptr;
                    else if (F == 0)
                        out = H != dm ? m : nullptr;
                    else if (G == 0 && I == 0)
                        out = m;
                    else if (G == 0 && I == dh)
                        out = I != dm ? h : nullptr;
                    else if (G == 0)
                        out = I == dm ? m : nullptr;
                    else if (I == 0 && G == dh)
                        out = G != dm ? m : nullptr;
                    else if (I == 0)
                        out = G == dm ? h : nullptr;
                    else if (H == 0 && F == dh)
                        out = F == dm ? m : nullptr;
                    else if (H == 0)
                        out = F != dm ? h : nullptr;
                    else if (F == G && F != I && F != H)
                        out = m;
                    else if (F != G && F == I && F != H)
                        out = h;
                    else if (G == H && H == dm) {
                        record(m);
                        m->m_Start = dm == I ? b : e;
                        changed = moved = true;
                    } else if (F == I && F != dm) {
                        record(m);
                        m->m_End = dm == H ? e : b;
                        changed = moved = true;
                    }
                    if (out) {
                        removal.insert(out);
                        changed = true;
                    }
                }
                if (moved) {
                    // New pieces and changed walls are looked at again from the grid.
                    if (visited.size() < static_cast<std::size_t>(m_FloorPlanWallArray.GetSize()))
                        visited.resize(static_cast<std::size_t>(m_FloorPlanWallArray.GetSize()), -1);
                    for (INT_PTR n = before; n < m_FloorPlanWallArray.GetSize(); ++n)
                        visited[static_cast<std::size_t>(n)] = -1;
                    enter(candidates[k]);
                    enter(i);
                    again = true;
                    break;
                }
            }
        }
    }

    // Straight continuations where exactly two wall ends meet.
    std::vector<CWallEntry> entries;
    entries.reserve(static_cast<std::size_t>(m_FloorPlanWallArray.GetSize()) * 2);
    for (CFloorPlanWall* wall : m_FloorPlanWallArray) {
        if (usable(wall)) {
            entries.push_back(MakeEntry(wall, true));
            entries.push_back(MakeEntry(wall, false));
        }
    }
    SortWallEntries(entries);
    std::size_t at = 0;
    while (at < entries.size()) {
        std::size_t size = 1;
        while (at + size < entries.size() && SamePoint(entries[at].m_Point, entries[at + size].m_Point))
            ++size;
        if (size != 2) {
            at += size;
            continue;
        }
        CFloorPlanWall* A = entries[at].m_pWall;
        CFloorPlanWall* B = entries[at + 1].m_pWall;
        const bool bSharedStart = entries[at + 1].m_bStart != 0;
        const CPointD bFar = bSharedStart ? B->m_End : B->m_Start;
        const double angleA = entries[at].m_Angle;
        double angleB = B->DirectionFrom(bFar);
        while (angleB <= 0.0)
            angleB += 360.0;
        if (A == B || std::fabs(angleA - angleB) >= 0.01 || A->PropertiesDiffer(*B)) {
            at += size;
            continue;
        }
        record(A);
        const bool aSharedStart = entries[at].m_bStart != 0;
        if (aSharedStart)
            A->m_Start = bFar;
        else
            A->m_End = bFar;
        removal.insert(B);
        record(B);
        B->m_Start = CPointD(0.0, 0.0);
        B->m_End = CPointD(0.0, 0.0);
        CFloorPlanObjArray openings;
        GetContainedFloorPlanObjsSorted(openings, B, false);
        for (INT_PTR n = openings.GetSize() - 1; n >= 0; --n)
            SetFloorPlanObjContainer(openings[n], A);
        changed = true;
        // B's far entry now stands for A's moved end: same point, same direction. Every group
        // before this one was looked at with walls of the same properties and directions, so
        // the scan goes on here rather than from the first entry.
        for (CWallEntry& entry : entries) {
            if (entry.m_pWall == B && entry.m_bStart == (bSharedStart ? 0 : 1)) {
                entry.m_pWall = A;
                entry.m_bStart = aSharedStart ? 1 : 0;
            }
        }
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at),
                      entries.begin() + static_cast<std::ptrdiff_t>(at) + 2);
    }

    // Removal, in list order.
    std::vector<CFloorPlanWall*> leaving;
    for (CFloorPlanWall* wall : m_FloorPlanWallArray)
        if (wall && removal.count(wall) != 0)
            leaving.push_back(wall);
    for (CFloorPlanWall* wall : leaving) {
        if (RemoveObject(wall))
            changed = true;
        if (m_pDocument)
            UpdateDocumentViews(m_pDocument, HintObjectsLeaving, wall);
    }
    return changed;
}

// ---- Rooms from walls

namespace {

// The entry list of the room tracing, with point groups whose members leave as walls are taken
// out.
class CRoomTracer {
public:
    explicit CRoomTracer(const CMyObArray<CFloorPlanWall>& walls)
    {
        for (CFloorPlanWall* wall : walls) {
            if (wall && wall->HasValidEnds() && !wall->IsDegenerate()) {
                m_Entries.push_back(MakeEntry(wall, true));
                m_Entries.push_back(MakeEntry(wall, false));
            }
        }
        SortWallEntries(m_Entries);
        std::vector<int> groupStart;
        GroupEntries(m_Entries, m_GroupOf, groupStart);
        m_Groups.resize(groupStart.size());
        std::unordered_map<const CFloorPlanWall*, int> firstEntry;
        firstEntry.reserve(m_Entries.size() / 2);
        m_Partner.assign(m_Entries.size(), -1);
        m_WallOf.assign(m_Entries.size(), -1);
        int wallCount = 0;
        for (std::size_t i = 0; i < m_Entries.size(); ++i) {
            m_Groups[static_cast<std::size_t>(m_GroupOf[i])].push_back(static_cast<int>(i));
            auto [it, inserted] = firstEntry.emplace(m_Entries[i].m_pWall, static_cast<int>(i));
            if (inserted) {
                m_WallOf[i] = wallCount++;
            } else {
                m_Partner[i] = it->second;
                m_Partner[static_cast<std::size_t>(it->second)] = static_cast<int>(i);
                m_WallOf[i] = m_WallOf[static_cast<std::size_t>(it->second)];
            }
        }
        m_OnPath.assign(static_cast<std::size_t>(wallCount), -1);
        m_Alive.assign(m_Entries.size(), 1);
        m_AliveCount = m_Entries.size();
        for (std::size_t g = 0; g < m_Groups.size(); ++g)
            if (m_Groups[g].size() == 1)
                m_Pending.push_back(static_cast<int>(g));
    }

    bool Empty() const { return m_AliveCount == 0; }

    // Takes out every wall with an end that touches nothing, until none is left. The groups
    // that came down to one end since the last call are the only ones to look at.
    void PruneDeadEnds()
    {
        while (!m_Pending.empty()) {
            const auto& group = m_Groups[static_cast<std::size_t>(m_Pending.back())];
            m_Pending.pop_back();
            if (group.size() == 1)
                RemoveWallOf(group.front());
        }
    }

    // Traces one path from the first entry; true with the walls of a closed loop in out. A path
    // that comes back to one of its walls ends there without a room. Afterwards the path's
    // walls that no other loop can use are taken out.
    bool TraceOne(CFloorPlanWallArray& out)
    {
        while (m_First < m_Entries.size() && !m_Alive[m_First])
            ++m_First;
        const int first = static_cast<int>(m_First);
        std::vector<int>& path = m_Path;
        path.assign(1, first);
        ++m_Trace;
        m_OnPath[static_cast<std::size_t>(m_WallOf[m_First])] = m_Trace;
        bool closed = false;
        for (;;) {
            const int far = m_Partner[static_cast<std::size_t>(path.back())];
            const auto& group = m_Groups[static_cast<std::size_t>(m_GroupOf[static_cast<std::size_t>(far)])];
            const auto pos = std::find(group.begin(), group.end(), far) - group.begin();
            const int next = pos == 0 ? group.back() : group[static_cast<std::size_t>(pos - 1)];
            if (next == first) {
                closed = true;
                break;
            }
            const int wall = m_WallOf[static_cast<std::size_t>(next)];
            int& mark = m_OnPath[static_cast<std::size_t>(wall)];
            if (mark == m_Trace) {
                // The walk came back along a wall it already took (a wall that links a loop to
                // another): the path ends just after that wall, so that only the walls up to
                // the link leave and the loop beyond it can still be traced.
                const auto again = std::find_if(path.begin(), path.end(), [this, wall](int entry) {
                    return m_WallOf[static_cast<std::size_t>(entry)] == wall;
                });
                path.erase(again + 1, path.end());
                break;
            }
            mark = m_Trace;
            path.push_back(next);
        }

        out.RemoveAll();
        if (closed)
            for (int entry : path)
                out.Add(m_Entries[static_cast<std::size_t>(entry)].m_pWall);

        // The sizes of the corners before anything leaves.
        std::vector<std::size_t> startCorner(path.size()), endCorner(path.size());
        for (std::size_t k = 0; k < path.size(); ++k) {
            startCorner[k] = GroupSize(path[k]);
            endCorner[k] = GroupSize(m_Partner[static_cast<std::size_t>(path[k])]);
        }
        std::vector<int> leaving;
        std::size_t forward = 0;
        for (; forward < path.size(); ++forward) {
            leaving.push_back(path[forward]);
            if (endCorner[forward] > 2)
                break;
        }
        if (startCorner[0] <= 2) {
            for (std::size_t k = path.size() - 1; k > forward; --k) {
                leaving.push_back(path[k]);
                if (startCorner[k] >= 3)
                    break;
            }
        }
        for (int entry : leaving)
            if (m_Alive[static_cast<std::size_t>(entry)])
                RemoveWallOf(entry);
        return closed;
    }

private:
    std::size_t GroupSize(int entry) const
    {
        return m_Groups[static_cast<std::size_t>(m_GroupOf[static_cast<std::size_t>(entry)])].size();
    }

    void RemoveWallOf(int entry)
    {
        for (int e : {entry, m_Partner[static_cast<std::size_t>(entry)]}) {
            if (e < 0 || !m_Alive[static_cast<std::size_t>(e)])
                continue;
            m_Alive[static_cast<std::size_t>(e)] = 0;
            --m_AliveCount;
            auto& group = m_Groups[static_cast<std::size_t>(m_GroupOf[static_cast<std::size_t>(e)])];
            group.erase(std::find(group.begin(), group.end(), e));
            if (group.size() == 1)
                m_Pending.push_back(m_GroupOf[static_cast<std::size_t>(e)]);
        }
    }

    std::vector<CWallEntry> m_Entries;      // sorted
    std::vector<int> m_GroupOf;             // the point group of each entry
    std::vector<std::vector<int>> m_Groups; // the entries still in each group, in entry order
    std::vector<int> m_Partner;             // the other entry of the same wall
    std::vector<char> m_Alive;
    std::size_t m_AliveCount = 0;
    std::size_t m_First = 0;    // no entry before it is alive
    std::vector<int> m_Pending; // groups that may have come down to one end
    std::vector<int> m_WallOf;  // a number of the entry's wall, 0 .. walls - 1
    std::vector<int> m_OnPath;  // by wall number: the trace that put it on its path
    std::vector<int> m_Path;    // the entries of the present trace
    int m_Trace = 0;
};

} // namespace

void CProject::BuildRoomsFromWalls()
{
    // A closed loop found: the room it makes, kept light until it is known to be new.
    struct CFoundRoom {
        CFloorPlanWallArray m_Walls; // in chain order
        CPointDArray m_Outline;      // floor-plan inches
        int m_Level;
    };

    // Trace the closed loops.
    std::vector<CFoundRoom> found;
    {
        CRoomTracer tracer(m_FloorPlanWallArray);
        CFloorPlanWallArray loop;
        for (;;) {
            tracer.PruneDeadEnds();
            if (tracer.Empty())
                break;
            if (!tracer.TraceOne(loop))
                continue;
            CFoundRoom room;
            room.m_Walls.Copy(loop);
            CFloorPlanRoom::BuildOutlineOf(room.m_Walls, room.m_Outline);
            // Two walls, or a loop that encloses nothing (duplicated or folded walls of a damaged
            // file), make no room.
            if (loop.GetSize() < 3 || !(FloorPlanGeometry::OutlineArea(room.m_Outline) > 0.0))
                continue;
            double left = room.m_Outline[0].x;
            double top = room.m_Outline[0].y;
            for (const CPointD& p : room.m_Outline) {
                left = std::min(left, p.x);
                top = std::min(top, p.y);
            }
            room.m_Level = GetFloorOfPoint(ApplyFloorPlanScaleToPoint(CPointD(left, top)));
            found.push_back(std::move(room));
        }
    }

    // Match them with the existing rooms, which keep their place, data and annotation.
    std::unordered_map<const CFloorPlanWall*, std::vector<CFloorPlanRoom*>> roomsOfWall;
    for (CFloorPlanRoom* room : m_FloorPlanRoomArray)
        if (room)
            for (const CFloorPlanWall* wall : room->m_WallArray)
                roomsOfWall[wall].push_back(room);
    const int newCount = static_cast<int>(found.size());
    for (int j = 0; j < newCount; ++j) {
        const CFoundRoom& loop = found[static_cast<std::size_t>(j)];
        CFloorPlanRoom* match = nullptr;
        int matchAt = -1;
        for (const CFloorPlanWall* wall : loop.m_Walls) {
            auto it = roomsOfWall.find(wall);
            if (it == roomsOfWall.end())
                continue;
            for (CFloorPlanRoom* existing : it->second) {
                const int at = FindListPosition(existing, ProjectList::FloorPlanRoom);
                if (at >= j && (matchAt < 0 || at < matchAt) && existing->SharesWalls(loop.m_Walls)) {
                    match = existing;
                    matchAt = at;
                }
            }
        }
        if (match) {
            if (matchAt > j) {
                if (m_UndoSuspend == 0)
                    AddUndoItem(new CUndoFloorPlanRoomRenumber(match, matchAt));
                RemoveFloorPlanRoomAt(matchAt);
                InsertFloorPlanRoomAt(match, j);
            }
            // A room whose walls, outline and floor are as they were has nothing to record.
            const bool same = match->m_Level == loop.m_Level &&
                              match->m_WallArray.GetSize() == loop.m_Walls.GetSize() &&
                              std::equal(match->m_WallArray.begin(), match->m_WallArray.end(), loop.m_Walls.begin()) &&
                              match->m_Outline.GetSize() == loop.m_Outline.GetSize() &&
                              std::equal(match->m_Outline.begin(), match->m_Outline.end(), loop.m_Outline.begin());
            if (!same) {
                match->RecordUndo();
                match->SetWalls(loop.m_Walls);
                match->m_Level = loop.m_Level;
            }
        } else {
            auto* room = new CFloorPlanRoom(this);
            room->m_WallArray.Copy(loop.m_Walls);
            room->m_Outline.Copy(loop.m_Outline);
            room->m_Level = loop.m_Level;
            if (m_UndoSuspend == 0)
                AddUndoItem(new CUndoFloorPlanRoomInsert(room, j));
            InsertFloorPlanRoomAt(room, j);
            room->CreateDefaultAnnotation();
        }
    }

    // Rooms that no longer close.
    std::vector<CFloorPlanRoom*> leaving;
    for (INT_PTR i = m_FloorPlanRoomArray.GetSize() - 1; i >= newCount; --i) {
        CFloorPlanRoom* room = m_FloorPlanRoomArray[i];
        if (room && RemoveObject(room))
            leaving.push_back(room);
    }
    if (m_pDocument)
        for (CFloorPlanRoom* room : leaving)
            UpdateDocumentViews(m_pDocument, HintObjectsLeaving, room);

    // Exterior or interior, and the floor, of every wall.
    std::unordered_map<const CFloorPlanWall*, int> useCount;
    double cell = 0.0;
    for (CFloorPlanRoom* room : m_FloorPlanRoomArray) {
        if (!room)
            continue;
        for (const CFloorPlanWall* wall : room->m_WallArray)
            ++useCount[wall];
        CRectD bounds;
        room->GetBounds(bounds);
        cell += bounds.Width() + bounds.Height();
    }
    const INT_PTR roomCount = m_FloorPlanRoomArray.GetSize();
    CCellGrid grid(roomCount > 0 ? cell / (2.0 * static_cast<double>(roomCount)) : 1.0);
    for (INT_PTR i = 0; i < roomCount; ++i) {
        if (CFloorPlanRoom* room = m_FloorPlanRoomArray[i]) {
            CRectD bounds;
            room->GetBounds(bounds);
            bounds.InflateRect(0.02, 0.02);
            grid.Add(static_cast<int>(i), bounds);
        }
    }
    for (CFloorPlanWall* wall : m_FloorPlanWallArray) {
        if (!wall)
            continue;
        bool exterior = true;
        if (useCount[wall] >= 2) {
            exterior = false;
        } else if (wall->HasValidEnds()) {
            const CPointD start = ApplyFloorPlanScaleToPoint(wall->m_Start);
            const CPointD end = ApplyFloorPlanScaleToPoint(wall->m_End);
            const CRectD startSquare(start.x - 0.01, start.y - 0.01, start.x + 0.01, start.y + 0.01);
            const CRectD endSquare(end.x - 0.01, end.y - 0.01, end.x + 0.01, end.y + 0.01);
            std::vector<int> near;
            grid.Visit(startSquare, [&near](int r) { near.push_back(r); });
            grid.Visit(endSquare, [&near](int r) { near.push_back(r); });
            std::sort(near.begin(), near.end());
            near.erase(std::unique(near.begin(), near.end()), near.end());
            bool startVertex = false;
            bool endVertex = false;
            std::vector<const CFloorPlanRoom*> others;
            for (int r : near) {
                const CFloorPlanRoom* room = m_FloorPlanRoomArray[r];
                if (room->HasWall(wall))
                    continue;
                others.push_back(room);
                for (int grip = 1; grip <= room->GetHandleCount(); ++grip) {
                    CPointD vertex;
                    room->GetHandlePosition(vertex, grip);
                    startVertex = startVertex || vertex == start;
                    endVertex = endVertex || vertex == end;
                }
            }
            if (!(startVertex && endVertex)) {
                for (const CFloorPlanRoom* room : others) {
                    const bool meetsStart = room->IntersectsRect(startSquare);
                    const bool meetsEnd = room->IntersectsRect(endSquare);
                    if ((startVertex && meetsEnd) || (endVertex && meetsStart) ||
                        (!startVertex && !endVertex && meetsStart && meetsEnd)) {
                        exterior = false;
                        break;
                    }
                }
            }
        }
        wall->SetExterior(exterior);
        CRectD bounds;
        wall->GetBounds(bounds);
        wall->SetLevel(GetFloorOfPoint(CPointD(bounds.left, bounds.top)));
    }
}
