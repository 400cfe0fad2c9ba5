#include "model/CDispObjEllipse.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CMyDC.h"
#include "model/CSymbolStore.h"

IMPLEMENT_DYNAMIC(CDispObjEllipse, CDispObjRect)

CDispObjEllipse::CDispObjEllipse()
{
    m_ClassTag = ClassTag::DispObjEllipse;
}

CDispObjEllipse::CDispObjEllipse(const CRectD& rect) : CDispObjRect(rect)
{
    m_ClassTag = ClassTag::DispObjEllipse;
}

void CDispObjEllipse::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CDispObjRect::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::DispObjEllipse, ArchiveVersion::DispObjEllipse);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::DispObjEllipse);
    if (version > ArchiveVersion::DispObjEllipse)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DispObjEllipse, "CDispObjEllipse");
}

CDispObj* CDispObjEllipse::Clone() const
{
    return new CDispObjEllipse(*this);
}

CDispObj* CDispObjEllipse::CloneIn(CSymbolStore& store) const
{
    return CloneExactIn(*this, store);
}

std::size_t CDispObjEllipse::GetStoreBytes() const
{
    return StoreBytesIfExact(*this);
}

void CDispObjEllipse::Draw(CMyDC& dc, const CPointD& origin) const
{
    dc.Ellipse(DeviceRect(dc, origin));
}
