// One straight wall of the floor plan: a segment between two points (floor-plan inches), with a
// height, a below-grade height, a floor level, an interior or exterior position and the load
// inputs. Rooms are found from closed chains of walls, and doors and windows sit in walls
// (physical connections with the wall as the container). A virtual wall only separates rooms.
#pragma once

#include "model/CASHRAECLTDDataWall.h"
#include "model/CFloorPlanObj.h"
#include "model/CManualJDataWall.h"
#include "model/GeometryD.h"

class CArchive;
class CProject;
class CQuorvexFile;

class CFloorPlanWall : public CFloorPlanObj {
    DECLARE_DYNAMIC(CFloorPlanWall)

public:
    // A new wall of the project with the class defaults (both ends unset, exterior); not yet in
    // the project.
    explicit CFloorPlanWall(CProject* project);
    // The same with its two ends.
    CFloorPlanWall(CProject* project, const CPointD& start, const CPointD& end);
    // Every field, the derived ones and the exterior flag included; the load record stays this
    // wall's own.
    CFloorPlanWall(const CFloorPlanWall& other);
    CFloorPlanWall& operator=(const CFloorPlanWall& other);
    ~CFloorPlanWall() override = default;

    // ---- Display-object and floor-plan operations.

    void GetDefaultTagPrefix(CString& out) const override; // the project's prefix for walls
    void GetTypeName(CString& out) const override;         // "Wall"
    // "Wall, Exterior" or "Wall, Interior".
    void GetTypeDescription(CString& out) const override;
    // Grip 1 is end A, grip 2 end B (drawing units); both show the move-all cursor.
    int GetHandleCount() const override;
    void GetHandlePosition(CPointD& out, int grip) const override;
    StandardCursor GetHandleCursor(int grip) const override;
    // Snaps the drawing-unit point, sets the grip's end and refits the wall and its containers;
    // nothing when the point is the grip's position. Returns the grip.
    int MoveHandle(int grip, const CPointD& to) override;
    // The band of half the line width around the segment, slanted at its ends, against the
    // rectangle (drawing units, worked in thousandths).
    bool IntersectsRect(const CRectD& r) const override;
    // Lays the wall's doors and windows back onto its line; an opening that left the wall
    // moves to another wall that takes it.
    void UpdateExtent() override;
    // Length and areas; the load record of the project's load method.
    void Recalculate() override;
    CFloorPlanObj* Clone() const override;
    CFloorPlanObj* CopyFrom(const CFloorPlanObj* other) override;
    // The centre line, broken where the doors and windows are.
    void BuildDisplayList() override;
    void GetFloorPlanExtent(CRectD& out) const override;
    void OffsetInFloorPlan(const CSizeD& offset) override;
    // Orients both ends and every opening within the rectangle, then refits.
    void ApplyOrientation(BYTE operation, const CRectD& rect) override;
    // 1 inch for a virtual wall, 10 exterior, 6 interior; times the scale.
    double GetLineWidth() const override;

    // Item 15 for the kind byte 0x20, else item 2.
    void GetLegacyAnnotationItems(CMyArray<WORD, WORD>& items, BYTE kind) const override;
    const WORD* GetAnnotationItemIds() const override; // {2, 15}
    // Item 15: the width of the floor-plan extent as a length (quantity 807).
    void GetAnnotationItemLines(WORD item, std::vector<CString>& lines) const override;

    // Invalidate, set the end, invalidate. SetStart also sets an unset end B.
    void SetStart(const CPointD& point);
    void SetEnd(const CPointD& point);
    // Sets the exterior flag and resets both load records for the wall's position (no undo
    // record).
    void SetExterior(bool exterior);
    // Records the undo state and stores a changed level; when the wall was unplaced or crosses
    // grade, both load records are reset for the new position and an exterior wall now below
    // grade gets a below-grade height of its full height.
    void SetLevel(int level);
    // The same without the undo record (a file being read gives its walls their levels).
    void ApplyLevel(int level);
    // Degrees in [0, 360), counter-clockwise with y down: the direction in which the wall
    // leaves the given end; 0 when the point is neither end (exact comparison).
    double DirectionFrom(const CPointD& point) const;
    // The direction from end A (or from end B) in (0, 360].
    double DirectionInDegrees(bool fromStart) const;
    // The user-editable data differ (ends included) / differ apart from the ends.
    bool Differs(const CFloorPlanWall& other) const;
    bool PropertiesDiffer(const CFloorPlanWall& other) const;
    // The two ends are equal within 0.1 inch.
    bool IsDegenerate() const;
    // End B comes after end A in ComparePointsTolerant order.
    bool EndsInOrder() const;
    // The four end coordinates are set and finite.
    bool HasValidEnds() const;
    // Extends this wall over the other at their common point, takes over the other's openings
    // and removes the other from the project.
    void MergeWith(CFloorPlanWall* other, const CPointD& common);
    // Splits the wall at a floor-plan point into this wall (A to the point) and a new copy
    // (the point to B) inserted into the project; nothing when the point is an end.
    CFloorPlanWall* SplitAt(const CPointD& point);
    // The wall's doors and windows (and other floor-plan elements it holds), sorted by the left
    // edge of their floor-plan extents.
    void GetOpenings(CFloorPlanObjArray& out) const;

    using CFloorPlanObj::Serialize;
    // The floor-plan element part, then the ends, the virtual flag, the heights, the level and
    // the two load records. Loading refuses a version above the current one and reads the older
    // forms, which held the CLTD inputs inline.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    CPointD m_Start{Unset, Unset};   // floor-plan inches: end A; unset until placed
    CPointD m_End{Unset, Unset};     // floor-plan inches: end B; unset until placed
    bool m_bVirtual = false;         // drawn with the virtual-wall tool
    double m_Height = 96.0;          // in
    double m_BelowGradeHeight = 0.0; // in: part of the height below grade
    int m_Level = Unset;             // floor level: 0 main, negative basement, positive upper; set by the project
    CASHRAECLTDDataWall m_CLTDData;  // ASHRAE CLTD inputs
    CManualJDataWall m_ManualJData;  // Manual J inputs
    double m_Length = 0.0;           // in: derived, between the ends
    double m_GrossArea = 0.0;        // ft²: derived, height x length
    double m_BelowGradeArea = 0.0;   // ft²: derived, below-grade height x length
    bool m_bExterior = true;         // set by the project's rebuilding of rooms; not stored
};

// The hit test of walls, doors and windows: the band of half the element's line width around the
// floor-plan segment a-b, against a drawing-unit rectangle.
bool BandMeetsRect(const CFloorPlanObj& obj, const CPointD& a, const CPointD& b, const CRectD& r);

class CFloorPlanWallArray : public CProjectDispObjArrayOf<CFloorPlanWall> {}; // does not own its elements
