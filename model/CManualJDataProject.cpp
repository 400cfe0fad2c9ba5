#include "model/CManualJDataProject.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/ManualJRecordArchive.h"
#include "platform/core/CArchive.h"

// ---- Walls

CManualJDataProjectWall::CManualJDataProjectWall(int kind)
{
    static const BYTE categories[3] = {1, 41, 1};
    const bool known = kind >= 0 && kind < 3;
    m_Category = known ? categories[kind] : 255;
    m_Type = known ? 12 : 255;
}

bool CManualJDataProjectWall::Differs(const CManualJDataProjectWall& other) const
{
    return m_Category != other.m_Category || m_Type != other.m_Type;
}

void CManualJDataProjectWall::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::ManualJDataProjectWall);
        ar << m_Category << m_Type;
        return;
    }
    ManualJRecordArchive::LoadedVersion(ar, file, m_ClassTag, ArchiveVersion::ManualJDataProjectWall,
                                        "CManualJDataProjectWall");
    ar >> m_Category >> m_Type;
}

// ---- Ceilings

bool CManualJDataProjectCeiling::Differs(const CManualJDataProjectCeiling& other) const
{
    return m_Category != other.m_Category || m_Roof != other.m_Roof || m_Insulation != other.m_Insulation ||
           m_Angle != other.m_Angle;
}

void CManualJDataProjectCeiling::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::ManualJDataProjectCeiling);
        ar << m_Category << m_Roof << m_Insulation << m_Angle;
        return;
    }
    ManualJRecordArchive::LoadedVersion(ar, file, m_ClassTag, ArchiveVersion::ManualJDataProjectCeiling,
                                        "CManualJDataProjectCeiling");
    ar >> m_Category >> m_Roof >> m_Insulation >> m_Angle;
}

// ---- Floors

CManualJDataProjectFloor::CManualJDataProjectFloor(int kind)
{
    static const BYTE categories[4] = {2, 4, 5, 7};
    static const BYTE types[4] = {0, 255, 255, 2};
    static const BYTE insulations[4] = {20, 21, 0, 9};
    const bool known = kind >= 0 && kind < 4;
    m_Category = known ? categories[kind] : 255;
    m_Type = known ? types[kind] : 255;
    m_Insulation = known ? insulations[kind] : 255;
}

bool CManualJDataProjectFloor::Differs(const CManualJDataProjectFloor& other) const
{
    return m_bRadiantHeating != other.m_bRadiantHeating || m_Category != other.m_Category || m_Type != other.m_Type ||
           m_Insulation != other.m_Insulation;
}

void CManualJDataProjectFloor::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring())
        file->AddObjectVersion(m_ClassTag, ArchiveVersion::ManualJDataProjectFloor);
    else
        ManualJRecordArchive::LoadedVersion(ar, file, m_ClassTag, ArchiveVersion::ManualJDataProjectFloor,
                                            "CManualJDataProjectFloor");
    ManualJRecordArchive::ExchangeFlag(ar, m_bRadiantHeating);
    if (ar.IsStoring())
        ar << m_Category << m_Type << m_Insulation;
    else
        ar >> m_Category >> m_Type >> m_Insulation;
}

// ---- The project record

CManualJDataProject::CManualJDataProject()
    : m_Walls{CManualJDataProjectWall(0), CManualJDataProjectWall(1), CManualJDataProjectWall(2)},
      m_Floors{CManualJDataProjectFloor(0), CManualJDataProjectFloor(1), CManualJDataProjectFloor(2),
               CManualJDataProjectFloor(3)}
{
}

const CManualJDataProjectWall& CManualJDataProject::GetProjectWall(BYTE kind) const
{
    return kind == 1 || kind == 2 ? m_Walls[kind] : m_Walls[0];
}

