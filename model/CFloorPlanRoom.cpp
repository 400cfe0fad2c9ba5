#include "model/CFloorPlanRoom.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/CAnnotationArray.h"
#include "model/CAnnotationFloorPlanObj.h"
#include "model/CComponent.h"
#include "model/FloorPlanGeometry.h"
#include "model/StoredObjects.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_DYNAMIC(CFloorPlanRoom, CFloorPlanObj)

CFloorPlanRoom::CFloorPlanRoom(CProject* project) : CFloorPlanObj(project)
{
    m_ClassTag = ClassTag::FloorPlanRoom;
    if (project) {
        m_RoomAir[0] = project->m_IndoorAir[0];
        m_RoomAir[1] = project->m_IndoorAir[1];
    }
}

CFloorPlanRoom::CFloorPlanRoom(const CFloorPlanRoom& other) : CFloorPlanObj(other)
{
    *this = other;
}

CFloorPlanRoom& CFloorPlanRoom::operator=(const CFloorPlanRoom& other)
{
    if (this == &other)
        return *this;
    CFloorPlanObj::operator=(other);
    m_bCalculateLoad = other.m_bCalculateLoad;
    m_Name = other.m_Name;
    m_RoomAir[0] = other.m_RoomAir[0];
    m_RoomAir[1] = other.m_RoomAir[1];
    m_Level = other.m_Level;
    m_WallArray.Copy(other.m_WallArray);
    m_LinkedEquipment.Copy(other.m_LinkedEquipment);
    m_CLTDData = other.m_CLTDData;
    m_ManualJData = other.m_ManualJData;
    m_Outline.Copy(other.m_Outline);
    m_EquipmentInRoom.Copy(other.m_EquipmentInRoom);
    m_HeatingLoad = other.m_HeatingLoad;
    m_CoolingLoad = other.m_CoolingLoad;
    m_SensibleCoolingLoad = other.m_SensibleCoolingLoad;
    return *this;
}

void CFloorPlanRoom::GetDefaultTagPrefix(CString& out) const
{
    out = m_pProject ? m_pProject->GetTagPrefixSetting(TagPrefix::FloorPlanRoom) : CString("???");
}

void CFloorPlanRoom::GetTypeName(CString& out) const
{
    out = "Room";
}

int CFloorPlanRoom::GetHandleCount() const
{
    return static_cast<int>(m_Outline.GetSize());
}

void CFloorPlanRoom::GetHandlePosition(CPointD& out, int grip) const
{
    if (grip < 1 || grip > m_Outline.GetSize()) {
        out = CPointD(0.0, 0.0);
        return;
    }
    const CPointD& p = m_Outline[grip - 1];
    const double scale = GetScale();
    out = CPointD(p.x * scale, p.y * scale);
}

bool CFloorPlanRoom::IntersectsRect(const CRectD& r) const
{
    using namespace FloorPlanGeometry;
    CRectD test = r;
    test.NormalizeRect();
    const double scale = GetScale();
    std::vector<CPointD> polygon;
    polygon.reserve(static_cast<std::size_t>(m_Outline.GetSize()));
    for (const CPointD& p : m_Outline)
        polygon.emplace_back(static_cast<double>(RoundHalfAway(p.x * scale * 1000.0)),
                             static_cast<double>(RoundHalfAway(p.y * scale * 1000.0)));
    return RectMeetsPolygonRegion(RoundHalfAway(test.left * 1000.0), RoundHalfAway(test.top * 1000.0),
                                  RoundHalfAway(test.right * 1000.0), RoundHalfAway(test.bottom * 1000.0), polygon);
}

