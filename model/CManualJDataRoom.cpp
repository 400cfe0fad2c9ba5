#include "model/CManualJDataRoom.h"

#include "common/Utilities.h"
#include "model/ArchiveVersions.h"
#include "model/CManualJDataProject.h"
#include "model/CUnitSystem.h"
#include "model/ManualJRecordArchive.h"
#include "platform/core/CArchive.h"

// ---- Ceiling

bool CManualJDataRoomCeiling::Differs(const CManualJDataRoomCeiling& o) const
{
    return m_bOverride != o.m_bOverride || m_Category != o.m_Category || m_Roof != o.m_Roof ||
           m_Insulation != o.m_Insulation || m_Angle != o.m_Angle;
}

void CManualJDataRoomCeiling::Update(const CManualJDataProject* project)
{
    if (m_bOverride || !project)
        return;
    const CManualJDataProjectCeiling& ceiling = project->m_Ceilings[0];
    m_Category = ceiling.m_Category;
    m_Roof = ceiling.m_Roof;
    m_Insulation = ceiling.m_Insulation;
    m_Angle = ceiling.m_Angle;
}

void CManualJDataRoomCeiling::Serialize(CArchive& ar, CQuorvexFile* file)
{
    ManualJRecordArchive::Version(ar, file, m_ClassTag, ArchiveVersion::ManualJDataRoomCeiling,
                                  "CManualJDataRoomCeiling");
    ManualJRecordArchive::ExchangeFlag(ar, m_bOverride);
    ManualJRecordArchive::Exchange(ar, m_Category);
    ManualJRecordArchive::Exchange(ar, m_Roof);
    ManualJRecordArchive::Exchange(ar, m_Insulation);
    ManualJRecordArchive::Exchange(ar, m_Angle);
}

// ---- Appliance

bool CManualJDataRoomAppliance::Differs(const CManualJDataRoomAppliance& o) const
{
    return m_Type != o.m_Type || m_Description != o.m_Description || m_bRatedInWatts != o.m_bRatedInWatts ||
           m_Watts != o.m_Watts || m_SensibleLoad != o.m_SensibleLoad || m_LatentLoad != o.m_LatentLoad ||
           m_LoadFactor != o.m_LoadFactor || m_UseFactor != o.m_UseFactor || m_Quantity != o.m_Quantity;
}

void CManualJDataRoomAppliance::Update()
{
    // Unit ids: 1352 W, 1350 Btu/h.
    if (m_bRatedInWatts)
        m_SensibleLoad = RoundToMultiple(ConvertUnits(m_Watts, 1352, 1350), 1.0);
}

void CManualJDataRoomAppliance::Serialize(CArchive& ar, CQuorvexFile* file)
{
    ManualJRecordArchive::Version(ar, file, m_ClassTag, ArchiveVersion::ManualJDataRoomAppliance,
                                  "CManualJDataRoomAppliance");
    ManualJRecordArchive::Exchange(ar, m_Type);
    ManualJRecordArchive::Exchange(ar, m_Description);
    ManualJRecordArchive::ExchangeFlag(ar, m_bRatedInWatts);
    ManualJRecordArchive::Exchange(ar, m_Watts);
    ManualJRecordArchive::Exchange(ar, m_SensibleLoad);
    ManualJRecordArchive::Exchange(ar, m_LatentLoad);
    ManualJRecordArchive::Exchange(ar, m_LoadFactor);
    ManualJRecordArchive::Exchange(ar, m_UseFactor);
    ManualJRecordArchive::Exchange(ar, m_Quantity);
}

// ---- Hot-water piping

bool CManualJDataRoomHotWaterPiping::Differs(const CManualJDataRoomHotWaterPiping& o) const
{
    return m_NominalSize != o.m_NominalSize || m_PipeType != o.m_PipeType || m_Location != o.m_Location ||
           m_Length != o.m_Length || m_WaterTemperature != o.m_WaterTemperature ||
           m_AmbientTemperature != o.m_AmbientTemperature;
}

void CManualJDataRoomHotWaterPiping::Serialize(CArchive& ar, CQuorvexFile* file)
{
    ManualJRecordArchive::Version(ar, file, m_ClassTag, ArchiveVersion::ManualJDataRoomHotWaterPiping,
                                  "CManualJDataRoomHotWaterPiping");
    ManualJRecordArchive::Exchange(ar, m_NominalSize);
    ManualJRecordArchive::Exchange(ar, m_PipeType);
    ManualJRecordArchive::Exchange(ar, m_Location);
    ManualJRecordArchive::Exchange(ar, m_Length);
    ManualJRecordArchive::Exchange(ar, m_WaterTemperature);
    ManualJRecordArchive::Exchange(ar, m_AmbientTemperature);
}

// ---- Duct

