#include "model/CDispObjPoly.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CMyDC.h"
#include "model/CSymbolStore.h"
#include "model/OldGeometry.h"
#include "model/OrientGeometry.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDispObjPoly, CDispObj)

CDispObjPoly::CDispObjPoly()
{
    m_ClassTag = ClassTag::DispObjPoly;
}

CDispObjPoly::CDispObjPoly(const CPointD& origin, const CPointDArray& points)
{
    m_ClassTag = ClassTag::DispObjPoly;
    m_Points.Reset(points.GetSize(), nullptr);
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        CPointD p = points[i];
        p -= origin;
        m_Points[i] = p;
    }
}

void CDispObjPoly::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        CDispObj::Serialize(ar, file);
        file->AddObjectVersion(ClassTag::DispObjPoly, ArchiveVersion::DispObjPoly);
        ar << static_cast<DWORD>(m_Points.GetSize());
        for (const CPointD& p : m_Points)
            ar << p;
        return;
    }
    CDispObjPoly::Read(ar, file, nullptr);
}

void CDispObjPoly::Read(CArchive& ar, CQuorvexFile* file, CSymbolStore* store)
{
    CDispObj::Serialize(ar, file);
    const WORD version = file->GetObjectVersion(ClassTag::DispObjPoly);
    if (version > ArchiveVersion::DispObjPoly)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DispObjPoly, "CDispObjPoly");
    DWORD count = 0;
    ar >> count;
    // Version 0 points are two 32-bit integers, later ones two doubles.
    ar.CheckCount(count, version == 0 ? 2 * sizeof(int) : 2 * sizeof(double));
    m_Points.Reset(count, store);
    for (CPointD& p : m_Points) {
        if (version == 0)
            p = ReadHundredthsPoint(ar);
        else
            ar >> p;
    }
}

void CDispObjPoly::GetBounds(CRectD& out) const
{
    out = m_Points.GetBoundingRect();
    out.NormalizeRect();
}

CDispObj* CDispObjPoly::Clone() const
{
    return new CDispObjPoly(*this);
}

void CDispObjPoly::CopyInStore(const CDispObjPoly& source, CSymbolStore& store)
{
    CDispObj::operator=(source);
    m_Points.Reset(source.m_Points.GetSize(), &store);
    std::copy(source.m_Points.begin(), source.m_Points.end(), m_Points.begin());
}

void CDispObjPoly::Scale(double sx, double sy)
{
    CDispObj::Scale(sx, sy);
    for (CPointD& p : m_Points) {
        p.x *= sx;
        p.y *= sy;
    }
}

void CDispObjPoly::Orient(BYTE operation, const CRectD& box)
{
    for (CPointD& p : m_Points)
        OrientPoint(operation, box, p);
}

void CDispObjPoly::Offset(const CPointD& d)
{
    for (CPointD& p : m_Points)
        p += d;
}

std::vector<CPoint> CDispObjPoly::DevicePoints(CMyDC& dc, const CPointD& origin) const
{
    std::vector<CPoint> points;
    points.reserve(static_cast<std::size_t>(m_Points.GetSize()));
    for (CPointD p : m_Points) {
        p += origin;
        points.push_back(dc.ToDevicePoint(p));
    }
    return points;
}

// ---- CPointList

CDispObjPoly::CPointList::CPointList(const CPointList& other)
{
    *this = other;
}

CDispObjPoly::CPointList& CDispObjPoly::CPointList::operator=(const CPointList& other)
{
    if (this == &other)
        return *this;
    if (m_nCapacity < other.m_nSize || m_nCapacity == 0) {
        RemoveAll();
        Reallocate(other.m_nSize);
    }
    std::copy(other.begin(), other.end(), m_pData);
    m_nSize = other.m_nSize;
    return *this;
}

CDispObjPoly::CPointList::~CPointList()
{
    if (m_nCapacity)
        ::operator delete(m_pData);
}

std::size_t CDispObjPoly::CPointList::Check(INT_PTR index) const
{
    if (index < 0 || index >= GetSize())
        AfxThrowInvalidArgException();
    return static_cast<std::size_t>(index);
}

void CDispObjPoly::CPointList::Reallocate(std::size_t capacity)
{
    if (capacity == 0)
        return;
    if (capacity > 0xFFFFFFFFu)
        AfxThrowInvalidArgException();
    auto* data = static_cast<CPointD*>(::operator new(capacity * sizeof(CPointD)));
    std::copy(begin(), end(), data);
    if (m_nCapacity)
        ::operator delete(m_pData);
    m_pData = data;
    m_nCapacity = static_cast<DWORD>(capacity);
}

INT_PTR CDispObjPoly::CPointList::Add(const CPointD& point)
{
    if (m_nSize == m_nCapacity || m_nCapacity == 0) {
        const CPointD copy = point; // the point may be one of ours
        Reallocate(std::max<std::size_t>(4, 2 * static_cast<std::size_t>(m_nSize)));
        m_pData[m_nSize] = copy;
    } else {
        m_pData[m_nSize] = point;
    }
    return static_cast<INT_PTR>(m_nSize++);
}

void CDispObjPoly::CPointList::SetSize(INT_PTR size)
{
    if (size < 0)
        AfxThrowInvalidArgException();
    const auto n = static_cast<std::size_t>(size);
    if (n > m_nSize && (n > m_nCapacity || m_nCapacity == 0))
        Reallocate(n);
    for (std::size_t i = m_nSize; i < n; ++i)
        m_pData[i] = CPointD(0.0, 0.0);
    m_nSize = static_cast<DWORD>(n);
}

void CDispObjPoly::CPointList::RemoveAll()
{
    if (m_nCapacity)
        ::operator delete(m_pData);
    m_pData = nullptr;
    m_nSize = 0;
    m_nCapacity = 0;
}

void CDispObjPoly::CPointList::Reset(INT_PTR size, CSymbolStore* store)
{
    if (size < 0 || static_cast<ULONGLONG>(size) > 0xFFFFFFFFu)
        AfxThrowInvalidArgException();
    RemoveAll();
    if (size == 0)
        return;
    const auto n = static_cast<std::size_t>(size);
    if (store) {
        m_pData = static_cast<CPointD*>(store->Allocate(n * sizeof(CPointD), alignof(CPointD)));
        m_nCapacity = 0;
    } else {
        m_pData = static_cast<CPointD*>(::operator new(n * sizeof(CPointD)));
        m_nCapacity = static_cast<DWORD>(n);
    }
    std::fill(m_pData, m_pData + n, CPointD(0.0, 0.0));
    m_nSize = static_cast<DWORD>(n);
}

CRectD CDispObjPoly::CPointList::GetBoundingRect() const
{
    if (IsEmpty())
        return CRectD(0.0, 0.0, 0.0, 0.0);
    CRectD bounds(m_pData[0], m_pData[0]);
    for (const CPointD& p : *this)
        bounds.ExtendRect(p);
    return bounds;
}
