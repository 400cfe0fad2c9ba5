#include "model/CManualJDataSkylight.h"

#include "model/ArchiveVersions.h"
#include "model/CFloorPlanSkylight.h"
#include "model/ManualJRecordArchive.h"

CManualJDataSkylight::CManualJDataSkylight(CFloorPlanSkylight* skylight) : m_pSkylight(skylight)
{
    SetDefaultTilt();
}

CManualJDataSkylight::CManualJDataSkylight(const CManualJDataSkylight& other) : m_pSkylight(nullptr)
{
    *this = other;
}

CManualJDataSkylight& CManualJDataSkylight::operator=(const CManualJDataSkylight& other)
{
    CFloorPlanSkylight* const skylight = m_pSkylight;
    m_Category = other.m_Category;
    m_Type = other.m_Type;
    m_Frame = other.m_Frame;
    m_bCustomAssembly = other.m_bCustomAssembly;
    m_bCustomCurbAndShaft = other.m_bCustomCurbAndShaft;
    m_bNFRCRated = other.m_bNFRCRated;
    m_U = other.m_U;
    m_SHGC = other.m_SHGC;
    m_Curb = other.m_Curb;
    m_CurbHeight = other.m_CurbHeight;
    m_LightShaft = other.m_LightShaft;
    m_LightShaftHeight = other.m_LightShaftHeight;
    m_CurbU = other.m_CurbU;
    m_LightShaftU = other.m_LightShaftU;
    m_InternalShade = other.m_InternalShade;
    m_ShadeCoverage = other.m_ShadeCoverage;
    m_Orientation = other.m_Orientation;
    m_TiltAngle = other.m_TiltAngle;
    m_pSkylight = skylight;
    return *this;
}

bool CManualJDataSkylight::Differs(const CManualJDataSkylight& o) const
{
    return m_Category != o.m_Category || m_Type != o.m_Type || m_Frame != o.m_Frame ||
           m_bCustomAssembly != o.m_bCustomAssembly || m_bCustomCurbAndShaft != o.m_bCustomCurbAndShaft ||
           m_bNFRCRated != o.m_bNFRCRated || m_U != o.m_U || m_SHGC != o.m_SHGC || m_Curb != o.m_Curb ||
           m_CurbHeight != o.m_CurbHeight || m_LightShaft != o.m_LightShaft ||
           m_LightShaftHeight != o.m_LightShaftHeight || m_CurbU != o.m_CurbU || m_LightShaftU != o.m_LightShaftU ||
           m_InternalShade != o.m_InternalShade || m_ShadeCoverage != o.m_ShadeCoverage ||
           m_Orientation != o.m_Orientation || m_TiltAngle != o.m_TiltAngle;
}

void CManualJDataSkylight::SetDefaultTilt()
{
    m_TiltAngle = IsHorizontal() ? 0.0 : 30.0;
}

bool CManualJDataSkylight::IsHorizontal() const
{
    return m_Orientation == 8;
}

bool CManualJDataSkylight::HasLightShaft() const
{
    return m_LightShaft >= 1 && m_LightShaft <= 3;
}

bool CManualJDataSkylight::IsCurbWithinTableLimits() const
{
    if (m_CurbHeight <= 4.0)
        return true;
    const double area = m_pSkylight ? m_pSkylight->m_Width * m_pSkylight->m_Length / 144.0 : 0.0;
    return (m_CurbHeight <= 6.0 && area >= 20.0) || (m_CurbHeight <= 8.0 && area >= 32.0) ||
           (m_CurbHeight <= 10.0 && area >= 44.0);
}

void CManualJDataSkylight::Serialize(CArchive& ar, CQuorvexFile* file)
{
    using namespace ManualJRecordArchive;
    const WORD version = Version(ar, file, m_ClassTag, ArchiveVersion::ManualJDataSkylight, "CManualJDataSkylight");
    if (version >= 2) {
        Exchange(ar, m_Category);
        Exchange(ar, m_Type);
        Exchange(ar, m_Frame);
        ExchangeFlag(ar, m_bCustomAssembly);
        ExchangeFlag(ar, m_bNFRCRated);
        Exchange(ar, m_U);
        Exchange(ar, m_SHGC);
        Exchange(ar, m_Curb);
        Exchange(ar, m_CurbHeight);
        Exchange(ar, m_LightShaft);
        Exchange(ar, m_LightShaftHeight);
        ExchangeFlag(ar, m_bCustomCurbAndShaft);
        Exchange(ar, m_CurbU);
        Exchange(ar, m_LightShaftU);
        Exchange(ar, m_InternalShade);
        Exchange(ar, m_ShadeCoverage);
        Exchange(ar, m_Orientation);
        Exchange(ar, m_TiltAngle);
        return;
    }
    // Versions 0 and 1 (read only): another order, no custom assembly and no NFRC flag.
    ar >> m_CurbHeight >> m_Category >> m_Type >> m_Frame >> m_Curb >> m_LightShaft >> m_U >> m_SHGC;
    if (version >= 1)
        ar >> m_InternalShade >> m_ShadeCoverage;
    ar >> m_Orientation >> m_TiltAngle;
    ExchangeFlag(ar, m_bCustomCurbAndShaft);
    ar >> m_CurbU >> m_LightShaftU >> m_LightShaftHeight;
}
