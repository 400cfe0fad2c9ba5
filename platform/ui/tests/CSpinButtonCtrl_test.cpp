#include "platform/ui/CSpinButtonCtrl.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int IDC_SPIN_VALUE = 4001;
constexpr int IDC_SPIN = 4002;

const CDialogTemplate SpinTemplate{9401,
                                   "Spin",
                                   {
                                       {IDC_SPIN_VALUE, DlgControlKind::Edit, "Value:"},
                                       {IDC_SPIN, DlgControlKind::SpinButton, ""},
                                   }};

// Hears the steps and refuses them while told to.
class CSpinDialog : public CDialog {
public:
    CSpinDialog() : CDialog(&SpinTemplate) {}
    std::vector<std::pair<int, int>> steps; // (position before, step)
    bool refuse = false;

private:
    void OnSpin(NMHDR* header, LRESULT* result)
    {
        const auto* step = reinterpret_cast<const NMUPDOWN*>(header);
        steps.emplace_back(step->iPos, step->iDelta);
        *result = refuse ? 1 : 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSpinDialog, CDialog)
ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, OnSpin)
END_MESSAGE_MAP()

} // namespace

TEST(CSpinButtonCtrl, ItsBuddyIsTheControlBeforeItAndEachStepAsksTheParent)
{
    CSpinDialog dialog;
    dialog.Create();
    auto* spin = DYNAMIC_DOWNCAST(CSpinButtonCtrl, dialog.GetDlgItem(IDC_SPIN));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetBuddy(), dialog.GetDlgItem(IDC_SPIN_VALUE));

    spin->SetRange32(0, 2);
    EXPECT_TRUE(spin->ClickUp());
    EXPECT_TRUE(spin->ClickUp());
    EXPECT_TRUE(spin->ClickUp()); // asked, taken, but the position stops at the range's end
    EXPECT_EQ(spin->GetPos32(), 2);
    EXPECT_TRUE(spin->ClickDown());
    EXPECT_EQ(spin->GetPos32(), 1);
    EXPECT_EQ(dialog.steps, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}, {2, -1}}));
    // The step never writes into the buddy: what a step means is the parent's.
    EXPECT_EQ(dialog.GetDlgItemText(IDC_SPIN_VALUE), CString(""));

    // A refused step leaves the position; a disabled control is not even asked.
    dialog.refuse = true;
    EXPECT_FALSE(spin->ClickUp());
    EXPECT_EQ(spin->GetPos32(), 1);
    spin->EnableWindow(FALSE);
    EXPECT_FALSE(spin->ClickDown());
    EXPECT_EQ(dialog.steps.size(), 5u);

    // A range given high to low works the same; the position is kept inside it.
    spin->SetRange32(10, 5);
    EXPECT_EQ(spin->GetPos32(), 5);
    EXPECT_EQ(spin->SetPos32(99), 5);
    EXPECT_EQ(spin->GetPos32(), 10);
}
