#include "sheets/CDlgCommon.h"

#include "model/CFluid.h"
#include "model/CQuorvexFont.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"

#include <gtest/gtest.h>

namespace {

constexpr int IDC_H_CHECK = 7001;
constexpr int IDC_H_RADIO_A = 7002;
constexpr int IDC_H_RADIO_B = 7003;
constexpr int IDC_H_COMBO = 7004;
constexpr int IDC_H_EDIT = 7005;
constexpr int IDC_H_FLAGS = 7006;

const CDialogTemplate kHelperTemplate{9101,
                                      "Helper",
                                      {{IDC_H_CHECK, DlgControlKind::CheckBox, "Enabled"},
                                       {IDC_H_RADIO_A, DlgControlKind::RadioButton, "Off", WS_GROUP},
                                       {IDC_H_RADIO_B, DlgControlKind::RadioButton, "On"},
                                       {IDC_H_COMBO, DlgControlKind::DropDownList, "Starter:", WS_GROUP},
                                       {IDC_H_EDIT, DlgControlKind::Edit, "Value:"},
                                       {IDC_H_FLAGS, DlgControlKind::CheckBox, "Flag"}}};

class CHelperDialog : public CDlgCommon {
public:
    CHelperDialog() : CDlgCommon(&kHelperTemplate, nullptr) {}
    bool check = false;
    bool radio = false;
    BYTE flags = 0x01;
    BYTE starter = 1;
    double value = 2.0;
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_CheckBool(pDX, IDC_H_CHECK, check);
        DDX_RadioBool(pDX, IDC_H_RADIO_A, radio);
        DDX_StarterBy(pDX, IDC_H_COMBO, starter);
        DDX_Quantity(pDX, IDC_H_EDIT, 100, value);
        DDX_CheckByteFlag(pDX, IDC_H_FLAGS, flags, 0x04, false); // checked means the bit is clear
        DDV_DoubleRange(pDX, IDC_H_EDIT, value, 0, 10);
    }
    CButton& Button(int id) { return *static_cast<CButton*>(GetDlgItem(id)); }
};

} // namespace

