#include "sheets/CDlgHelper.h"

#include "platform/ui/CColorButton.h"

#include "model/CEquipment.h"
#include "model/CFluid.h"
#include "model/CPsychrometricData.h"
#include "model/CQuorvexFont.h"
#include "model/CVoltPhase.h"
#include "model/ConnectionTypes.h"
#include "model/project/CProject.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CCheckListBox.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/DDX.h"
#include "sheets/EditDataExchange.h"

#include <cmath>
#include <cstdio>

bool& CDlgHelper::s_bForceReload = g_bRefreshFocusedControl;
void (*CDlgHelper::s_pfnShowHelpPopup)(DWORD helpId, CPoint at) = nullptr;

namespace {

constexpr CVoltPhase kStandardVoltPhases[] = {
    {0, 0},   {24, 1},  {110, 1}, {115, 1}, {120, 1}, {190, 3}, {200, 3}, {208, 1},  {208, 3},
    {220, 1}, {220, 3}, {230, 1}, {230, 3}, {240, 1}, {240, 3}, {277, 1}, {277, 3},  {380, 3},
    {400, 3}, {415, 3}, {440, 3}, {460, 3}, {480, 3}, {575, 3}, {796, 3}, {2300, 3}, {4160, 3},
};

constexpr double kStandardMotorSizes[] = {0,    0.05, 0.067, 0.083, 0.125, 0.143, 0.167, 0.2, 0.25, 0.33, 0.5,
                                          0.75, 1,    1.5,   2,     3,     5,     7.5,   10,  15,   20,   25,
                                          30,   40,   50,    60,    75,    100,   125,   150, 200};

CString VoltPhaseText(const CVoltPhase& value)
{
    return value.IsEmpty() ? CString("n/a") : value.GetText(false, false, false);
}

} // namespace

int GetStandardVoltPhaseCount()
{
    return static_cast<int>(std::size(kStandardVoltPhases));
}
CVoltPhase GetStandardVoltPhase(int index)
{
    return kStandardVoltPhases[index];
}
int GetStandardMotorSizeCount()
{
    return static_cast<int>(std::size(kStandardMotorSizes));
}
double GetStandardMotorSize(int index)
{
    return kStandardMotorSizes[index];
}

// ---- Marks

void CDlgHelper::MarkModified()
{
    m_nLastControl = 0;
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return;
    // The edit inside a combo box counts as the combo box.
    while (focus && focus->GetParent() != m_pOwner)
        focus = focus->GetParent();
    if (!focus)
        return;
    m_nLastControl = focus->GetDlgCtrlID();
    SetItemModified(m_nLastControl);
}

// ---- Exchange

bool CDlgHelper::DDX_Quantity(CDataExchange* pDX, int id, int code, double& v, bool fine)
{
    return DDXEditQuantity(pDX, id, code, v, GetProject(), IsIndeterminate(id), fine) && pDX->m_bSaveAndValidate;
}

void CDlgHelper::DDX_QuantityPair(CDataExchange* pDX, int id1, int id2, int code, double v[2], bool fine)
{
    DDX_Quantity(pDX, id1, code, v[0], fine);
    DDX_Quantity(pDX, id2, code, v[1], fine);
}

void CDlgHelper::DDX_Byte(CDataExchange* pDX, int id, BYTE& v)
{
    DDXEditByte(pDX, id, v, IsIndeterminate(id));
}
void CDlgHelper::DDX_Short(CDataExchange* pDX, int id, WORD& v)
{
    DDXEditWord(pDX, id, v, IsIndeterminate(id));
}

void CDlgHelper::DDX_Int(CDataExchange* pDX, int id, DWORD& v)
{
    unsigned value = v;
    DDXEditUInt(pDX, id, value, IsIndeterminate(id));
    v = value;
}

void CDlgHelper::DDX_String(CDataExchange* pDX, int id, CString& v)
{
    DDXEditString(pDX, id, v, IsIndeterminate(id));
}

void CDlgHelper::DDX_FluidTypeText(CDataExchange* pDX, int id, const CFluid& fluid)
{
    DDXFluidTypeText(pDX, id, fluid, IsIndeterminate(id));
}

void CDlgHelper::DDX_FluidConcentration(CDataExchange* pDX, int id, CFluid& fluid, bool fine)
{
    DDXFluidConcentration(pDX, id, fluid, GetProject(), IsIndeterminate(id), fine);
}

void CDlgHelper::DDX_Psychrometric(CDataExchange* pDX, int id, BYTE property, CPsychrometricData& state, bool fine)
{
    DDXPsychrometric(pDX, id, property, state, GetProject(), IsIndeterminate(id), fine);
}

void CDlgHelper::DDX_PsychrometricPair(CDataExchange* pDX, int id1, int id2, BYTE property, CPsychrometricData v[2],
                                       bool fine)
{
    DDX_Psychrometric(pDX, id1, property, v[0], fine);
    DDX_Psychrometric(pDX, id2, property, v[1], fine);
}

void CDlgHelper::DDX_CheckBool(CDataExchange* pDX, int id, bool& v, bool checkedValue)
{
    auto* button = DYNAMIC_DOWNCAST(CButton, pDX->PrepareCtrl(id));
    if (!button)
        return;
    if (pDX->m_bSaveAndValidate) {
        int check = button->GetCheck();
        if (check == BST_UNCHECKED)
            v = !checkedValue;
        else if (check == BST_CHECKED)
            v = checkedValue;
        else
            SetIndeterminate(id);
    } else if (IsIndeterminate(id)) {
        button->SetCheck(BST_INDETERMINATE);
    } else {
        button->SetCheck(v == checkedValue ? BST_CHECKED : BST_UNCHECKED);
    }
}

