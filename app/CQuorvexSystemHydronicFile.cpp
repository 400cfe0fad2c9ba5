#include "app/CQuorvexSystemHydronicFile.h"

#include "platform/core/Exceptions.h"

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
    if (m_pSystem)
        SerializeDescription(ar);
    SerializeVersionTableTrailer(ar);
}
