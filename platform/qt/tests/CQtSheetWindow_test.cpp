// A property sheet in a real window without a display: the tree, the caption band and the
// notes page are built from the sheet and its page templates, follow what the program sets,
// and pass the user's actions back to the controls.
#include "app/CDlgProjectShape.h"
#include "model/CComponent.h"
#include "model/CProjectShapeRect.h"
#include "model/project/CProject.h"
#include "pages/CPPCoordinationCostAdditional.h"
#include "pages/CPPNotes.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CQtDialogWidget.h"
#include "platform/qt/CQtSheetWindow.h"
#include "platform/ui/CColorButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "sheets/CDlgCommon.h"
#include "sheets/CPSCommonProjectDispObj.h"

#include "platform/qt/tests/QtPaintKit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

class CPSQtShownComponent : public CPSCommonComponent<CComponent> {
public:
    explicit CPSQtShownComponent(const CObArray& selection) : CPSCommonComponent<CComponent>(0)
    {
        SetObjects(RUNTIME_CLASS(CComponent), selection, nullptr);
        m_Notes = std::make_unique<CPPNotes>(this);
        AddPage(m_Notes.get());
        m_Cost = std::make_unique<CPPCoordinationCostAdditional>(this);
        AddPage(m_Cost.get());
        Refresh();
    }
    ~CPSQtShownComponent() override { DestroyWindow(); }
    std::unique_ptr<CPPNotes> m_Notes;
    std::unique_ptr<CPPCoordinationCostAdditional> m_Cost;
};

} // namespace

TEST(QtSheetWindow, OpensWithItsTreeAndTheNotesPage)
{
    QtWidgetsScope qt;
    CMessageBoxRecorder messages;
    CProject project;
    auto* pump = new CComponent(&project);
    pump->SetUserTag("P-1");
    pump->m_CoordinationAvailable = 0x1B;
    pump->m_NoteArray.Add(new CNote("Check rotation before start-up", 0x1B));
    project.InsertComponent(pump, nullptr);
    CObArray selection;
    selection.Add(pump);
    CPSCommonProjectDispObj<CComponent>::s_nLastPage = 0;
    CPSQtShownComponent sheet(selection);
    sheet.Create();
    CQtSheetWindow window(sheet);
    window.show();

    // The tree from the captions: "Notes", "Coordination" > "Cost" > "Additional".
    auto* tree = qobject_cast<QTreeWidget*>(window.GetTreeWidget());
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Notes");
    EXPECT_TRUE(tree->topLevelItem(0)->font(0).bold());
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "Coordination");
    EXPECT_EQ(window.GetCaptionLabel()->text(), "Notes");
    // Every item shows its picture from the sheet's image list.
    EXPECT_FALSE(tree->topLevelItem(0)->icon(0).isNull());
    EXPECT_FALSE(tree->topLevelItem(1)->icon(0).isNull());

    // The notes page: its list, edits and buttons from the template.
    CQtDialogWidget* notes = window.PageWidget(sheet.m_Notes.get());
    ASSERT_NE(notes, nullptr);
    auto* list = qobject_cast<QTreeWidget*>(notes->WidgetFor(5342));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->headerItem()->text(0), "Text");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Check rotation before start-up");
    auto* create = qobject_cast<QPushButton*>(notes->WidgetFor(5451));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->text(), "Create");
    auto* text = qobject_cast<QPlainTextEdit*>(notes->WidgetFor(5310));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly()); // no note selected

    // The user selects the note: the text edit opens and shows it.
    list->topLevelItem(0)->setSelected(true);
    EXPECT_FALSE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText(), "Check rotation before start-up");

    // Typing in the text box reaches the note through the page.
    text->setPlainText("Check rotation before start-up and after repairs");
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Check rotation before start-up and after repairs");
    EXPECT_EQ(sheet.m_Notes->GetSelectedRows().front()->note->m_Text,
              "Check rotation before start-up and after repairs");

    std::filesystem::create_directories(std::string(VT_BINARY_DIR) + "/screenshots");
    EXPECT_TRUE(window.SaveScreenshot(QString::fromUtf8(VT_BINARY_DIR) + "/screenshots/sheet-notes.png"));

    // Clicking a tree item switches pages.
    QTreeWidgetItem* coordination = tree->topLevelItem(1);
    ASSERT_GT(coordination->childCount(), 0);
    QTreeWidgetItem* additional =
        coordination->child(0)->childCount() ? coordination->child(0)->child(0) : coordination->child(0);
    emit tree->itemClicked(additional, 0);
    EXPECT_EQ(sheet.GetActivePage(), sheet.m_Cost.get());
    window.Sync();
    EXPECT_EQ(window.GetCaptionLabel()->text(), "Additional");
    EXPECT_TRUE(window.SaveScreenshot(QString::fromUtf8(VT_BINARY_DIR) + "/screenshots/sheet-cost.png"));
    window.hide();
}

