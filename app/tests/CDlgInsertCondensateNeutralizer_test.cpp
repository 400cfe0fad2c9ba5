#include "app/CDlgInsertCondensateNeutralizer.h"
#include "app/CProgramStatics.h"

#include "model/project/CProject.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Dlg = CDlgInsertCondensateNeutralizer;

struct NeutralizerDialog {
    CProject project;
    Dlg dialog{&project};
    NeutralizerDialog() { dialog.Create(); }
    CComboBox& Makers() { return *DYNAMIC_DOWNCAST(CComboBox, dialog.GetDlgItem(Dlg::IDC_MANUFACTURER)); }
    CListBox& Types() { return *DYNAMIC_DOWNCAST(CListBox, dialog.GetDlgItem(Dlg::IDC_TYPE)); }
    std::vector<CString> TypeTexts()
    {
        std::vector<CString> out;
        for (int i = 0; i < Types().GetCount(); ++i)
            out.push_back(Types().GetText(i));
        return out;
    }
    CString SelectedType() { return Types().GetCurSel() < 0 ? CString() : Types().GetText(Types().GetCurSel()); }
    void ChooseMaker(const char* name) { Makers().SelectItem(Makers().FindStringExact(-1, name)); }
    void ChooseType(const char* name) { Types().SelectItem(Types().FindStringExact(-1, name)); }
};

// The remembered choices are process-wide; every test starts from the run's first values.
class CDlgInsertCondensateNeutralizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (CProgramStatics::StartUp())
            m_StartedStatics = true;
        Dlg::RememberedType() = 3;
        Dlg::RememberedManufacturer() = 36;
    }
    void TearDown() override
    {
        if (m_StartedStatics)
            CProgramStatics::TearDown();
    }
    bool m_StartedStatics = false;
};

const std::vector<CString> Maker36Types = {" Any Standard",   "Model C1 (Capsule)",  "Model C2 (Capsule)",
                                           "Model T1 (Tank)", "Model T1 x 2 (Tank)", "Model TP1 (Tank with Pump)"};
const std::vector<CString> GenericTypes = {"Other", "Capsule", "Tank"};

} // namespace

TEST_F(CDlgInsertCondensateNeutralizerTest, OpensOnTheRememberedMakerAndType)
{
    NeutralizerDialog d;
    EXPECT_EQ(d.dialog.GetWindowText(), CString("Insert Condensate Neutralizer"));
    ASSERT_EQ(d.Makers().GetCount(), 2);
    EXPECT_EQ(d.Makers().GetLBText(0), CString("Manufacturer 36"));
    EXPECT_EQ(d.Makers().GetLBText(1), CString("(None)"));
    EXPECT_EQ(d.Makers().GetItemData(1), 0u);
    EXPECT_EQ(d.Makers().GetCurSel(), 0);
    EXPECT_EQ(d.TypeTexts(), Maker36Types);
    EXPECT_EQ(d.SelectedType(), CString(" Any Standard"));
    EXPECT_TRUE(d.dialog.GetMissingIds().empty());
}

TEST_F(CDlgInsertCondensateNeutralizerTest, ChangingTheMakerMatchesTheTypeAndRefillsTheList)
{
    struct Case {
        const char* name;
        const char* type;     // chosen under maker 36 first
        const char* maker;    // then this maker
        const char* expected; // the type the list then shows
        BYTE expectedCode;
    };
    // Under no maker the maker's types 3-5 (the standard type and the capsules) become the
    // generic capsule (type 1), types 6-8 (the tanks) the generic tank (2).
    const Case cases[] = {
        {"capsule model", "Model C2 (Capsule)", "(None)", "Capsule", 1},
        {"tank model", "Model TP1 (Tank with Pump)", "(None)", "Tank", 2},
        {"standard", " Any Standard", "(None)", "Capsule", 1},
        {"same maker again", "Model T1 (Tank)", "Manufacturer 36", "Model T1 (Tank)", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        NeutralizerDialog d;
        d.ChooseType(c.type);
        d.ChooseMaker(c.maker);
        EXPECT_EQ(d.SelectedType(), CString(c.expected));
        EXPECT_EQ(Dlg::RememberedType(), c.expectedCode);
        EXPECT_EQ(d.TypeTexts(), c.expectedCode <= 2 ? GenericTypes : Maker36Types);
    }

    // Back to maker 36: the generic tank becomes its first tank model (6), any other generic
    // type its standard type (3).
    const std::pair<const char*, const char*> back[] = {{"Tank", "Model T1 (Tank)"}, {"Other", " Any Standard"}};
    for (const auto& [generic, model] : back) {
        SCOPED_TRACE(generic);
        SetUp();
        NeutralizerDialog d;
        d.ChooseMaker("(None)");
        d.ChooseType(generic);
        d.ChooseMaker("Manufacturer 36");
        EXPECT_EQ(Dlg::RememberedManufacturer(), 36);
        EXPECT_EQ(d.SelectedType(), CString(model));
    }
}

TEST_F(CDlgInsertCondensateNeutralizerTest, ChoicesStayAfterCancelForTheNextOpening)
{
    {
        NeutralizerDialog d;
        d.ChooseMaker("(None)");
        d.ChooseType("Capsule");
        d.dialog.ClickButton(IDCANCEL);
        EXPECT_EQ(d.dialog.GetModalResult(), IDCANCEL);
    }
    EXPECT_EQ(Dlg::RememberedManufacturer(), 0);
    EXPECT_EQ(Dlg::RememberedType(), 1);
    NeutralizerDialog again;
    EXPECT_EQ(again.Makers().GetCurSel(), 1);
    EXPECT_EQ(again.TypeTexts(), GenericTypes);
    EXPECT_EQ(again.SelectedType(), CString("Capsule"));
}
