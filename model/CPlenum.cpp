#include "model/CPlenum.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "platform/core/CArchive.h"

IMPLEMENT_DYNAMIC(CPlenum, CComponent)

CPlenum::CPlenum(CProject* project) : CComponent(project)
{
    ResetDefaults();
}

CPlenum::CPlenum(CProject* project, BYTE configuration) : CPlenum(project)
{
    m_Configuration = configuration;
}

CPlenum::CPlenum(const CPlenum& other) : CComponent(other)
{
    *this = other;
}

CPlenum& CPlenum::operator=(const CPlenum& other)
{
    if (this == &other)
        return *this;
    CComponent::operator=(other);
    m_SizingFlags = other.m_SizingFlags;
    m_Length = other.m_Length;
    m_Weight = other.m_Weight;
    m_ContainerTag = other.m_ContainerTag;
    m_Casing = other.m_Casing;
    return *this;
}

void CPlenum::ResetDefaults()
{
    m_ConnectPointArray.RemoveAll();
    m_ClassTag = ClassTag::Plenum;
    m_Length = 0.0;
    m_Weight = 0.0;
    m_Configuration = 0;
    m_SizingFlags = 0;
}

void CPlenum::Serialize(CArchive& ar, CQuorvexFile* file)
{
    CComponent::Serialize(ar, file);
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::Plenum, ArchiveVersion::Plenum);
        ar << m_SizingFlags << m_Length << m_Weight;
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::Plenum);
    if (version > ArchiveVersion::Plenum)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::Plenum, "CPlenum");
    m_SizingFlags = 0;
    if (version >= 1)
        ar >> m_SizingFlags;
    ar >> m_Length >> m_Weight;
}