TEST(QtDialogWidget, TwoValueRowsSitUnderTheirColumnHeadings)
{
    QtWidgetsScope qt;
    static const CDialogTemplate seasons{
        9301,
        "Seasons",
        {{4001, DlgControlKind::Edit, "Supply air:", 0, "Design", 1}, {4002, DlgControlKind::Edit, "", 0, "Design", 2}},
        {"Heating Season", "Cooling Season"}};
    CDialog dialog(&seasons);
    dialog.Create();
    CQtDialogWidget widget(dialog);
    auto* heating = qobject_cast<QLineEdit*>(widget.WidgetFor(4001));
    auto* cooling = qobject_cast<QLineEdit*>(widget.WidgetFor(4002));
    ASSERT_NE(heating, nullptr);
    ASSERT_NE(cooling, nullptr);
    QStringList labels;
    for (QLabel* label : widget.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Heating Season"));
    EXPECT_TRUE(labels.contains("Cooling Season"));
    EXPECT_TRUE(labels.contains("Supply air:"));
    // What the program sets shows; what the user types reaches the control.
    dialog.SetDlgItemText(4001, "55");
    EXPECT_EQ(heating->text(), "55");
    cooling->setText("60");
    emit cooling->textEdited("60");
    auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(4002));
    EXPECT_EQ(edit->GetWindowText(), "60");
    EXPECT_TRUE(edit->GetModify());
}

TEST(QtSheetWindow, OutlivesItsSheetSafely)
{
    QtWidgetsScope qt;
    CProject project;
    auto* pump = new CComponent(&project);
    project.InsertComponent(pump, nullptr);
    CObArray selection;
    selection.Add(pump);
    auto sheet = std::make_unique<CPSQtShownComponent>(selection);
    sheet->Create();
    auto window = std::make_unique<CQtSheetWindow>(*sheet);
    QWidget* tree = window->GetTreeWidget();
    ASSERT_NE(tree, nullptr);
    // The sheet closes and goes first; the window is left with nothing to show and goes later.
    sheet.reset();
    window->Sync();
    QApplication::processEvents();
    window.reset();
    SUCCEED();
}