bool CFloorPlanRoom::ContainsObject(const CProjectDispObj* obj) const
{
    if (!obj || obj == this || m_Outline.GetSize() < 3 || FloorPlanGeometry::OutlineArea(m_Outline) == 0.0)
        return false;
    CRectD bounds;
    obj->GetBounds(bounds);
    bounds.NormalizeRect();
    const double scale = GetScale();
    const double x = (bounds.left + bounds.right) / 2.0;
    const double y = (bounds.top + bounds.bottom) / 2.0;
    // Count the edges that a ray from the point towards +x crosses.
    bool inside = false;
    const INT_PTR n = m_Outline.GetSize();
    for (INT_PTR i = 0, j = n - 1; i < n; j = i++) {
        const double xi = m_Outline[i].x * scale, yi = m_Outline[i].y * scale;
        const double xj = m_Outline[j].x * scale, yj = m_Outline[j].y * scale;
        if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi))
            inside = !inside;
    }
    return inside;
}

void CFloorPlanRoom::Recalculate()
{
    // Under Manual J a conditioned room takes the project's indoor design air of each season.
    // The approximate ambient temperature of an unconditioned room comes with the Manual J
    // tables.
    if (m_pProject && m_pProject->m_LoadCalculationMethod == 0 && m_bCalculateLoad) {
        m_RoomAir[0] = m_pProject->m_IndoorAir[0];
        m_RoomAir[1] = m_pProject->m_IndoorAir[1];
    }
    const double pressure = GetBarometricPressure();
    m_RoomAir[0].Calculate(pressure);
    m_RoomAir[1].Calculate(pressure);
    if (m_pProject && m_pProject->m_LoadCalculationMethod == 0)
        m_ManualJData.Update(&m_pProject->m_ManualJDataProject);
    else if (m_pProject && m_pProject->m_LoadCalculationMethod == 1)
        m_CLTDData.SyncUR(m_pProject->m_ASHRAECLTDDataProject.m_bInputUValues != 0);
}

CFloorPlanObj* CFloorPlanRoom::Clone() const
{
    return new CFloorPlanRoom(*this);
}

CFloorPlanObj* CFloorPlanRoom::CopyFrom(const CFloorPlanObj* other)
{
    if (!other || !other->IsKindOf(RUNTIME_CLASS(CFloorPlanRoom)))
        return nullptr;
    *this = *static_cast<const CFloorPlanRoom*>(other);
    Recalculate();
    return this;
}

void CFloorPlanRoom::GetFloorPlanExtent(CRectD& out) const
{
    if (m_Outline.GetSize() == 0) {
        out = CRectD(0.0, 0.0, 0.0, 0.0);
        return;
    }
    out = CRectD(m_Outline[0].x, m_Outline[0].y, m_Outline[0].x, m_Outline[0].y);
    for (const CPointD& p : m_Outline) {
        out.left = std::min(out.left, p.x);
        out.top = std::min(out.top, p.y);
        out.right = std::max(out.right, p.x);
        out.bottom = std::max(out.bottom, p.y);
    }
}

void CFloorPlanRoom::GetLegacyAnnotationItems(CMyArray<WORD, WORD>& items, BYTE kind) const
{
    items.Add(kind == 0x20 ? 14 : 2);
}

const WORD* CFloorPlanRoom::GetAnnotationItemIds() const
{
    static const WORD ids[] = {2, 14, 0xFFFF};
    return ids;
}

void CFloorPlanRoom::GetAnnotationItemLines(WORD item, std::vector<CString>& lines) const
{
    if (!(GetArea() > 0.0) || !m_pProject)
        return;
    if (item == 2) {
        CFloorPlanObj::GetAnnotationItemLines(item, lines);
        if ((m_pProject->m_AnnotationItems & 0x400) != 0 && !m_Name.IsEmpty())
            lines.push_back("ZONE: " + m_Name);
        return;
    }
    if (item != 14)
        return;
    CRectD extent;
    GetFloorPlanExtent(extent);
    CString width, height, area;
    m_pProject->FormatQuantityString(width, 807, extent.Width(), false, true);
    m_pProject->FormatQuantityString(height, 807, extent.Height(), false, true);
    lines.push_back(width + " X " + height);
    lines.push_back(m_pProject->FormatQuantityString(area, 900, GetArea(), false, false));
    CString load;
    if (m_pProject->m_bLoadHeating)
        lines.push_back("HEAT: " + m_pProject->FormatQuantityString(load, 1300, m_HeatingLoad, false, false));
    if (m_pProject->m_bLoadCooling)
        lines.push_back("COOL: " + m_pProject->FormatQuantityString(load, 1300, m_CoolingLoad, false, false));
}

