// An annotation of a connector (a pipe, duct or wire): the connector's items beside one segment
// of its route. It remembers the segment (its two vertices) and where along it, as fractions in
// x and y, its reference point lies, so that it slides with the route when the route changes.
//
// The connector is recognised by its class tag, so the annotation does not depend on the
// connector classes.
#pragma once

#include "model/CAnnotationOwned.h"
#include "model/GeometryD.h"

class CEquipment;

class CAnnotationConnector : public CAnnotationOwned {
    DECLARE_DYNAMIC(CAnnotationConnector)

public:
    // No owner, no items, no segment.
    explicit CAnnotationConnector(CProject* project);
    // The ids are copied; a non-null font becomes the own font; no segment is chosen yet.
    CAnnotationConnector(CProject* project, const CPointD& offset, BYTE anchor, const CQuorvexFont* font,
                         CEquipment* connector, const CMyArray<WORD, WORD>& itemIds);
    // Copies and assignments take the owned-annotation part, then the segment, the fractions
    // and the working indexes.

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

    CPointD m_SegmentStart{0.0, 0.0}; // inches: first route vertex of the segment
    CPointD m_SegmentEnd{0.0, 0.0};   // inches: second route vertex of the segment
    double m_FractionX = 0.0;         // ratio: reference x between the vertices, 0 start, 1 end
    double m_FractionY = 0.0;         // ratio: reference y between the vertices
    // Working data, not stored.
    int m_RouteVertexCount = 0; // vertices of the route when the segment was chosen
    int m_SegmentIndex = 0;     // route index of m_SegmentStart
    int m_SegmentEndIndex = 0;  // route index of m_SegmentEnd: m_SegmentIndex + 1
};
