// A floor-plan detail: a frame on the floor plan that shows a part of the building at a zoom
// factor of its own. The components placed in it are its accessories (kind 13) and share its
// port records, so a connector that ends at such a component, or at the detail itself, is held by
// the detail.
//
// The class belongs to the floor plan, which defines it. Only what the connector routes ask of it
// is declared so far.
#pragma once

#include "model/CComponent.h"
#include "platform/core/Types.h"

class CSizeD;

class CFloorPlanDetail : public CComponent {
    DECLARE_DYNAMIC(CFloorPlanDetail)

public:
    // A new detail frame for the project with the class defaults: kind 0 side view, 1 top view;
    // width and height in drawing units. Not yet in the project.
    CFloorPlanDetail(CProject* project, BYTE kind, double width, double height);

    // Adjusts the detail so that the port of the component (the detail or a component placed in
    // it) moves by the offset (drawing units).
    virtual void MoveConnectionBy(CComponent* component, int port, const CSizeD& offset);
};
