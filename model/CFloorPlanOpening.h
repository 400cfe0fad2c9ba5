// What doors and windows share: an opening in a wall, a segment on the wall's line (floor-plan
// inches) with a height. The opening lies in its wall through a physical connection of the
// project (the wall the container); the wall lays it back onto its line whenever it changes.
#pragma once

#include "model/CFloorPlanObj.h"
#include "model/GeometryD.h"

class CFloorPlanOpening : public CFloorPlanObj {
    DECLARE_DYNAMIC(CFloorPlanOpening)

public:
    CFloorPlanOpening(const CFloorPlanOpening& other);
    CFloorPlanOpening& operator=(const CFloorPlanOpening& other);
    ~CFloorPlanOpening() override = default;

    // Grip 1 end A, grip 2 end B (drawing units).
    int GetHandleCount() const override;
    void GetHandlePosition(CPointD& out, int grip) const override;
    // Across the opening's direction: horizontal-resize when the ends' y agree within 0.1,
    // vertical-resize when their x do, else move-all.
    StandardCursor GetHandleCursor(int grip) const override;
    // Snaps the point, sets the grip's end, clamps both ends to the wall, refits.
    int MoveHandle(int grip, const CPointD& to) override;
    // The wall's band test with the opening's own line width.
    bool IntersectsRect(const CRectD& r) const override;
    // Width and area.
    void Recalculate() override;
    // One line from end A to end B in the opening's colour.
    void BuildDisplayList() override;
    void GetFloorPlanExtent(CRectD& out) const override;
    void OffsetInFloorPlan(const CSizeD& offset) override;
    void ApplyOrientation(BYTE operation, const CRectD& rect) override;

    // Invalidate, set the end, invalidate; SetStart also sets an unset end B.
    void SetStart(const CPointD& point);
    void SetEnd(const CPointD& point);
    // With a wall holding the opening: both ends clamped into the wall's floor-plan extent.
    void ClampToHost();
    // End B at the distance from end A (clamped); when the wall cut it short, end A at the
    // distance from end B instead (clamped again).
    void SetWidth(double width);

    CPointD m_Start;      // floor-plan inches: end A on the wall line
    CPointD m_End;        // floor-plan inches: end B
    double m_Height;      // in: opening height
    double m_Width = 0.0; // in: derived, between the ends
    double m_Area = 0.0;  // ft²: derived, width x height

protected:
    CFloorPlanOpening(CProject* project, double defaultWidth, double defaultHeight);
    // The pen colour of the opening's line.
    virtual COLORREF GetLineColour() const = 0;
    // The shared fields equal (used by Differs of the classes).
    bool OpeningDiffers(const CFloorPlanOpening& other) const;
};