void CDlgHelper::DDX_CheckFlagBits(CDataExchange* pDX, int id, DWORD& flags, DWORD mask, bool checkedValue)
{
    auto* button = DYNAMIC_DOWNCAST(CButton, pDX->PrepareCtrl(id));
    if (!button)
        return;
    if (pDX->m_bSaveAndValidate) {
        int check = button->GetCheck();
        if (check == BST_INDETERMINATE) {
            SetIndeterminate(id);
            return;
        }
        bool set = (check == BST_CHECKED) == checkedValue;
        flags = set ? (flags | mask) : (flags & ~mask);
    } else if (IsIndeterminate(id)) {
        button->SetCheck(BST_INDETERMINATE);
    } else {
        button->SetCheck(((flags & mask) != 0) == checkedValue ? BST_CHECKED : BST_UNCHECKED);
    }
}

void CDlgHelper::DDX_CheckByteFlag(CDataExchange* pDX, int id, BYTE& flags, BYTE mask, bool checkedValue)
{
    DWORD value = flags;
    DDX_CheckFlagBits(pDX, id, value, mask, checkedValue);
    flags = static_cast<BYTE>(value);
}

void CDlgHelper::DDX_CheckShortFlag(CDataExchange* pDX, int id, WORD& flags, WORD mask, bool checkedValue)
{
    DWORD value = flags;
    DDX_CheckFlagBits(pDX, id, value, mask, checkedValue);
    flags = static_cast<WORD>(value);
}

void CDlgHelper::DDX_CheckIntFlag(CDataExchange* pDX, int id, DWORD& flags, DWORD mask, bool checkedValue)
{
    DDX_CheckFlagBits(pDX, id, flags, mask, checkedValue);
}

void CDlgHelper::DDX_RadioBool(CDataExchange* pDX, int firstId, bool& v, bool secondValue)
{
    DWORD flags = v ? 1 : 0;
    DDX_RadioFlagBits(pDX, firstId, flags, 1, secondValue);
    v = flags != 0;
}

void CDlgHelper::DDX_RadioFlagBits(CDataExchange* pDX, int firstId, DWORD& flags, DWORD mask, bool secondValue)
{
    int index = 0;
    if (pDX->m_bSaveAndValidate) {
        ::DDX_Radio(pDX, firstId, index);
        if (index == 0 || index == 1) {
            bool value = index == 1 ? secondValue : !secondValue;
            flags = value ? (flags | mask) : (flags & ~mask);
        } else if (index == 2) {
            SetIndeterminate(firstId);
        }
        return;
    }
    if (IsIndeterminate(firstId))
        index = 2;
    else
        index = ((flags & mask) != 0) == secondValue ? 1 : 0;
    ::DDX_Radio(pDX, firstId, index);
}

void CDlgHelper::DDX_RadioByteFlag(CDataExchange* pDX, int firstId, BYTE& flags, BYTE mask, bool secondValue)
{
    DWORD value = flags;
    DDX_RadioFlagBits(pDX, firstId, value, mask, secondValue);
    flags = static_cast<BYTE>(value);
}

void CDlgHelper::DDX_RadioShortFlag(CDataExchange* pDX, int firstId, WORD& flags, WORD mask, bool secondValue)
{
    DWORD value = flags;
    DDX_RadioFlagBits(pDX, firstId, value, mask, secondValue);
    flags = static_cast<WORD>(value);
}

void CDlgHelper::DDX_RadioIntFlag(CDataExchange* pDX, int firstId, DWORD& flags, DWORD mask, bool secondValue)
{
    DDX_RadioFlagBits(pDX, firstId, flags, mask, secondValue);
}

static void SelectOrPutText(CComboBox* combo, const CString& text)
{
    int index = text.IsEmpty() ? -1 : combo->FindString(-1, text.GetString());
    if (index >= 0) {
        combo->SetCurSel(index);
    } else {
        combo->SetCurSel(-1);
        combo->SetWindowText(text);
    }
}

void CDlgHelper::DDX_ComboSelectString(CDataExchange* pDX, int id, const CString& text)
{
    auto* combo = DYNAMIC_DOWNCAST(CComboBox, pDX->PrepareCtrl(id));
    if (!combo || pDX->m_bSaveAndValidate)
        return;
    if (IsIndeterminate(id) || text.IsEmpty()) {
        combo->SetCurSel(-1);
        combo->SetWindowText("");
        return;
    }
    SelectOrPutText(combo, text);
}

void CDlgHelper::DDX_ComboText(CDataExchange* pDX, int id, const CString& text)
{
    auto* combo = DYNAMIC_DOWNCAST(CComboBox, pDX->PrepareCtrl(id));
    if (!combo || pDX->m_bSaveAndValidate || !CanUpdateCombo(combo))
        return;
    SelectOrPutText(combo, text);
}

void CDlgHelper::DDX_ListSelectString(CDataExchange* pDX, int id, const CString& text)
{
    auto* list = DYNAMIC_DOWNCAST(CListBox, pDX->PrepareCtrl(id));
    if (!list || pDX->m_bSaveAndValidate)
        return;
    if (IsIndeterminate(id) || text.IsEmpty()) {
        list->SetCurSel(-1);
        return;
    }
    list->SetCurSel(list->FindString(-1, text.GetString()));
}

void CDlgHelper::DDX_EquipmentStatus(CDataExchange* pDX, int id, BYTE& status)
{
    if (pDX->m_bSaveAndValidate) {
        pDX->PrepareCtrl(id);
        status = static_cast<BYTE>(GetListSelData(id));
        return;
    }
    CString name;
    GetEquipmentStatusName(status, name);
    DDX_ListSelectString(pDX, id, name);
}

static const char* PowerByName(BYTE code)
{
    switch (code) {
    case 0:
        return "None";
    case 1:
        return "Electrical";
    case 2:
        return "Mechanical";
    case 3:
        return "ATC";
    default:
        return "";
    }
}