TEST(CDlgHelper, CheckBoxesAndRadiosExchangeTheirFields)
{
    CHelperDialog dialog;
    dialog.Create();
    dialog.FillStarterByCombo(IDC_H_COMBO);
    dialog.UpdateData(FALSE);
    EXPECT_EQ(dialog.Button(IDC_H_CHECK).GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(dialog.Button(IDC_H_RADIO_A).GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.Button(IDC_H_FLAGS).GetCheck(), BST_CHECKED); // bit 0x04 clear, shown checked
    EXPECT_EQ(dialog.GetComboSelText(IDC_H_COMBO), "Electrical");
    dialog.Button(IDC_H_CHECK).Click();
    dialog.Button(IDC_H_RADIO_B).Click();
    dialog.Button(IDC_H_FLAGS).Click();
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_TRUE(dialog.check);
    EXPECT_TRUE(dialog.radio);
    EXPECT_EQ(dialog.flags, 0x05); // unchecked: the bit is set
    EXPECT_EQ(dialog.Button(IDC_H_RADIO_A).GetCheck(), BST_UNCHECKED);
}

TEST(CDlgHelper, ThirdStateMarksTheControlAndKeepsTheField)
{
    CHelperDialog dialog;
    dialog.SetIndeterminate(IDC_H_CHECK);
    dialog.SetIndeterminate(IDC_H_RADIO_A);
    dialog.Create();
    // The pages set the box's style before they load it.
    dialog.EnableCheckItem(IDC_H_CHECK, true, true);
    dialog.UpdateData(FALSE);
    EXPECT_EQ(dialog.Button(IDC_H_CHECK).GetButtonStyle(), BS_AUTO3STATE);
    EXPECT_EQ(dialog.Button(IDC_H_CHECK).GetCheck(), BST_INDETERMINATE);
    // A two-button radio group shows no button checked.
    EXPECT_EQ(dialog.Button(IDC_H_RADIO_A).GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(dialog.Button(IDC_H_RADIO_B).GetCheck(), BST_UNCHECKED);
    dialog.check = true;
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_TRUE(dialog.check);
    EXPECT_TRUE(dialog.IsIndeterminate(IDC_H_CHECK));
}

TEST(CDlgHelper, RangeChecksSkipIndeterminateControlsAndEditsTurnReadOnly)
{
    CMessageBoxRecorder messages;
    CHelperDialog dialog;
    dialog.value = 50; // outside 0 ... 10
    dialog.SetIndeterminate(IDC_H_EDIT);
    dialog.Create();
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_TRUE(messages.Entries().empty());
    dialog.ClearIndeterminate(IDC_H_EDIT);
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Enter a number between 0 and 10.");
    // While the user edits (SaveData) the checks are off.
    messages.Clear();
    EXPECT_TRUE(dialog.SaveData());
    EXPECT_TRUE(messages.Entries().empty());

    dialog.EnableItem(IDC_H_EDIT, false);
    auto& edit = *static_cast<CEdit*>(dialog.GetDlgItem(IDC_H_EDIT));
    EXPECT_TRUE(edit.IsWindowEnabled());
    EXPECT_TRUE(edit.IsReadOnly());
    EXPECT_FALSE(edit.GetStyle() & WS_TABSTOP);
    EXPECT_FALSE(dialog.IsItemEditable(IDC_H_EDIT));
}

TEST(CDlgHelper, DialogMarksKeepBothWhilePageMarksReplace)
{
    CHelperDialog dialog;
    dialog.SetItemModified(5);
    dialog.SetIndeterminate(5);
    EXPECT_TRUE(dialog.IsItemModified(5));
    EXPECT_TRUE(dialog.IsIndeterminate(5));
    dialog.SetItemModified(5); // a modified mark clears the indeterminate one
    EXPECT_FALSE(dialog.IsIndeterminate(5));
}

TEST(CDlgHelper, CompareMarksOnlyDifferencesAndApplyCopiesOnlyModified)
{
    CHelperDialog dialog;
    dialog.CompareDouble(1, 1.0, 1.0 + 1e-10); // below the tolerance
    dialog.CompareDouble(2, 1.0, 1.0 + 1e-9);
    dialog.CompareDouble(3, std::nan(""), 1.0); // a NaN never differs
    dialog.CompareByteFlag(4, 0x01, 0x03, 0x01);
    dialog.CompareString(6, "a", "A"); // case matters
    // Flag pairs: element 0 under the first id, element 1 under the second, masked.
    const BYTE seasonsA[2] = {0x01, 0x04}, seasonsB[2] = {0x03, 0x00};
    dialog.CompareByteFlagPair(12, 13, seasonsA, seasonsB, 0x05); // 0x01 = 0x01; 0x04 != 0x00
    const WORD wordsA[2] = {0x0100, 0x0001}, wordsB[2] = {0x0000, 0x0001};
    dialog.CompareShortFlagPair(14, 15, wordsA, wordsB, 0x0101); // 0x0100 != 0; 0x0001 = 0x0001
    EXPECT_FALSE(dialog.IsIndeterminate(12));
    EXPECT_TRUE(dialog.IsIndeterminate(13));
    EXPECT_TRUE(dialog.IsIndeterminate(14));
    EXPECT_FALSE(dialog.IsIndeterminate(15));
    EXPECT_FALSE(dialog.IsIndeterminate(1));
    EXPECT_TRUE(dialog.IsIndeterminate(2));
    EXPECT_FALSE(dialog.IsIndeterminate(3));
    EXPECT_FALSE(dialog.IsIndeterminate(4));
    EXPECT_TRUE(dialog.IsIndeterminate(6));

    double target = 1, source = 2;
    dialog.ApplyDouble(7, target, source);
    EXPECT_EQ(target, 1);
    dialog.SetItemModified(7);
    dialog.ApplyDouble(7, target, source);
    EXPECT_EQ(target, 2);
    BYTE flags = 0x10;
    dialog.SetItemModified(8);
    dialog.ApplyByteFlag(8, flags, BYTE(0x02), 0x02);
    EXPECT_EQ(flags, 0x12);
    dialog.ApplyByteFlag(8, flags, BYTE(0x00), 0x02);
    EXPECT_EQ(flags, 0x10);
    // Fonts differ by their colour alone as well.
    CQuorvexFont black, red;
    red.SetColour(RGB(255, 0, 0));
    dialog.CompareFont(10, black, CQuorvexFont());
    dialog.CompareFont(11, black, red);
    EXPECT_FALSE(dialog.IsIndeterminate(10));
    EXPECT_TRUE(dialog.IsIndeterminate(11));
    // One field in two controls: the second takes the first's mark.
    dialog.CopyItemStatus(2, 9);
    EXPECT_TRUE(dialog.IsIndeterminate(9));
}

TEST(CDlgHelper, FillersListTheirCodesInOrder)
{
    CHelperDialog dialog;
    dialog.Create();
    auto& combo = *static_cast<CComboBox*>(dialog.GetDlgItem(IDC_H_COMBO));
    dialog.FillVsdByCombo(IDC_H_COMBO);
    std::vector<CString> texts;
    std::vector<UINT_PTR> codes;
    for (int i = 0; i < combo.GetCount(); ++i) {
        texts.push_back(combo.GetLBText(i));
        codes.push_back(combo.GetItemData(i));
    }
    EXPECT_EQ(texts, (std::vector<CString>{"None", "Electrical", "Integral by Mechanical", "Mechanical"}));
    EXPECT_EQ(codes, (std::vector<UINT_PTR>{0, 1, 3, 2}));
    // The electrical fillers do not empty the combo first.
    dialog.FillVsdByCombo(IDC_H_COMBO);
    EXPECT_EQ(combo.GetCount(), 8);
    // The others do.
    dialog.FillEfficiencyRatingCombo(IDC_H_COMBO);
    dialog.FillEfficiencyRatingCombo(IDC_H_COMBO);
    EXPECT_EQ(combo.GetCount(), 5);
    dialog.FillVoltPhaseCombo(IDC_H_COMBO, true);
    EXPECT_EQ(combo.GetLBText(0), "n/a");
    // n/a and the nine single-phase supplies (24, 110, 115, 120, 208, 220, 230, 240, 277 V).
    EXPECT_EQ(combo.GetCount(), 10);
    // Code lists end at 255; a null list leaves the control empty.
    static const BYTE methods[] = {2, 1, 255, 3};
    dialog.FillHeadLossMethodList(IDC_H_COMBO, methods);
    ASSERT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.GetLBText(0), "Input Head Loss");
    EXPECT_EQ(combo.GetItemData(0), 2u);
    EXPECT_EQ(combo.GetLBText(1), "Automatic");
    dialog.FillHeadLossMethodList(IDC_H_COMBO, nullptr);
    EXPECT_EQ(combo.GetCount(), 0);
    dialog.FillMotorSpeedCombo(IDC_H_COMBO); // 60 Hz without a project: 1150, 1750, 3500 rpm
    ASSERT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.GetLBText(1).Left(4), "1750");
    // Selecting a fluid type through the helper derives its properties.
    CFluid fluid;
    dialog.FillFluidTypeList(IDC_H_COMBO);
    combo.SetCurSel(3);
    dialog.OnFluidTypeSelChange(IDC_H_COMBO, fluid);
    EXPECT_EQ(fluid.GetType(), 3);
    EXPECT_DOUBLE_EQ(fluid.GetConcentration(), 0.3); // a glycol starts at 30 %
}

