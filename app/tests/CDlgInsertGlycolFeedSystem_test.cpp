#include "app/CDlgInsertGlycolFeedSystem.h"
#include "app/CProgramStatics.h"

#include "data/PlantManufacturers.h"
#include "model/project/CProject.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using GlycolDlg = CDlgInsertGlycolFeedSystem;

struct GlycolDialog {
    explicit GlycolDialog(bool metric = false)
    {
        if (metric)
            project.m_UnitSystem.m_PrimarySystem = project.m_UnitSystem.m_CurrentSystem = UnitSystemMetricLps;
        dialog.Create();
    }
    CProject project;
    GlycolDlg dialog{&project};
    CComboBox& Makers() { return *DYNAMIC_DOWNCAST(CComboBox, dialog.GetDlgItem(GlycolDlg::IDC_MANUFACTURER)); }
    CListBox& Types() { return *DYNAMIC_DOWNCAST(CListBox, dialog.GetDlgItem(GlycolDlg::IDC_TYPE)); }
    CEdit& Height() { return *DYNAMIC_DOWNCAST(CEdit, dialog.GetDlgItem(GlycolDlg::IDC_STATIC_HEIGHT)); }
    std::vector<BYTE> TypeCodes()
    {
        std::vector<BYTE> out;
        for (int i = 0; i < Types().GetCount(); ++i)
            out.push_back(static_cast<BYTE>(Types().GetItemData(i)));
        return out;
    }
    int SelectedType()
    {
        return Types().GetCurSel() < 0 ? -1 : static_cast<int>(Types().GetItemData(Types().GetCurSel()));
    }
    void ChooseMaker(const char* name) { Makers().SelectItem(Makers().FindStringExact(-1, name)); }
    void ChooseTypeCode(BYTE code)
    {
        for (int i = 0; i < Types().GetCount(); ++i)
            if (Types().GetItemData(i) == code)
                Types().SelectItem(i);
    }
};

// The remembered choices are process-wide; every test starts from the run's first values.
class CDlgInsertGlycolFeedSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (CProgramStatics::StartUp())
            m_StartedStatics = true;
        ResetRemembered();
    }
    void TearDown() override
    {
        if (m_StartedStatics)
            CProgramStatics::TearDown();
    }
    // The run's first choices: type 2 of maker 36, a static height of 20 ft.
    static void ResetRemembered()
    {
        GlycolDlg::RememberedType() = 2;
        GlycolDlg::RememberedManufacturer() = 36;
        GlycolDlg::s_StaticHeight = 20.0;
    }
    bool m_StartedStatics = false;
};

const std::vector<BYTE> Maker36Codes = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
const std::vector<BYTE> GenericCodes = {0, 1};

} // namespace

TEST(GlycolFeedSystemCatalogue, MakersTypesAndMatches)
{
    std::vector<WORD> makers;
    for (const WORD* m = GetGlycolFeedSystemManufacturers(); *m != 0xFFFF; ++m)
        makers.push_back(*m);
    EXPECT_EQ(makers, (std::vector<WORD>{36, 0}));

    struct OfType {
        BYTE type;
        WORD maker;
    };
    for (const OfType& c : {OfType{0, 0}, OfType{1, 0}, OfType{2, 36}, OfType{14, 36}, OfType{15, 0xFFFF}})
        EXPECT_EQ(GetGlycolFeedSystemManufacturerOfType(c.type), c.maker) << int(c.type);

    struct Match {
        BYTE type;
        WORD maker;
        BYTE expected;
    };
    const Match matches[] = {
        {7, 36, 7}, // the maker's own type stays
        {7, 0, 1},  // a model type under no maker: the generic standard
        {0, 36, 2}, // a generic type under maker 36: any standard feeder
        {1, 0, 1},  // generic under no maker stays
        {7, 12, 7}, // another maker: unchanged
    };
    for (const Match& m : matches)
        EXPECT_EQ(MatchGlycolFeedSystemTypeToManufacturer(m.type, m.maker), m.expected)
            << int(m.type) << " under " << m.maker;

    const std::pair<int, const char*> names[] = {
        {0, "Other"},
        {2, " Any Standard Glycol Feeder"},
        {11, "Standard, High Pressure, Large Capacity"},
        {13, "Duplex Unit, Control Panel"},
        {14, "Supply 2 Separate Systems"},
        {15, ""},
        {-1, ""},
    };
    for (const auto& [type, name] : names) {
        CString out = "x";
        GetGlycolFeedSystemTypeName(type, false, out);
        EXPECT_EQ(out, CString(name)) << type;
    }
}