void CDlgHelper::DDX_PowerBy(CDataExchange* pDX, int id, const BYTE& code)
{
    DDX_ComboSelectString(pDX, id, code == 0 ? CString() : CString(PowerByName(code)));
}

void CDlgHelper::DDX_StarterBy(CDataExchange* pDX, int id, const BYTE& code)
{
    DDX_ComboSelectString(pDX, id, code <= 2 ? CString(PowerByName(code)) : CString());
}

void CDlgHelper::DDX_DisconnectBy(CDataExchange* pDX, int id, const BYTE& code)
{
    DDX_StarterBy(pDX, id, code);
}

void CDlgHelper::DDX_VsdBy(CDataExchange* pDX, int id, const BYTE& code)
{
    DDX_ComboSelectString(pDX, id,
                          code == 3 ? CString("Integral by Mechanical") : CString(code <= 2 ? PowerByName(code) : ""));
}

static const char* const kEfficiencyRatingNames[] = {"APLV", "IPLV", "NPLV", "EER", "SEER"};

void CDlgHelper::DDX_EfficiencyRating(CDataExchange* pDX, int id, const BYTE& code)
{
    DDX_ComboSelectString(pDX, id,
                          code < std::size(kEfficiencyRatingNames) ? CString(kEfficiencyRatingNames[code]) : CString());
}

void CDlgHelper::DDX_FluidType(CDataExchange* pDX, int id, const CFluid& fluid)
{
    CString name = GetFluidTypeName(fluid.GetType());
    if (IsComboBoxItem(id))
        DDX_ComboSelectString(pDX, id, name);
    else
        DDX_ListSelectString(pDX, id, name);
}

void CDlgHelper::DDX_JointType(CDataExchange* pDX, int id, const BYTE& code, bool all)
{
    CString name;
    GetJointTypeName(code, all, name);
    DDX_ComboSelectString(pDX, id, name);
}

// A list box or a combo box, by the control's kind.
static void SelectByKind(CDlgHelper& helper, CDataExchange* pDX, int id, const CString& name)
{
    if (helper.IsComboBoxItem(id))
        helper.DDX_ComboSelectString(pDX, id, name);
    else
        helper.DDX_ListSelectString(pDX, id, name);
}

void CDlgHelper::DDX_HeadLossMethod(CDataExchange* pDX, int id, const BYTE& code)
{
    CString name;
    GetHeadLossMethodName(code, name);
    SelectByKind(*this, pDX, id, name);
}

void CDlgHelper::DDX_ConnectionType(CDataExchange* pDX, int id, const BYTE& code)
{
    SelectByKind(*this, pDX, id, GetConnectionTypeName(code, false));
}

void CDlgHelper::DDX_AirStream(CDataExchange* pDX, int id, const BYTE& code)
{
    CString name;
    GetAirStreamName(code, false, name);
    SelectByKind(*this, pDX, id, name);
}

void CDlgHelper::DDX_MotorSpeed(CDataExchange* pDX, int id, const double& rpm, bool all)
{
    auto* combo = DYNAMIC_DOWNCAST(CComboBox, pDX->PrepareCtrl(id));
    if (!combo || pDX->m_bSaveAndValidate)
        return;
    if (all) {
        combo->SetCurSel(-1);
        combo->SetWindowText("All");
        return;
    }
    if (!CanUpdateCombo(combo))
        return;
    CUnitSystem& units = GetProject() ? GetProject()->m_UnitSystem : GetDefaultUnitSystem();
    SelectOrPutText(combo, units.SelectAndFormatQuantity(2100, rpm, false, true));
}

void CDlgHelper::DDX_VoltPhase(CDataExchange* pDX, int id, const CVoltPhase& value)
{
    auto* combo = DYNAMIC_DOWNCAST(CComboBox, pDX->PrepareCtrl(id));
    if (!combo || pDX->m_bSaveAndValidate || !CanUpdateCombo(combo))
        return;
    SelectOrPutText(combo, VoltPhaseText(value));
}

void CDlgHelper::DDX_MotorSize(CDataExchange* pDX, int id, const double& size)
{
    auto* combo = DYNAMIC_DOWNCAST(CComboBox, pDX->PrepareCtrl(id));
    if (!combo || pDX->m_bSaveAndValidate || !CanUpdateCombo(combo))
        return;
    CUnitSystem& units = GetProject() ? GetProject()->m_UnitSystem : GetDefaultUnitSystem();
    SelectOrPutText(combo, units.SelectAndFormatQuantity(1305, size, false, true));
}

void CDlgHelper::DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    ::DDX_Control(pDX, id, control);
}

// ---- Range checks

void CDlgHelper::DDV_ByteRange(CDataExchange* pDX, int id, const BYTE& v, BYTE min, BYTE max)
{
    if (m_bValidate && !IsIndeterminate(id))
        DDVRangeByte(pDX, id, v, min, max);
}

void CDlgHelper::DDV_ShortRange(CDataExchange* pDX, int id, const WORD& v, WORD min, WORD max)
{
    if (m_bValidate && !IsIndeterminate(id))
        DDVRangeWord(pDX, id, v, min, max);
}

void CDlgHelper::DDV_IntRange(CDataExchange* pDX, int id, const DWORD& v, DWORD min, DWORD max)
{
    if (m_bValidate && !IsIndeterminate(id)) {
        unsigned value = v;
        DDVRangeUInt(pDX, id, value, min, max);
    }
}

void CDlgHelper::DDV_DoubleRange(CDataExchange* pDX, int id, const double& v, double min, double max)
{
    if (m_bValidate && !IsIndeterminate(id))
        DDVRangeDouble(pDX, id, v, min, max);
}