bool CManualJDataRoomDuct::Differs(const CManualJDataRoomDuct& o) const
{
    return m_Location != o.m_Location || m_SystemGeometry != o.m_SystemGeometry || m_Insulation != o.m_Insulation ||
           m_Leakage != o.m_Leakage || m_PortionUnconditioned != o.m_PortionUnconditioned ||
           m_SupplyArea != o.m_SupplyArea || m_ReturnArea != o.m_ReturnArea || m_bRound != o.m_bRound;
}

void CManualJDataRoomDuct::Serialize(CArchive& ar, CQuorvexFile* file)
{
    const WORD version = ManualJRecordArchive::Version(ar, file, m_ClassTag, ArchiveVersion::ManualJDataRoomDuct,
                                                       "CManualJDataRoomDuct");
    ManualJRecordArchive::Exchange(ar, m_Location);
    ManualJRecordArchive::Exchange(ar, m_SystemGeometry);
    ManualJRecordArchive::Exchange(ar, m_Insulation);
    ManualJRecordArchive::Exchange(ar, m_Leakage);
    ManualJRecordArchive::Exchange(ar, m_PortionUnconditioned);
    if (version >= 1) {
        ManualJRecordArchive::Exchange(ar, m_SupplyArea);
        ManualJRecordArchive::Exchange(ar, m_ReturnArea);
    }
    ManualJRecordArchive::ExchangeFlag(ar, m_bRound);
}

// ---- The room record

namespace {

// A list as a 32-bit count and its records. Loading checks the count against the bytes left
// (each record takes at least bytesEach) before it makes any record, then lets each new record
// load itself.
template <class List, class Make>
void ExchangeRoomList(CArchive& ar, CQuorvexFile* file, List& list, ULONGLONG bytesEach, Make make)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(list.GetSize());
        for (auto* record : list)
            record->Serialize(ar, file);
        return;
    }
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, bytesEach);
    list.DeleteAll();
    for (DWORD i = 0; i < count; ++i) {
        auto* record = make();
        list.Add(record);
        record->Serialize(ar, file);
    }
}

} // namespace

bool CManualJDataRoom::Differs(const CManualJDataRoom& o) const
{
    if (m_Occupants != o.m_Occupants || m_Guests != o.m_Guests || m_bPeakFenestration != o.m_bPeakFenestration ||
        m_AmbientBasis != o.m_AmbientBasis)
        return true;
    for (int i = 0; i < 3; ++i)
        if (m_Plants[i] != o.m_Plants[i])
            return true;
    for (int i = 0; i < 5; ++i)
        if (m_Scenario[i] != o.m_Scenario[i] || m_Adjustments[i] != o.m_Adjustments[i])
            return true;
    return m_Ceiling.Differs(o.m_Ceiling) || m_Appliances.Differs(o.m_Appliances) ||
           m_HotWaterPiping.Differs(o.m_HotWaterPiping) || m_Ducts.Differs(o.m_Ducts);
}

void CManualJDataRoom::Update(const CManualJDataProject* project)
{
    m_Ceiling.Update(project);
    for (CManualJDataRoomAppliance* appliance : m_Appliances)
        appliance->Update();
}

void CManualJDataRoom::Serialize(CArchive& ar, CQuorvexFile* file)
{
    const WORD version =
        ManualJRecordArchive::Version(ar, file, m_ClassTag, ArchiveVersion::ManualJDataRoom, "CManualJDataRoom");
    ManualJRecordArchive::Exchange(ar, m_Occupants);
    ManualJRecordArchive::Exchange(ar, m_Guests);
    for (BYTE& plants : m_Plants)
        ManualJRecordArchive::Exchange(ar, plants);
    if (version >= 1)
        ManualJRecordArchive::ExchangeFlag(ar, m_bPeakFenestration);
    if (version >= 2) {
        for (BYTE& flag : m_Scenario)
            ManualJRecordArchive::ExchangeFlag(ar, flag);
        for (BYTE& flag : m_Adjustments)
            ManualJRecordArchive::ExchangeFlag(ar, flag);
    }
    if (version >= 3)
        ManualJRecordArchive::Exchange(ar, m_AmbientBasis);
    m_Ceiling.Serialize(ar, file);
    // The smallest record of each list: an appliance with an empty description (1 + 1 + 1 +
    // 5 x 8 + 1 = 44 bytes), a run with an empty location (8 + 1 + 1 + 3 x 8 = 34), a duct
    // of the oldest form (4 + 8 + 1 = 13).
    ExchangeRoomList(ar, file, m_Appliances, 44, [] { return new CManualJDataRoomAppliance; });
    ExchangeRoomList(ar, file, m_HotWaterPiping, 34, [] { return new CManualJDataRoomHotWaterPiping(0.0); });
    ExchangeRoomList(ar, file, m_Ducts, 13, [] { return new CManualJDataRoomDuct; });
}