TEST_F(CDlgInsertGlycolFeedSystemTest, FirstOpeningShowsTypeTwoItsMakerAndTwentyFeet)
{
    struct Case {
        const char* name;
        bool metric;
        const char* height; // 20 ft of water; 20 x 2.989 kPa/ft = 59.78 kPa
    };
    for (const Case& c : {Case{"feet", false, "20"}, Case{"kilopascals", true, "59.8"}}) {
        SCOPED_TRACE(c.name);
        ResetRemembered();
        GlycolDialog d(c.metric);
        EXPECT_EQ(d.dialog.GetWindowText(), CString("Insert Glycol Feed System"));
        EXPECT_EQ(d.dialog.GetTemplate()->id, 2462u);
        EXPECT_TRUE(d.dialog.GetMissingIds().empty());
        ASSERT_EQ(d.Makers().GetCount(), 2);
        EXPECT_EQ(d.Makers().GetLBText(0), CString("Manufacturer 36"));
        EXPECT_EQ(d.Makers().GetLBText(1), CString("(None)"));
        EXPECT_EQ(d.Makers().GetCurSel(), 0);
        EXPECT_EQ(d.TypeCodes(), Maker36Codes);
        EXPECT_EQ(d.SelectedType(), 2);
        EXPECT_EQ(d.Types().GetText(d.Types().GetCurSel()), CString(" Any Standard Glycol Feeder"));
        EXPECT_TRUE(d.Height().GetWindowText().Find(c.height) == 0) << d.Height().GetWindowText().GetString();
    }
}

TEST_F(CDlgInsertGlycolFeedSystemTest, NoMakerTurnsAModelTypeGenericAndTheChoiceOutlivesCancel)
{
    {
        GlycolDialog d;
        d.ChooseTypeCode(9);
        EXPECT_EQ(GlycolDlg::RememberedType(), 9);
        d.ChooseMaker("(None)");
        EXPECT_EQ(GlycolDlg::RememberedManufacturer(), 0);
        EXPECT_EQ(GlycolDlg::RememberedType(), 1);
        EXPECT_EQ(d.TypeCodes(), GenericCodes);
        EXPECT_EQ(d.SelectedType(), 1);
        d.Height().Type("35");
        EXPECT_DOUBLE_EQ(GlycolDlg::s_StaticHeight, 35.0);
        d.dialog.ClickButton(IDCANCEL);
        EXPECT_EQ(d.dialog.GetModalResult(), IDCANCEL);
    }
    GlycolDialog again;
    EXPECT_EQ(again.Makers().GetCurSel(), 1);
    EXPECT_EQ(again.SelectedType(), 1);
    EXPECT_TRUE(again.Height().GetWindowText().Find("35") == 0);
    // Back to maker 36: the generic type becomes any standard feeder.
    again.ChooseMaker("Manufacturer 36");
    EXPECT_EQ(again.SelectedType(), 2);
}

TEST_F(CDlgInsertGlycolFeedSystemTest, ATypeSharingItsNameWithAnotherIsShownByItsCode)
{
    // Types 3, 5 and 7 are all "Standard" without the model prefix.
    GlycolDlg::RememberedType() = 5;
    GlycolDialog d;
    EXPECT_EQ(d.SelectedType(), 5);
    EXPECT_EQ(d.Types().GetText(d.Types().GetCurSel()), CString("Standard"));
}

TEST_F(CDlgInsertGlycolFeedSystemTest, AHeightThatIsNoNumberIsRefusedOnOk)
{
    CMessageBoxRecorder messages;
    GlycolDialog d;
    d.Height().Type("high");
    EXPECT_DOUBLE_EQ(GlycolDlg::s_StaticHeight, 20.0);
    d.dialog.ClickButton(IDOK);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Enter a number.");
    EXPECT_FALSE(d.dialog.IsEnded());
    EXPECT_DOUBLE_EQ(GlycolDlg::s_StaticHeight, 20.0);
}
