#include "model/CAnnotationPoint.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/OrientGeometry.h"
#include "platform/core/CArchive.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CAnnotationPoint, CObject)

namespace {

// Anchor after each operation (rows 1-7), for anchors 1-8 (columns). Turning a quarter moves
// every edge anchor two steps round the block; a mirror reflects the block about the axis.
constexpr BYTE AnchorAfterOrientation[7][8] = {
    {7, 8, 1, 2, 3, 4, 5, 6}, // 1 quarter turn counter-clockwise
    {5, 6, 7, 8, 1, 2, 3, 4}, // 2 half turn
    {3, 4, 5, 6, 7, 8, 1, 2}, // 3 quarter turn clockwise
    {3, 2, 1, 8, 7, 6, 5, 4}, // 4 mirror left-right
    {1, 8, 7, 6, 5, 4, 3, 2}, // 5 mirror about the main diagonal
    {7, 6, 5, 4, 3, 2, 1, 8}, // 6 mirror top-bottom
    {5, 4, 3, 2, 1, 8, 7, 6}, // 7 mirror about the other diagonal
};

// Ids that an older item table used for two items that moved.
constexpr WORD RetiredItemIds[][2] = {{630, 25}, {632, 27}};

} // namespace

BYTE RemapAnchorForOrientation(BYTE operation, BYTE anchor)
{
    if (operation < 1 || operation > 7 || anchor < 1 || anchor > 8)
        return anchor;
    return AnchorAfterOrientation[operation - 1][anchor - 1];
}

CAnnotationPoint::CAnnotationPoint() = default;

CAnnotationPoint::CAnnotationPoint(const CPointD& position, BYTE anchor, const CMyArray<WORD, WORD>& itemIds)
    : m_Position(position), m_Anchor(anchor)
{
    m_ItemIds.Copy(itemIds);
}

CAnnotationPoint::CAnnotationPoint(const CAnnotationPoint& other)
    : CObject(other), m_ClassTag(other.m_ClassTag), m_Position(other.m_Position), m_Anchor(other.m_Anchor)
{
    m_ItemIds.Copy(other.m_ItemIds);
}

CAnnotationPoint& CAnnotationPoint::operator=(const CAnnotationPoint& other)
{
    if (this != &other) {
        m_Position = other.m_Position;
        m_ItemIds.Copy(other.m_ItemIds);
        m_Anchor = other.m_Anchor;
    }
    return *this;
}

void CAnnotationPoint::Orient(BYTE operation, const CRectD& frame)
{
    if (operation == 0)
        return;
    OrientPoint(operation, frame, m_Position);
    m_Anchor = RemapAnchorForOrientation(operation, m_Anchor);
}

void CAnnotationPoint::Scale(double fx, double fy)
{
    m_Position.x *= fx;
    m_Position.y *= fy;
}

void CAnnotationPoint::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::AnnotationPoint, ArchiveVersion::AnnotationPoint);
        ar << m_Position << m_Anchor;
        // The count is a WORD; a list can never be that long (one id per item of the item
        // table), but the record must stay readable whatever it holds.
        const INT_PTR count = std::min<INT_PTR>(m_ItemIds.GetSize(), 0xFFFF);
        ar << static_cast<WORD>(count);
        for (INT_PTR i = 0; i < count; ++i)
            ar << m_ItemIds[i];
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::AnnotationPoint);
    if (version > ArchiveVersion::AnnotationPoint)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::AnnotationPoint, "CAnnotationPoint");

    if (version == 0) {
        int x = 0;
        int y = 0;
        ar >> x >> y;
        m_Position = CPointD(x / 100.0, y / 100.0);
    } else {
        ar >> m_Position;
    }
    CheckDrawingPoint(ar, m_Position, version, ArchiveVersion::AnnotationPoint, "CAnnotationPoint");
    ar >> m_Anchor;

    m_ItemIds.RemoveAll();
    if (version >= 3) {
        WORD count = 0;
        ar >> count;
        ar.CheckCount(count, sizeof(WORD));
        m_ItemIds.SetSize(count);
        for (WORD& id : m_ItemIds)
            ar >> id;
    } else if (version == 2) {
        BYTE count = 0;
        ar >> count;
        ar.CheckCount(count, sizeof(BYTE));
        m_ItemIds.SetSize(count);
        for (WORD& id : m_ItemIds) {
            BYTE b = 0;
            ar >> b;
            id = b;
        }
    } else {
        BYTE code = 0;
        ar >> code;
        m_ItemIds.Add(code);
    }

    for (WORD& id : m_ItemIds) {
        for (const auto& retired : RetiredItemIds) {
            if (id == retired[0])
                id = retired[1];
        }
    }
}
