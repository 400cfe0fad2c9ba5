// A door of the floor plan: an opening in a wall (end A, end B and a height, in floor-plan
// inches) with its ASHRAE CLTD inputs. Its Manual J record joins it with the Manual J inputs.
#pragma once

#include "model/CASHRAECLTDDataDoor.h"
#include "model/CFloorPlanOpening.h"
#include "model/CManualJDataDoor.h"

class CArchive;
class CProject;
class CQuorvexFile;

class CFloorPlanDoor : public CFloorPlanOpening {
    DECLARE_DYNAMIC(CFloorPlanDoor)

public:
    // End A (0, 0), end B (36, 0), height 84.
    explicit CFloorPlanDoor(CProject* project);
    // Every field, then both ends clamped to the extent of this door's wall.
    CFloorPlanDoor(const CFloorPlanDoor& other);
    // Every field, unclamped: undo puts an opening back before or after its wall.
    CFloorPlanDoor& operator=(const CFloorPlanDoor& other);
    ~CFloorPlanDoor() override = default;

    using CFloorPlanObj::Serialize;
    // The floor-plan element part, then the ends, the height and the CLTD record. Loading
    // refuses a version above the current one; versions 0 and 1 held the CLTD inputs inline.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    void GetDefaultTagPrefix(CString& out) const override;
    void GetTypeName(CString& out) const override; // "Door"
    // Width and area, then the CLTD record under that load method.
    void Recalculate() override;
    CFloorPlanObj* Clone() const override;
    CFloorPlanObj* CopyFrom(const CFloorPlanObj* other) override;
    // 4 inches times the scale.
    double GetLineWidth() const override;

    // The base data, either end, the height or the CLTD record differ.
    bool Differs(const CFloorPlanDoor& other) const;

    CASHRAECLTDDataDoor m_CLTDData; // ASHRAE CLTD inputs
    CManualJDataDoor m_ManualJData; // Manual J inputs

protected:
    COLORREF GetLineColour() const override;
};
