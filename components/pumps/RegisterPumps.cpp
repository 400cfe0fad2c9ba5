#include "components/pumps/RegisterPumps.h"

#include "components/pumps/CPump.h"
#include "model/ArchiveVersions.h"
#include "model/ClassTags.h"
#include "model/project/FamilyDescriptor.h"

namespace {

// A decoded code as the byte the constructors take; false for anything a byte cannot hold.
bool PumpCodeByte(const InsertVariant& codes, int index, BYTE& out)
{
    const double code = codes.m_Codes[index];
    if (!(code >= 0.0 && code <= 255.0) || code != static_cast<double>(static_cast<int>(code)))
        return false;
    out = static_cast<BYTE>(code);
    return true;
}

// The insert command gives medium, recirculation service and pump type; the constructor takes
// medium and type, and the service sets the domestic recirculation flag afterwards.
CComponent* BuildPump(CProject* project, const InsertVariant& codes)
{
    BYTE medium = 0;
    BYTE service = 0;
    BYTE type = 0;
    if (codes.m_Count != 3 || !PumpCodeByte(codes, 0, medium) || !PumpCodeByte(codes, 1, service) ||
        !PumpCodeByte(codes, 2, type))
        return nullptr;
    auto* pump = new CPump(project, medium, type);
    pump->m_Recirculation = service != 0;
    return pump;
}

BYTE* PumpDriveType(CComponent& component)
{
    return &static_cast<CPump&>(component).m_DriveBy;
}

bool ReadPump(const CComponent* component, InsertVariant& out)
{
    const auto* pump = dynamic_cast<const CPump*>(component);
    if (!pump)
        return false;
    out.m_Count = 3;
    out.m_Codes[0] = pump->m_Medium;
    out.m_Codes[1] = pump->m_Recirculation ? 1 : 0;
    out.m_Codes[2] = pump->m_PumpType;
    return true;
}

constexpr FamilyClass PumpClasses[] = {
    {ClassTag::Pump, ComponentType::Pump, ArchiveVersion::Pump, "CPump", MakeFamilyObject<CPump>,
     MakeFamilyComponent<CPump>, BuildPump, ReadPump, PumpDriveType},
};

constexpr FamilyDescriptor PumpsFamily{"pumps", PumpClasses, {}};

} // namespace

const FamilyDescriptor& GetPumpsFamily()
{
    return PumpsFamily;
}

void RegisterPumps()
{
    RegisterFamilyClasses(PumpsFamily);
}
