#include "model/CAnnotationText.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CAnnotationText, CAnnotation)

BYTE FloorPlanEditing = 0;

CAnnotationText::CAnnotationText(CProject* project) : CAnnotation(project), m_OnFloorPlan(FloorPlanEditing)
{
    m_ClassTag = ClassTag::AnnotationText;
}

CAnnotationText::CAnnotationText(CProject* project, const CPointD& offset, BYTE anchor, const CQuorvexFont* font,
                                 const CString& text)
    : CAnnotation(project, offset, anchor, font), m_Text(text), m_OnFloorPlan(FloorPlanEditing)
{
    m_ClassTag = ClassTag::AnnotationText;
    RebuildTexts();
}

CAnnotationText::CAnnotationText(const CAnnotationText& other)
    : CAnnotation(other), m_Text(other.m_Text), m_OnFloorPlan(other.m_OnFloorPlan)
{
    RebuildTexts();
}

CAnnotationText& CAnnotationText::operator=(const CAnnotationText& other)
{
    if (this == &other)
        return *this;
    CAnnotation::operator=(other);
    m_Text = other.m_Text;
    m_OnFloorPlan = other.m_OnFloorPlan;
    RebuildTexts();
    return *this;
}

bool CAnnotationText::Differs(const CAnnotation& other) const
{
    if (other.GetRuntimeClass() != GetRuntimeClass() || CAnnotation::Differs(other))
        return true;
    return m_Text != static_cast<const CAnnotationText&>(other).m_Text;
}

void CAnnotationText::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::AnnotationText, ArchiveVersion::AnnotationText);
        ar << m_Text << static_cast<BYTE>(m_OnFloorPlan ? 1 : 0);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::AnnotationText);
    if (version > ArchiveVersion::AnnotationText)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::AnnotationText, "CAnnotationText");
    ar >> m_Text;
    m_OnFloorPlan = 0;
    if (version >= 1)
        ar >> m_OnFloorPlan;
}

void CAnnotationText::GetDefaultTagPrefix(CString& out) const
{
    out = "ANN-TEXT";
}

void CAnnotationText::GetTypeName(CString& out) const
{
    out = "Annotation, Text";
}

CAnnotationText* CAnnotationText::Clone() const
{
    return new CAnnotationText(*this);
}

CAnnotation* CAnnotationText::Assign(const CAnnotation* source)
{
    if (!source || !source->IsKindOf(RUNTIME_CLASS(CAnnotationText)))
        return nullptr;
    *this = *static_cast<const CAnnotationText*>(source);
    return this;
}

void CAnnotationText::RebuildTexts()
{
    DeleteTextData();
}