TEST(CDlgHelper, MotorSpeedsAndSizes)
{
    struct Speed {
        double rpm;
        bool to50Hz;
        double expected;
    } speeds[] = {
        {1750, true, 1450},  {1450, false, 1750}, {3500, true, 2900},
        {1150, true, 950},   {1200, true, 1000}, // 1200 / 1.2 = 1000
        {1000, false, 1200},                     // 1000 x 1.2 = 1200
        {1234, true, 1050},                      // 1234 / 1.2 = 1028.3 -> nearest 50: 1050
    };
    for (const Speed& s : speeds) {
        double rpm = s.rpm;
        CDlgHelper::ConvertMotorSpeed(rpm, s.to50Hz);
        EXPECT_DOUBLE_EQ(rpm, s.expected) << s.rpm;
    }
    EXPECT_DOUBLE_EQ(CDlgHelper::NextStandardMotorSize(0.3), 0.33);
    EXPECT_DOUBLE_EQ(CDlgHelper::NextStandardMotorSize(7.5), 7.5);
    EXPECT_DOUBLE_EQ(CDlgHelper::NextStandardMotorSize(210), 300); // above 200: next hundred
    EXPECT_EQ(GetStandardMotorSizeCount(), 31);
    EXPECT_EQ(GetStandardVoltPhaseCount(), 27);
}

TEST(CDlgHelper, ContextHelpAnswersFromTheTable)
{
    static std::vector<DWORD> shown;
    shown.clear();
    CDlgHelper::s_pfnShowHelpPopup = [](DWORD id, CPoint) { shown.push_back(id); };
    CHelperDialog dialog;
    static const HelpIdPair table[] = {{IDC_H_EDIT, 4711}, {0, 0}};
    HELPINFO info;
    info.iCtrlId = IDC_H_EDIT;
    EXPECT_TRUE(dialog.ShowContextHelp(table, &info));
    info.iCtrlId = -1; // static texts
    EXPECT_TRUE(dialog.ShowContextHelp(table, &info));
    info.iCtrlId = IDC_H_COMBO; // not in the table
    EXPECT_TRUE(dialog.ShowContextHelp(table, &info));
    EXPECT_EQ(shown, std::vector<DWORD>{4711});
    CDlgHelper::s_pfnShowHelpPopup = nullptr;
}
