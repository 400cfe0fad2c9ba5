#include "model/CAnnotation.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/OldGeometry.h"
#include "platform/core/CArchive.h"

#include <map>

IMPLEMENT_DYNAMIC(CAnnotation, CProjectDispObj)

CString GetAnchorName(int anchor)
{
    static constexpr const char* Names[] = {"Middle Center", "Top Left",     "Top Center",
                                            "Top Right",     "Middle Right", "Bottom Right",
                                            "Bottom Center", "Bottom Left",  "Middle Left"};
    if (anchor < 0 || anchor > 8)
        return CString();
    return CString(Names[anchor]);
}

// ---- Text blocks

CAnnotation::CTextData::CLine::~CLine()
{
    for (CSegment* run : m_Runs)
        delete run;
}

CAnnotation::CTextData::~CTextData()
{
    for (CSegment* range : m_SeasonRanges)
        delete range;
    for (CLine* line : m_Lines)
        delete line;
}

// ---- The annotation

CAnnotation::CAnnotation(CProject* project) : CProjectDispObj(project)
{
    m_ClassTag = ClassTag::Annotation;
}

CAnnotation::CAnnotation(CProject* project, const CPointD& offset, BYTE anchor, const CQuorvexFont* font)
    : CProjectDispObj(project), m_Offset(offset), m_Anchor(anchor)
{
    m_ClassTag = ClassTag::Annotation;
    if (font) {
        m_Flags |= AnnotationFlag::OwnFont;
        m_Font = *font;
    }
}

CAnnotation::CAnnotation(const CAnnotation& other)
    : CProjectDispObj(other), m_Flags(other.m_Flags), m_Offset(other.m_Offset), m_Anchor(other.m_Anchor),
      m_Font(other.m_Font)
{
}

CAnnotation& CAnnotation::operator=(const CAnnotation& other)
{
    if (this == &other)
        return *this;
    CProjectDispObj::operator=(other);
    m_Flags = other.m_Flags;
    m_Offset = other.m_Offset;
    m_Anchor = other.m_Anchor;
    m_Font = other.m_Font;
    // The old blocks described the old texts.
    DeleteTextData();
    m_TextSize = CSizeD(0.0, 0.0);
    return *this;
}

CAnnotation::~CAnnotation()
{
    DeleteTextData();
}

bool CAnnotation::Differs(const CAnnotation& other) const
{
    if (CProjectDispObj::Differs(other))
        return true;
    if (m_Flags != other.m_Flags || m_Offset != other.m_Offset || m_Anchor != other.m_Anchor)
        return true;
    return UsesOwnFont() && m_Font.IsDifferent(other.m_Font);
}

void CAnnotation::DeleteTextData()
{
    for (CTextData* block : m_TextDataArray)
        delete block;
    m_TextDataArray.RemoveAll();
}

void CAnnotation::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::Annotation, ArchiveVersion::Annotation);
        ar << m_Flags << m_Offset << m_Anchor;
        if (UsesOwnFont())
            m_Font.Serialize(ar, file);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::Annotation);
    if (version > ArchiveVersion::Annotation)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::Annotation, "CAnnotation");
    m_Flags = 0;
    if (version >= 1)
        ar >> m_Flags;
    if (version >= 2)
        ar >> m_Offset;
    else
        m_Offset = ReadHundredthsPoint(ar);
    CheckDrawingPoint(ar, m_Offset, version, ArchiveVersion::Annotation, "CAnnotation");
    ar >> m_Anchor;
    if (version >= 1 && UsesOwnFont())
        m_Font.Serialize(ar, file);
}

// ---- Helpers of the derived records

void CAnnotation::ReadWordItemIds(CArchive& ar, CMyArray<WORD, WORD>& ids)
{
    WORD count = 0;
    ar >> count;
    ar.CheckCount(count, sizeof(WORD));
    ids.SetSize(count);
    for (WORD i = 0; i < count; ++i)
        ar >> ids[i];
}

void CAnnotation::ReadByteItemIds(CArchive& ar, CMyArray<WORD, WORD>& ids)
{
    BYTE count = 0;
    ar >> count;
    ar.CheckCount(count, sizeof(BYTE));
    ids.SetSize(count);
    for (BYTE i = 0; i < count; ++i) {
        BYTE id = 0;
        ar >> id;
        ids[i] = id;
    }
}

void CAnnotation::WriteItemIds(CArchive& ar, const CMyArray<WORD, WORD>& ids)
{
    // The count is a WORD: an annotation never lists more items than the id space holds.
    const INT_PTR count = ids.GetSize() > 0xFFFF ? 0xFFFF : ids.GetSize();
    ar << static_cast<WORD>(count);
    for (INT_PTR i = 0; i < count; ++i)
        ar << ids[i];
}

bool CAnnotation::ItemIdsDiffer(const CMyArray<WORD, WORD>& a, const CMyArray<WORD, WORD>& b)
{
    if (a.GetSize() != b.GetSize())
        return true;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        if (a[i] != b[i])
            return true;
    }
    return false;
}

// ---- Properties editors

namespace {

std::map<const CRuntimeClass*, CAnnotation::PropertiesEditor>& AnnotationPropertiesEditors()
{
    static std::map<const CRuntimeClass*, CAnnotation::PropertiesEditor> editors;
    return editors;
}

} // namespace

CAnnotation::PropertiesEditor CAnnotation::SetPropertiesEditor(const CRuntimeClass* annotationClass,
                                                               PropertiesEditor editor)
{
    auto& editors = AnnotationPropertiesEditors();
    PropertiesEditor previous;
    if (auto it = editors.find(annotationClass); it != editors.end()) {
        previous = std::move(it->second);
        editors.erase(it);
    }
    if (editor)
        editors[annotationClass] = std::move(editor);
    return previous;
}

bool CAnnotation::HasPropertySheet() const
{
    const auto& editors = AnnotationPropertiesEditors();
    auto it = editors.find(GetRuntimeClass());
    return it != editors.end() && it->second;
}

bool CAnnotation::EditProperties(CProjectDispObjArray* selection, CObArray*, DWORD)
{
    auto& editors = AnnotationPropertiesEditors();
    auto it = editors.find(GetRuntimeClass());
    return it != editors.end() && EditWith(it->second, selection);
}