void CFloorPlanRoom::ApplyOrientation(BYTE operation, const CRectD&)
{
    if (!m_pProject)
        return;
    CAnnotationArray annotations;
    m_pProject->GetAttachedAnnotations(this, annotations);
    for (CAnnotation* annotation : annotations)
        if (annotation->IsKindOf(RUNTIME_CLASS(CAnnotationFloorPlanObj)))
            annotation->ApplyOrientation(operation);
}

void CFloorPlanRoom::SetWalls(const CFloorPlanWallArray& walls)
{
    Invalidate();
    m_WallArray.RemoveAll();
    for (CFloorPlanWall* wall : walls)
        m_WallArray.Add(wall);
    BuildOutline();
    Invalidate();
}

void CFloorPlanRoom::SetWallsFrom(const CFloorPlanRoom& other)
{
    SetWalls(other.m_WallArray);
}

namespace {

// Every wall of a is in b.
bool AllWallsIn(const CFloorPlanWallArray& a, const CFloorPlanWallArray& b)
{
    for (const CFloorPlanWall* wall : a) {
        if (std::find(b.begin(), b.end(), wall) == b.end())
            return false;
    }
    return true;
}

} // namespace

bool CFloorPlanRoom::SameWalls(const CFloorPlanRoom& other) const
{
    return AllWallsIn(m_WallArray, other.m_WallArray) && AllWallsIn(other.m_WallArray, m_WallArray);
}

bool CFloorPlanRoom::SharesWalls(const CFloorPlanRoom& other) const
{
    return SharesWalls(other.m_WallArray);
}

bool CFloorPlanRoom::SharesWalls(const CFloorPlanWallArray& walls) const
{
    if (m_WallArray.GetSize() == 0 || walls.GetSize() == 0)
        return false;
    if (AllWallsIn(m_WallArray, walls))
        return true;
    for (const CFloorPlanWall* wall : walls)
        if (!HasWall(wall))
            return false;
    return true;
}

void CFloorPlanRoom::BuildOutline()
{
    BuildOutlineOf(m_WallArray, m_Outline);
}

void CFloorPlanRoom::BuildOutlineOf(const CFloorPlanWallArray& walls, CPointDArray& outline)
{
    outline.RemoveAll();
    const INT_PTR count = walls.GetSize();
    if (count == 0)
        return;
    outline.SetSize(count);
    const CFloorPlanWall* first = walls[0];
    const bool startFirst = ComparePointsTolerant(first->m_Start, first->m_End) >= 0;
    outline[0] = startFirst ? first->m_Start : first->m_End;
    CPointD current = startFirst ? first->m_End : first->m_Start;
    for (INT_PTR i = 1; i < count; ++i) {
        const CFloorPlanWall* wall = walls[i];
        if (std::fabs(wall->m_Start.x - current.x) < 0.01 && std::fabs(wall->m_Start.y - current.y) < 0.01) {
            outline[i] = wall->m_Start;
            current = wall->m_End;
        } else {
            outline[i] = wall->m_End;
            current = wall->m_Start;
        }
    }
}

double CFloorPlanRoom::GetArea() const
{
    return FloorPlanGeometry::OutlineArea(m_Outline) / 144.0;
}

