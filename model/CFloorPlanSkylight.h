// A skylight of the floor plan: a rectangle in the roof above the plan (a centre, a length along
// y and a width along x, in floor-plan inches), placed freely. Its Manual J record joins it with
// the Manual J inputs.
#pragma once

#include "model/CFloorPlanObj.h"
#include "model/CManualJDataSkylight.h"
#include "model/GeometryD.h"

class CArchive;
class CProject;
class CQuorvexFile;

class CFloorPlanSkylight : public CFloorPlanObj {
    DECLARE_DYNAMIC(CFloorPlanSkylight)

public:
    // Centre (0, 0), 24 x 24 inches.
    explicit CFloorPlanSkylight(CProject* project);
    CFloorPlanSkylight(const CFloorPlanSkylight& other);
    CFloorPlanSkylight& operator=(const CFloorPlanSkylight& other);
    ~CFloorPlanSkylight() override = default;

    using CFloorPlanObj::Serialize;
    // The floor-plan element part, then centre, length, width and the Manual J record. Loading refuses any version
    // but the current one.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    void GetDefaultTagPrefix(CString& out) const override;
    void GetTypeName(CString& out) const override; // "Skylight"
    // Eight grips: the corners and edge centres of the extent, clockwise from the top left.
    int GetHandleCount() const override;
    void GetHandlePosition(CPointD& out, int grip) const override;
    StandardCursor GetHandleCursor(int grip) const override;
    // Snaps the point and moves the grip's edges of the extent to it.
    int MoveHandle(int grip, const CPointD& to) override;
    // The rectangle overlaps the display bounds.
    bool IntersectsRect(const CRectD& r) const override;
    // Area.
    void Recalculate() override;
    CFloorPlanObj* Clone() const override;
    CFloorPlanObj* CopyFrom(const CFloorPlanObj* other) override;
    // One filled rectangle of the extent.
    void BuildDisplayList() override;
    // Centre +- half the width in x and +- half the length in y, normalised.
    void GetFloorPlanExtent(CRectD& out) const override;
    void OffsetInFloorPlan(const CSizeD& offset) override;
    // The centre only: width and length stay.
    void ApplyOrientation(BYTE operation, const CRectD& rect) override;
    // 1 inch times the scale.
    double GetLineWidth() const override;

    // The base data, the centre, the length, the width or the Manual J record differ.
    bool Differs(const CFloorPlanSkylight& other) const;

    CPointD m_Centre{0.0, 0.0};               // floor-plan inches: centre of the rectangle
    double m_Length = 24.0;                   // in (quantity 808): size along y
    double m_Width = 24.0;                    // in (quantity 808): size along x
    CManualJDataSkylight m_ManualJData{this}; // Manual J inputs
    double m_Area = 0.0;                      // ft²: derived, width x length
};
