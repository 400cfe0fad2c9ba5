// The view's services on the desktop without a display: the clipboard over QClipboard, pop-up
// menus as QMenu, and the print preview in QPrintPreviewDialog.
#include "app/CQuorvexProjectFile.h"
#include "model/CProjectShapeRect.h"
#include "model/project/CProject.h"
#include "platform/qt/CQtClipboard.h"
#include "platform/qt/CQtPopupMenu.h"
#include "platform/qt/CQtPrintPreview.h"
#include "platform/qt/tests/QtPaintKit.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CPrintDevice.h"
#include "platform/ui/CResources.h"
#include "view/CQuorvexView.h"
#include "view/ViewResources.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Runs the check once the loop of a modal window (a menu, a dialog) is running; it must end
// that window itself.
void WhenShown(std::function<void()> check)
{
    QTimer::singleShot(50, qApp, std::move(check));
}

// The texts of a QMenu's actions, "-" for a separator and the sub-menu's title for a pop-up.
QStringList TextsOf(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The pop-up menu on the screen, if any.
QMenu* ShownPopup()
{
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return popup;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
            return menu;
    return nullptr;
}

QMenu* SubMenu(const QMenu& menu, const QString& title)
{
    for (QAction* action : menu.actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

} // namespace

// ---- Clipboard

class QtClipboard : public ::testing::Test {
protected:
    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    QtWidgetsScope m_App;
    CQtClipboard m_Clipboard;
};

TEST_F(QtClipboard, OwnFormatTravelsUnderItsNameAndComesBack)
{
    const UINT project = RegisterClipboardFormat("Quorvex Project");
    const std::vector<BYTE> bytes{0x51, 0x00, 0xFF, 0x10, 0x0D, 0x0A};
    ASSERT_TRUE(m_Clipboard.Open(nullptr));
    EXPECT_FALSE(m_Clipboard.Open(nullptr)); // held open by the first opener
    ASSERT_TRUE(m_Clipboard.Empty());
    ASSERT_TRUE(m_Clipboard.SetData(project, bytes));
    // Nothing reaches the desktop before Close.
    const QMimeData* before = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(!before || !before->hasFormat(CQtClipboard::MimeTypeOf(project)));
    m_Clipboard.Close();

    const QMimeData* desktop = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(desktop, nullptr);
    const QString type = QStringLiteral("application/x-qt-windows-mime;value=\"Quorvex Project\"");
    EXPECT_EQ(CQtClipboard::MimeTypeOf(project), type);
    EXPECT_EQ(desktop->data(type), QByteArray("\x51\x00\xFF\x10\x0D\x0A", 6));

    EXPECT_TRUE(m_Clipboard.IsFormatAvailable(project));
    std::vector<BYTE> read;
    EXPECT_FALSE(m_Clipboard.GetData(project, read)); // closed
    ASSERT_TRUE(m_Clipboard.Open(nullptr));
    ASSERT_TRUE(m_Clipboard.GetData(project, read));
    EXPECT_EQ(read, bytes);
    // Text was not put: none is answered.
    EXPECT_FALSE(m_Clipboard.GetData(CF_TEXT, read));
    EXPECT_TRUE(read.empty());
    m_Clipboard.Close();
}

TEST_F(QtClipboard, CopyOfTheViewPutsTheProjectAndItsPictureOnTheDesktop)
{
    CClipboardService* previous = CClipboardService::Install(&m_Clipboard);
    CQuorvexView::s_pWriteProjectFile = CQuorvexProjectFile::WriteBytes;
    {
        CProject project;
        CQuorvexView view;
        view.SetProject(&project);
        auto* rect = new CProjectShapeRect(&project);
        rect->m_Rect = CRectD(1.0, 1.0, 2.0, 1.5);
        project.InsertProjectShape(rect, nullptr);
        view.m_SelectionArray.Add(rect);
        view.OnEditCopy();
    }
    CQuorvexView::s_pWriteProjectFile = nullptr;
    CClipboardService::Install(previous);

    const QMimeData* desktop = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(desktop, nullptr);
    const QByteArray project = desktop->data(CQtClipboard::MimeTypeOf(RegisterClipboardFormat("Quorvex Project")));
    EXPECT_GT(project.size(), 8); // a project file: its header and the project
    EXPECT_TRUE(desktop->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_TRUE(desktop->data(QStringLiteral("image/svg+xml")).contains("<svg"));
}

TEST_F(QtClipboard, TextGoesBothWaysWithTheDesktop)
{
    // "Pump P-1 – 25 °C" in UTF-8 with its closing zero.
    const std::vector<BYTE> utf8{'P',  'u',  'm', 'p', ' ', 'P', '-',  '1',  ' ', 0xE2,
                                 0x80, 0x93, ' ', '2', '5', ' ', 0xC2, 0xB0, 'C', 0};
    ASSERT_TRUE(m_Clipboard.Open(nullptr));
    ASSERT_TRUE(m_Clipboard.Empty());
    ASSERT_TRUE(m_Clipboard.SetData(CF_TEXT, utf8));
    m_Clipboard.Close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Pump P-1 \u2013 25 \u00B0C"));

    // Text another program put: as UTF-8 and as UTF-16LE, each with its closing zero.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("A\u00E9"));
    ASSERT_TRUE(m_Clipboard.Open(nullptr));
    std::vector<BYTE> read;
    ASSERT_TRUE(m_Clipboard.GetData(CF_TEXT, read));
    EXPECT_EQ(read, (std::vector<BYTE>{'A', 0xC3, 0xA9, 0}));
    ASSERT_TRUE(m_Clipboard.GetData(CF_UNICODETEXT, read));
    EXPECT_EQ(read, (std::vector<BYTE>{'A', 0, 0xE9, 0, 0, 0}));
    m_Clipboard.Close();
}

TEST_F(QtClipboard, EmptyClipboardAnswersNothing)
{
    const UINT project = RegisterClipboardFormat("Quorvex Project");
    EXPECT_FALSE(m_Clipboard.IsFormatAvailable(project));
    EXPECT_FALSE(m_Clipboard.IsFormatAvailable(CF_TEXT));
    ASSERT_TRUE(m_Clipboard.Open(nullptr));
    std::vector<BYTE> read{1};
    EXPECT_FALSE(m_Clipboard.GetData(project, read));
    EXPECT_TRUE(read.empty());
    EXPECT_FALSE(m_Clipboard.GetData(CF_UNICODETEXT, read));
    // A format nobody registered cannot be put.
    EXPECT_FALSE(m_Clipboard.SetData(0xFFFE, {1, 2}));
    m_Clipboard.Close();
    // Writing needs the clipboard open.
    EXPECT_FALSE(m_Clipboard.Empty());
    EXPECT_FALSE(m_Clipboard.SetData(project, {1}));
}

TEST_F(QtClipboard, DataPutWithoutEmptyJoinsWhatIsThere)
{
    const UINT project = RegisterClipboardFormat("Quorvex Project");
    QGuiApplication::clipboard()->setText("kept");
    ASSERT_TRUE(m_Clipboard.Open(nullptr));
    ASSERT_TRUE(m_Clipboard.SetData(project, {7}));
    m_Clipboard.Close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(m_Clipboard.IsFormatAvailable(project));
    // Empty drops it all.
    ASSERT_TRUE(m_Clipboard.Open(nullptr));
    ASSERT_TRUE(m_Clipboard.Empty());
    m_Clipboard.Close();
    EXPECT_FALSE(m_Clipboard.IsFormatAvailable(project));
    EXPECT_FALSE(m_Clipboard.IsFormatAvailable(CF_TEXT));
}

// ---- Pop-up menus

TEST(QtPopupMenu, ViewContextMenuBuildsItsItems)
{
    QtWidgetsScope app;
    RegisterViewResources();
    CMenu resource;
    ASSERT_TRUE(resource.LoadMenu(IDR_VIEW_CONTEXT_MENU));
    CMenu popup = *resource.GetSubMenu(0);
    popup.FindItem(57635)->enabled = false; // Cut greyed by the update pass
    QMenu qmenu;
    CQtPopupMenu::Fill(qmenu, popup);

    const QStringList top = TextsOf(qmenu);
    const QStringList expected{"Cu&t\tCtrl+X",
                               "&Copy\tCtrl+C",
                               "&Paste\tCtrl+V",
                               "&Delete\tDel",
                               "-",
                               "Proper&ties...\tAlt+Enter",
                               "-",
                               "PDF Background",
                               "-",
                               "Insert &Duplicate Schematic Component",
                               "Swap Two Components\tS",
                               "Convert Components",
                               "Insert Component Top View",
                               "Toggle Component Top/Side View\tV",
                               "-",
                               "Repeat Previous Insertion\tCtrl+R",
                               "Insert Controls Viewport",
                               "-",
                               "Duct Annotations",
                               "Hydronic Pipe Annotations",
                               "Steam Pipe Annotations",
                               "Domestic Pipe Annotations",
                               "Drain-Waste-Vent Pipe Annotations",
                               "-",
                               "&Text Annotation...",
                               "&Project Annotation...",
                               "-",
                               "Object &Order...",
                               "-",
                               "Group",
                               "Ungroup",
                               "-",
                               "Mirror",
                               "Rotate",
                               "Space Evenly",
                               "Align",
                               "Move"};
    EXPECT_EQ(top, expected);
    // Command ids and states travel with the actions.
    EXPECT_EQ(qmenu.actions()[0]->data().toUInt(), 57635u);
    EXPECT_FALSE(qmenu.actions()[0]->isEnabled());
    EXPECT_TRUE(qmenu.actions()[1]->isEnabled());

    QMenu* pdf = SubMenu(qmenu, "PDF Background");
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(TextsOf(*pdf), (QStringList{"Properties...", "Insert...", "Delete", "Move", "Scaling...", "Rotate Left",
                                          "Rotate Right"}));
    EXPECT_EQ(pdf->actions()[4]->data().toUInt(), 32945u);

    // Per quantity an item, the same items under "Delete" (+10 on the id) and "Custom..." (+0).
    QMenu* ducts = SubMenu(qmenu, "Duct Annotations");
    ASSERT_NE(ducts, nullptr);
    EXPECT_EQ(TextsOf(*ducts), (QStringList{"Size", "Airflow", "Temperature", "Length", "Static Pressure", "Velocity",
                                            "Identification", "Delete", "-", "Custom..."}));
    EXPECT_EQ(ducts->actions()[0]->data().toUInt(), 35710u);
    EXPECT_EQ(ducts->actions()[9]->data().toUInt(), 35700u);
    QMenu* deleteDucts = SubMenu(*ducts, "Delete");
    ASSERT_NE(deleteDucts, nullptr);
    EXPECT_EQ(deleteDucts->actions()[6]->data().toUInt(), 35726u); // Identification
    QMenu* drains = SubMenu(qmenu, "Drain-Waste-Vent Pipe Annotations");
    ASSERT_NE(drains, nullptr);
    EXPECT_EQ(drains->actions()[1]->text(), QStringLiteral("Fixture Units"));
    EXPECT_EQ(drains->actions()[1]->data().toUInt(), 55811u);
    QMenu* move = SubMenu(qmenu, "Move");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->actions()[3]->data().toUInt(), 32829u); // To Back
}

TEST(QtPopupMenu, TrackAnswersTheChosenCommandAndNothingWhenDismissed)
{
    QtWidgetsScope app;
    CMenu menu;
    menu.AppendMenu(MF_STRING, 101, "&First");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 102, "Second");
    menu.AppendMenu(MF_STRING, 103, "Greyed");
    menu.FindItem(103)->enabled = false;
    CQtPopupMenu service;

    bool shown = false;
    WhenShown([&] {
        QMenu* popup = ShownPopup();
        shown = popup != nullptr;
        if (popup) {
            // The user moves to "Second" and presses Enter.
            popup->setActiveAction(popup->actions()[2]);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(popup, &enter);
        }
    });
    EXPECT_EQ(service.Track(menu, TPM_RETURNCMD, CPoint(10, 10), nullptr), 102u);
    EXPECT_TRUE(shown);

    WhenShown([&] {
        if (QMenu* popup = ShownPopup())
            popup->close();
    });
    EXPECT_EQ(service.Track(menu, TPM_RETURNCMD, CPoint(10, 10), nullptr), 0u);
}

// ---- Print preview

TEST(QtPrintPreview, ShowsThePagesTheJobPrints)
{
    QtWidgetsScope app;
    CQtPrintPreview preview;
    int passes = 0;
    int pagesDrawn = 0;
    const CPrintPreviewService::Job job = [&](CPrintDevice& device) {
        ++passes;
        ASSERT_NE(device.GetJobDC(), nullptr);
        for (UINT page = 1; page <= 3; ++page) {
            CDC* dc = device.StartPage(page);
            ASSERT_NE(dc, nullptr);
            dc->Rectangle(100, 100, 1100, 700);
            ++pagesDrawn;
            device.EndPage(page);
        }
    };
    int shownPages = -1;
    QString title;
    WhenShown([&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        if (auto* widget = dialog->findChild<QPrintPreviewWidget*>())
            shownPages = widget->pageCount();
        dialog->reject();
    });
    // Letter, landscape, on a printer this machine does not have: the pages still show.
    bool print = true;
    EXPECT_EQ(preview.Preview(CPrinterSelection{"No Such Printer Here", 1, 2}, job, print), nullptr);
    EXPECT_FALSE(print); // closed without printing
    EXPECT_EQ(title, QStringLiteral("Print Preview"));
    EXPECT_GE(passes, 1);
    EXPECT_EQ(pagesDrawn, 3 * passes);
    EXPECT_EQ(shownPages, 3);
}

TEST(QtPrintPreview, PaperWithoutASizeShowsNothing)
{
    QtWidgetsScope app;
    CQtPrintPreview preview;
    bool ran = false;
    bool print = true;
    EXPECT_EQ(preview.Preview(
                  CPrinterSelection{"", 0xFFF0, 1}, [&](CPrintDevice&) { ran = true; }, print),
              nullptr);
    EXPECT_FALSE(print);
    EXPECT_FALSE(ran);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtPrintPreview, PrintButtonClosesThePreviewAndAsksForTheJob)
{
    QtWidgetsScope app;
    CQtPrintPreview preview;
    int passes = 0;
    const CPrintPreviewService::Job job = [&](CPrintDevice& device) {
        ++passes;
        device.StartPage(1);
        device.EndPage(1);
    };
    bool found = false;
    bool setupOffered = true;
    int passesBeforePrint = -1;
    WhenShown([&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (QAction* setup = CQtPrintPreview::FindAction(*dialog, CQtPrintPreview::PageSetupText))
            setupOffered = setup->isVisible();
        QAction* printing = CQtPrintPreview::FindAction(*dialog, CQtPrintPreview::PrintText);
        found = printing != nullptr;
        passesBeforePrint = passes;
        if (printing)
            printing->trigger();
        else
            dialog->reject();
    });
    bool print = false;
    EXPECT_EQ(preview.Preview(CPrinterSelection{"", 1, 1}, job, print), nullptr);
    ASSERT_TRUE(found);
    EXPECT_TRUE(print);
    EXPECT_FALSE(setupOffered);
    // The preview laid its page out and printed nothing itself after the button.
    EXPECT_GE(passesBeforePrint, 1);
    EXPECT_EQ(passes, passesBeforePrint);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
