#include "model/CConnectPointMaster.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/OldGeometry.h"

IMPLEMENT_DYNAMIC(CConnectPointMaster, CObject)

namespace {

// Stub lengths of the two size bits of a version-0 master, in symbol units: the old sizes 20,
// 15, 10 and 5 were hundredths.
constexpr double OldStubLength[4] = {0.20, 0.15, 0.10, 0.05};

} // namespace

CConnectPointMaster::CConnectPointMaster(const CConnectPointMaster& other)
    : CObject(other), m_ClassTag(other.m_ClassTag), m_PortIndex(other.m_PortIndex), m_DisplayData(other.m_DisplayData)
{
}

CConnectPointMaster& CConnectPointMaster::operator=(const CConnectPointMaster& other)
{
    // Where the port master lives stays as it is.
    m_ClassTag = other.m_ClassTag;
    m_PortIndex = other.m_PortIndex;
    m_DisplayData = other.m_DisplayData;
    return *this;
}

void CConnectPointMaster::operator delete(CConnectPointMaster* object, std::destroying_delete_t)
{
    if (!object)
        return;
    const bool inStore = object->m_bInStore;
    void* whole = dynamic_cast<void*>(object); // the most-derived object's memory
    object->~CConnectPointMaster();
    if (!inStore)
        ::operator delete(whole);
}

void CConnectPointMaster::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ConnectPointMaster, ArchiveVersion::ConnectPointMaster);
        ar << m_PortIndex;
        m_DisplayData.Serialize(ar, file);
        return;
    }

    const WORD version = file->GetObjectVersion(ClassTag::ConnectPointMaster);
    if (version > ArchiveVersion::ConnectPointMaster)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ConnectPointMaster, "CConnectPointMaster");
    if (version == 0) {
        // One word: port index in bits 12-15, stub size in bits 26-27, direction in bits
        // 28-31; then the offset. That format kept lengths and the offset in hundredths, like
        // the outline and bounds of the symbol that holds the master, which are read divided by
        // 100. Taken as they stand, the port would lie a hundred times farther from the symbol's
        // origin than the outline it belongs to, with a stub a hundred times too long, and no
        // later step scales them; so they are converted here like the rest of the symbol.
        DWORD packed = 0;
        ar >> packed;
        m_PortIndex = static_cast<int>((packed >> 12) & 0xF);
        m_DisplayData.m_Direction = static_cast<BYTE>(packed >> 28);
        m_DisplayData.m_StubLength = OldStubLength[(packed >> 26) & 3];
        m_DisplayData.m_Flags = PortDisplayFlag::ShowArrow;
        m_DisplayData.m_Offset = ReadHundredthsPoint(ar);
        return;
    }
    ar >> m_PortIndex;
    m_DisplayData.Serialize(ar, file);
}