TEST(QtDialogWidget, ColourButtonShowsItsColourAndOffersThePalette)
{
    QtWidgetsScope qt;
    static const CDialogTemplate colours{9302, "Colours", {{4101, DlgControlKind::ColorButton, "Color:", 0, "Line"}}};
    struct CColoursDialog : CDlgCommon {
        CColoursDialog() : CDlgCommon(&colours, nullptr) {}
        COLORREF m_Colour = RGB(0, 128, 0); // "Green"
        CColorButton* Button() { return static_cast<CColorButton*>(GetDlgItem(4101)); }
    } dialog;
    dialog.Create();
    CDlgHelper::InitColorButton(dialog.Button(), RGB(0, 0, 0), dialog.m_Colour);
    CQtDialogWidget widget(dialog);
    auto* button = qobject_cast<QToolButton*>(widget.WidgetFor(4101));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->text().contains("Green"));
    EXPECT_EQ(button->icon().pixmap(14, 14).toImage().pixelColor(7, 7), QColor(0, 128, 0));
    QStringList labels;
    for (QLabel* label : widget.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Color:"));

    // The palette: "Default", a grid of the sixteen named colours, "Other...".
    QMenu* menu = button->menu();
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "Default");
    EXPECT_EQ(actions[2]->text(), "Other...");
    auto* grid = qobject_cast<QWidgetAction*>(actions[1])->defaultWidget();
    QList<QToolButton*> cells = grid->findChildren<QToolButton*>();
    ASSERT_EQ(cells.size(), 16);
    QStringList names;
    for (QToolButton* cell : cells)
        names << cell->toolTip();
    EXPECT_TRUE(names.contains("Fuchsia"));

    // Choosing a cell reaches the control; the automatic entry shows its colour.
    for (QToolButton* cell : cells)
        if (cell->toolTip() == "Navy")
            cell->click();
    EXPECT_EQ(dialog.Button()->GetColor(), 0x800000u);
    EXPECT_TRUE(button->text().contains("Navy"));
    actions[0]->trigger();
    EXPECT_EQ(dialog.Button()->GetColor(), CColorButton::AutomaticChoice);
    EXPECT_EQ(button->icon().pixmap(14, 14).toImage().pixelColor(7, 7), QColor(0, 0, 0));
    EXPECT_TRUE(button->text().contains("Default"));
}

TEST(QtDialogWidget, SpinSitsBesideItsBuddyAndStepsTheShapeWidth)
{
    QtWidgetsScope qt;
    CProject project;
    auto* rect = new CProjectShapeRect(&project, true, 0, 0.05, true, RGB(255, 255, 0), CPointD(1.0, 1.0));
    project.InsertProjectShape(rect, nullptr);
    CProjectDispObjArray selection;
    selection.Add(rect);
    CDlgProjectShape dialog(selection);
    dialog.Create();
    CQtDialogWidget widget(dialog);
    widget.show();
    QApplication::processEvents();

    auto* edit = qobject_cast<QLineEdit*>(widget.WidgetFor(CDlgProjectShape::IDC_WIDTH));
    QWidget* spin = widget.WidgetFor(CDlgProjectShape::IDC_WIDTH_SPIN);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->isVisible());
    auto* up = spin->findChild<QToolButton*>("up");
    auto* down = spin->findChild<QToolButton*>("down");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->arrowType(), Qt::UpArrow);
    EXPECT_EQ(down->arrowType(), Qt::DownArrow);
    // On the edit's row, to its right.
    const QPoint editAt = edit->mapTo(&widget, QPoint(0, edit->height() / 2));
    const QPoint spinAt = spin->mapTo(&widget, QPoint(0, spin->height() / 2));
    EXPECT_GT(spinAt.x(), editAt.x() + edit->width() - 1);
    EXPECT_LT(std::abs(spinAt.y() - editAt.y()), edit->height());

    EXPECT_TRUE(edit->text().startsWith("0.05")) << edit->text().toStdString();
    up->click();
    EXPECT_NEAR(rect->m_LineWidth, 0.06, 1e-12);
    EXPECT_TRUE(edit->text().startsWith("0.06")) << edit->text().toStdString();
    down->click();
    down->click();
    EXPECT_NEAR(rect->m_LineWidth, 0.04, 1e-12);
    EXPECT_TRUE(edit->text().startsWith("0.04")) << edit->text().toStdString();

    // A disabled spin takes no steps.
    dialog.GetDlgItem(CDlgProjectShape::IDC_WIDTH_SPIN)->EnableWindow(FALSE);
    EXPECT_FALSE(spin->isEnabled());
}
