#include "model/CProjectShape.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CProjectShape, CProjectDispObj)

CProjectShape::CProjectShape(CProject* project) : CProjectDispObj(project)
{
    m_ClassTag = ClassTag::ProjectShape;
}

CProjectShape::CProjectShape(CProject* project, bool onTop, COLORREF lineColour, double lineWidth, bool filled,
                             COLORREF fillColour, const CPointD&)
    : CProjectDispObj(project), m_bOnTop(onTop), m_LineColour(lineColour), m_LineWidth(lineWidth), m_bFilled(filled),
      m_FillColour(fillColour)
{
    m_ClassTag = ClassTag::ProjectShape;
}

CProjectShape::CProjectShape(const CProjectShape& other)
    : CProjectDispObj(other), m_bOnTop(other.m_bOnTop), m_LineColour(other.m_LineColour),
      m_LineWidth(other.m_LineWidth), m_bFilled(other.m_bFilled), m_FillColour(other.m_FillColour)
{
}

CProjectShape& CProjectShape::operator=(const CProjectShape& other)
{
    if (this == &other)
        return *this;
    CProjectDispObj::operator=(other);
    m_bOnTop = other.m_bOnTop;
    m_LineColour = other.m_LineColour;
    m_LineWidth = other.m_LineWidth;
    m_bFilled = other.m_bFilled;
    m_FillColour = other.m_FillColour;
    return *this;
}

void CProjectShape::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CProjectDispObj::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ProjectShape, ArchiveVersion::ProjectShape);
        ar << m_bOnTop << m_LineColour << m_LineWidth << m_bFilled << m_FillColour;
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::ProjectShape);
    if (version != ArchiveVersion::ProjectShape)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ProjectShape, "CProjectShape");
    ar >> m_bOnTop >> m_LineColour >> m_LineWidth >> m_bFilled >> m_FillColour;
}

bool IsProjectShapeInFront(const CProjectShape* shape)
{
    return shape && shape->IsOnTop();
}
