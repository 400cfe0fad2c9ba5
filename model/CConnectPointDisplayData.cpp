#include "model/CConnectPointDisplayData.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/ConnectionTypes.h"
#include "model/OldGeometry.h"
#include "model/OrientGeometry.h"

IMPLEMENT_DYNAMIC(CConnectPointDisplayData, CObject)

namespace {

// The side a port lies on after an orientation operation, for sides 1-4 (left, right, top,
// bottom) by operation 1-7.
constexpr BYTE TurnedDirection[7][4] = {
    {4, 3, 1, 2}, // 1 quarter turn counter-clockwise
    {2, 1, 4, 3}, // 2 half turn
    {3, 4, 2, 1}, // 3 quarter turn clockwise
    {2, 1, 3, 4}, // 4 mirror left-right
    {3, 4, 1, 2}, // 5 mirror about the main diagonal
    {1, 2, 4, 3}, // 6 mirror top-bottom
    {4, 3, 2, 1}, // 7 mirror about the other diagonal
};

} // namespace

void CConnectPointDisplayData::ScaleOffset(double sx, double sy)
{
    m_Offset.x *= sx;
    m_Offset.y *= sy;
}

void CConnectPointDisplayData::Reorient(int operation, const CRectD& box)
{
    if (operation < 1 || operation > 7)
        return;
    OrientPoint(static_cast<BYTE>(operation), box, m_Offset);
    if (m_Direction >= PortDirection::Left && m_Direction <= PortDirection::Bottom)
        m_Direction = TurnedDirection[operation - 1][m_Direction - 1];
}

void CConnectPointDisplayData::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ConnectPointDisplayData, ArchiveVersion::ConnectPointDisplayData);
        ar << m_Flags << m_Direction << m_StubLength << m_Offset;
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::ConnectPointDisplayData);
    if (version > ArchiveVersion::ConnectPointDisplayData)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ConnectPointDisplayData, "CConnectPointDisplayData");
    ar >> m_Flags >> m_Direction;
    if (version == 0) {
        BYTE length = 0;
        ar >> length;
        m_StubLength = length / 100.0;
        m_Offset = ReadHundredthsPoint(ar);
    } else {
        ar >> m_StubLength >> m_Offset;
    }
}
