#include "sheets/EditDataExchange.h"

#include "model/CFluid.h"
#include "model/CPsychrometricData.h"
#include "model/CUnitSystem.h"
#include "model/project/CProject.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CEdit.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

bool g_bRefreshFocusedControl = false;

CString LoadExchangeString(UINT id)
{
    switch (id) {
    case IDS_ENTER_NUMBER:
        return "Enter a number.";
    case IDS_RANGE_INTEGER:
        return "Enter an integer between %1 and %2.";
    case IDS_RANGE_NUMBER:
        return "Enter a number between %1 and %2.";
    case IDS_ENTER_POSITIVE_INT:
        return "Enter a positive integer.";
    case IDS_DELTA_T_POSITIVE:
        return "Fluid temperature change must be a positive value.";
    case IDS_DELTA_T_NEGATIVE:
        return "Fluid temperature change must be a negative value.";
    default:
        return CString();
    }
}

CUnitSystem& GetDefaultUnitSystem()
{
    static CUnitSystem units;
    return units;
}

static CUnitSystem& UnitsOf(CProject* project)
{
    return project ? project->m_UnitSystem : GetDefaultUnitSystem();
}

bool CanUpdateControl(CWnd* control)
{
    CWnd* focus = CWnd::GetFocus();
    return g_bRefreshFocusedControl || !focus || focus != control;
}

bool CanUpdateCombo(CWnd* combo)
{
    CWnd* focus = CWnd::GetFocus();
    return g_bRefreshFocusedControl || !focus || (focus != combo && focus->GetParent() != combo);
}

bool CanExchangeControl(CDataExchange* pDX)
{
    if (g_bRefreshFocusedControl)
        return true;
    CWnd* focus = CWnd::GetFocus();
    if (!focus || !pDX->m_pDlgWnd)
        return true;
    CWnd* control = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl);
    return !control || (focus != control && focus->GetParent() != control);
}

static const char* SkipBlanks(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

bool ParseUnsignedText(const char* text, unsigned& value)
{
    if (!text)
        return false;
    const char* p = SkipBlanks(text);
    if (*p == '-')
        return false;
    if (*p == '+')
        ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    unsigned long long v = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        v = v * 10 + static_cast<unsigned>(*p - '0');
        if (v > 0xFFFFFFFFULL)
            v = 0xFFFFFFFFULL; // saturates; further digits keep it there
    }
    value = static_cast<unsigned>(v);
    return true;
}

bool ParseNumberText(const char* text, double& value)
{
    if (!text)
        return false;
    const char* p = SkipBlanks(text);
    // Only the decimal notation: strtod alone would also take "inf", "nan" and hexadecimal.
    const char* q = p;
    if (*q == '+' || *q == '-')
        ++q;
    bool digits = false;
    while (std::isdigit(static_cast<unsigned char>(*q))) {
        ++q;
        digits = true;
    }
    if (*q == '.') {
        ++q;
        while (std::isdigit(static_cast<unsigned char>(*q))) {
            ++q;
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (*q == 'e' || *q == 'E') {
        const char* e = q + 1;
        if (*e == '+' || *e == '-')
            ++e;
        if (std::isdigit(static_cast<unsigned char>(*e))) {
            while (std::isdigit(static_cast<unsigned char>(*e)))
                ++e;
            q = e;
        }
    }
    std::string number(p, static_cast<std::size_t>(q - p));
    errno = 0;
    double v = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(v) || (errno == ERANGE && std::fabs(v) > 1.0))
        return false;
    value = v;
    return true;
}

void RemoveDigitGrouping(CString& text)
{
    std::string& s = text.str();
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ',' && i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1])) && i + 3 < s.size() + 1) {
            std::size_t digits = 0;
            while (i + 1 + digits < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1 + digits])))
                ++digits;
            if (digits == 3)
                continue; // a grouping comma
        }
        out += s[i];
    }
    s = out;
}

static CString EditText(CWnd* control, int maxChars)
{
    CString text = control->GetWindowText();
    if (text.GetLength() > maxChars)
        text = text.Left(maxChars);
    return text;
}

static void SetTextIfDiffers(CWnd* control, const CString& text)
{
    if (control->GetWindowText() != text)
        control->SetWindowText(text);
}

