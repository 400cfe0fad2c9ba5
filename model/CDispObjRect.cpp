#include "model/CDispObjRect.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CMyDC.h"
#include "model/CSymbolStore.h"
#include "model/OldGeometry.h"
#include "model/OrientGeometry.h"

IMPLEMENT_DYNAMIC(CDispObjRect, CDispObj)

CDispObjRect::CDispObjRect()
{
    m_ClassTag = ClassTag::DispObjRect;
}

CDispObjRect::CDispObjRect(const CRectD& rect) : m_Rect(rect)
{
    m_ClassTag = ClassTag::DispObjRect;
}

void CDispObjRect::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::DispObjRect, ArchiveVersion::DispObjRect);
        ar << m_Rect;
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::DispObjRect);
    if (version > ArchiveVersion::DispObjRect)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DispObjRect, "CDispObjRect");
    if (version == 0) {
        m_Rect.left = ReadHundredths(ar);
        m_Rect.top = ReadHundredths(ar);
        m_Rect.right = ReadHundredths(ar);
        m_Rect.bottom = ReadHundredths(ar);
    } else {
        ar >> m_Rect;
    }
}

void CDispObjRect::GetBounds(CRectD& out) const
{
    out = m_Rect;
    out.NormalizeRect();
}

CDispObj* CDispObjRect::Clone() const
{
    return new CDispObjRect(*this);
}

CDispObj* CDispObjRect::CloneIn(CSymbolStore& store) const
{
    return CloneExactIn(*this, store);
}

std::size_t CDispObjRect::GetStoreBytes() const
{
    return StoreBytesIfExact(*this);
}

void CDispObjRect::Scale(double sx, double sy)
{
    CDispObj::Scale(sx, sy);
    m_Rect.left *= sx;
    m_Rect.right *= sx;
    m_Rect.top *= sy;
    m_Rect.bottom *= sy;
}

void CDispObjRect::Orient(BYTE operation, const CRectD& box)
{
    OrientRect(operation, box, m_Rect, true);
}

void CDispObjRect::Offset(const CPointD& d)
{
    m_Rect.OffsetRect(d);
}

CRect CDispObjRect::DeviceRect(CMyDC& dc, const CPointD& origin) const
{
    CRectD rect = m_Rect;
    rect.OffsetRect(origin);
    return dc.ToDeviceRect(rect);
}

void CDispObjRect::Draw(CMyDC& dc, const CPointD& origin) const
{
    dc.Rectangle(DeviceRect(dc, origin));
}
