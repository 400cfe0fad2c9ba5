// Colour buttons and the air-stream lists of the data-exchange helper, driven as a user would.
#include "sheets/CDlgCommon.h"

#include "platform/ui/CColorButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"

#include <gtest/gtest.h>

namespace {

constexpr int IDC_C_LINE = 7101;
constexpr int IDC_C_STREAM_LIST = 7102;
constexpr int IDC_C_STREAM_COMBO = 7103;
constexpr int IDC_C_OTHER = 7104;
constexpr int IDC_C_OVERRIDE = 7105; // a push button that a colour button takes over

const CDialogTemplate kColourTemplate{9102,
                                      "Colours",
                                      {{IDC_C_LINE, DlgControlKind::ColorButton, "Color:", 0, "Line"},
                                       {IDC_C_STREAM_LIST, DlgControlKind::ListBox, "Air stream:"},
                                       {IDC_C_STREAM_COMBO, DlgControlKind::DropDownList, "Return to:"},
                                       {IDC_C_OTHER, DlgControlKind::Edit, "Other:"},
                                       {IDC_C_OVERRIDE, DlgControlKind::PushButton, "Override"}}};

class CColourDialog : public CDlgCommon {
public:
    CColourDialog() : CDlgCommon(&kColourTemplate, nullptr) {}
    COLORREF m_Colour = RGB(255, 0, 0);    // red
    COLORREF m_Automatic = RGB(0, 0, 128); // the default the automatic entry stands for
    BYTE m_Stream = 3;
    BYTE m_ReturnTo = 7;
    int m_nRefreshes = 0;
    CColorButton m_Button;
    CColorButton m_Override;

    BOOL OnInitDialog() override
    {
        BOOL result = CDlgCommon::OnInitDialog();
        InitColorButton(&m_Button, m_Automatic, m_Colour);
        return result;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_C_LINE, m_Button);
        DDX_Control(pDX, IDC_C_OVERRIDE, m_Override);
        DDX_AirStream(pDX, IDC_C_STREAM_LIST, m_Stream);
        DDX_AirStream(pDX, IDC_C_STREAM_COMBO, m_ReturnTo);
    }
    void RecalculateWorkingCopy() override { ++m_nRefreshes; }

protected:
    void OnLineColour() { OnColorButtonChanged(IDC_C_LINE, m_Button, m_Colour); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColourDialog, CDlgCommon)
ON_BN_CLICKED(IDC_C_LINE, OnLineColour)
END_MESSAGE_MAP()

std::vector<CString> ListTexts(CWnd* control)
{
    std::vector<CString> texts;
    if (auto* list = DYNAMIC_DOWNCAST(CListBox, control))
        for (int i = 0; i < list->GetCount(); ++i)
            texts.push_back(list->GetText(i));
    if (auto* combo = DYNAMIC_DOWNCAST(CComboBox, control))
        for (int i = 0; i < combo->GetCount(); ++i)
            texts.push_back(combo->GetLBText(i));
    return texts;
}

} // namespace

TEST(CDlgHelperColour, InitialisedButtonOffersDefaultOtherAndTheSixteenNamedColours)
{
    CColourDialog dialog;
    dialog.Create();
    // The member took the template's place.
    ASSERT_EQ(dialog.GetDlgItem(IDC_C_LINE), &dialog.m_Button);
    CColorButton& button = dialog.m_Button;
    EXPECT_EQ(button.GetColor(), RGB(255, 0, 0));
    EXPECT_TRUE(button.HasAutomaticEntry());
    EXPECT_EQ(button.GetAutomaticLabel(), "Default");
    EXPECT_EQ(button.GetAutomaticColor(), RGB(0, 0, 128));
    EXPECT_EQ(button.GetOtherLabel(), "Other");
    EXPECT_EQ(button.GetColumnsNumber(), 10);
    ASSERT_EQ(button.GetPalette().size(), 16u);
    // COLORREF keeps blue in the high byte: "Blue" is 0xFF0000, "Red" 0x0000FF.
    struct Named {
        COLORREF colour;
        const char* name;
    } named[] = {{0x000000, "Black"}, {0xFF0000, "Blue"}, {0x0000FF, "Red"},     {0x008080, "Olive"},
                 {0x808000, "Teal"},  {0xFFFF00, "Aqua"}, {0xFF00FF, "Fuchsia"}, {0xFFFFFF, "White"}};
    for (const Named& n : named)
        EXPECT_EQ(button.GetColorName(n.colour), n.name) << n.name;
    EXPECT_EQ(button.GetPalette().front().name, "Black");
    EXPECT_EQ(button.GetPalette().back().name, "White");
    EXPECT_EQ(button.GetColorName(0x123456), "");

    // A push button of the template becomes a colour button and keeps its caption.
    ASSERT_EQ(dialog.GetDlgItem(IDC_C_OVERRIDE), &dialog.m_Override);
    EXPECT_EQ(dialog.m_Override.GetWindowText(), "Override");
    CDlgHelper::InitColorButton(&dialog.m_Override, RGB(0, 0, 0), RGB(0, 0, 255));
    dialog.m_Override.ChooseAutomatic();
    EXPECT_EQ(dialog.m_Override.GetColor(), CColorButton::AutomaticChoice);
    EXPECT_EQ(dialog.m_Override.GetShownColor(), RGB(0, 0, 0));
}

