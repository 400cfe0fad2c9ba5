// A window of the floor plan: an opening in a wall (end A, end B and a height, in floor-plan
// inches) with its ASHRAE CLTD inputs. Its Manual J record joins it with the Manual J inputs.
#pragma once

#include "model/CASHRAECLTDDataWindow.h"
#include "model/CFloorPlanOpening.h"
#include "model/CManualJDataWindow.h"

class CArchive;
class CProject;
class CQuorvexFile;

class CFloorPlanWindow : public CFloorPlanOpening {
    DECLARE_DYNAMIC(CFloorPlanWindow)

public:
    // End A (0, 0), end B (60, 0), height 60.
    explicit CFloorPlanWindow(CProject* project);
    // Every field, then both ends clamped to the extent of this window's wall.
    CFloorPlanWindow(const CFloorPlanWindow& other);
    // Every field, unclamped: undo puts an opening back before or after its wall.
    CFloorPlanWindow& operator=(const CFloorPlanWindow& other);
    ~CFloorPlanWindow() override = default;

    using CFloorPlanObj::Serialize;
    // The floor-plan element part, then the ends, the height and the CLTD record. Loading
    // refuses a version above the current one; versions 0 and 1 held the CLTD inputs inline.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    void GetDefaultTagPrefix(CString& out) const override;
    void GetTypeName(CString& out) const override; // "Window"
    // Width and area, then the CLTD record under that load method.
    void Recalculate() override;
    CFloorPlanObj* Clone() const override;
    CFloorPlanObj* CopyFrom(const CFloorPlanObj* other) override;
    // 2 inches times the scale.
    double GetLineWidth() const override;
    // On a wall of the project's highest floor both records get an overhang (CLTD 24 inches;
    // Manual J 24 wide and 12 above the opening where not set), elsewhere none; true (the property sheet of new windows
    // comes with the floor-plan sheets).
    bool EditNewObject() override;

    // The base data, either end, the height or a load record differ.
    bool Differs(const CFloorPlanWindow& other) const;

    CASHRAECLTDDataWindow m_CLTDData; // ASHRAE CLTD inputs
    CManualJDataWindow m_ManualJData; // Manual J inputs

protected:
    COLORREF GetLineColour() const override;
};
