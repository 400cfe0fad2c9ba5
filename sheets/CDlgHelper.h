// The data-exchange and control-state helper that every property page and every editing
// dialog carries beside its window class. It binds the owner's child controls (by id) to
// fields of the edited object: exchange with unit conversion (DDX_), range checks (DDV_), the
// indeterminate presentation of fields that differ among several edited objects, the
// modified marks that decide which fields an apply writes back, the two halves of the
// multi-object edit protocol (Compare..., Apply...), list fillers, show/enable helpers and
// context help. The marks themselves live with the page's sheet or the dialog; the helper
// reaches them through its virtual operations.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/ui/WindowMessages.h"

class CCheckListBox;
class CColorButton;
class CDataExchange;
class CFluid;
class CListCtrl;
class CQuorvexFont;
class CProject;
class CPsychrometricData;
class CVoltPhase;
class CWnd;

// One row of a context-help table: control id and help id; a row with control id 0 ends it.
struct HelpIdPair {
    int controlId;
    DWORD helpId;
};

// One column of a list set-up table; a row with a null name ends it. A width strictly between
// 0 and 1 is a fraction of the width the whole-pixel columns leave.
struct ListColumnDecl {
    const char* name;
    int format;
    double width;
};

class CDlgHelper {
public:
    explicit CDlgHelper(CWnd* owner) : m_pOwner(owner) {}
    virtual ~CDlgHelper() = default;

    // ---- Operations that pages and dialogs provide
    virtual void UpdateControls() { UpdateExtraControls(); }
    virtual void UpdateExtraControls() {}
    virtual CProject* GetProject() = 0;
    virtual void MarkModified();
    virtual void RecalculateWorkingCopy() {}
    virtual void RefreshSheet() {}
    virtual void SetIndeterminate(int id) = 0;
    virtual void ClearIndeterminate(int id) = 0;
    virtual bool IsIndeterminate(int id) = 0;
    virtual void SetItemModified(int id) = 0;
    virtual void ClearItemModified(int id) = 0;
    virtual bool IsItemModified(int id) = 0;

    // While set, loads write every control, the focused one included (the sheet's full
    // reloads after an apply or a move).
    static bool& s_bForceReload;

    // ---- Exchange
    bool DDX_Quantity(CDataExchange* pDX, int id, int code, double& v, bool fine = false);
    void DDX_QuantityPair(CDataExchange* pDX, int id1, int id2, int code, double v[2], bool fine = false);
    void DDX_Byte(CDataExchange* pDX, int id, BYTE& v);
    void DDX_Short(CDataExchange* pDX, int id, WORD& v);
    void DDX_Int(CDataExchange* pDX, int id, DWORD& v);
    void DDX_String(CDataExchange* pDX, int id, CString& v);
    void DDX_FluidTypeText(CDataExchange* pDX, int id, const CFluid& fluid);
    void DDX_FluidConcentration(CDataExchange* pDX, int id, CFluid& fluid, bool fine = false);
    void DDX_Psychrometric(CDataExchange* pDX, int id, BYTE property, CPsychrometricData& state, bool fine = false);
    void DDX_PsychrometricPair(CDataExchange* pDX, int id1, int id2, BYTE property, CPsychrometricData v[2],
                               bool fine = false);
    void DDX_CheckBool(CDataExchange* pDX, int id, bool& v, bool checkedValue = true);
    void DDX_CheckByteFlag(CDataExchange* pDX, int id, BYTE& flags, BYTE mask, bool checkedValue = true);
    void DDX_CheckShortFlag(CDataExchange* pDX, int id, WORD& flags, WORD mask, bool checkedValue = true);
    void DDX_CheckIntFlag(CDataExchange* pDX, int id, DWORD& flags, DWORD mask, bool checkedValue = true);
    void DDX_RadioBool(CDataExchange* pDX, int firstId, bool& v, bool secondValue = true);
    void DDX_RadioByteFlag(CDataExchange* pDX, int firstId, BYTE& flags, BYTE mask, bool secondValue = true);
    void DDX_RadioShortFlag(CDataExchange* pDX, int firstId, WORD& flags, WORD mask, bool secondValue = true);
    void DDX_RadioIntFlag(CDataExchange* pDX, int firstId, DWORD& flags, DWORD mask, bool secondValue = true);
    void DDX_ComboSelectString(CDataExchange* pDX, int id, const CString& text);
    void DDX_ComboText(CDataExchange* pDX, int id, const CString& text);
    void DDX_ListSelectString(CDataExchange* pDX, int id, const CString& text);
    void DDX_EquipmentStatus(CDataExchange* pDX, int id, BYTE& status);
    void DDX_PowerBy(CDataExchange* pDX, int id, const BYTE& code);
    void DDX_StarterBy(CDataExchange* pDX, int id, const BYTE& code);
    void DDX_DisconnectBy(CDataExchange* pDX, int id, const BYTE& code);
    void DDX_VsdBy(CDataExchange* pDX, int id, const BYTE& code);
    void DDX_EfficiencyRating(CDataExchange* pDX, int id, const BYTE& code);
    void DDX_FluidType(CDataExchange* pDX, int id, const CFluid& fluid);
    void DDX_JointType(CDataExchange* pDX, int id, const BYTE& code, bool all);
    void DDX_HeadLossMethod(CDataExchange* pDX, int id, const BYTE& code);
    void DDX_ConnectionType(CDataExchange* pDX, int id, const BYTE& code);
    void DDX_AirStream(CDataExchange* pDX, int id, const BYTE& code);
    void DDX_VoltPhase(CDataExchange* pDX, int id, const CVoltPhase& value);
    void DDX_MotorSpeed(CDataExchange* pDX, int id, const double& rpm, bool all); // rpm
    void DDX_MotorSize(CDataExchange* pDX, int id, const double& size);
    void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

