#include "model/CAnnotationText.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/project/CProject.h"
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

void CAnnotationText::GetTypeDescription(CString& out) const
{
    GetTypeName(out);
    AppendDelimited(out, m_Text, ", ");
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
    if (m_pProject && (m_pProject->m_AnnotationItems & AnnotationDisplay::Text) != 0) {
        AddTextLine(m_Text);
        AssignFontCategory(0, m_TextDataArray.GetSize() - 1,
                           m_OnFloorPlan ? AnnotationFontCategory::FloorPlanText : AnnotationFontCategory::Text);
    }
    RecalcTextExtent();
}

void CAnnotationText::SetText(const CString& text, double wrapWidth)
{
    CString wrapped = text;
    const CQuorvexFont* font =
        GetFont(m_OnFloorPlan ? AnnotationFontCategory::FloorPlanText : AnnotationFontCategory::Text);
    if (wrapWidth > 0.0 && font) {
        const std::vector<double> widths = font->GetTextWidths(text);
        const char* chars = text.GetString();
        const int length = text.GetLength();
        std::vector<int> breaks; // positions of the spaces that become line breaks
        double sum = 0.0;
        int space = -1; // the last space of the present line
        for (int i = 0; i < length; ++i) {
            const char c = chars[i];
            if (c == '\r')
                continue;
            if (c == '\n') {
                sum = 0.0;
                space = -1;
                continue;
            }
            sum += widths[static_cast<std::size_t>(i)];
            if (c == ' ') {
                space = i;
            } else if (sum > wrapWidth && space >= 0) {
                breaks.push_back(space);
                i = space; // scanning restarts after the space
                sum = 0.0;
                space = -1;
            }
        }
        for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) {
            wrapped.Delete(*it, 1);
            wrapped.Insert(*it, "\r\n");
        }
    }
    if (wrapped != m_Text)
        m_Text = wrapped;
    RebuildTexts();
}