static bool EditModified(CWnd* control)
{
    return control->SendMessage(EM_GETMODIFY) != 0;
}

// Reads an unsigned integer edit; the result is clamped to limit. False when nothing is stored.
static bool ReadUnsigned(CDataExchange* pDX, CWnd* control, unsigned limit, unsigned& out)
{
    if (!EditModified(control))
        return false;
    unsigned parsed = 0;
    if (!ParseUnsignedText(EditText(control, 31).GetString(), parsed)) {
        if (CanExchangeControl(pDX)) {
            AfxMessageBox(LoadExchangeString(IDS_ENTER_POSITIVE_INT), MB_ICONEXCLAMATION, IDS_ENTER_POSITIVE_INT);
            pDX->Fail();
        }
        return false;
    }
    out = parsed > limit ? limit : parsed;
    return true;
}

static void WriteUnsigned(CDataExchange* pDX, CWnd* control, unsigned long value, bool indeterminate)
{
    if (!CanExchangeControl(pDX))
        return;
    CString text;
    if (!indeterminate)
        text.Format("%lu", value);
    SetTextIfDiffers(control, text);
}

void DDXEditByte(CDataExchange* pDX, int id, BYTE& value, bool indeterminate)
{
    CWnd* control = pDX->PrepareEditCtrl(id);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate) {
        unsigned v = 0;
        if (ReadUnsigned(pDX, control, 255, v))
            value = static_cast<BYTE>(v);
    } else {
        WriteUnsigned(pDX, control, value, indeterminate);
    }
}

void DDXEditWord(CDataExchange* pDX, int id, WORD& value, bool indeterminate)
{
    CWnd* control = pDX->PrepareEditCtrl(id);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate) {
        unsigned v = 0;
        if (ReadUnsigned(pDX, control, 65535, v))
            value = static_cast<WORD>(v);
    } else {
        WriteUnsigned(pDX, control, value, indeterminate);
    }
}

void DDXEditUInt(CDataExchange* pDX, int id, unsigned& value, bool indeterminate)
{
    CWnd* control = pDX->PrepareEditCtrl(id);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate) {
        unsigned v = 0;
        if (ReadUnsigned(pDX, control, 0xFFFFFFFFu, v))
            value = v;
    } else {
        WriteUnsigned(pDX, control, value, indeterminate);
    }
}

void DDXEditString(CDataExchange* pDX, int id, CString& value, bool indeterminate)
{
    CWnd* control = pDX->PrepareEditCtrl(id);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate) {
        if (!indeterminate)
            value = control->GetWindowText();
    } else {
        control->SetWindowText(indeterminate ? CString() : value);
    }
}

static bool IsMoneyQuantity(int quantity)
{
    return quantity == 3100 || quantity == 3200 || quantity == 3400 || quantity == 3600;
}

bool DDXEditQuantity(CDataExchange* pDX, int id, int quantity, double& value, CProject* project, bool indeterminate,
                     bool fine)
{
    CUnitSystem& units = UnitsOf(project);
    CWnd* control = pDX->PrepareEditCtrl(id);
    if (!control)
        return false;
    if (pDX->m_bSaveAndValidate) {
        if (!EditModified(control))
            return false;
        CString text = EditText(control, 99);
        if (IsMoneyQuantity(quantity)) {
            CString symbol = units.GetUnitText(3100, false, true);
            symbol.Trim();
            if (!symbol.IsEmpty())
                text.Replace(symbol.GetString(), "");
        }
        RemoveDigitGrouping(text);
        double number = 0;
        if (ParseNumberText(text.GetString(), number)) {
            value = units.ToStorage(quantity, number, fine);
        } else if (CanExchangeControl(pDX)) {
            AfxMessageBox(LoadExchangeString(IDS_ENTER_NUMBER), MB_ICONEXCLAMATION, IDS_ENTER_NUMBER);
            pDX->Fail();
        }
        return true;
    }
    if (CanExchangeControl(pDX))
        SetTextIfDiffers(control,
                         indeterminate ? CString() : units.SelectAndFormatQuantity(quantity, value, fine, true));
    return false;
}

static CString FormatBound(double bound)
{
    CString text;
    text.Format("%.*g", 15, bound);
    return text;
}

