#include "model/CDispObjPolyline.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CMyDC.h"
#include "model/CSymbolStore.h"

#include <typeinfo>

IMPLEMENT_DYNAMIC(CDispObjPolyline, CDispObjPoly)

CDispObjPolyline::CDispObjPolyline()
{
    m_ClassTag = ClassTag::DispObjPolyline;
    m_BrushColourCode = 1;
}

CDispObjPolyline::CDispObjPolyline(const CPointD& origin, const CPointDArray& points) : CDispObjPoly(origin, points)
{
    m_ClassTag = ClassTag::DispObjPolyline;
    m_BrushColourCode = 1;
}

void CDispObjPolyline::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        CDispObjPoly::Serialize(ar, file);
        file->AddObjectVersion(ClassTag::DispObjPolyline, ArchiveVersion::DispObjPolyline);
        return;
    }
    CDispObjPolyline::Read(ar, file, nullptr);
}

void CDispObjPolyline::Read(CArchive& ar, CQuorvexFile* file, CSymbolStore* store)
{
    CDispObjPoly::Read(ar, file, store);
    const WORD version = file->GetObjectVersion(ClassTag::DispObjPolyline);
    if (version > ArchiveVersion::DispObjPolyline)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DispObjPolyline, "CDispObjPolyline");
    m_BrushColourCode = 1; // an open line has nothing to fill
}

CDispObj* CDispObjPolyline::Clone() const
{
    return new CDispObjPolyline(*this);
}

CDispObj* CDispObjPolyline::CloneIn(CSymbolStore& store) const
{
    if (typeid(*this) != typeid(CDispObjPolyline))
        return Clone(); // a derived class copies itself
    auto* copy = store.Make<CDispObjPolyline>();
    copy->CopyInStore(*this, store);
    return copy;
}

std::size_t CDispObjPolyline::GetStoreBytes() const
{
    return StoreBytesIfExact(*this, static_cast<std::size_t>(m_Points.GetSize()) * sizeof(CPointD));
}

void CDispObjPolyline::Draw(CMyDC& dc, const CPointD& origin) const
{
    const std::vector<CPoint> points = DevicePoints(dc, origin);
    dc.Polyline(points.data(), static_cast<int>(points.size()));
}
