// A floor-plan element: the common base of rooms, walls, doors, windows and skylights. Its
// geometry is kept in inches of the real building (floor-plan inches) and drawn through the
// project's floor-plan scale. The project holds walls, rooms and the other elements in three
// lists of its own.
//
// The elements' drawing, hit tests, grips and moves belong to the floor plan; this base carries
// the record part every element shares and the display list the drawing fills.
#pragma once

#include "model/CProjectDispObj.h"
#include "model/ObjectArrays.h"

class CAnnotation;
class CArchive;
class CProject;
class CQuorvexFile;

class CFloorPlanObj : public CProjectDispObj {
    DECLARE_DYNAMIC(CFloorPlanObj)

public:
    // Floor-plan coordinates, lengths and levels not set yet hold this value.
    static constexpr int Unset = -999999;

    // A new element of the project with the class defaults; not yet in the project.
    explicit CFloorPlanObj(CProject* project);
    // The display-object part (the owning project included); the display list starts empty.
    CFloorPlanObj(const CFloorPlanObj& other);
    // The display-object part; the display list stays as it is.
    CFloorPlanObj& operator=(const CFloorPlanObj& other);
    // Deletes the primitives of the display list.
    ~CFloorPlanObj() override;

    using CProjectDispObj::Serialize;
    // The display-object part, then the base's own tag (no fields). Loading refuses any version
    // but the current one.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    // Appends the texts of one annotation item to the annotation through its text builders;
    // nothing for an item the class does not support. The floor-plan classes bring their own
    // items; the base supports none.
    virtual void FormatAnnotationItem(WORD item, CAnnotation* annotation);

    CDispObjArray m_DisplayList; // drawing units: the primitives, rebuilt before every paint; owned; never stored or copied
};
