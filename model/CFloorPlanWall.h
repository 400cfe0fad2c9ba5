// One straight wall of the floor plan: a segment between two points (floor-plan inches), with a
// height, a below-grade height, a floor level, an interior or exterior position and the load
// inputs. Rooms are found from closed chains of walls, and doors and windows sit in walls
// (physical connections with the wall as the container). A virtual wall only separates rooms.
#pragma once

#include "model/CASHRAECLTDDataWall.h"
#include "model/CFloorPlanObj.h"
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

    using CFloorPlanObj::Serialize;
    // The floor-plan element part, then the ends, the virtual flag, the heights, the level and
    // the CLTD record. Loading refuses a version above the current one and reads the older
    // forms, which held the CLTD inputs inline.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    CPointD m_Start{Unset, Unset};      // floor-plan inches: end A; unset until placed
    CPointD m_End{Unset, Unset};        // floor-plan inches: end B; unset until placed
    bool m_bVirtual = false;            // drawn with the virtual-wall tool
    double m_Height = 96.0;             // in
    double m_BelowGradeHeight = 0.0;    // in: part of the height below grade
    int m_Level = Unset;                // floor level: 0 main, negative basement, positive upper; set by the project
    CASHRAECLTDDataWall m_CLTDData;     // ASHRAE CLTD inputs
    double m_Length = 0.0;              // in: derived, between the ends
    double m_GrossArea = 0.0;           // ft²: derived, height x length
    double m_BelowGradeArea = 0.0;      // ft²: derived, below-grade height x length
    bool m_bExterior = true;            // set by the project's rebuilding of rooms; not stored
};

class CFloorPlanWallArray : public CProjectDispObjArrayOf<CFloorPlanWall> {}; // does not own its elements