TEST(CDlgHelperColour, ChoicesStoreTheColourMarkTheControlAndRefresh)
{
    CColourDialog dialog;
    dialog.Create();
    CColorButton& button = dialog.m_Button;
    const int opened = dialog.m_nRefreshes; // what opening the dialog did

    // A palette colour: "Lime" is entry 5.
    button.ChoosePaletteEntry(5);
    EXPECT_EQ(dialog.m_Colour, 0x00FF00u);
    EXPECT_TRUE(dialog.IsItemModified(IDC_C_LINE));
    EXPECT_EQ(dialog.m_nRefreshes, opened + 1);

    // The automatic entry stores the automatic colour, not -1, and the button shows it.
    button.ChooseAutomatic();
    EXPECT_EQ(dialog.m_Colour, RGB(0, 0, 128));
    EXPECT_EQ(button.GetColor(), RGB(0, 0, 128));
    EXPECT_EQ(dialog.m_nRefreshes, opened + 2);

    // "Other": a cancelled colour dialog changes nothing; an accepted one stores its colour.
    CColorButton::s_ColorDialog = [](COLORREF&) { return false; };
    button.ChooseOther();
    EXPECT_EQ(dialog.m_Colour, RGB(0, 0, 128));
    EXPECT_EQ(dialog.m_nRefreshes, opened + 2);
    COLORREF offered = 0;
    CColorButton::s_ColorDialog = [&offered](COLORREF& colour) {
        offered = colour;
        colour = RGB(12, 34, 56);
        return true;
    };
    button.ChooseOther();
    EXPECT_EQ(offered, RGB(0, 0, 128)); // the dialog opens on the shown colour
    EXPECT_EQ(dialog.m_Colour, RGB(12, 34, 56));
    CColorButton::s_ColorDialog = nullptr;

    // A disabled button takes no choice.
    dialog.EnableItem(IDC_C_LINE, false);
    button.ChoosePaletteEntry(0);
    button.ChooseAutomatic();
    EXPECT_EQ(dialog.m_Colour, RGB(12, 34, 56));
    EXPECT_EQ(dialog.m_nRefreshes, opened + 3);
    // Out-of-range palette entries are ignored too.
    dialog.EnableItem(IDC_C_LINE, true);
    button.ChoosePaletteEntry(16);
    button.ChoosePaletteEntry(-1);
    EXPECT_EQ(dialog.m_nRefreshes, opened + 3);
}

TEST(CDlgHelperColour, AirStreamListsNameTheirCodesAndSelectTheField)
{
    CColourDialog dialog;
    dialog.Create();
    CWnd* list = dialog.GetDlgItem(IDC_C_STREAM_LIST);
    CWnd* combo = dialog.GetDlgItem(IDC_C_STREAM_COMBO);
    const std::vector<CString> standard{"Outside Air",       "Supply Air", "Return Air",
                                        "Return/Relief Air", "Relief Air", "Exhaust Air"};
    dialog.FillAirStreamListStandard(IDC_C_STREAM_LIST);
    EXPECT_EQ(ListTexts(list), standard);
    // The fillers empty the control first, and the long form is used ("Return/Relief Air").
    dialog.FillAirStreamListStandard(IDC_C_STREAM_LIST);
    EXPECT_EQ(ListTexts(list), standard);
    dialog.FillAirStreamListWithTransfer(IDC_C_STREAM_COMBO);
    std::vector<CString> withTransfer = standard;
    withTransfer.push_back("Transfer Air");
    EXPECT_EQ(ListTexts(combo), withTransfer);

    // The loads select the field's name in the list box and in the combo box.
    dialog.UpdateData(FALSE);
    EXPECT_EQ(dialog.GetListSelData(IDC_C_STREAM_LIST), 3u);
    EXPECT_EQ(dialog.GetComboSelText(IDC_C_STREAM_COMBO), "Transfer Air");
    // The user's choice is read back through the item data.
    static_cast<CListBox*>(list)->SelectItem(5); // "Exhaust Air"
    dialog.SaveSelType(IDC_C_STREAM_LIST, dialog.m_Stream);
    EXPECT_EQ(dialog.m_Stream, 6);

    // The caller's codes end at 255, in the caller's order.
    static const BYTE codes[] = {6, 1, 255, 2};
    dialog.FillAirStreamList(IDC_C_STREAM_COMBO, codes);
    EXPECT_EQ(ListTexts(combo), (std::vector<CString>{"Exhaust Air", "Outside Air"}));
    EXPECT_EQ(static_cast<CComboBox*>(combo)->GetItemData(0), 6u);
}
