#include "model/CDispObj.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDispObj, CObject)

COLORREF GetPaletteColour(BYTE code)
{
    switch (code) {
    case 1:
        return 0x000000;
    case 2:
        return 0x808000;
    case 23:
        return 0x099F2B;
    case 56:
        return 0x327FCD;
    case 57:
        return 0x800080; // air stream 2
    case 58:
        return 0x0080FF; // air stream 4
    case 59:
        return 0x008000; // air stream 6
    case 60:
        return 0x13458B; // air stream 7
    default:
        return 0xC0C0C0;
    }
}

void CDispObj::operator delete(CDispObj* object, std::destroying_delete_t)
{
    if (!object)
        return;
    const bool inStore = object->m_bInStore;
    void* whole = dynamic_cast<void*>(object); // the most-derived object's memory
    object->~CDispObj();
    if (!inStore)
        ::operator delete(whole);
}

CDispObj::CDispObj(const CDispObj& other)
    : CObject(other),
      m_LineWidth(other.m_LineWidth),
      m_PenColour(other.m_PenColour),
      m_BrushColour(other.m_BrushColour),
      m_ClassTag(other.m_ClassTag),
      m_PenColourCode(other.m_PenColourCode),
      m_BrushColourCode(other.m_BrushColourCode),
      m_bSolid(other.m_bSolid)
{
}

CDispObj& CDispObj::operator=(const CDispObj& other)
{
    // Where the primitive lives stays as it is.
    m_LineWidth = other.m_LineWidth;
    m_PenColour = other.m_PenColour;
    m_BrushColour = other.m_BrushColour;
    m_ClassTag = other.m_ClassTag;
    m_PenColourCode = other.m_PenColourCode;
    m_BrushColourCode = other.m_BrushColourCode;
    m_bSolid = other.m_bSolid;
    return *this;
}

void CDispObj::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::DispObj, ArchiveVersion::DispObj);
        // Code 1 is black, so a black colour of its own needs no colour field.
        if (m_PenColourCode == 0 && m_PenColour == 0)
            m_PenColourCode = 1;
        if (m_BrushColourCode == 0 && m_BrushColour == 0)
            m_BrushColourCode = 1;
        ar << m_PenColourCode;
        if (m_PenColourCode == 0)
            ar << static_cast<DWORD>(m_PenColour);
        ar << m_LineWidth;
        ar << m_BrushColourCode;
        if (m_BrushColourCode == 0)
            ar << static_cast<DWORD>(m_BrushColour);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::DispObj);
    if (version > ArchiveVersion::DispObj)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::DispObj, "CDispObj");
    DWORD colour = 0;
    if (version == 0) {
        // Colours without codes: the codes keep their defaults.
        ar >> colour;
        m_PenColour = colour;
        BYTE width = 0;
        ar >> width;
        m_LineWidth = width / 100.0;
        ar >> colour;
        m_BrushColour = colour;
        return;
    }
    ar >> m_PenColourCode;
    if (m_PenColourCode == 0) {
        ar >> colour;
        m_PenColour = colour;
    }
    if (version == 1) {
        BYTE width = 0;
        ar >> width;
        m_LineWidth = width / 100.0;
    } else {
        ar >> m_LineWidth;
    }
    ar >> m_BrushColourCode;
    if (m_BrushColourCode == 0) {
        ar >> colour;
        m_BrushColour = colour;
    }
}

void CDispObj::Read(CArchive& ar, CQuorvexFile* file, CSymbolStore* /*store*/)
{
    Serialize(ar, file);
}

CDispObj* CDispObj::Clone() const
{
    return nullptr;
}

CDispObj* CDispObj::CloneIn(CSymbolStore& /*store*/) const
{
    return Clone();
}

std::size_t CDispObj::GetStoreBytes() const
{
    return 0;
}

void CDispObj::Scale(double sx, double sy)
{
    m_LineWidth *= std::min(sx, sy);
}

void CDispObj::Orient(BYTE /*operation*/, const CRectD& /*box*/) {}

void CDispObj::Offset(const CPointD& /*d*/) {}

void CDispObj::Draw(CMyDC& /*dc*/, const CPointD& /*origin*/) const {}
