// An annotation of a connector (a pipe, duct or wire): the connector's items beside one segment
// of its route. It remembers the segment (its two vertices) and where along it, as fractions in
// x and y, its reference point lies, so that it slides with the route when the route changes.
//
// The connector is recognised by its class tag, so the annotation does not depend on the
// connector classes.
#pragma once

#include "model/CAnnotationOwned.h"
#include "model/GeometryD.h"

class CConnector;
class CEquipment;

class CAnnotationConnector : public CAnnotationOwned {
    DECLARE_DYNAMIC(CAnnotationConnector)

public:
    // The project's display switch an item of a connector's annotation needs: the tag line's
    // for the identification, the other items' for the rest.
    static DWORD DisplaySwitchFor(WORD item);
    // No owner, no items, no segment.
    explicit CAnnotationConnector(CProject* project);
    // The ids are copied; a non-null font becomes the own font; no segment is chosen yet.
    CAnnotationConnector(CProject* project, const CPointD& offset, BYTE anchor, const CQuorvexFont* font,
                         CEquipment* connector, const CMyArray<WORD, WORD>& itemIds);
    // Copies and assignments take the owned-annotation part, then the segment, the fractions
    // and the working indexes; a copy then rebuilds its texts.
    CAnnotationConnector(const CAnnotationConnector& other);
    CAnnotationConnector& operator=(const CAnnotationConnector& other) = default;

    // The owned-annotation part, the segment points or the fractions (exactly) differ. The
    // working indexes do not count.
    bool Differs(const CAnnotation& other) const override;

    using CAnnotation::Serialize;
    // The annotation record, the owner's global object index (-1 for none), the item list, the
    // segment's two vertices and the two fractions. Loading keeps the owner only when the index
    // names a connector of the project being read. Version 2 held a BYTE list; versions 0-1 one
    // annotation code, expanded by the owner (no items without one); version 0 stored the
    // vertices as 32-bit hundredths.
    void Serialize(CArchive& ar, CQuorvexFile* file) override;

    CAnnotationConnector* Clone() const override;
    CAnnotation* Assign(const CAnnotation* source) override;
    // The point on the tied segment at the fractions: start + (end - start) x fraction, per
    // axis. While the route keeps its vertex count the segment's vertices are read from the
    // route again, so the reference follows moved vertices; otherwise the tie is chosen again
    // first. A fraction beyond 20 either way (damaged data) counts as 0.5. Without an owner the
    // stored segment and fractions are used.
    void GetOwnerReference(CPointD& out) const override;
    // Ties the annotation to the route segment nearest to its anchor point (the first of equal
    // distance), keeping the anchor point where it is: on a vertical segment the offset is
    // across in x and the fraction along in y, on a horizontal one the other way round. A
    // callout's texts are rebuilt. Nested calls return at once; a route of fewer than two
    // vertices keeps the tie.
    void ReanchorOnOwner() override;
    // The connector's floor-plan test; false without an owner.
    bool IsOnFloorPlan() const override;
    // The tag line shows the connector's model-selection state on screen (see the component
    // annotation).
    COLORREF GetTextBackground(CMyDC& dc, int kind) const override;
    // The stored segment runs vertically: its vertices differ but their x are equal (0.001).
    bool IsOnVerticalSegment() const;

    CPointD m_SegmentStart{0.0, 0.0}; // inches: first route vertex of the segment
    CPointD m_SegmentEnd{0.0, 0.0};   // inches: second route vertex of the segment
    double m_FractionX = 0.0;         // ratio: reference x between the vertices, 0 start, 1 end
    double m_FractionY = 0.0;         // ratio: reference y between the vertices
    // Working data, not stored.
    int m_RouteVertexCount = 0; // vertices of the route when the segment was chosen
    int m_SegmentIndex = 0;     // route index of m_SegmentStart
    int m_SegmentEndIndex = 0;  // route index of m_SegmentEnd: m_SegmentIndex + 1

protected:
    // The tag line needs the connector tag switch, every other item the connector data switch.
    bool ShowsItem(WORD item) const override;
    void FormatItem(WORD item) override;
    // The connector ID font for the tag, the connector data font otherwise.
    int GetItemFontCategory(WORD item) const override;

private:
    const CConnector* GetConnector() const;
};
