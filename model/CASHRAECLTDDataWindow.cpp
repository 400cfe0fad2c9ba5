#include "model/CASHRAECLTDDataWindow.h"

#include "common/CQuorvexFile.h"
#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

bool CASHRAECLTDDataWindow::operator==(const CASHRAECLTDDataWindow& o) const
{
    return m_GlassType == o.m_GlassType && m_InsideShading == o.m_InsideShading &&
           m_OverhangWidth == o.m_OverhangWidth && m_U == o.m_U && m_R == o.m_R;
}

void CASHRAECLTDDataWindow::SyncUR(bool inputU)
{
    if (inputU)
        m_R = SafeReciprocal(m_U);
    else
        m_U = SafeReciprocal(m_R);
}

void CASHRAECLTDDataWindow::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::ASHRAECLTDDataWindow);
        ar << m_GlassType << m_InsideShading << m_OverhangWidth << m_U << m_R;
        return;
    }
    const WORD version = file->GetObjectVersion(m_ClassTag);
    if (version != ArchiveVersion::ASHRAECLTDDataWindow)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ASHRAECLTDDataWindow, "CASHRAECLTDDataWindow");
    ar >> m_GlassType >> m_InsideShading >> m_OverhangWidth >> m_U >> m_R;
}