void CDlgHelper::DDV_PercentRange(CDataExchange* pDX, int id, const double& fraction, double min, double max)
{
    if (m_bValidate && !IsIndeterminate(id))
        DDVRangePercent(pDX, id, fraction, min, max);
}

void CDlgHelper::DDV_PercentRangePair(CDataExchange* pDX, int id1, int id2, const double v[2], double min, double max)
{
    DDV_PercentRange(pDX, id1, v[0], min, max);
    DDV_PercentRange(pDX, id2, v[1], min, max);
}

void CDlgHelper::DDV_DeltaTPositive(CDataExchange* pDX, int id, const double& deltaT, DWORD keyDataState)
{
    if (m_bValidate && !IsIndeterminate(id))
        DDVPositive(pDX, id, deltaT, keyDataState);
}

void CDlgHelper::DDV_DeltaTNegative(CDataExchange* pDX, int id, const double& deltaT, DWORD keyDataState)
{
    if (m_bValidate && !IsIndeterminate(id))
        DDVNegative(pDX, id, deltaT, keyDataState);
}

// ---- Compare family

void CDlgHelper::CompareDouble(int id, const double& a, const double& b)
{
    if (std::fabs(a - b) >= 1e-9) // a NaN never compares as different
        SetIndeterminate(id);
}

void CDlgHelper::CompareBool(int id, const bool& a, const bool& b)
{
    if (a != b)
        SetIndeterminate(id);
}

void CDlgHelper::CompareByte(int id, const BYTE& a, const BYTE& b)
{
    if (a != b)
        SetIndeterminate(id);
}

void CDlgHelper::CompareShort(int id, const WORD& a, const WORD& b)
{
    if (a != b)
        SetIndeterminate(id);
}

void CDlgHelper::CompareInt(int id, const DWORD& a, const DWORD& b)
{
    if (a != b)
        SetIndeterminate(id);
}

void CDlgHelper::CompareByteFlag(int id, const BYTE& a, const BYTE& b, BYTE mask)
{
    if ((a & mask) != (b & mask))
        SetIndeterminate(id);
}

void CDlgHelper::CompareShortFlag(int id, const WORD& a, const WORD& b, WORD mask)
{
    if ((a & mask) != (b & mask))
        SetIndeterminate(id);
}

void CDlgHelper::CompareIntFlag(int id, const DWORD& a, const DWORD& b, DWORD mask)
{
    if ((a & mask) != (b & mask))
        SetIndeterminate(id);
}

void CDlgHelper::CompareString(int id, const CString& a, const CString& b)
{
    if (a != b)
        SetIndeterminate(id);
}

void CDlgHelper::CompareFluid(int id, const CFluid& a, const CFluid& b)
{
    if (a != b)
        SetIndeterminate(id);
}

void CDlgHelper::CompareVoltPhase(int id, const CVoltPhase& a, const CVoltPhase& b)
{
    if (a != b)
        SetIndeterminate(id);
}

void CDlgHelper::ComparePsychrometric(int id, BYTE property, const CPsychrometricData& a, const CPsychrometricData& b)
{
    bool differ = false;
    switch (property) {
    case 1:
        differ = a.GetDryBulb() != b.GetDryBulb();
        break;
    case 2:
        differ = a.GetWetBulb() != b.GetWetBulb();
        break;
    case 4:
        differ = a.GetRelativeHumidity() != b.GetRelativeHumidity();
        break;
    case 16:
        differ = a.GetEnthalpy() != b.GetEnthalpy();
        break;
    default:
        break;
    }
    if (differ)
        SetIndeterminate(id);
}

void CDlgHelper::CompareFont(int id, const CQuorvexFont& a, const CQuorvexFont& b)
{
    if (a.GetSize() != b.GetSize() || !(a.GetLogFont() == b.GetLogFont()) || a.GetColour() != b.GetColour())
        SetIndeterminate(id);
}

void CDlgHelper::CompareDoublePair(int id1, int id2, const double a[2], const double b[2])
{
    CompareDouble(id1, a[0], b[0]);
    CompareDouble(id2, a[1], b[1]);
}

void CDlgHelper::CompareBoolPair(int id1, int id2, const bool a[2], const bool b[2])
{
    CompareBool(id1, a[0], b[0]);
    CompareBool(id2, a[1], b[1]);
}

void CDlgHelper::CompareBytePair(int id1, int id2, const BYTE a[2], const BYTE b[2])
{
    CompareByte(id1, a[0], b[0]);
    CompareByte(id2, a[1], b[1]);
}

void CDlgHelper::CompareByteFlagPair(int id1, int id2, const BYTE a[2], const BYTE b[2], BYTE mask)
{
    CompareByteFlag(id1, a[0], b[0], mask);
    CompareByteFlag(id2, a[1], b[1], mask);
}

void CDlgHelper::CompareShortFlagPair(int id1, int id2, const WORD a[2], const WORD b[2], WORD mask)
{
    CompareShortFlag(id1, a[0], b[0], mask);
    CompareShortFlag(id2, a[1], b[1], mask);
}

void CDlgHelper::CompareIntPair(int id1, int id2, const DWORD a[2], const DWORD b[2])
{
    CompareInt(id1, a[0], b[0]);
    CompareInt(id2, a[1], b[1]);
}

void CDlgHelper::CompareStringPair(int id1, int id2, const CString a[2], const CString b[2])
{
    CompareString(id1, a[0], b[0]);
    CompareString(id2, a[1], b[1]);
}

void CDlgHelper::ComparePsychrometricPair(int id1, int id2, BYTE property, const CPsychrometricData a[2],
                                          const CPsychrometricData b[2])
{
    ComparePsychrometric(id1, property, a[0], b[0]);
    ComparePsychrometric(id2, property, a[1], b[1]);
}

// ---- Apply family

void CDlgHelper::ApplyDouble(int id, double& target, const double& source)
{
    if (IsItemModified(id))
        target = source;
}

