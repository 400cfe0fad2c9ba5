#include "sheets/tests/SheetTestKit.h"

#include "sheets/EditDataExchange.h"

namespace SheetTestKit {

const CDialogTemplate kGeneralTemplate{1901,
                                       "General{IconKey}",
                                       {{IDC_MODEL, DlgControlKind::Edit, "Model:"},
                                        {IDC_QUANTITY, DlgControlKind::Edit, "Quantity:"},
                                        {IDC_MATERIAL, DlgControlKind::Edit, "Material cost per unit:"},
                                        {IDC_RANGE, DlgControlKind::Edit, "Fraction:"}}};

const CDialogTemplate kPlainTemplate{1902, "Plain", {}};

BEGIN_MESSAGE_MAP(CPPTestGeneral, CPPCommon)
ON_EN_CHANGE(IDC_MODEL, OnValueEdited)
ON_EN_CHANGE(IDC_QUANTITY, OnValueEdited)
ON_EN_CHANGE(IDC_MATERIAL, OnValueEdited)
ON_EN_CHANGE(IDC_RANGE, OnValueEdited)
END_MESSAGE_MAP()

CPPTestGeneral::CPPTestGeneral(CPSTestComponent* sheet) : CPPCommonProjectDispObj(sheet, &kGeneralTemplate) {}

void CPPTestGeneral::CompareSelection()
{
    CPPCommonProjectDispObj::CompareSelection();
    ++m_nCompares;
    for (int i = 0; i < GetObjectCount(); ++i) {
        CComponent* object = GetObject(i);
        CompareString(IDC_MODEL, object->m_Model, m_pWorkingCopy->m_Model);
        CompareInt(IDC_QUANTITY, object->m_Quantity, m_pWorkingCopy->m_Quantity);
        CompareDouble(IDC_MATERIAL, object->m_CostData.GetMaterialCost(), m_pWorkingCopy->m_CostData.GetMaterialCost());
    }
}

void CPPTestGeneral::ApplyModified()
{
    CComponent* target = GetTarget();
    ApplyString(IDC_MODEL, target->m_Model, m_pWorkingCopy->m_Model);
    ApplyInt(IDC_QUANTITY, target->m_Quantity, m_pWorkingCopy->m_Quantity);
    if (IsItemModified(IDC_MATERIAL))
        target->m_CostData.SetMaterialCost(m_pWorkingCopy->m_CostData.GetMaterialCost());
}

void CPPTestGeneral::DoDataExchange(CDataExchange* pDX)
{
    DDX_String(pDX, IDC_MODEL, m_pWorkingCopy->m_Model);
    DDX_Int(pDX, IDC_QUANTITY, m_pWorkingCopy->m_Quantity);
    double cost = m_pWorkingCopy->m_CostData.GetMaterialCost();
    if (DDX_Quantity(pDX, IDC_MATERIAL, 3100, cost))
        m_pWorkingCopy->m_CostData.SetMaterialCost(cost);
    DDX_Quantity(pDX, IDC_RANGE, 100, m_Fraction, true);
    DDV_DoubleRange(pDX, IDC_RANGE, m_Fraction, 0, 1);
}

CPSTestComponent::CPSTestComponent(const CObArray& selection, const CObArray* navigation, DWORD flags,
                                   std::vector<const char*> extraCaptions, CComponent* undoGroup,
                                   CComponent* ownerGroup)
    : CPSCommonComponentGroupChild<CComponent, CComponent>(flags, undoGroup, ownerGroup)
{
    SetObjects(RUNTIME_CLASS(CComponent), selection, navigation);
    m_General = std::make_unique<CPPTestGeneral>(this);
    AddPage(m_General.get());
    for (const char* caption : extraCaptions) {
        m_Plain.push_back(std::make_unique<CPPTestPlain>(this, caption));
        AddPage(m_Plain.back().get());
    }
    Refresh();
}

CPSTestComponent::~CPSTestComponent()
{
    DestroyWindow();
}

} // namespace SheetTestKit
