// Attached accessories of components: the integral controller, the copies shown in controls
// viewports, and the separate variable-speed drives of motors.

#include "model/CComponent.h"

#include "model/CPhysicalConnection.h"
#include "model/project/CProject.h"
#include "model/CVariableSpeedDrive.h"
#include "platform/core/CArray.h"

#include <memory>

namespace {

// The drive type of a motor whose drive is a component of its own.
constexpr BYTE SeparateDrive = 2;

bool IsVariableSpeedDrive(const CComponent* component)
{
    return component && component->IsKindOf(RUNTIME_CLASS(CVariableSpeedDrive));
}

} // namespace

// ---- Hosts

void CComponent::ShareHostPorts()
{
    m_bSharesHostPorts = true;
    if (m_pHost) {
        m_ConnectPointArray.Copy(m_pHost->m_ConnectPointArray);
        m_ControlConnectPointArray.Copy(m_pHost->m_ControlConnectPointArray);
    }
    m_bRebuildNeeded = true;
}

void CComponent::MakeViewportCopy()
{
    m_bViewportCopy = true;
    ShareHostPorts();
}

void CComponent::CreateAttachedComponents(CObArray& toAdd, CObArray& partners)
{
    if (!m_bIntegralController)
        return;
    if (m_pProject && m_pProject->FindAccessoryComponent(this, AccessoryKind::IntegralController))
        return;
    // The caller inserts each group of the lists, ended by a null entry: the new objects, then
    // their physical connections (none here).
    auto controller = std::make_unique<CComponent>(m_pProject, this, AccessoryKind::IntegralController);
    toAdd.Add(controller.get());
    controller.release();
    toAdd.Add(nullptr);
    partners.Add(nullptr);
}

void CComponent::SetIntegralController(bool on)
{
    if (on == m_bIntegralController)
        return;
    if (on) {
        // While the byte is clear the second list still holds the control ports whose wiring
        // goes; the next rebuild replaces them by the two network ports.
        RemoveSecondPortConnectors();
        m_bIntegralController = true;
        m_bRebuildNeeded = true;
        return;
    }
    m_bIntegralController = false;
    m_bRebuildNeeded = true;
    if (!m_pProject)
        return;
    CComponent* accessory = m_pProject->FindAccessoryComponent(this, AccessoryKind::IntegralController);
    if (accessory && accessory != this)
        m_pProject->RemoveObject(accessory);
    m_pProject->ReconnectAllComponents();
}

void CComponent::RemoveSecondPortConnectors()
{
    if (!m_pProject)
        return;
    CComponentArray components;
    components.Add(this);
    m_pProject->GetAttachedComponents(components, this);
    const INT_PTR ports = m_ControlConnectPointArray.GetSize();
    for (INT_PTR i = 0; i < ports; ++i) {
        const int port = static_cast<int>(static_cast<DWORD>(i) | PortIndex::SecondList);
        for (CComponent* component : components) {
            // Collected first: each removal changes what the project holds at the port.
            CProjectDispObjArray connectors;
            m_pProject->GetConnectorsAtPort(connectors, component, port);
            for (CProjectDispObj* connector : connectors)
                m_pProject->RemoveObject(connector);
        }
    }
}

// ---- Variable-speed drives

void CComponent::CreateVariableSpeedDrive(const BYTE* driveType, int motor, CObArray& toAdd, CObArray& partners)
{
    if (!driveType || *driveType != SeparateDrive || !m_pProject)
        return;
    // Separate drives belong to components that the controls viewports show.
    const CComponent* copy = m_pProject->FindAccessoryComponent(this, m_Configuration);
    if (!copy || !copy->m_bViewportCopy)
        return;

    CComponentArray contained;
    m_pProject->GetContainedComponents(contained, this);
    bool found = false;
    for (CComponent* component : contained) {
        if (IsVariableSpeedDrive(component) && static_cast<CVariableSpeedDrive*>(component)->m_HostMotor == motor) {
            component->CreateAttachedComponents(toAdd, partners);
            found = true;
        }
    }
    if (found)
        return;

    auto drive = std::make_unique<CVariableSpeedDrive>(m_pProject);
    drive->SetHost(m_pProject, this, motor);
    drive->SetFloorPlan(m_bFloorPlan);
    auto connection = std::make_unique<CPhysicalConnection>(m_pProject, this, drive.get());
    CVariableSpeedDrive* added = drive.get();
    toAdd.Add(drive.release());
    partners.Add(connection.release());
    toAdd.Add(nullptr);
    partners.Add(nullptr);
    added->CreateAttachedComponents(toAdd, partners);
}

void CComponent::LinkVariableSpeedDrives()
{
    if (!m_pProject)
        return;
    CComponentArray contained;
    m_pProject->GetContainedComponents(contained, this);
    for (CComponent* component : contained) {
        if (IsVariableSpeedDrive(component))
            static_cast<CVariableSpeedDrive*>(component)->m_Host = this;
    }
}

void CComponent::UpdateDriveSelection(const BYTE* driveType, CEquipment* drive)
{
    if (!drive || !driveType)
        return;
    if (*driveType == SeparateDrive) {
        if (!(drive->m_EquipmentFlags & EquipmentFlag::AutomaticSelection))
            drive->SelectModel(0, false);
        return;
    }
    drive->m_Manufacturer.Empty();
    drive->m_Model.Empty();
}

void CComponent::GetDriveTag(CString& out, const CProjectDispObj* drive, int motor) const
{
    out.Empty();
    if (!drive)
        return;
    if (drive->m_bUseOwnTag) {
        out = drive->m_Tag;
        return;
    }
    CString prefix;
    drive->GetTagPrefix(prefix);
    CString motorName;
    GetMotorName(motorName, motor);
    CString tag;
    GetTag(tag, -1);
    // The texts go in as arguments: a percent sign in a prefix or tag stays as it is.
    if (!motorName.IsEmpty())
        out.Format("%s-%s-%s", prefix.GetString(), motorName.GetString(), tag.GetString());
    else
        out.Format("%s-%s", prefix.GetString(), tag.GetString());
}
