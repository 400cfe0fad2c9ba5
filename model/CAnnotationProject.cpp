#include "model/CAnnotationProject.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CAnnotationProject, CAnnotation)

CAnnotationProject::CAnnotationProject(CProject* project) : CAnnotation(project)
{
    m_ClassTag = ClassTag::AnnotationProject;
}

CAnnotationProject::CAnnotationProject(CProject* project, const CPointD& offset, BYTE anchor, const CQuorvexFont* font,
                                       const CMyArray<WORD, WORD>& itemIds)
    : CAnnotation(project, offset, anchor, font)
{
    m_ClassTag = ClassTag::AnnotationProject;
    m_ItemIds.Copy(itemIds);
    RebuildTexts();
}

CAnnotationProject::CAnnotationProject(const CAnnotationProject& other) : CAnnotation(other), m_ItemIds(other.m_ItemIds)
{
    RebuildTexts();
}

CAnnotationProject& CAnnotationProject::operator=(const CAnnotationProject& other)
{
    if (this == &other)
        return *this;
    CAnnotation::operator=(other);
    m_ItemIds.Copy(other.m_ItemIds);
    RebuildTexts();
    return *this;
}

bool CAnnotationProject::Differs(const CAnnotation& other) const
{
    if (other.GetRuntimeClass() != GetRuntimeClass() || CAnnotation::Differs(other))
        return true;
    return ItemIdsDiffer(m_ItemIds, static_cast<const CAnnotationProject&>(other).m_ItemIds);
}

void CAnnotationProject::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CAnnotation::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::AnnotationProject, ArchiveVersion::AnnotationProject);
        WriteItemIds(ar, m_ItemIds);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::AnnotationProject);
    if (version > ArchiveVersion::AnnotationProject)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::AnnotationProject, "CAnnotationProject");
    if (version >= 2) {
        ReadWordItemIds(ar, m_ItemIds);
    } else if (version == 1) {
        ReadByteItemIds(ar, m_ItemIds);
    } else {
        BYTE code = 0;
        ar >> code;
        m_ItemIds.RemoveAll();
        m_ItemIds.Add(code == 1 ? ProjectAnnotationItem::Location : ProjectAnnotationItem::Name);
    }
}

void CAnnotationProject::GetDefaultTagPrefix(CString& out) const
{
    out = "ANN-PROJ";
}

void CAnnotationProject::GetTypeName(CString& out) const
{
    out = "Annotation, Project";
}

CAnnotationProject* CAnnotationProject::Clone() const
{
    return new CAnnotationProject(*this);
}

CAnnotation* CAnnotationProject::Assign(const CAnnotation* source)
{
    if (!source || !source->IsKindOf(RUNTIME_CLASS(CAnnotationProject)))
        return nullptr;
    *this = *static_cast<const CAnnotationProject*>(source);
    return this;
}

void CAnnotationProject::RebuildTexts()
{
    DeleteTextData();
    if (m_pProject && (m_pProject->m_AnnotationItems & AnnotationDisplay::Project) != 0) {
        for (WORD item : m_ItemIds) {
            const INT_PTR first = m_TextDataArray.GetSize();
            m_pProject->FormatAnnotationItem(item, this);
            AssignFontCategory(first, m_TextDataArray.GetSize() - 1, AnnotationFontCategory::Project);
        }
        UpperCaseBlocks();
    }
    RecalcTextExtent();
}
