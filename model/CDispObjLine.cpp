#include "model/CDispObjLine.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CMyDC.h"
#include "model/CSymbolStore.h"
#include "model/OldGeometry.h"
#include "model/OrientGeometry.h"

IMPLEMENT_DYNAMIC(CDispObjLine, CDispObj)

CDispObjLine::CDispObjLine()
{
    m_ClassTag = ClassTag::DispObjLine;
    m_BrushColourCode = 1;
}

CDispObjLine::CDispObjLine(const CPointD& start, const CPointD& end) : m_Start(start), m_End(end)
{
    m_ClassTag = ClassTag::DispObjLine;
    m_BrushColourCode = 1;
}

void CDispObjLine::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::DispObjLine, ArchiveVersion::DispObjLine);
        ar << m_Start << m_End;
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::DispObjLine);
    if (version > ArchiveVersion::DispObjLine)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DispObjLine, "CDispObjLine");
    if (version == 0) {
        m_Start = ReadHundredthsPoint(ar);
        m_End = ReadHundredthsPoint(ar);
    } else {
        ar >> m_Start >> m_End;
    }
    m_BrushColourCode = 1; // a line has nothing to fill
}

void CDispObjLine::GetBounds(CRectD& out) const
{
    out.SetRect(m_Start, m_End);
    out.NormalizeRect();
}

CDispObj* CDispObjLine::Clone() const
{
    return new CDispObjLine(*this);
}

CDispObj* CDispObjLine::CloneIn(CSymbolStore& store) const
{
    return CloneExactIn(*this, store);
}

std::size_t CDispObjLine::GetStoreBytes() const
{
    return StoreBytesIfExact(*this);
}

void CDispObjLine::Scale(double sx, double sy)
{
    CDispObj::Scale(sx, sy);
    m_Start.x *= sx;
    m_Start.y *= sy;
    m_End.x *= sx;
    m_End.y *= sy;
}

void CDispObjLine::Orient(BYTE operation, const CRectD& box)
{
    OrientPoint(operation, box, m_Start);
    OrientPoint(operation, box, m_End);
}

void CDispObjLine::Offset(const CPointD& d)
{
    m_Start += d;
    m_End += d;
}

void CDispObjLine::Draw(CMyDC& dc, const CPointD& origin) const
{
    CPointD start = m_Start;
    start += origin;
    CPointD end = m_End;
    end += origin;
    dc.MoveTo(dc.ToDevicePoint(start));
    dc.LineTo(dc.ToDevicePoint(end));
}
