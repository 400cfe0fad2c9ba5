#include "model/CDispObjRoundRect.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CMyDC.h"
#include "model/CSymbolStore.h"
#include "model/OldGeometry.h"

IMPLEMENT_DYNAMIC(CDispObjRoundRect, CDispObjRect)

CDispObjRoundRect::CDispObjRoundRect()
{
    m_ClassTag = ClassTag::DispObjRoundRect;
}

CDispObjRoundRect::CDispObjRoundRect(const CRectD& rect, const CPointD& corner) : CDispObjRect(rect), m_Corner(corner)
{
    m_ClassTag = ClassTag::DispObjRoundRect;
}

void CDispObjRoundRect::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CDispObjRect::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::DispObjRoundRect, ArchiveVersion::DispObjRoundRect);
        ar << m_Corner;
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::DispObjRoundRect);
    if (version > ArchiveVersion::DispObjRoundRect)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DispObjRoundRect, "CDispObjRoundRect");
    if (version == 0)
        m_Corner = ReadHundredthsPoint(ar);
    else
        ar >> m_Corner;
}

CDispObj* CDispObjRoundRect::Clone() const
{
    return new CDispObjRoundRect(*this);
}

CDispObj* CDispObjRoundRect::CloneIn(CSymbolStore& store) const
{
    return CloneExactIn(*this, store);
}

std::size_t CDispObjRoundRect::GetStoreBytes() const
{
    return StoreBytesIfExact(*this);
}

void CDispObjRoundRect::Scale(double sx, double sy)
{
    CDispObjRect::Scale(sx, sy);
    m_Corner.x *= sx;
    m_Corner.y *= sy;
}

void CDispObjRoundRect::Draw(CMyDC& dc, const CPointD& origin) const
{
    dc.RoundRect(DeviceRect(dc, origin), dc.ToDevicePoint(m_Corner));
}