    // ---- Range checks: only while validating and for controls that are not indeterminate
    void DDV_ByteRange(CDataExchange* pDX, int id, const BYTE& v, BYTE min, BYTE max);
    void DDV_ShortRange(CDataExchange* pDX, int id, const WORD& v, WORD min, WORD max);
    void DDV_IntRange(CDataExchange* pDX, int id, const DWORD& v, DWORD min, DWORD max);
    void DDV_DoubleRange(CDataExchange* pDX, int id, const double& v, double min, double max);
    void DDV_PercentRange(CDataExchange* pDX, int id, const double& fraction, double min, double max);
    void DDV_PercentRangePair(CDataExchange* pDX, int id1, int id2, const double v[2], double min, double max);
    void DDV_DeltaTPositive(CDataExchange* pDX, int id, const double& deltaT, DWORD keyDataState);
    void DDV_DeltaTNegative(CDataExchange* pDX, int id, const double& deltaT, DWORD keyDataState);

    // ---- Compare family: marks the control indeterminate when the values differ
    void CompareDouble(int id, const double& a, const double& b);
    void CompareBool(int id, const bool& a, const bool& b);
    void CompareByte(int id, const BYTE& a, const BYTE& b);
    void CompareShort(int id, const WORD& a, const WORD& b);
    void CompareInt(int id, const DWORD& a, const DWORD& b);
    void CompareByteFlag(int id, const BYTE& a, const BYTE& b, BYTE mask);
    void CompareShortFlag(int id, const WORD& a, const WORD& b, WORD mask);
    void CompareIntFlag(int id, const DWORD& a, const DWORD& b, DWORD mask);
    void CompareString(int id, const CString& a, const CString& b);
    void CompareFluid(int id, const CFluid& a, const CFluid& b);
    void CompareVoltPhase(int id, const CVoltPhase& a, const CVoltPhase& b);
    void ComparePsychrometric(int id, BYTE property, const CPsychrometricData& a, const CPsychrometricData& b);
    // Point size, any field of the font description, or the colour.
    void CompareFont(int id, const CQuorvexFont& a, const CQuorvexFont& b);
    void CompareDoublePair(int id1, int id2, const double a[2], const double b[2]);
    void CompareBoolPair(int id1, int id2, const bool a[2], const bool b[2]);
    void CompareBytePair(int id1, int id2, const BYTE a[2], const BYTE b[2]);
    void CompareIntPair(int id1, int id2, const DWORD a[2], const DWORD b[2]);
    void CompareByteFlagPair(int id1, int id2, const BYTE a[2], const BYTE b[2], BYTE mask);
    void CompareShortFlagPair(int id1, int id2, const WORD a[2], const WORD b[2], WORD mask);
    void CompareStringPair(int id1, int id2, const CString a[2], const CString b[2]);
    void ComparePsychrometricPair(int id1, int id2, BYTE property, const CPsychrometricData a[2],
                                  const CPsychrometricData b[2]);

