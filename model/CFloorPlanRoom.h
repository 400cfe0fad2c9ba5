// One room of the floor plan: the space enclosed by a closed chain of walls, with the user's load
// inputs (whether it is conditioned, its name, its indoor air per season and its load records),
// the equipment that serves it and the loads the load step gives back. Removing a wall removes
// the rooms it bounds; removing a component takes it out of every room.
#pragma once

#include "model/CASHRAECLTDDataRoom.h"
#include "model/CFloorPlanObj.h"
#include "model/CFloorPlanWall.h"
#include "model/CManualJDataRoom.h"
#include "model/CPsychrometricData.h"
#include "model/GeometryD.h"
#include "model/ObjectArrays.h"

class CArchive;
class CComponent;
class CProject;
class CQuorvexFile;

class CFloorPlanRoom : public CFloorPlanObj {
    DECLARE_DYNAMIC(CFloorPlanRoom)

public:
    // A new room of the project with the class defaults: its indoor air of each season is the
    // project's indoor design air. Not yet in the project.
    explicit CFloorPlanRoom(CProject* project);
    // Every field, the lists included.
    CFloorPlanRoom(const CFloorPlanRoom& other);
    CFloorPlanRoom& operator=(const CFloorPlanRoom& other);
    ~CFloorPlanRoom() override = default;

    void GetDefaultTagPrefix(CString& out) const override; // the project's prefix for rooms
    void GetTypeName(CString& out) const override;         // "Room"
    // One grip per outline vertex (drawing units); the grips cannot be moved.
    int GetHandleCount() const override;
    void GetHandlePosition(CPointD& out, int grip) const override;
    // The outline as a polygon region (thousandths of a drawing unit, alternate fill) against
    // the rectangle; a room without an outline counts as hit.
    bool IntersectsRect(const CRectD& r) const override;
    // The indoor air of both seasons completed at the site pressure; the CLTD record under
    // that load method.
    void Recalculate() override;
    CFloorPlanObj* Clone() const override;
    // Every field, then a recalculation.
    CFloorPlanObj* CopyFrom(const CFloorPlanObj* other) override;
    // The bounding rectangle of the outline.
    void GetFloorPlanExtent(CRectD& out) const override;
    // The room follows its walls: only its annotations are turned or mirrored.
    void ApplyOrientation(BYTE operation, const CRectD& rect) override;

    // Item 14 for the kind byte 0x20, else item 2.
    void GetLegacyAnnotationItems(CMyArray<WORD, WORD>& items, BYTE kind) const override;
    const WORD* GetAnnotationItemIds() const override; // {2, 14}
    // Nothing while the area is 0 or less. Item 2: the tag, then "ZONE: " and the name when the
    // project shows zones and the name is set. Item 14: the extent's width and height joined by
    // " X ", the area, then "HEAT: " and "COOL: " lines of the loads the project calculates.
    void GetAnnotationItemLines(WORD item, std::vector<CString>& lines) const override;

    // The room's bounding walls become a copy of the list (chain order), and the outline is
    // built from them.
    void SetWalls(const CFloorPlanWallArray& walls);
    void SetWallsFrom(const CFloorPlanRoom& other);
    // Every wall of each room's list is in the other's.
    bool SameWalls(const CFloorPlanRoom& other) const;
    // One room's walls all lie in the other's list (either way); rooms without walls share
    // nothing. The second form compares with a wall list.
    bool SharesWalls(const CFloorPlanRoom& other) const;
    bool SharesWalls(const CFloorPlanWallArray& walls) const;
    // One vertex per wall, walked along the chain from the first wall's end that comes first.
    void BuildOutline();
    // The same for a chain of walls.
    static void BuildOutlineOf(const CFloorPlanWallArray& walls, CPointDArray& outline);
    // ft²: the outline's area.
    double GetArea() const;
    // ft³: the area times the length-weighted average wall height.
    double GetVolume() const;
    // ft: the lengths of the walls that are exterior or shared with a room that does not
    // calculate its load.
    double GetExposedPerimeter() const;
    // Lists an annotation of the room showing its tag and size items, centred on the room.
    void CreateDefaultAnnotation();
    // The base data, the load flag, the name, the records, the indoor air or the linked
    // equipment differ.
    bool Differs(const CFloorPlanRoom& other) const;
    // The wall is one of the room's bounding walls.
    bool HasWall(const CFloorPlanWall* wall) const;
    // The room's containment test: the centre of the object's bounds (drawing units) lies inside
    // the outline (even-odd rule). A room holds neither itself nor anything while its outline
    // encloses no area.
    bool ContainsObject(const CProjectDispObj* obj) const;
    // Orders rooms by their tags (all units), case-insensitively with digit runs compared by
    // value (R2 before r10); rooms with equal tags keep their order.
    static void SortByTag(CObArray& rooms);
    // Takes the component out of the equipment found in the room and, after recording the room's
    // undo state, out of the equipment linked to it; true when it was in either list.
    bool RemoveComponent(CComponent* component);

    using CFloorPlanObj::Serialize;
    // The floor-plan element part, then the load flag, the name, the level, the indoor air of
    // both seasons, the walls and the linked equipment as global object indexes, and the two
    // load records. Loading refuses a version above the current one, leaves out an index that names
    // no wall (no component), and reads the older forms, which held the CLTD inputs inline.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    bool m_bCalculateLoad = true;       // conditioned, its load calculated; else unconditioned space
    CString m_Name;                     // shown as the zone name
    CPsychrometricData m_RoomAir[2];    // indoor air: heating season, cooling season
    int m_Level = Unset;                // floor level: 0 main, negative basement, positive upper; set by the project
    CFloorPlanWallArray m_WallArray;    // the bounding walls in chain order; not owned
    CComponentArray m_LinkedEquipment;  // components linked to the room by the user; not owned
    CASHRAECLTDDataRoom m_CLTDData;     // ASHRAE CLTD inputs
    CManualJDataRoom m_ManualJData;     // Manual J inputs (ceiling, internal loads, lists)
    CPointDArray m_Outline;             // floor-plan inches: one vertex per wall, derived from the walls
    CComponentArray m_EquipmentInRoom;  // components found inside the outline; not owned; not stored
    double m_HeatingLoad = 0.0;         // Btu/h: from the load step
    double m_CoolingLoad = 0.0;         // Btu/h: total, from the load step
    double m_SensibleCoolingLoad = 0.0; // Btu/h: from the load step
};

class CFloorPlanRoomArray : public CProjectDispObjArrayOf<CFloorPlanRoom> {}; // does not own its elements
