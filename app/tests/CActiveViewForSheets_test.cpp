// Property sheets reach the view of the active window: its selection and highlighted path.
#include "app/CActiveViewForSheets.h"

#include "app/tests/ShellTestKit.h"
#include "model/CComponent.h"
#include "model/project/CProject.h"
#include "sheets/CPSCommon.h"
#include "view/CQuorvexView.h"

using namespace shelltest;

TEST(CActiveViewForSheets, SheetsSelectAndHighlightInTheActiveWindowsView)
{
    TempFolder temp;
    ShellEnvironment env{temp};
    CMessageBoxRecorder messages;
    auto app = MakeApp(env, {});
    ASSERT_TRUE(app->InitInstance());
    app->RunIdle();
    EXPECT_EQ(CPSCommon::GetView(), nullptr); // no document, no view
    Click(*app, ID_FILE_NEW);
    CSheetView* link = CPSCommon::GetView();
    ASSERT_NE(link, nullptr);
    CQuorvexView* view = CActiveViewForSheets::GetActiveView();
    ASSERT_NE(view, nullptr);

    CProject* project = ActiveDocument(*app)->GetProject();
    auto* first = new CComponent(project);
    auto* second = new CComponent(project);
    project->InsertComponent(first, nullptr);
    project->InsertComponent(second, nullptr);
    CObArray both;
    both.Add(first);
    both.Add(second);
    link->SelectObjects(both);
    EXPECT_TRUE(view->IsSelected(first));
    EXPECT_TRUE(link->IsSelected(second));
    CObArray selection;
    link->GetSelection(selection);
    EXPECT_EQ(selection.GetSize(), 2);

    EXPECT_FALSE(link->HasPath());
    link->ShowPath(both);
    EXPECT_TRUE(view->HasHighlight());
    link->ClearPath();
    EXPECT_FALSE(link->HasPath());
}
