#include "model/CDispObjPolygon.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CMyDC.h"
#include "model/CSymbolStore.h"

#include <typeinfo>

IMPLEMENT_DYNAMIC(CDispObjPolygon, CDispObjPoly)

CDispObjPolygon::CDispObjPolygon()
{
    m_ClassTag = ClassTag::DispObjPolygon;
}

CDispObjPolygon::CDispObjPolygon(const CPointD& origin, const CPointDArray& points) : CDispObjPoly(origin, points)
{
    m_ClassTag = ClassTag::DispObjPolygon;
}

void CDispObjPolygon::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        CDispObjPoly::Serialize(ar, file);
        file->AddObjectVersion(ClassTag::DispObjPolygon, ArchiveVersion::DispObjPolygon);
        return;
    }
    CDispObjPolygon::Read(ar, file, nullptr);
}

void CDispObjPolygon::Read(CArchive& ar, CQuorvexFile* file, CSymbolStore* store)
{
    CDispObjPoly::Read(ar, file, store);
    const WORD version = file->GetObjectVersion(ClassTag::DispObjPolygon);
    if (version > ArchiveVersion::DispObjPolygon)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DispObjPolygon, "CDispObjPolygon");
}

CDispObj* CDispObjPolygon::Clone() const
{
    return new CDispObjPolygon(*this);
}

CDispObj* CDispObjPolygon::CloneIn(CSymbolStore& store) const
{
    if (typeid(*this) != typeid(CDispObjPolygon))
        return Clone(); // a derived class copies itself
    auto* copy = store.Make<CDispObjPolygon>();
    copy->CopyInStore(*this, store);
    return copy;
}

std::size_t CDispObjPolygon::GetStoreBytes() const
{
    return StoreBytesIfExact(*this, static_cast<std::size_t>(m_Points.GetSize()) * sizeof(CPointD));
}

void CDispObjPolygon::Draw(CMyDC& dc, const CPointD& origin) const
{
    const std::vector<CPoint> points = DevicePoints(dc, origin);
    dc.Polygon(points.data(), static_cast<int>(points.size()));
}