    // ---- Apply family: copies source into target when the control is modified
    void ApplyDouble(int id, double& target, const double& source);
    void ApplyBool(int id, bool& target, const bool& source);
    void ApplyByte(int id, BYTE& target, const BYTE& source);
    void ApplyShort(int id, WORD& target, const WORD& source);
    void ApplyInt(int id, DWORD& target, const DWORD& source);
    void ApplyString(int id, CString& target, const CString& source);
    void ApplyFluid(int id, CFluid& target, const CFluid& source);
    void ApplyVoltPhase(int id, CVoltPhase& target, const CVoltPhase& source);
    void ApplyPsychrometric(int id, CPsychrometricData& target, const CPsychrometricData& source);
    void ApplyFont(int id, CQuorvexFont& target, const CQuorvexFont& source);
    void ApplyByteFlag(int id, BYTE& target, const BYTE& source, BYTE mask);
    void ApplyShortFlag(int id, WORD& target, const WORD& source, WORD mask);
    void ApplyIntFlag(int id, DWORD& target, const DWORD& source, DWORD mask);
    void ApplyDoublePair(int id1, int id2, double target[2], const double source[2]);
    void ApplyBoolPair(int id1, int id2, bool target[2], const bool source[2]);
    void ApplyStringPair(int id1, int id2, CString target[2], const CString source[2]);
    void ApplyPsychrometricPair(int id1, int id2, CPsychrometricData target[2], const CPsychrometricData source[2]);
    // One field shown by two controls: the target control takes the source's mark.
    void CopyItemStatus(int sourceId, int targetId);

    // ---- Dialog flow
    BOOL SaveData();
    void SaveDataAndUpdateControls();
    void RefreshControls();
    void RecalculateAndRefresh();
    // The standard handler of a control's change notification.
    void OnValueChanged();

    // ---- Show and enable
    CWnd* Item(int id) const;
    void ShowControl(CWnd* control, bool show);
    void ShowItem(int id, bool show) { ShowControl(Item(id), show); }
    // An edit becomes read-only instead of disabled.
    void EnableControl(CWnd* control, bool enable);
    void EnableItem(int id, bool enable) { EnableControl(Item(id), enable); }
    void SetThreeStateControl(CWnd* control, bool threeState);
    void SetThreeStateItem(int id, bool threeState) { SetThreeStateControl(Item(id), threeState); }
    void EnableCheckControl(CWnd* control, bool enable, bool threeState);
    void EnableCheckItem(int id, bool enable, bool threeState) { EnableCheckControl(Item(id), enable, threeState); }
    void ShowEnableControl(CWnd* control, bool show, bool enable);
    void ShowEnableItem(int id, bool show, bool enable) { ShowEnableControl(Item(id), show, enable); }
    void ShowEnableCheckControl(CWnd* control, bool show, bool enable, bool threeState);
    void ShowEnableCheckItem(int id, bool show, bool enable, bool threeState)
    {
        ShowEnableCheckControl(Item(id), show, enable, threeState);
    }
    bool IsItemEditable(int id) const;

    // ---- Control kinds and selections
    static bool IsWindowClass(const CWnd* control, const char* name);
    static bool IsListBoxControl(const CWnd* control) { return IsWindowClass(control, "listbox"); }
    static bool IsComboBoxControl(const CWnd* control) { return IsWindowClass(control, "combobox"); }
    static bool IsButtonControl(const CWnd* control) { return IsWindowClass(control, "button"); }
    static bool IsEditControl(const CWnd* control) { return IsWindowClass(control, "edit"); }
    bool IsListBoxItem(int id) const { return IsListBoxControl(Item(id)); }
    bool IsComboBoxItem(int id) const { return IsComboBoxControl(Item(id)); }
    bool IsButtonItem(int id) const { return IsButtonControl(Item(id)); }
    bool IsEditItem(int id) const { return IsEditControl(Item(id)); }
    UINT_PTR GetComboSelData(int id) const;
    UINT_PTR GetListSelData(int id) const;
    CString GetComboSelText(int id) const;
    void SaveAndGetItemText(int id, CString& out);
    void SaveAndGetComboSelText(int id, CString& out);
    static void AddComboItem(CWnd* combo, const CString& text, UINT_PTR data, int index = -1);
    static void AddListItem(CWnd* list, const CString& text, UINT_PTR data, int index = -1);
    static void AddCheckListItem(CCheckListBox* list, const CString& text, UINT_PTR data, bool indeterminate,
                                 bool checked);