void CDlgHelper::ApplyBool(int id, bool& target, const bool& source)
{
    if (IsItemModified(id))
        target = source;
}

void CDlgHelper::ApplyByte(int id, BYTE& target, const BYTE& source)
{
    if (IsItemModified(id))
        target = source;
}

void CDlgHelper::ApplyShort(int id, WORD& target, const WORD& source)
{
    if (IsItemModified(id))
        target = source;
}

void CDlgHelper::ApplyInt(int id, DWORD& target, const DWORD& source)
{
    if (IsItemModified(id))
        target = source;
}

void CDlgHelper::ApplyString(int id, CString& target, const CString& source)
{
    if (IsItemModified(id))
        target = source;
}

void CDlgHelper::ApplyFluid(int id, CFluid& target, const CFluid& source)
{
    if (IsItemModified(id))
        target = source;
}

void CDlgHelper::ApplyVoltPhase(int id, CVoltPhase& target, const CVoltPhase& source)
{
    if (IsItemModified(id))
        target = source;
}

void CDlgHelper::ApplyPsychrometric(int id, CPsychrometricData& target, const CPsychrometricData& source)
{
    if (IsItemModified(id))
        target = source;
}

void CDlgHelper::ApplyFont(int id, CQuorvexFont& target, const CQuorvexFont& source)
{
    if (IsItemModified(id))
        target = source;
}

void CDlgHelper::ApplyByteFlag(int id, BYTE& target, const BYTE& source, BYTE mask)
{
    if (IsItemModified(id))
        target = (source & mask) ? static_cast<BYTE>(target | mask) : static_cast<BYTE>(target & ~mask);
}

void CDlgHelper::ApplyShortFlag(int id, WORD& target, const WORD& source, WORD mask)
{
    if (IsItemModified(id))
        target = (source & mask) ? static_cast<WORD>(target | mask) : static_cast<WORD>(target & ~mask);
}

void CDlgHelper::ApplyIntFlag(int id, DWORD& target, const DWORD& source, DWORD mask)
{
    if (IsItemModified(id))
        target = (source & mask) ? (target | mask) : (target & ~mask);
}

void CDlgHelper::ApplyDoublePair(int id1, int id2, double target[2], const double source[2])
{
    ApplyDouble(id1, target[0], source[0]);
    ApplyDouble(id2, target[1], source[1]);
}

void CDlgHelper::ApplyBoolPair(int id1, int id2, bool target[2], const bool source[2])
{
    ApplyBool(id1, target[0], source[0]);
    ApplyBool(id2, target[1], source[1]);
}

void CDlgHelper::ApplyStringPair(int id1, int id2, CString target[2], const CString source[2])
{
    ApplyString(id1, target[0], source[0]);
    ApplyString(id2, target[1], source[1]);
}

void CDlgHelper::ApplyPsychrometricPair(int id1, int id2, CPsychrometricData target[2],
                                        const CPsychrometricData source[2])
{
    ApplyPsychrometric(id1, target[0], source[0]);
    ApplyPsychrometric(id2, target[1], source[1]);
}

void CDlgHelper::CopyItemStatus(int sourceId, int targetId)
{
    if (IsIndeterminate(sourceId))
        SetIndeterminate(targetId);
    else if (IsItemModified(sourceId))
        SetItemModified(targetId);
}

// ---- Dialog flow

static BOOL OwnerUpdateData(CWnd* owner, BOOL save)
{
    auto* dialog = DYNAMIC_DOWNCAST(CDialog, owner);
    return dialog && dialog->IsWindow() ? dialog->UpdateData(save) : FALSE;
}

BOOL CDlgHelper::SaveData()
{
    MarkModified();
    m_bValidate = false;
    BOOL result = OwnerUpdateData(m_pOwner, TRUE);
    m_bValidate = true;
    return result;
}

void CDlgHelper::SaveDataAndUpdateControls()
{
    SaveData();
    UpdateControls();
}

void CDlgHelper::RefreshControls()
{
    UpdateControls();
    OwnerUpdateData(m_pOwner, FALSE);
}

void CDlgHelper::RecalculateAndRefresh()
{
    RecalculateWorkingCopy();
    RefreshControls();
}

void CDlgHelper::OnValueChanged()
{
    SaveData();
    RecalculateAndRefresh();
    RefreshSheet();
}

// ---- Show and enable

CWnd* CDlgHelper::Item(int id) const
{
    return m_pOwner ? m_pOwner->GetDlgItem(id) : nullptr;
}

