#include "sheets/EditDataExchange.h"

#include "model/CUnitSystem.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ParseNumberText, AcceptsDecimalNotationOnly)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12.5", true, 12.5},     {"  \t-2", true, -2.0}, {"1e3", true, 1000.0},
        {"0.5", true, 0.5},       {"-0", true, 0.0}, // a zero written with a sign is still a number
        {".5", true, 0.5},                           // no digit before the point
        {"0.", true, 0.0},                           // no digit after the point
        {"12.5 gpm", true, 12.5},                    // the unit label behind the number is ignored
        {"1e", true, 1.0},                           // an exponent without digits is not part of the number
        {"", false, 0},           {"abc", false, 0},      {".", false, 0},
        {"-", false, 0},          {"inf", false, 0},   // words the C library would take
        {"nan", false, 0},        {"1e999", false, 0}, // beyond a double: out of range, not infinity
        {"-1e999", false, 0},
    };
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_EQ(ParseNumberText(c.text, value), c.ok) << c.text;
        // A refused text leaves the value alone.
        EXPECT_DOUBLE_EQ(value, c.ok ? c.value : -99) << c.text;
    }
}

TEST(ParseUnsignedText, SaturatesAndRefusesSigns)
{
    struct Case {
        const char* text;
        bool ok;
        unsigned value;
    } cases[] = {
        {"42", true, 42},
        {" 12abc", true, 12},
        {"0", true, 0},
        {"4294967295", true, 4294967295U},
        {"99999999999", true, 4294967295U}, // saturates at the largest 32-bit value
        {"-5", false, 0},
        {"", false, 0},
        {"x1", false, 0},
    };
    for (const Case& c : cases) {
        unsigned value = 7;
        EXPECT_EQ(ParseUnsignedText(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 7u) << c.text;
    }
}

TEST(RemoveDigitGrouping, OnlyCommasBetweenGroupsOfThree)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1,200", "1200"},    {"$1,234,567.50", "$1234567.50"},
        {"12,5", "12,5"},     // not a thousands group: left for the parser to stop at
        {"1,2345", "1,2345"}, // four digits after the comma: not a group
        {",200", ",200"},     // no digit before it
    };
    for (const Case& c : cases) {
        CString text(c.text);
        RemoveDigitGrouping(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

namespace {

constexpr int IDC_VALUE = 1001;
constexpr int IDC_OTHER = 1002;

const CDialogTemplate kExchangeTemplate{
    9001, "Exchange", {{IDC_VALUE, DlgControlKind::Edit, "Value:"}, {IDC_OTHER, DlgControlKind::Edit, "Other:"}}};

// A dialog whose exchange moves one quantity (or byte) through the primitives.
class CExchangeDialog : public CDialog {
public:
    CExchangeDialog() : CDialog(&kExchangeTemplate) {}
    int quantity = 3100;
    double value = 0;
    BYTE byteValue = 0;
    bool useByte = false;
    bool indeterminate = false;
    void DoDataExchange(CDataExchange* pDX) override
    {
        if (useByte)
            DDXEditByte(pDX, IDC_VALUE, byteValue, indeterminate);
        else
            DDXEditQuantity(pDX, IDC_VALUE, quantity, value, nullptr, indeterminate, false);
    }
    CEdit& Edit() { return *static_cast<CEdit*>(GetDlgItem(IDC_VALUE)); }
    CEdit& Other() { return *static_cast<CEdit*>(GetDlgItem(IDC_OTHER)); }
};

} // namespace

TEST(DDXEditQuantity, MoneyTextLosesItsSymbolAndGrouping)
{
    CMessageBoxRecorder recorder;
    GetDefaultUnitSystem().SetCurrencyFormat("$", 2, 1, 0);
    CExchangeDialog dialog;
    dialog.Create();
    // Currency quantity 3100 is stored as typed: $1,200 -> 1200 (the grouping comma used to end
    // the number at 1).
    struct Case {
        const char* typed;
        double stored;
    } cases[] = {{"$1,200", 1200.0}, {"12.5$", 12.5}, {"$ 12.5", 12.5}, {"1,200,000", 1200000.0}};
    for (const Case& c : cases) {
        dialog.value = -1;
        dialog.Edit().Type(c.typed);
        dialog.Other().SetFocus(); // the user has left the field
        ASSERT_TRUE(dialog.UpdateData(TRUE)) << c.typed;
        EXPECT_DOUBLE_EQ(dialog.value, c.stored) << c.typed;
    }
    EXPECT_TRUE(recorder.Entries().empty());
}

TEST(DDXEditQuantity, UntouchedEditIsNotReadBack)
{
    CExchangeDialog dialog;
    dialog.quantity = 100; // a count, shown with whole steps
    dialog.value = 69.98;
    dialog.Create();
    // The load wrote the rounded text; the stored value keeps its digits after a save.
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(dialog.value, 69.98);
}

TEST(DDXEditQuantity, NotANumberComplainsOnlyOutsideTheField)
{
    CMessageBoxRecorder recorder;
    CExchangeDialog dialog;
    dialog.value = 5;
    dialog.Create();
    dialog.Edit().Type("abc");
    // Still typing in the field: silent, value kept.
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_TRUE(recorder.Entries().empty());
    EXPECT_DOUBLE_EQ(dialog.value, 5);
    // Left the field: the message, the exchange fails and the focus returns to the field.
    dialog.Other().SetFocus();
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    ASSERT_EQ(recorder.Texts().size(), 1u);
    EXPECT_EQ(recorder.Texts()[0], "Enter a number.");
    EXPECT_EQ(CWnd::GetFocus(), &dialog.Edit());
    EXPECT_DOUBLE_EQ(dialog.value, 5);
}

TEST(DDXEditQuantity, RefreshLeavesTheFocusedTextUnlessForced)
{
    CExchangeDialog dialog;
    dialog.quantity = 100;
    dialog.value = 3;
    dialog.Create();
    dialog.Edit().Type("4");
    dialog.value = 8;
    dialog.UpdateData(FALSE);
    EXPECT_EQ(dialog.Edit().GetWindowText(), "4");
    g_bRefreshFocusedControl = true;
    dialog.UpdateData(FALSE);
    g_bRefreshFocusedControl = false;
    EXPECT_NE(dialog.Edit().GetWindowText(), "4");
    EXPECT_EQ(dialog.Edit().GetWindowText().Left(1), "8");
}

TEST(DDXEditQuantity, IndeterminateShowsEmptyAndStoresNothingUntilTyped)
{
    CExchangeDialog dialog;
    dialog.quantity = 100;
    dialog.value = 3;
    dialog.indeterminate = true;
    dialog.Create();
    EXPECT_EQ(dialog.Edit().GetWindowText(), "");
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(dialog.value, 3);
    dialog.Edit().Type("6");
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(dialog.value, 6);
}

TEST(DDXEditByte, ClampsAndRefusesNegatives)
{
    CMessageBoxRecorder recorder;
    CExchangeDialog dialog;
    dialog.useByte = true;
    dialog.Create();
    dialog.Edit().Type("300");
    dialog.Other().SetFocus();
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.byteValue, 255); // 300 is stored as the largest byte
    dialog.Edit().Type("-5");
    EXPECT_TRUE(dialog.UpdateData(TRUE)); // still in the field: silent
    EXPECT_TRUE(recorder.Entries().empty());
    dialog.Other().SetFocus();
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    ASSERT_EQ(recorder.Texts().size(), 1u);
    EXPECT_EQ(recorder.Texts()[0], "Enter a positive integer.");
    EXPECT_EQ(dialog.byteValue, 255);
}

TEST(DDVRange, MessagesCarryTheLimits)
{
    CMessageBoxRecorder recorder;
    CExchangeDialog dialog;
    dialog.Create();
    struct Case {
        const char* name;
        std::function<void(CDataExchange*)> check;
        const char* message;
    } cases[] = {
        // a fraction 1.2 against 0 ... 1: the bounds shown times 100
        {"percent", [](CDataExchange* dx) { DDVRangePercent(dx, IDC_VALUE, 1.2, 0, 1); },
         "Enter a number between 0 and 100."},
        {"double", [](CDataExchange* dx) { DDVRangeDouble(dx, IDC_VALUE, -0.5, 0.25, 1e6); },
         "Enter a number between 0.25 and 1000000."},
        {"byte", [](CDataExchange* dx) { DDVRangeByte(dx, IDC_VALUE, 9, 1, 8); }, "Enter an integer between 1 and 8."},
        {"uint", [](CDataExchange* dx) { DDVRangeUInt(dx, IDC_VALUE, 0, 1, 4294967295U); },
         "Enter an integer between 1 and 4294967295."},
        {"delta T positive", [](CDataExchange* dx) { DDVPositive(dx, IDC_VALUE, 0.0, 0x100); },
         "Fluid temperature change must be a positive value."},
        {"delta T negative", [](CDataExchange* dx) { DDVNegative(dx, IDC_VALUE, 2.0, 0x100); },
         "Fluid temperature change must be a negative value."},
    };
    for (const Case& c : cases) {
        recorder.Clear();
        CDataExchange dx(&dialog, TRUE);
        EXPECT_THROW(c.check(&dx), CUserException) << c.name;
        ASSERT_EQ(recorder.Entries().size(), 1u) << c.name;
        EXPECT_EQ(recorder.Entries()[0].text, c.message) << c.name;
        EXPECT_EQ(recorder.Entries()[0].type & MB_ICONEXCLAMATION, MB_ICONEXCLAMATION) << c.name;
    }
    // In range, or the temperature change not entered by the user: no message.
    recorder.Clear();
    CDataExchange dx(&dialog, TRUE);
    DDVRangePercent(&dx, IDC_VALUE, 1.0, 0, 1);
    DDVPositive(&dx, IDC_VALUE, -3.0, 0);
    EXPECT_TRUE(recorder.Entries().empty());
}
