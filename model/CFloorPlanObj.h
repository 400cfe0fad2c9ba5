// A floor-plan element: the common base of rooms, walls, doors, windows and skylights. Its
// geometry is kept in inches of the real building (floor-plan inches) and drawn through the
// project's floor-plan scale. The project holds walls, rooms and the other elements in three
// lists of its own.
//
// The base draws every element from its display list, converts between floor-plan inches and
// drawing units, snaps mouse points, moves and orients the element, and keeps the openings that
// a wall holds on it (through the project's physical connections).
#pragma once

#include "model/CProjectDispObj.h"
#include "model/GeometryD.h"
#include "model/ObjectArrays.h"

#include <vector>

class CAnnotation;
class CArchive;
class CFloorPlanObj;
class CProject;
class CQuorvexFile;

// Floor-plan elements in a list that does not own them.
class CFloorPlanObjArray : public CProjectDispObjArrayOf<CFloorPlanObj> {};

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

    // ---- Class-wide geometry of the floor plan.

    // 0 when both coordinates differ by less than 0.1 inch; otherwise ordered by y first (by x
    // when the y coordinates are within 0.1): 1 when b comes after a, -1 when before.
    static int ComparePointsTolerant(const CPointD& a, const CPointD& b);
    // The two lengths differ by less than 0.1.
    static bool IsNearlyEqual(double a, double b);

    // Drawing units per floor-plan inch: the project's floor-plan scale (1 without a project).
    double GetScale() const;
    // A drawing-unit point divided by the scale, then each coordinate rounded to the project's
    // floor-plan grid step while grid snapping is on, else to the whole inch.
    CPointD SnapPoint(const CPointD& drawingPoint) const;

    // ---- Display-object operations shared by every floor-plan element.

    // The floor-plan extent times the scale.
    void GetBounds(CRectD& out) const override;
    // The bounds, normalised, widened on every side by the selection margin and half the line
    // width.
    void GetDisplayBounds(CRectD& out, bool withoutAnnotations) const override;
    // Rebuilds the display list and draws each primitive with its resolved, scheme-mapped
    // colours: solid primitives at their width, the others dashed at zero width.
    void Draw(CMyDC& dc) override;
    // Moves the element, then every floor-plan element it holds, then refits it.
    void Offset(const CPointD& delta) override;
    // Moves the element (no snapping) so that its extent's top-left corner lands on the bounds'
    // top-left corner shifted by the drawing-unit offset.
    void MoveBy(const CPointD& delta) override;
    // Redraws the element's annotations, the element and every container above it.
    void Invalidate() override;
    // Records a modify item of the element on the project's undo stack.
    void RecordUndo() override;

    // ---- Operations the floor-plan classes add.

    // A new element of the same class, made by the copy constructor.
    virtual CFloorPlanObj* Clone() const;
    // Copies the other element's data when it is of this class; null (nothing copied) otherwise.
    virtual CFloorPlanObj* CopyFrom(const CFloorPlanObj* other);
    // Empties the display list and fills it from the present geometry (drawing units). Base:
    // empties it.
    virtual void BuildDisplayList();
    // Floor-plan inches. Base: the empty rectangle at the origin.
    virtual void GetFloorPlanExtent(CRectD& out) const;
    // Moves the element by an offset in floor-plan inches. Base: nothing.
    virtual void OffsetInFloorPlan(const CSizeD& offset);
    // Mirrors or rotates the element by an orientation code 1-7 within a drawing-unit
    // rectangle. Base: nothing.
    virtual void ApplyOrientation(BYTE operation, const CRectD& rect);
    // Drawing units: the width of the element's outline. Base: 0.
    virtual double GetLineWidth() const;
    // Drawing units: one floor-plan inch.
    double GetSelectionMargin() const;
    // Called right after the user placed the element; false cancels the placement. Base: true.
    virtual bool EditNewObject();

    // The annotation items that replace an annotation kind byte of older files. Base: item 2.
    virtual void GetLegacyAnnotationItems(CMyArray<WORD, WORD>& items, BYTE kind) const;
    // The items an annotation of the element can show, ended by 0xFFFF. Base: {2}.
    virtual const WORD* GetAnnotationItemIds() const;
    // The text lines of one annotation item: item 2 is the tag; other items none.
    virtual void GetAnnotationItemLines(WORD item, std::vector<CString>& lines) const;
    // Adds the lines of the item to the annotation (by default those of GetAnnotationItemLines);
    // a class whose items carry quantities formats them through the annotation's text builders.
    virtual void FormatAnnotationItem(WORD item, CAnnotation* annotation) const;

    // UpdateExtent of the element, then of each container up the containment chain.
    void RefitContainers();
    // Marks the project modified and redraws the element.
    void MarkModifiedAndRedraw();


    CDispObjArray
        m_DisplayList; // drawing units: the primitives, rebuilt before every paint; owned; never stored or copied
};
