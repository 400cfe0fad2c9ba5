#include "model/CDispObjPoly.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CMyDC.h"
#include "model/OldGeometry.h"
#include "model/OrientGeometry.h"

IMPLEMENT_DYNAMIC(CDispObjPoly, CDispObj)

CDispObjPoly::CDispObjPoly()
{
    m_ClassTag = ClassTag::DispObjPoly;
}

CDispObjPoly::CDispObjPoly(const CPointD& origin, const CPointDArray& points)
{
    m_ClassTag = ClassTag::DispObjPoly;
    m_Points.SetSize(points.GetSize());
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        CPointD p = points[i];
        p -= origin;
        m_Points[i] = p;
    }
}

CDispObjPoly::CDispObjPoly(const CDispObjPoly& other) : CDispObj(other)
{
    m_Points.Copy(other.m_Points);
}

void CDispObjPoly::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::DispObjPoly, ArchiveVersion::DispObjPoly);
        ar << static_cast<DWORD>(m_Points.GetSize());
        for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
            ar << m_Points[i];
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::DispObjPoly);
    if (version > ArchiveVersion::DispObjPoly)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DispObjPoly, "CDispObjPoly");
    DWORD count = 0;
    ar >> count;
    // Version 0 points are two 32-bit integers, later ones two doubles.
    ar.CheckCount(count, version == 0 ? 2 * sizeof(int) : 2 * sizeof(double));
    m_Points.SetSize(count);
    for (DWORD i = 0; i < count; ++i) {
        if (version == 0)
            m_Points[i] = ReadHundredthsPoint(ar);
        else
            ar >> m_Points[i];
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

void CDispObjPoly::Scale(double sx, double sy)
{
    CDispObj::Scale(sx, sy);
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i) {
        m_Points[i].x *= sx;
        m_Points[i].y *= sy;
    }
}

void CDispObjPoly::Orient(BYTE operation, const CRectD& box)
{
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
        OrientPoint(operation, box, m_Points[i]);
}

void CDispObjPoly::Offset(const CPointD& d)
{
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i)
        m_Points[i] += d;
}

std::vector<CPoint> CDispObjPoly::DevicePoints(CMyDC& dc, const CPointD& origin) const
{
    std::vector<CPoint> points;
    points.reserve(static_cast<std::size_t>(m_Points.GetSize()));
    for (INT_PTR i = 0; i < m_Points.GetSize(); ++i) {
        CPointD p = m_Points[i];
        p += origin;
        points.push_back(dc.ToDevicePoint(p));
    }
    return points;
}