bool CManualJDataProject::Differs(const CManualJDataProject& o) const
{
    if (m_ConstructionTightness != o.m_ConstructionTightness || m_WindSpeed[0] != o.m_WindSpeed[0] ||
        m_WindSpeed[1] != o.m_WindSpeed[1] || m_EffectiveLeakageArea != o.m_EffectiveLeakageArea ||
        m_ShieldingClass != o.m_ShieldingClass || m_Bedrooms != o.m_Bedrooms || m_Guests != o.m_Guests ||
        m_Fireplaces != o.m_Fireplaces || m_bEngineeredVentilation != o.m_bEngineeredVentilation ||
        m_bDuctedToReturn != o.m_bDuctedToReturn || m_bVentilationAsAirflow != o.m_bVentilationAsAirflow ||
        m_VentilationAirChanges != o.m_VentilationAirChanges || m_VentilationAirflow != o.m_VentilationAirflow ||
        m_bVentilationIncludesInfiltration != o.m_bVentilationIncludesInfiltration ||
        m_DesignerVentilation != o.m_DesignerVentilation || m_bOccupantsByASHRAE622 != o.m_bOccupantsByASHRAE622 ||
        m_bEngineeredExhaust != o.m_bEngineeredExhaust || m_DesignerExhaust != o.m_DesignerExhaust ||
        m_CombustionAirLoad != o.m_CombustionAirLoad || m_DefaultApplianceLoad != o.m_DefaultApplianceLoad)
        return true;
    for (int i = 0; i < 3; ++i)
        if (m_Walls[i].Differs(o.m_Walls[i]))
            return true;
    for (int i = 0; i < 2; ++i)
        if (m_Ceilings[i].Differs(o.m_Ceilings[i]))
            return true;
    for (int i = 0; i < 4; ++i)
        if (m_Floors[i].Differs(o.m_Floors[i]))
            return true;
    return false;
}

void CManualJDataProject::Serialize(CArchive& ar, CQuorvexFile* file)
{
    const bool storing = ar.IsStoring();
    WORD version = ArchiveVersion::ManualJDataProject;
    if (storing)
        file->AddObjectVersion(m_ClassTag, version);
    else
        version = ManualJRecordArchive::LoadedVersion(ar, file, m_ClassTag, ArchiveVersion::ManualJDataProject,
                                                      "CManualJDataProject");
    const auto value = [&ar, storing](auto& field) {
        if (storing)
            ar << field;
        else
            ar >> field;
    };

    value(m_ConstructionTightness);
    if (version >= 1) {
        value(m_WindSpeed[0]);
        value(m_WindSpeed[1]);
        value(m_EffectiveLeakageArea);
        value(m_ShieldingClass);
    }
    value(m_Bedrooms);
    value(m_Guests);
    value(m_Fireplaces);
    if (version >= 3) {
        ManualJRecordArchive::ExchangeFlag(ar, m_bEngineeredVentilation);
        ManualJRecordArchive::ExchangeFlag(ar, m_bDuctedToReturn);
    }
    ManualJRecordArchive::ExchangeFlag(ar, m_bVentilationAsAirflow);
    value(m_VentilationAirChanges);
    value(m_VentilationAirflow);
    ManualJRecordArchive::ExchangeFlag(ar, m_bVentilationIncludesInfiltration);
    value(m_DesignerVentilation);
    if (version < 3)
        m_bEngineeredVentilation = m_DesignerVentilation > 0.0 ? 1 : 0;
    if (version >= 3) {
        ManualJRecordArchive::ExchangeFlag(ar, m_bOccupantsByASHRAE622);
        ManualJRecordArchive::ExchangeFlag(ar, m_bEngineeredExhaust);
    }
    value(m_DesignerExhaust);
    if (version < 3)
        m_bEngineeredExhaust = m_DesignerExhaust > 0.0 ? 1 : 0;
    if (version >= 1)
        value(m_CombustionAirLoad);
    if (version >= 2)
        value(m_DefaultApplianceLoad);
    for (CManualJDataProjectWall& wall : m_Walls)
        wall.Serialize(ar, file);
    for (CManualJDataProjectCeiling& ceiling : m_Ceilings)
        ceiling.Serialize(ar, file);
    for (CManualJDataProjectFloor& floor : m_Floors)
        floor.Serialize(ar, file);
}
