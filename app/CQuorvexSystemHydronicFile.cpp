#include "app/CQuorvexSystemHydronicFile.h"

#include "app/CSystemHydronic.h"
#include "platform/core/Exceptions.h"

void CQuorvexSystemHydronicFile::SerializeDescription(CArchive& ar)
{
    m_pSystem->Serialize(ar, this);
}

void CQuorvexSystemHydronicFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteHeader(ar, FileTypeSystemHydronic, CurrentVersion);
        SerializeVersionTableHeader(ar);
        if (m_pSystem)
            SerializeDescription(ar);
        SerializeVersionTableTrailer(ar);
        return;
    }

    const WORD version = ReadHeader(ar, FileTypeSystemHydronic, "Invalid Quorvex hydronic system file",
                                    "Invalid Quorvex hydronic system file type");
    if (version != CurrentVersion)
        ThrowInvalidFileFormat(ar, version, CurrentVersion, "CQuorvexSystemHydronicFile");
    SerializeVersionTableHeader(ar);
    if (!m_pSystem) {
        SerializeVersionTableTrailer(ar);
        return;
    }
    // Read into a working copy (which keeps what the file does not hold: the project, the
    // linked file, the wizard's place), and take it only once the file was read to its end.
    CSystemHydronic* const target = m_pSystem;
    CSystemHydronic working(*target);
    m_pSystem = &working;
    try {
        SerializeDescription(ar);
        SerializeVersionTableTrailer(ar);
    } catch (...) {
        m_pSystem = target;
        throw;
    }
    m_pSystem = target;
    *target = working;
}
