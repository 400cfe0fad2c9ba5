// One annotation point of a component symbol: where, relative to the symbol's insertion point,
// an annotation of a component goes, which point of its text block hangs there (the anchor)
// and which annotation items it shows. A component rebuilt from its symbol copies each point,
// orients and scales the copy with itself, and makes one annotation from every copy that lists
// at least one item.
//
// Data files older than version 3 stored one-byte annotation codes in place of item ids; the
// symbol converts them after reading (CComponentMaster::UpgradeAnnotationPoints).
#pragma once

#include "model/CMyArray.h"
#include "model/ClassTags.h"
#include "model/GeometryD.h"
#include "platform/core/CObject.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

// Anchor codes: which point of an annotation's text block lies on its anchor point.
namespace AnnotationAnchor {
constexpr BYTE MiddleCenter = 0;
constexpr BYTE TopLeft = 1;
constexpr BYTE TopCenter = 2;
constexpr BYTE TopRight = 3;
constexpr BYTE MiddleRight = 4;
constexpr BYTE BottomRight = 5;
constexpr BYTE BottomCenter = 6;
constexpr BYTE BottomLeft = 7;
constexpr BYTE MiddleLeft = 8;
} // namespace AnnotationAnchor

// The anchor after orientation operation 1-7 (OrientOperation): the text block turns or mirrors
// with the point it hangs from. Anchor 0, other anchors outside 1-8 and other operations are
// returned unchanged.
BYTE RemapAnchorForOrientation(BYTE operation, BYTE anchor);

class CAnnotationPoint : public CObject {
    DECLARE_DYNAMIC(CAnnotationPoint)

public:
    // Position (0, 0), no items, anchor 0.
    CAnnotationPoint();
    // For symbols built in code; the ids are copied.
    CAnnotationPoint(const CPointD& position, BYTE anchor, const CMyArray<WORD, WORD>& itemIds);
    CAnnotationPoint(const CAnnotationPoint& other);
    CAnnotationPoint& operator=(const CAnnotationPoint& other);
    ~CAnnotationPoint() override = default;

    // Moves the position by the orientation operation inside frame and remaps the anchor to
    // match. Operation 0 changes nothing.
    void Orient(BYTE operation, const CRectD& frame);
    // Multiplies the position's x by fx and its y by fy.
    void Scale(double fx, double fy);

    // Writes version 3. Reads versions 0-3: positions of version 0 were hundredths; versions 0
    // and 1 held one annotation code, read as a one-element list; version 2 a BYTE count and
    // BYTE ids. After reading, the retired ids 630 and 632 become 25 and 27.
    using CObject::Serialize;
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::AnnotationPoint;
    CPointD m_Position{0.0, 0.0};                   // symbol units (inches at scale 1), from the insertion point
    CMyArray<WORD, WORD> m_ItemIds;                 // annotation item ids in display order (codes before the upgrade)
    BYTE m_Anchor = AnnotationAnchor::MiddleCenter; // AnnotationAnchor code 0-8
};

// The annotation points of a symbol; the symbol owns and deletes them.
class CAnnotationPointArray : public CMyObArray<CAnnotationPoint> {};
