#include "app/CQuorvexSystemHydronicFile.h"

#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

void CQuorvexSystemHydronicFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << ProjectFileMagic << FileTypeSystemHydronic << CurrentVersion;
        SerializeVersionTableHeader(ar);
        if (m_pSystem)
            SerializeDescription(ar);
        SerializeVersionTableTrailer(ar);
        return;
    }

    DWORD magic = 0;
    ar >> magic;
    if (magic != ProjectFileMagic) {
        AfxMessageBox("Invalid Quorvex hydronic system file", MB_ICONEXCLAMATION);
        AfxThrowUserException("wrong magic");
    }
    WORD type = 0;
    ar >> type;
    if (type != FileTypeSystemHydronic) {
        AfxMessageBox("Invalid Quorvex hydronic system file type", MB_ICONEXCLAMATION);
        AfxThrowUserException("wrong file type");
    }
    WORD version = 0;
    ar >> version;
    if (version != CurrentVersion)
        ThrowInvalidFileFormat(ar, version, CurrentVersion, "CQuorvexSystemHydronicFile");
    SerializeVersionTableHeader(ar);
    if (m_pSystem)
        SerializeDescription(ar);
    SerializeVersionTableTrailer(ar);
}
