// Setters and toggles of the project's flags and display options.
#include "model/project/CProject.h"

namespace {

void SetBit(DWORD& flags, DWORD bit, bool on)
{
    if (on)
        flags |= bit;
    else
        flags &= ~bit;
}

} // namespace

void CProject::SetShowConnectorArrows(bool on)
{
    SetModified();
    SetBit(m_OptionFlags, ProjectOption::ShowFlowArrows, on);
}

void CProject::ToggleShowConnectorArrows()
{
    SetShowConnectorArrows(!(m_OptionFlags & ProjectOption::ShowFlowArrows));
}

void CProject::SetUseQuilletTees(bool on)
{
    SetModified();
    SetBit(m_OptionFlags, ProjectOption::PrimarySecondaryTee, on);
}

void CProject::ToggleUseQuilletTees()
{
    SetUseQuilletTees(!(m_OptionFlags & ProjectOption::PrimarySecondaryTee));
}

void CProject::SetStrellineDesign(bool on)
{
    SetModified();
    SetBit(m_OptionFlags, ProjectOption::PrimarySecondaryDesign, on);
    if ((m_OptionFlags & ProjectOption::PrimarySecondaryDesign) &&
        (m_OptionFlags & ProjectOption::InjectionSecondaryDesign))
        m_OptionFlags &= ~ProjectOption::InjectionSecondaryDesign;
}

void CProject::ToggleStrellineDesign()
{
    SetStrellineDesign(!(m_OptionFlags & ProjectOption::PrimarySecondaryDesign));
}

void CProject::SetSemmetDesign(bool on)
{
    SetModified();
    SetBit(m_OptionFlags, ProjectOption::InjectionSecondaryDesign, on);
    if ((m_OptionFlags & ProjectOption::PrimarySecondaryDesign) &&
        (m_OptionFlags & ProjectOption::InjectionSecondaryDesign))
        m_OptionFlags &= ~ProjectOption::PrimarySecondaryDesign;
}

void CProject::ToggleSemmetDesign()
{
    SetSemmetDesign(!(m_OptionFlags & ProjectOption::InjectionSecondaryDesign));
}

void CProject::ToggleManualRecalculation()
{
    SetManualCalculation(!(m_OptionFlags & ProjectOption::ManualRecalculation));
}

void CProject::SetMailSendFlag(bool on)
{
    SetBit(m_OptionFlags, ProjectOption::CoordinationDisableAll, on);
}

void CProject::ToggleSchematicGrid()
{
    SetModified();
    m_bDisplayGridSchematic = m_bDisplayGridSchematic ? 0 : 1;
}

void CProject::SetInsertComponentTopView(bool on)
{
    SetModified();
    m_bInsertTopView = on;
}

void CProject::ToggleInsertComponentTopView()
{
    SetInsertComponentTopView(!m_bInsertTopView);
}

void CProject::SetControlsWiringAsReference(bool on)
{
    SetModified();
    m_bControlsWiringAsReference = on ? 1 : 0;
    RefreshAnnotations();
}

void CProject::ToggleControlsWiringAsReference()
{
    SetControlsWiringAsReference(!m_bControlsWiringAsReference);
}

void CProject::SetEquipmentIdInControlsReference(bool on)
{
    SetModified();
    m_bEquipmentIdInControlsReference = on ? 1 : 0;
    RefreshAnnotations();
}

void CProject::ToggleEquipmentIdInControlsReference()
{
    SetEquipmentIdInControlsReference(!m_bEquipmentIdInControlsReference);
}

void CProject::SetControlPointTypesDeviceRelative(bool on)
{
    SetModified();
    m_ControlPointTypesDeviceRelative = on;
    RefreshComponentsAfterLoad();
}

void CProject::ToggleControlPointTypesDeviceRelative()
{
    SetControlPointTypesDeviceRelative(!m_ControlPointTypesDeviceRelative);
}
