// Small project operations: the drawing scales and the floor-plan grid, the floor bands of the
// floor plan, page arithmetic, the room tags of an object, the refresh of controls viewports and
// a few operations on the lists.
#include "model/project/CProject.h"

#include "common/Utilities.h"
#include "model/CAnnotationConnector.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CCostData.h"
#include "model/CFloorPlanRoom.h"
#include "model/CMyDC.h"
#include "model/CTransferAir.h"
#include "model/project/CUndoItems.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

double CProject::ApplySchematicScale(double value) const
{
    return value * m_SchematicScale;
}

double CProject::ApplyFloorPlanScale(double value) const
{
    return value * m_FloorPlanScale;
}

double CProject::ApplyDrawingScale(double value, bool floorPlan) const
{
    return floorPlan ? ApplyFloorPlanScale(value) : ApplySchematicScale(value);
}

// The floors of the floor plan are stacked down the drawing from the floor origin, one floor
// spacing apart, the highest floor first. Without a spacing there is one band, the highest floor.
int CProject::GetFloorIndex(const CPointD& point) const
{
    if (!(m_FloorSpacing > 0.0))
        return m_FloorsAbove;
    const double y = std::round(point.y * 1000.0) / 1000.0;
    const double bands = std::floor((y - m_FloorOrigin) / m_FloorSpacing);
    const double index = static_cast<double>(m_FloorsAbove) - bands;
    const double lowest = -static_cast<double>(m_FloorsBelow);
    // Clamped as a double first: a point far off the drawing must not overflow the int.
    return static_cast<int>(std::clamp(index, lowest, static_cast<double>(m_FloorsAbove)));
}

double CProject::GetFloorBandStart(const CPointD& point) const
{
    if (!(m_FloorSpacing > 0.0))
        return m_FloorOrigin;
    return m_FloorOrigin + std::floor((point.y - m_FloorOrigin) / m_FloorSpacing) * m_FloorSpacing;
}

double CProject::GetFloorBandEnd(const CPointD& point) const
{
    return GetFloorBandStart(point) + m_FloorSpacing - 0.1;
}

double CProject::GetFloorBandBottom(const CPointD& point) const
{
    return m_FloorOrigin + RoundToMultiple(point.y - m_FloorOrigin, m_FloorSpacing);
}

double CProject::GetFloorBandTop(const CPointD& point) const
{
    return GetFloorBandBottom(point) + m_FloorSpacing - 0.1;
}

int CProject::GetReversedFloorBandCode() const
{
    return m_FloorBandCode >= 1 && m_FloorBandCode <= 7 ? 8 - m_FloorBandCode : 0;
}

CString CProject::GetRoomTagsText(const CProjectDispObj* obj) const
{
    CString text;
    if (!obj)
        return text;
    CRectD bounds;
    obj->GetBounds(bounds);
    for (INT_PTR i = 0; i < m_FloorPlanRoomArray.GetSize(); ++i) {
        const CFloorPlanRoom* room = m_FloorPlanRoomArray[i];
        if (!room->IntersectsRect(bounds))
            continue;
        CString tag;
        room->GetTag(tag);
        if (!text.IsEmpty())
            text += ", ";
        text += tag;
    }
    return text;
}

// A source refreshes its mirrors when an object in its region changes; the mirrors belong to
// the controls viewports, which keep none until they are built.
void CProject::InvalidateControlsViewports(CProjectDispObj*) {}

// ---- Scales and the floor-plan grid

CRectD CProject::ApplyFloorPlanScaleToRect(const CRectD& rect) const
{
    return CRectD(rect.left * m_FloorPlanScale, rect.top * m_FloorPlanScale, rect.right * m_FloorPlanScale,
                  rect.bottom * m_FloorPlanScale);
}

double CProject::RemoveFloorPlanScale(double value) const
{
    return value / m_FloorPlanScale;
}

CPointD CProject::RemoveFloorPlanScaleFromPoint(const CPointD& point) const
{
    return CPointD(point.x / m_FloorPlanScale, point.y / m_FloorPlanScale);
}

CRectD CProject::RemoveFloorPlanScaleFromRect(const CRectD& rect) const
{
    return CRectD(rect.left / m_FloorPlanScale, rect.top / m_FloorPlanScale, rect.right / m_FloorPlanScale,
                  rect.bottom / m_FloorPlanScale);
}

double CProject::SnapToGrid(double value) const
{
    return RoundToMultiple(value, m_bSnapGridFloorPlan ? m_FloorPlanGridSpacing : 1.0);
}

CPointD CProject::SnapPointToGrid(const CPointD& point) const
{
    return CPointD(SnapToGrid(point.x), SnapToGrid(point.y));
}

CPointD CProject::UnscalePointToGrid(const CPointD& point) const
{
    return SnapPointToGrid(RemoveFloorPlanScaleFromPoint(point));
}

CRectD CProject::UnscaleRectToGrid(const CRectD& rect) const
{
    const CRectD unscaled = RemoveFloorPlanScaleFromRect(rect);
    return CRectD(SnapToGrid(unscaled.left), SnapToGrid(unscaled.top), SnapToGrid(unscaled.right),
                  SnapToGrid(unscaled.bottom));
}

// ---- Pages

void CProject::SetPageSetupRect(const CRectD& margins)
{
    SetModified();
    m_PageMargins = margins;
}