    // ---- Enumeration fillers and write-back handlers
    void FillPowerByCombo(int id);
    void FillStarterByCombo(int id);
    void FillDisconnectByCombo(int id);
    void FillVsdByCombo(int id);
    void FillEfficiencyRatingCombo(int id);
    void FillFluidTypeList(int id);
    void FillEquipmentStatusList(int id);
    void FillRefrigerantCombo(int id);
    void FillVoltPhaseCombo(int id, bool singlePhaseOnly);
    void FillMotorSizeCombo(int id);
    void FillMotorSpeedCombo(int id);
    // The caller's codes up to 255.
    void FillJointTypeCombo(int id, const BYTE* codes, bool all);
    void FillHeadLossMethodList(int id, const BYTE* codes);
    void FillConnectionTypeList(int id, const BYTE* codes);
    // Air streams by their long names: the caller's codes up to 255; outside, supply, return,
    // return/relief, relief and exhaust air; the same with transfer air.
    void FillAirStreamList(int id, const BYTE* codes);
    void FillAirStreamListStandard(int id);
    void FillAirStreamListWithTransfer(int id);
    void OnHeadLossMethodChanged(int id, BYTE& method);
    void OnMotorSpeedSelChange(int id, double& rpm);
    void OnMotorSpeedEditChange(int id, double& rpm);
    void SaveComboPowerBy(int id, BYTE& field) { SaveComboByte(id, field); }
    void SaveComboStarterBy(int id, BYTE& field) { SaveComboByte(id, field); }
    void SaveComboDisconnectBy(int id, BYTE& field) { SaveComboByte(id, field); }
    void SaveComboVsdBy(int id, BYTE& field) { SaveComboByte(id, field); }
    void SaveComboJointType(int id, BYTE& field) { SaveComboByte(id, field); }
    void SaveComboEfficiencyRating(int id, BYTE& field) { SaveComboByte(id, field); }
    void SaveSelType(int id, BYTE& field);
    void SaveSelMedium(int id, BYTE& field) { SaveSelType(id, field); }
    void OnFluidTypeSelChange(int id, CFluid& fluid);
    void OnVoltPhaseSelChange(int id, CVoltPhase& value);
    void OnVoltPhaseEditChange(int id, CVoltPhase& value);
    void OnMotorSizeSelChange(int id, double& size);
    void OnMotorSizeEditChange(int id, double& size);

    // ---- Colour buttons
    // The automatic entry "Default" standing for automatic, the "Other" entry, the current
    // colour, ten columns and the sixteen named standard colours.
    static void InitColorButton(CColorButton* button, COLORREF automatic, const COLORREF& current);
    // A colour chosen on the button: stored in value (the automatic choice stores the automatic
    // colour, which the button then shows), the control marked modified, then OnValueChanged.
    void OnColorButtonChanged(int id, CColorButton& button, COLORREF& value);

    // ---- List views
    static void SetupListColumns(CListCtrl* list, const ListColumnDecl* columns, DWORD extendedStyle);
    static void SizeListColumns(CListCtrl* list, const ListColumnDecl* columns);
    static int FindListItemByData(CListCtrl* list, LPARAM data, LPARAM none);

    // ---- Motor helpers
    static void ConvertMotorSpeed(double& rpm, bool to50Hz); // rpm
    static double NextStandardMotorSize(double size);        // hp

    // ---- Context help: answers the window-help request from the table (always handled).
    BOOL ShowContextHelp(const HelpIdPair* table, const HELPINFO* info);
    // The help system's text popup (help id, screen position); unset: nothing is shown.
    static void (*s_pfnShowHelpPopup)(DWORD helpId, CPoint at);

    CWnd* m_pOwner;          // the window whose child controls are addressed by id
    bool m_bValidate = true; // range checks run only while set
    int m_nLastControl = 0;  // the control MarkModified found focused

private:
    void SaveComboByte(int id, BYTE& field);
    void ParseVoltPhase(const CString& text, CVoltPhase& value);
    void ReadMotorText(const CString& text, int quantity, double& value);
    void DDX_CheckFlagBits(CDataExchange* pDX, int id, DWORD& flags, DWORD mask, bool checkedValue);
    void DDX_RadioFlagBits(CDataExchange* pDX, int firstId, DWORD& flags, DWORD mask, bool secondValue);
};

// The 27 standard supplies (volts/phases) and the 31 standard motor sizes (hp).
int GetStandardVoltPhaseCount();
CVoltPhase GetStandardVoltPhase(int index);
int GetStandardMotorSizeCount();
double GetStandardMotorSize(int index); // hp
