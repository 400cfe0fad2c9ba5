// A floor-plan detail: a marker in the schematic (the detail itself) and a gridded detail area
// (its accessory of kind 13) in which components are laid out to scale; the components placed in
// the area belong to it. Pipes cross between marker and area through port pairs that share one
// circuit index. A top-view detail is a numbered area marker, a side-view detail a section cut
// marked with a letter pair. Lengths are inches of the detail drawing.
//
// The symbols, grips, port names, tags and scaling of the detail belong to the floor-plan
// detail's own work; this class holds its data and record.
#pragma once

#include "model/CComponent.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class CProject;
class CQuorvexFile;
class CSizeD;

class CFloorPlanDetail : public CComponent {
    DECLARE_DYNAMIC(CFloorPlanDetail)

public:
    // Port pairs: 50 supply pairs (ports 0-99), 50 return pairs (100-199), 5 other pairs
    // (200-209). The even port of a pair is the marker's, the odd one the detail area's.
    static constexpr int SupplyPairCount = 50;
    static constexpr int ReturnPairCount = 50;
    static constexpr int OtherPairCount = 5;
    static constexpr int PairCount = SupplyPairCount + ReturnPairCount + OtherPairCount;
    static constexpr int PortCount = 2 * PairCount;
    // The accessory kind (configuration) of the detail area.
    static constexpr BYTE DetailAreaKind = 13;

    // Where a port lies on its instance's outline.
    struct CPortPlacement {
        BYTE m_Edge = 255;     // 1 left, 2 right, 3 top, 4 bottom; 255 not yet placed
        double m_Offset = 0.0; // in: along the edge, from the top (left and right edges) or the left
    };

    // A new side-view detail of the project with the class defaults; not yet in the project.
    explicit CFloorPlanDetail(CProject* project);
    // The same with the kind (true: top view), the width and the height of the detail area.
    CFloorPlanDetail(CProject* project, bool topView, double width, double areaHeight);
    // The component part (as its copy makes it), then every field of the detail.
    CFloorPlanDetail(const CFloorPlanDetail& other);
    CFloorPlanDetail& operator=(const CFloorPlanDetail& other);
    ~CFloorPlanDetail() override = default;

    // The 210 ports of the pairs with their circuits and flow roles; detail scale 2, class tag,
    // no report flags, side view, no pairs in use, every port unplaced, width 96, area height 96,
    // section height 24.
    void SetDefaults();

    using CComponent::Serialize;
    // The component part, then the fields in declaration order. Loading refuses a version above
    // the current one.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    // Adjusts the detail so that the port of the component (the detail or a component placed in
    // it) moves by the offset (drawing units).
    virtual void MoveConnectionBy(CComponent* component, int port, const CSizeD& offset);

    bool m_bTopView = false;                     // top-view detail; else side-view
    double m_DetailScale = 2.0;                  // ratio: component scale of the area and of everything placed in it
    BYTE m_SupplyPairsInUse = 0;                 // 0-50
    BYTE m_ReturnPairsInUse = 0;                 // 0-50
    BYTE m_OtherPairsInUse = 0;                  // 0-5
    double m_Width = 96.0;                       // in: of both instances
    double m_AreaHeight = 96.0;                  // in: of the detail area, and of a top-view marker
    double m_SectionHeight = 24.0;               // in: of a side-view marker
    CString m_PairNames[PairCount];              // pair i joins ports 2i and 2i + 1; empty: the automatic label
    CPortPlacement m_PortPlacements[PortCount];  // by port index
};

// The object is a floor-plan detail; null is not.
inline bool IsFloorPlanDetail(const CObject* obj)
{
    return obj && obj->IsKindOf(RUNTIME_CLASS(CFloorPlanDetail));
}