CPointD CProject::GetPageOrigin(int page) const
{
    const int across = std::max(1, m_PagesAcross);
    const int index = std::max(0, page - 1);
    return CPointD((index % across) * m_PageLayoutSize.cx, (index / across) * m_PageLayoutSize.cy);
}

namespace {

// The page of a coordinate along one direction: whole printable lengths below it; -1 for a
// negative coordinate, one beyond the drawing's extent, or no printable length (a damaged
// page set-up must not divide by 0).
int PageAlong(double coordinate, double printable, double extent)
{
    if (coordinate < 0.0 || coordinate > extent || !(printable > 0.0))
        return -1;
    const double pages = std::floor(coordinate / printable);
    return pages < static_cast<double>(std::numeric_limits<int>::max()) ? static_cast<int>(pages) : -1;
}

} // namespace

CPoint CProject::GetPageOfPoint(const CPointD& point) const
{
    return CPoint(PageAlong(point.x, GetPrintableWidth(), m_DrawingExtent.cx),
                  PageAlong(point.y, GetPrintableHeight(), m_DrawingExtent.cy));
}

void CProject::DrawPage(CMyDC& dc, int page)
{
    const int saved = dc.SaveDC();
    const CPointD origin = GetPageContentOrigin(page);
    const CRectD area(origin, CSizeD(GetPrintableWidth(), GetPrintableHeight()));
    CRect clip;
    if (dc.IntersectClipRect(dc.ToDeviceRect(area)) != NULLREGION && dc.GetClipBox(&clip) != NULLREGION &&
        !clip.IsRectEmpty())
        Draw(dc);
    dc.RestoreDC(saved);
}

// ---- Other operations on the lists

void CProject::AddCostData(CCostData* line)
{
    if (line)
        m_CostDataArray.Add(line);
}

void CProject::RemoveConnectorAnnotations(CConnector* connector)
{
    if (!connector)
        return;
    CAnnotationArray attached;
    GetAttachedAnnotations(connector, attached);
    for (INT_PTR i = attached.GetSize() - 1; i >= 0; --i) {
        CAnnotation* annotation = attached[i];
        if (annotation && annotation->IsKindOf(RUNTIME_CLASS(CAnnotationConnector)))
            RemoveObject(annotation);
    }
}

void CProject::RemoveObjectsConnectedAtPort(CComponent* component, int port)
{
    if (!component)
        return;
    CMyArray<int, int> records;
    FindConnectInfos(records, component, port);
    std::vector<CProjectDispObj*> found;
    std::unordered_set<const CProjectDispObj*> seen;
    CMyArray<int, int> path;
    for (const int record : records) {
        // Breadth first: each node of the path is extended in turn until nothing follows.
        if (StartPathAt(0, path, record, 0, 1) == 0)
            continue;
        for (INT_PTR i = 1; i < path.GetSize(); ++i)
            ExtendPath(0, path, static_cast<int>(i), false, 0, 1);
        for (const int node : path) {
            CProjectDispObj* obj = GetConnectInfoObject(node);
            if (obj && obj != component && seen.insert(obj).second)
                found.push_back(obj);
        }
    }
    bool removed = false;
    for (CProjectDispObj* obj : found) {
        if (RemoveObject(obj))
            removed = true;
    }
    if (removed)
        ReconnectAllComponents();
}

void CProject::ConvertAllMotorVoltages()
{
    for (INT_PTR i = 0; i < m_ComponentArray.GetSize(); ++i) {
        if (CComponent* component = m_ComponentArray[i])
            component->ConvertMotorVoltages();
    }
}

void CProject::AppendAnnotationItemFlag(CMyArray<WORD, WORD>& flags, BYTE code)
{
    flags.Add(code == 1 ? 1 : 0);
}

void CProject::GetDuctDefaultCostData(CCostData& out) const
{
    out = m_ComponentSettings.m_DuctCost;
}

void CProject::GetControlWiringCostData(CCostData& out) const
{
    out = m_ComponentSettings.m_WiringCost[0];
}

bool CProject::ApplyTransferAirEdits(const CMyObArray<CTransferAir>& transferAirs,
                                     const CMyObArray<CTransferAir>& copies)
{
    bool changed = false;
    const INT_PTR count = std::min(transferAirs.GetSize(), copies.GetSize());
    for (INT_PTR i = 0; i < count; ++i) {
        CTransferAir* transferAir = transferAirs[i];
        // A record the user's other edits already took out of the project is left alone.
        if (!transferAir || m_TransferAirArray.Find(transferAir) < 0)
            continue;
        const CTransferAir* copy = copies[i];
        if (!copy) {
            changed = RemoveObject(transferAir) || changed;
            continue;
        }
        if (*copy == *transferAir)
            continue;
        if (m_UndoSuspend == 0)
            AddUndoItem(new CUndoTransferAirModify(transferAir));
        transferAir->Invalidate();
        transferAir->CopyFields(*copy);
        NoteRelationsChanged(transferAir);
        transferAir->Invalidate();
        SetModified();
        changed = true;
    }
    return changed;
}

// ---- Work of later issues

bool CProject::EditSettings(DWORD)
{
    return false;
}

bool CProject::HasSettingsSheet()
{
    return false;
}

void CProject::GetProjectLoadTotals(double& heating, double& cooling) const
{
    heating = 0.0;
    cooling = 0.0;
}

int CProject::GetObjectLoads(const CProjectDispObj*, double& first, double& second, double& third) const
{
    first = 0.0;
    second = 0.0;
    third = 0.0;
    return 0;
}
