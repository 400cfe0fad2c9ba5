// Small project operations: the drawing scales, the floor bands of the floor plan, the room tags
// of an object and the refresh of controls viewports.
#include "model/project/CProject.h"

#include "model/CFloorPlanRoom.h"

#include <algorithm>
#include <cmath>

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