double CFloorPlanRoom::GetVolume() const
{
    double total = 0.0;
    for (const CFloorPlanWall* wall : m_WallArray)
        total += FloorPlanGeometry::Distance(wall->m_Start, wall->m_End);
    if (!(total > 0.0))
        return 0.0;
    double height = 0.0; // ft
    for (const CFloorPlanWall* wall : m_WallArray)
        height += FloorPlanGeometry::Distance(wall->m_Start, wall->m_End) / total * (wall->m_Height / 12.0);
    return GetArea() * height;
}

double CFloorPlanRoom::GetExposedPerimeter() const
{
    double feet = 0.0;
    for (const CFloorPlanWall* wall : m_WallArray) {
        bool exposed = wall->m_bExterior;
        if (!exposed && m_pProject) {
            for (const CFloorPlanRoom* room : m_pProject->m_FloorPlanRoomArray) {
                if (room && room != this && !room->m_bCalculateLoad && room->HasWall(wall)) {
                    exposed = true;
                    break;
                }
            }
        }
        if (exposed)
            feet += FloorPlanGeometry::Distance(wall->m_Start, wall->m_End) / 12.0;
    }
    return feet;
}

void CFloorPlanRoom::CreateDefaultAnnotation()
{
    if (!m_pProject)
        return;
    CRectD bounds;
    GetBounds(bounds);
    const CPointD offset(bounds.Width() / 2.0, bounds.Height() / 2.0);
    CMyArray<WORD, WORD> items;
    items.Add(2);
    items.Add(14);
    m_pProject->InsertAnnotation(new CAnnotationFloorPlanObj(m_pProject, offset, 0, nullptr, this, items));
}

void CFloorPlanRoom::SortByTag(CObArray& rooms)
{
    // Each later room that comes before the current one is moved in front of it, so the current
    // position ends with the first of the smallest tags and equal tags keep their order.
    std::vector<CString> tags(static_cast<std::size_t>(rooms.GetSize()));
    for (INT_PTR i = 0; i < rooms.GetSize(); ++i)
        static_cast<const CFloorPlanRoom*>(rooms.GetAt(i))->GetTag(tags[static_cast<std::size_t>(i)]);
    for (INT_PTR i = 0; i < rooms.GetSize(); ++i) {
        for (INT_PTR j = i + 1; j < rooms.GetSize(); ++j) {
            const auto ui = static_cast<std::size_t>(i);
            const auto uj = static_cast<std::size_t>(j);
            if (CompareStringsNatural(tags[uj], tags[ui]) >= 0)
                continue;
            CObject* room = rooms.GetAt(j);
            rooms.RemoveAt(j);
            rooms.InsertAt(i, room);
            CString tag = std::move(tags[uj]);
            tags.erase(tags.begin() + static_cast<std::ptrdiff_t>(uj));
            tags.insert(tags.begin() + static_cast<std::ptrdiff_t>(ui), std::move(tag));
        }
    }
}

bool CFloorPlanRoom::Differs(const CFloorPlanRoom& other) const
{
    if (CProjectDispObj::Differs(other) || m_bCalculateLoad != other.m_bCalculateLoad || m_Name != other.m_Name ||
        m_CLTDData != other.m_CLTDData || m_ManualJData.Differs(other.m_ManualJData) ||
        m_RoomAir[0] != other.m_RoomAir[0] || m_RoomAir[1] != other.m_RoomAir[1] ||
        m_LinkedEquipment.GetSize() != other.m_LinkedEquipment.GetSize())
        return true;
    for (INT_PTR i = 0; i < m_LinkedEquipment.GetSize(); ++i) {
        if (m_LinkedEquipment[i] != other.m_LinkedEquipment[i])
            return true;
    }
    return false;
}

bool CFloorPlanRoom::HasWall(const CFloorPlanWall* wall) const
{
    for (const CFloorPlanWall* listed : m_WallArray) {
        if (listed == wall)
            return true;
    }
    return false;
}

namespace {

bool RemoveEvery(CComponentArray& list, const CComponent* component)
{
    bool removed = false;
    for (INT_PTR i = list.GetSize() - 1; i >= 0; --i) {
        if (list[i] == component) {
            list.RemoveAt(i);
            removed = true;
        }
    }
    return removed;
}

} // namespace