void CDlgHelper::ShowControl(CWnd* control, bool show)
{
    if (control)
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CDlgHelper::EnableControl(CWnd* control, bool enable)
{
    if (!control)
        return;
    if (IsEditControl(control))
        control->SendMessage(EM_SETREADONLY, enable ? 0 : 1);
    else
        control->EnableWindow(enable ? TRUE : FALSE);
    bool emptyButton = IsButtonControl(control) && control->GetWindowTextLength() == 0;
    if (!enable || emptyButton)
        control->ModifyStyle(WS_TABSTOP, 0);
    else
        control->ModifyStyle(0, WS_TABSTOP);
    if (auto* combo = DYNAMIC_DOWNCAST(CComboBox, control); combo && CanUpdateCombo(combo))
        combo->SetEditSel(-1, 0);
}

void CDlgHelper::SetThreeStateControl(CWnd* control, bool threeState)
{
    auto* button = DYNAMIC_DOWNCAST(CButton, control);
    if (!button || (button->GetStyle() & 0x2) == 0)
        return;
    button->SetButtonStyle(threeState ? BS_AUTO3STATE : BS_AUTOCHECKBOX);
}

void CDlgHelper::EnableCheckControl(CWnd* control, bool enable, bool threeState)
{
    EnableControl(control, enable);
    SetThreeStateControl(control, threeState);
}

void CDlgHelper::ShowEnableControl(CWnd* control, bool show, bool enable)
{
    ShowControl(control, show);
    if (show)
        EnableControl(control, enable);
}

void CDlgHelper::ShowEnableCheckControl(CWnd* control, bool show, bool enable, bool threeState)
{
    ShowControl(control, show);
    if (show) {
        EnableControl(control, enable);
        SetThreeStateControl(control, threeState);
    }
}

bool CDlgHelper::IsItemEditable(int id) const
{
    CWnd* control = Item(id);
    return control && (control->GetStyle() & ES_READONLY) == 0;
}

// ---- Control kinds and selections

bool CDlgHelper::IsWindowClass(const CWnd* control, const char* name)
{
    if (!control)
        return false;
    CString className = control->GetWindowClassName().Left(50);
    className.MakeLower();
    return className == name;
}

UINT_PTR CDlgHelper::GetComboSelData(int id) const
{
    auto* combo = DYNAMIC_DOWNCAST(CComboBox, Item(id));
    if (!combo || combo->GetCurSel() < 0)
        return 0;
    return combo->GetItemData(combo->GetCurSel());
}

UINT_PTR CDlgHelper::GetListSelData(int id) const
{
    auto* list = DYNAMIC_DOWNCAST(CListBox, Item(id));
    if (!list || list->GetCurSel() < 0)
        return 0;
    return list->GetItemData(list->GetCurSel());
}

CString CDlgHelper::GetComboSelText(int id) const
{
    auto* combo = DYNAMIC_DOWNCAST(CComboBox, Item(id));
    if (!combo || combo->GetCurSel() < 0)
        return CString();
    return combo->GetLBText(combo->GetCurSel());
}

void CDlgHelper::SaveAndGetItemText(int id, CString& out)
{
    SaveData();
    if (CWnd* control = Item(id))
        out = control->GetWindowText();
}

void CDlgHelper::SaveAndGetComboSelText(int id, CString& out)
{
    SaveData();
    auto* combo = DYNAMIC_DOWNCAST(CComboBox, Item(id));
    if (combo && combo->GetCurSel() >= 0)
        out = combo->GetLBText(combo->GetCurSel());
}

void CDlgHelper::AddComboItem(CWnd* control, const CString& text, UINT_PTR data, int index)
{
    auto* combo = DYNAMIC_DOWNCAST(CComboBox, control);
    if (!combo || text.IsEmpty())
        return;
    int at = index == -1 ? combo->AddString(text.GetString()) : combo->InsertString(index, text.GetString());
    if (at >= 0)
        combo->SetItemData(at, data);
}

void CDlgHelper::AddListItem(CWnd* control, const CString& text, UINT_PTR data, int index)
{
    auto* list = DYNAMIC_DOWNCAST(CListBox, control);
    if (!list || text.IsEmpty())
        return;
    int at = index == -1 ? list->AddString(text.GetString()) : list->InsertString(index, text.GetString());
    if (at >= 0)
        list->SetItemData(at, data);
}

void CDlgHelper::AddCheckListItem(CCheckListBox* list, const CString& text, UINT_PTR data, bool indeterminate,
                                  bool checked)
{
    if (!list)
        return;
    int at = list->AddString(text.GetString());
    if (at < 0)
        return;
    list->SetItemData(at, data);
    if (list->GetCheckStyle() == BS_AUTO3STATE && indeterminate)
        list->SetCheck(at, BST_INDETERMINATE);
    else
        list->SetCheck(at, checked ? BST_CHECKED : BST_UNCHECKED);
}

// ---- Fillers

namespace {
struct CodeName {
    UINT_PTR code;
    const char* name;
};

void ClearListOrCombo(CWnd* control)
{
    if (auto* combo = DYNAMIC_DOWNCAST(CComboBox, control))
        combo->ResetContent();
    else if (auto* list = DYNAMIC_DOWNCAST(CListBox, control))
        list->ResetContent();
}

template <std::size_t N> void FillCodes(CWnd* control, const CodeName (&codes)[N], bool emptyFirst)
{
    if (!control)
        return;
    if (emptyFirst)
        ClearListOrCombo(control);
    for (const CodeName& entry : codes) {
        if (CDlgHelper::IsComboBoxControl(control))
            CDlgHelper::AddComboItem(control, entry.name, entry.code);
        else
            CDlgHelper::AddListItem(control, entry.name, entry.code);
    }
}
} // namespace

void CDlgHelper::FillPowerByCombo(int id)
{
    static const CodeName codes[] = {{1, "Electrical"}, {2, "Mechanical"}, {3, "ATC"}};
    FillCodes(Item(id), codes, false);
}

void CDlgHelper::FillStarterByCombo(int id)
{
    static const CodeName codes[] = {{0, "None"}, {1, "Electrical"}, {2, "Mechanical"}};
    FillCodes(Item(id), codes, false);
}

void CDlgHelper::FillDisconnectByCombo(int id)
{
    FillStarterByCombo(id);
}

void CDlgHelper::FillVsdByCombo(int id)
{
    static const CodeName codes[] = {{0, "None"}, {1, "Electrical"}, {3, "Integral by Mechanical"}, {2, "Mechanical"}};
    FillCodes(Item(id), codes, false);
}

void CDlgHelper::FillEfficiencyRatingCombo(int id)
{
    static const CodeName codes[] = {{0, "APLV"}, {1, "IPLV"}, {2, "NPLV"}, {3, "EER"}, {4, "SEER"}};
    FillCodes(Item(id), codes, true);
}

void CDlgHelper::FillFluidTypeList(int id)
{
    CWnd* control = Item(id);
    if (!control)
        return;
    ClearListOrCombo(control);
    for (BYTE type = 0; type <= 4; ++type) {
        if (IsComboBoxControl(control))
            AddComboItem(control, GetFluidTypeName(type), type);
        else
            AddListItem(control, GetFluidTypeName(type), type);
    }
}

void CDlgHelper::FillEquipmentStatusList(int id)
{
    CWnd* control = Item(id);
    if (!control)
        return;
    ClearListOrCombo(control);
    for (int code = 0; code <= 2; ++code) {
        CString name;
        GetEquipmentStatusName(code, name);
        AddListItem(control, name, static_cast<UINT_PTR>(code));
    }
}

void CDlgHelper::FillRefrigerantCombo(int id)
{
    static const CodeName codes[] = {{0, "R-22"},   {0, "R-113"},    {0, "R-123"},    {0, "R-123A"},  {0, "R-407C"},
                                     {0, "R-410A"}, {0, "HCFC-123"}, {0, "HFC-134A"}, {0, "HFC-407C"}};
    FillCodes(Item(id), codes, true);
}

void CDlgHelper::FillVoltPhaseCombo(int id, bool singlePhaseOnly)
{
    CWnd* control = Item(id);
    if (!control)
        return;
    ClearListOrCombo(control);
    for (const CVoltPhase& value : kStandardVoltPhases)
        if (!singlePhaseOnly || value.m_Phases < 2)
            AddComboItem(control, VoltPhaseText(value), 0);
}

void CDlgHelper::FillMotorSizeCombo(int id)
{
    CWnd* control = Item(id);
    if (!control)
        return;
    ClearListOrCombo(control);
    CUnitSystem& units = GetProject() ? GetProject()->m_UnitSystem : GetDefaultUnitSystem();
    for (double size : kStandardMotorSizes)
        AddComboItem(control, units.SelectAndFormatQuantity(1305, size, false, true), 0);
}

void CDlgHelper::FillMotorSpeedCombo(int id)
{
    CWnd* control = Item(id);
    if (!control)
        return;
    ClearListOrCombo(control);
    bool fiftyHertz = GetProject() && (GetProject()->m_OptionFlags & ProjectOption::FiftyHertz);
    static const double speeds60[] = {1150, 1750, 3500}; // rpm
    static const double speeds50[] = {950, 1450, 2900};  // rpm
    CUnitSystem& units = GetProject() ? GetProject()->m_UnitSystem : GetDefaultUnitSystem();
    for (double rpm : fiftyHertz ? speeds50 : speeds60)
        AddComboItem(control, units.SelectAndFormatQuantity(2100, rpm, false, true), 0);
}

template <typename NameOf> static void FillCodeList(CWnd* control, const BYTE* codes, NameOf nameOf)
{
    if (!control)
        return;
    ClearListOrCombo(control);
    for (const BYTE* code = codes; code && *code != 255; ++code) {
        CString name = nameOf(*code);
        if (CDlgHelper::IsComboBoxControl(control))
            CDlgHelper::AddComboItem(control, name, *code);
        else
            CDlgHelper::AddListItem(control, name, *code);
    }
}

void CDlgHelper::FillJointTypeCombo(int id, const BYTE* codes, bool all)
{
    FillCodeList(Item(id), codes, [all](BYTE code) {
        CString name;
        GetJointTypeName(code, all, name);
        return name;
    });
}

void CDlgHelper::FillHeadLossMethodList(int id, const BYTE* codes)
{
    FillCodeList(Item(id), codes, [](BYTE code) {
        CString name;
        GetHeadLossMethodName(code, name);
        return name;
    });
}

void CDlgHelper::FillConnectionTypeList(int id, const BYTE* codes)
{
    FillCodeList(Item(id), codes, [](BYTE code) { return GetConnectionTypeName(code, false); });
}

void CDlgHelper::FillAirStreamList(int id, const BYTE* codes)
{
    FillCodeList(Item(id), codes, [](BYTE code) {
        CString name;
        GetAirStreamName(code, false, name);
        return name;
    });
}

void CDlgHelper::FillAirStreamListStandard(int id)
{
    static const BYTE codes[] = {1, 2, 3, 4, 5, 6, 255};
    FillAirStreamList(id, codes);
}

void CDlgHelper::FillAirStreamListWithTransfer(int id)
{
    static const BYTE codes[] = {1, 2, 3, 4, 5, 6, 7, 255};
    FillAirStreamList(id, codes);
}

void CDlgHelper::OnHeadLossMethodChanged(int id, BYTE& method)
{
    method = static_cast<BYTE>(IsComboBoxItem(id) ? GetComboSelData(id) : GetListSelData(id));
    OnValueChanged();
}

void CDlgHelper::OnMotorSpeedSelChange(int id, double& rpm)
{
    SaveData();
    ReadMotorText(GetComboSelText(id), 2100, rpm);
}

void CDlgHelper::OnMotorSpeedEditChange(int id, double& rpm)
{
    SaveData();
    if (CWnd* control = Item(id))
        ReadMotorText(control->GetWindowText(), 2100, rpm);
}

void CDlgHelper::SaveComboByte(int id, BYTE& field)
{
    SaveData();
    field = static_cast<BYTE>(GetComboSelData(id));
}

void CDlgHelper::SaveSelType(int id, BYTE& field)
{
    SaveData();
    if (IsListBoxItem(id))
        field = static_cast<BYTE>(GetListSelData(id));
    else if (IsComboBoxItem(id))
        field = static_cast<BYTE>(GetComboSelData(id));
}

void CDlgHelper::OnFluidTypeSelChange(int id, CFluid& fluid)
{
    SaveData();
    BYTE type = static_cast<BYTE>(IsComboBoxItem(id) ? GetComboSelData(id) : GetListSelData(id));
    fluid.SetType(type);
    OnValueChanged();
}

void CDlgHelper::ParseVoltPhase(const CString& text, CVoltPhase& value)
{
    int slash = text.Find('/');
    if (slash < 0)
        return;
    int volts = 0, phases = 0;
    std::sscanf(text.Left(slash).GetString(), "%d", &volts);
    std::sscanf(text.Mid(slash + 1).GetString(), "%d", &phases);
    if (volts != 0 && phases != 0)
        value.Set(volts, phases);
    else if (volts == 0 && phases == 0)
        value.Clear();
}

void CDlgHelper::OnVoltPhaseSelChange(int id, CVoltPhase& value)
{
    SaveData();
    ParseVoltPhase(GetComboSelText(id), value);
}

void CDlgHelper::OnVoltPhaseEditChange(int id, CVoltPhase& value)
{
    SaveData();
    if (CWnd* control = Item(id))
        ParseVoltPhase(control->GetWindowText(), value);
}

void CDlgHelper::ReadMotorText(const CString& text, int quantity, double& value)
{
    float number = -1.0f;
    std::sscanf(text.GetString(), "%f", &number);
    if (number != -1.0f) {
        CUnitSystem& units = GetProject() ? GetProject()->m_UnitSystem : GetDefaultUnitSystem();
        value = units.ToStorage(quantity, number, false);
    }
}

void CDlgHelper::OnMotorSizeSelChange(int id, double& size)
{
    SaveData();
    ReadMotorText(GetComboSelText(id), 1305, size);
    OnValueChanged();
}

void CDlgHelper::OnMotorSizeEditChange(int id, double& size)
{
    SaveData();
    if (CWnd* control = Item(id))
        ReadMotorText(control->GetWindowText(), 1305, size);
    OnValueChanged();
}

// ---- List views

void CDlgHelper::SetupListColumns(CListCtrl* list, const ListColumnDecl* columns, DWORD extendedStyle)
{
    if (!list || !columns)
        return;
    list->SetExtendedStyle(extendedStyle);
    list->DeleteAllItems();
    while (list->GetColumnCount() > 0)
        list->DeleteColumn(0);
    for (int i = 0; columns[i].name; ++i)
        list->InsertColumn(i, columns[i].name, columns[i].format);
}

void CDlgHelper::SizeListColumns(CListCtrl* list, const ListColumnDecl* columns)
{
    if (!list || !columns)
        return;
    CRect client;
    list->GetClientRect(&client);
    double free = client.Width();
    for (int i = 0; columns[i].name; ++i)
        if (columns[i].width >= 1)
            free -= columns[i].width;
    for (int i = 0; columns[i].name; ++i) {
        double width = columns[i].width;
        int pixels = (width > 0 && width < 1) ? static_cast<int>(std::floor(free * width)) : static_cast<int>(width);
        list->SetColumnWidth(i, pixels);
    }
}

int CDlgHelper::FindListItemByData(CListCtrl* list, LPARAM data, LPARAM none)
{
    if (!list || data == none)
        return -1;
    return list->FindItemByData(data);
}

// ---- Motor helpers

void CDlgHelper::ConvertMotorSpeed(double& rpm, bool to50Hz)
{
    static const double pairs[][2] = {{1150, 950}, {1750, 1450}, {3500, 2900}};
    for (const auto& pair : pairs) {
        if (to50Hz && rpm == pair[0]) {
            rpm = pair[1];
            return;
        }
        if (!to50Hz && rpm == pair[1]) {
            rpm = pair[0];
            return;
        }
    }
    double converted = to50Hz ? rpm / 1.2 : rpm * 1.2;
    rpm = std::floor(converted / 50.0 + 0.5) * 50.0;
}

double CDlgHelper::NextStandardMotorSize(double size)
{
    for (double standard : kStandardMotorSizes)
        if (standard >= size)
            return standard;
    return std::ceil(size / 100.0) * 100.0;
}

// ---- Context help

BOOL CDlgHelper::ShowContextHelp(const HelpIdPair* table, const HELPINFO* info)
{
    if (!table || !info || info->iCtrlId == -1)
        return TRUE;
    for (const HelpIdPair* row = table; row->controlId != 0; ++row)
        if (row->controlId == info->iCtrlId) {
            if (s_pfnShowHelpPopup)
                s_pfnShowHelpPopup(row->helpId, info->MousePos);
            return TRUE;
        }
    return TRUE;
}

// ---- Colour buttons

void CDlgHelper::InitColorButton(CColorButton* button, COLORREF automatic, const COLORREF& current)
{
    if (!button)
        return;
    // The standard sixteen colours by name (COLORREF: blue in the high byte).
    static const struct {
        COLORREF colour;
        const char* name;
    } standard[] = {{0x000000, "Black"},  {0x800000, "Navy"},    {0xFF0000, "Blue"},   {0x008000, "Green"},
                    {0x808000, "Teal"},   {0x00FF00, "Lime"},    {0xFFFF00, "Aqua"},   {0x000080, "Maroon"},
                    {0x800080, "Purple"}, {0x008080, "Olive"},   {0x808080, "Gray"},   {0xC0C0C0, "Silver"},
                    {0x0000FF, "Red"},    {0xFF00FF, "Fuchsia"}, {0x00FFFF, "Yellow"}, {0xFFFFFF, "White"}};
    std::vector<ColorEntry> palette;
    for (const auto& entry : standard)
        palette.push_back({entry.colour, entry.name});
    button->SetPalette(std::move(palette));
    button->EnableAutomaticButton("Default", automatic);
    button->EnableOtherButton("Other");
    button->SetColor(current);
    button->SetColumnsNumber(10);
}

void CDlgHelper::OnColorButtonChanged(int id, CColorButton& button, COLORREF& value)
{
    value = button.GetColor();
    if (value == CColorButton::AutomaticChoice) {
        value = button.GetAutomaticColor();
        button.SetColor(value);
    }
    SetItemModified(id);
    OnValueChanged();
}