void DDVFailRange(CDataExchange* pDX, UINT messageId, int id, double min, double max)
{
    pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate)
        return;
    CString message = LoadExchangeString(messageId);
    message.Replace("%1", FormatBound(min).GetString());
    message.Replace("%2", FormatBound(max).GetString());
    AfxMessageBox(message, MB_ICONEXCLAMATION, messageId);
    pDX->Fail();
}

void DDVFailMessage(CDataExchange* pDX, int id, UINT stringId)
{
    pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate)
        return;
    AfxMessageBox(LoadExchangeString(stringId), MB_ICONEXCLAMATION, stringId);
    pDX->Fail();
}

void DDVRangeByte(CDataExchange* pDX, int id, const BYTE& value, BYTE min, BYTE max)
{
    if (value < min || value > max)
        DDVFailRange(pDX, IDS_RANGE_INTEGER, id, min, max);
}

void DDVRangeWord(CDataExchange* pDX, int id, const WORD& value, WORD min, WORD max)
{
    if (value < min || value > max)
        DDVFailRange(pDX, IDS_RANGE_INTEGER, id, min, max);
}

void DDVRangeUInt(CDataExchange* pDX, int id, const unsigned& value, unsigned min, unsigned max)
{
    if (value < min || value > max)
        DDVFailRange(pDX, IDS_RANGE_INTEGER, id, min, max);
}

void DDVRangeDouble(CDataExchange* pDX, int id, const double& value, double min, double max)
{
    if (value < min || value > max)
        DDVFailRange(pDX, IDS_RANGE_NUMBER, id, min, max);
}

void DDVRangePercent(CDataExchange* pDX, int id, const double& fraction, double min, double max)
{
    if (fraction < min || fraction > max)
        DDVFailRange(pDX, IDS_RANGE_NUMBER, id, min * 100.0, max * 100.0);
}

void DDVPositive(CDataExchange* pDX, int id, const double& value, DWORD state)
{
    if ((state & 0x100) && value <= 0)
        DDVFailMessage(pDX, id, IDS_DELTA_T_POSITIVE);
}

void DDVNegative(CDataExchange* pDX, int id, const double& value, DWORD state)
{
    if ((state & 0x100) && value >= 0)
        DDVFailMessage(pDX, id, IDS_DELTA_T_NEGATIVE);
}

void DDXFluidConcentration(CDataExchange* pDX, int id, CFluid& fluid, CProject* project, bool indeterminate, bool fine)
{
    double concentration = fluid.GetConcentration();
    if (DDXEditQuantity(pDX, id, 201, concentration, project, indeterminate, fine) && pDX->m_bSaveAndValidate)
        fluid.SetConcentration(concentration);
}

void DDXFluidTypeText(CDataExchange* pDX, int id, const CFluid& fluid, bool indeterminate)
{
    if (pDX->m_bSaveAndValidate)
        return;
    CString name = GetFluidTypeName(fluid.GetType());
    DDXEditString(pDX, id, name, indeterminate);
}

void DDXPsychrometric(CDataExchange* pDX, int id, BYTE property, CPsychrometricData& state, CProject* project,
                      bool indeterminate, bool fine)
{
    double value = 0;
    switch (property) {
    case 1:
        value = state.GetDryBulb();
        if (DDXEditQuantity(pDX, id, 400, value, project, indeterminate, fine) && pDX->m_bSaveAndValidate)
            state.SetDryBulb(value);
        break;
    case 2:
        value = state.GetWetBulb();
        if (DDXEditQuantity(pDX, id, 400, value, project, indeterminate, fine) && pDX->m_bSaveAndValidate)
            state.SetWetBulb(value);
        break;
    case 4:
        value = state.GetRelativeHumidity();
        if (DDXEditQuantity(pDX, id, 200, value, project, indeterminate, fine) && pDX->m_bSaveAndValidate)
            state.SetRelativeHumidity(value);
        break;
    case 16: {
        // Shown only: the enthalpy is derived from the other properties.
        if (pDX->m_bSaveAndValidate)
            break;
        bool metric = project && (project->m_OptionFlags & ProjectOption::Metric);
        value = metric ? state.GetEnthalpySI() : state.GetEnthalpy();
        DDXEditQuantity(pDX, id, metric ? 2201 : 2200, value, project, indeterminate, fine);
        break;
    }
    default:
        break;
    }
}