bool CFloorPlanRoom::RemoveComponent(CComponent* component)
{
    const bool found = RemoveEvery(m_EquipmentInRoom, component);
    const bool linked = RemoveEvery(m_LinkedEquipment, component);
    return found || linked;
}

void CFloorPlanRoom::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CFloorPlanObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::FloorPlanRoom, ArchiveVersion::FloorPlanRoom);
        ar << m_bCalculateLoad << m_Name << m_Level;
        m_RoomAir[0].Serialize(ar, file);
        m_RoomAir[1].Serialize(ar, file);
        StoreIndexes(ar, m_pProject, m_WallArray);
        StoreIndexes(ar, m_pProject, m_LinkedEquipment);
        m_CLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::FloorPlanRoom);
    if (version > ArchiveVersion::FloorPlanRoom)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::FloorPlanRoom, "CFloorPlanRoom");
    const CProject* project = file->GetProject();
    ar >> m_bCalculateLoad;
    if (version >= 9) {
        ar >> m_Name >> m_Level;
        m_RoomAir[0].Serialize(ar, file);
        m_RoomAir[1].Serialize(ar, file);
        LoadIndexes(ar, project, m_WallArray);
        LoadIndexes(ar, project, m_LinkedEquipment);
        m_CLTDData.Serialize(ar, file);
        m_ManualJData.Serialize(ar, file);
        return;
    }

    // Older rooms: the CLTD inputs inline, the air conditions last, no Manual J inputs. Versions up to 2 held
    // fields that no longer exist; they are read and dropped.
    const bool legacy = version <= 2;
    CASHRAECLTDDataRoom& cltd = m_CLTDData;
    if (version >= 6)
        ar >> m_Name;
    ar >> cltd.m_NumberOfPeople >> cltd.m_LoadPerPerson;
    if (legacy)
        SkipBytes(ar, 8);
    ar >> cltd.m_LightingWattage >> cltd.m_ApplianceWattage;
    if (legacy)
        SkipBytes(ar, 8);
    ar >> cltd.m_MiscSensibleHeating >> cltd.m_MiscSensibleCooling >> cltd.m_MiscLatentCooling;
    if (legacy)
        SkipBytes(ar, 1 + 8 + 1 + 8 + 1);
    ar >> cltd.m_RoofType >> cltd.m_RoofU;
    if (version >= 1)
        ar >> cltd.m_RoofR;
    else
        cltd.m_RoofR = SafeReciprocal(cltd.m_RoofU);
    BYTE construction = 0;
    ar >> construction;
    if (version >= 8 || construction <= 2)
        cltd.m_RoofConstruction = construction;
    if (version >= 7)
        ar >> cltd.m_bIncludeFloorLoad >> cltd.m_FloorU >> cltd.m_FloorR;
    if (legacy)
        SkipBytes(ar, 1);
    ar >> cltd.m_bSlabInsulatedToFooter >> cltd.m_SlabPerimeterWallConstruction;
    if (legacy)
        SkipBytes(ar, 1 + 8 + (version >= 1 ? 8 : 0) + 1);
    ar >> cltd.m_BasementWallInsulation >> cltd.m_BasementInsulationDepth;
    if (version >= 7)
        ar >> cltd.m_UnderSlabInsulation;
    if (version >= 2)
        ar >> m_Level;
    LoadIndexes(ar, project, m_WallArray);
    if (version < 5) {
        // The walls of those files kept no level of their own: they take the room's.
        for (CFloorPlanWall* wall : m_WallArray)
            wall->ApplyLevel(m_Level);
    }
    if (version >= 4)
        LoadIndexes(ar, project, m_LinkedEquipment);
    m_RoomAir[0].Serialize(ar, file);
    m_RoomAir[1].Serialize(ar, file);
}
