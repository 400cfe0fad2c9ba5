// The drawing view in a real window without a display: it paints the project where the objects
// are, hands the wheel, scroll bars and clicks to the view, and shows the view's scroll bars.
#include "app/CQuorvexApp.h"
#include "model/CConnector.h"
#include "model/CPDF.h"
#include "model/CProjectShapeRect.h"
#include "model/project/CProject.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"
#include "platform/qt/CQtDesktop.h"
#include "platform/qt/CQtMainWindow.h"
#include "platform/qt/CQtViewWidget.h"
#include "platform/qt/tests/QtPaintKit.h"
#include "platform/ui/FrameworkIds.h"
#include "view/CQuorvexView.h"

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A pixel of the red the test's shape is filled with.
bool IsRed(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

QRect RedBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsRed(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

class QtViewWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_DATA_HOME", (m_Temp / "data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", m_Temp.Path().c_str(), 1);
        m_App.SetRootFolder(CString((m_Temp / "profile").string()));
        m_App.SetProfileVersion();
        m_App.m_strHelpPath = CString(VT_BINARY_DIR) + "/vantrel.chm";
        m_App.m_strRuntimeFolder = CString(m_Temp.Path().string());
        m_App.m_bShowSplash = false;
        const char* argv[] = {"vantrel"};
        m_App.SetCommandLine(1, argv);
        m_Desktop = std::make_unique<CQtDesktop>(m_Argc, m_Argv);
        ASSERT_TRUE(m_Desktop->Start(m_App));
        m_Window = m_Desktop->GetMainWindow();
        m_Window->resize(1100, 800);
        m_Window->RunCommand(ID_FILE_NEW);
        m_Desktop->ProcessEvents();
        for (QWidget* w : m_Window->findChildren<QWidget*>("DrawingView"))
            m_Widget = dynamic_cast<CQtViewWidget*>(w);
        ASSERT_NE(m_Widget, nullptr);
        m_View = dynamic_cast<CQuorvexView*>(m_Widget->GetView());
        ASSERT_NE(m_View, nullptr);
        m_Project = m_View->GetProject();
        ASSERT_NE(m_Project, nullptr);
        m_Project->m_bDisplayGridSchematic = false;
    }
    void TearDown() override { m_Desktop.reset(); }

    // A red filled rectangle over the model rectangle (in).
    CProjectShapeRect* AddRedRect(const CRectD& r)
    {
        auto* shape = new CProjectShapeRect(m_Project, false, RGB(255, 0, 0), 0.01, true, RGB(255, 0, 0), r.TopLeft());
        shape->m_Rect = r;
        m_Project->InsertProjectShape(shape, nullptr);
        return shape;
    }
    // The client rectangle of a model rectangle at the view's zoom and scroll.
    QRect ClientOf(const CRectD& r) const
    {
        const CRect logical(m_View->ModelToDeviceX(r.left), m_View->ModelToDeviceY(r.top),
                            m_View->ModelToDeviceX(r.right), m_View->ModelToDeviceY(r.bottom));
        const CRect client = m_View->LogicalToClient(logical);
        return QRect(client.left, client.top, client.Width(), client.Height());
    }
    QImage Painted()
    {
        m_Desktop->ProcessEvents();
        return m_Widget->grab(m_Widget->ClientRect()).toImage();
    }
    void Wheel(QPoint at, int delta)
    {
        QWheelEvent event(QPointF(at), QPointF(m_Widget->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_Widget, &event);
    }
    void Click(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(m_Widget->mapToGlobal(at)), Qt::LeftButton,
                          Qt::LeftButton, keys);
        QApplication::sendEvent(m_Widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(m_Widget->mapToGlobal(at)), Qt::LeftButton,
                            Qt::NoButton, keys);
        QApplication::sendEvent(m_Widget, &release);
    }

    TempFolder m_Temp;
    CMessageBoxRecorder m_Messages;
    CQuorvexApp m_App;
    int m_Argc = 1;
    char m_Arg0[8] = "vantrel";
    char* m_Argv[2] = {m_Arg0, nullptr};
    std::unique_ptr<CQtDesktop> m_Desktop;
    CQtMainWindow* m_Window = nullptr;
    CQtViewWidget* m_Widget = nullptr;
    CQuorvexView* m_View = nullptr;
    CProject* m_Project = nullptr;
};

} // namespace

TEST_F(QtViewWidgetTest, ViewWindowTakesTheClientAreaBesideItsScrollBars)
{
    const QRect client = m_Widget->ClientRect();
    CRect r;
    m_View->GetClientRect(&r);
    EXPECT_EQ(r.Width(), client.width());
    EXPECT_EQ(r.Height(), client.height());
    EXPECT_EQ(m_Widget->GetHorizontalBar()->geometry().top(), client.height());
    EXPECT_EQ(m_Widget->GetVerticalBar()->geometry().left(), client.width());
}

TEST_F(QtViewWidgetTest, ObjectsPaintWhereTheyAreAndNowhereElse)
{
    const CRectD shape(1.0, 1.0, 3.0, 2.0);
    AddRedRect(shape);
    m_View->Invalidate(FALSE);
    const QImage image = Painted();
    // The red covers the shape's rectangle (its outline may reach a pixel beyond).
    const QRect expected = ClientOf(shape);
    const QRect red = RedBounds(image);
    ASSERT_FALSE(red.isNull());
    EXPECT_LE(std::abs(red.left() - expected.left()), 1);
    EXPECT_LE(std::abs(red.top() - expected.top()), 1);
    EXPECT_LE(std::abs(red.right() - expected.right()), 2);
    EXPECT_LE(std::abs(red.bottom() - expected.bottom()), 2);
    // Inside the sheet (10 x 7.5 in of the defaults less its border), below the new project's
    // title block (its top half inch), only the shape inked.
    const QRect sheet = ClientOf(CRectD(0.0, 0.5, m_Project->GetPrintableWidth(), m_Project->GetPrintableHeight()));
    const QRect inside = sheet.adjusted(3, 3, -3, -3) & image.rect();
    ASSERT_FALSE(inside.isEmpty());
    EXPECT_TRUE(expected.adjusted(-2, -2, 2, 2).contains(InkBounds(image, inside)));
}

TEST_F(QtViewWidgetTest, WheelZoomsAboutThePointerAndBarsScroll)
{
    AddRedRect(CRectD(1.0, 1.0, 3.0, 2.0));
    m_View->Invalidate(FALSE);
    Painted();
    const double before = m_View->GetZoom();
    // One notch forward zooms in one step; the model point under the pointer stays under it.
    const QPoint at(200, 150);
    const double modelX = m_View->DeviceToModelX(m_View->ClientToLogical(CPoint(at.x(), at.y())).x);
    Wheel(at, 120);
    EXPECT_GT(m_View->GetZoom(), before);
    EXPECT_NEAR(m_View->DeviceToModelX(m_View->ClientToLogical(CPoint(at.x(), at.y())).x), modelX,
                2.0 / (96.0 * m_View->GetZoom()));

    // At 400 % the sheet is wider than the window: the bar is live and a page step scrolls.
    m_View->SetZoom(4.0, true);
    m_Desktop->ProcessEvents();
    QScrollBar* bar = m_Widget->GetHorizontalBar();
    ASSERT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->value(), m_View->m_HScroll.nPos);
    const int originBefore = m_View->m_ScrollOrigin.x;
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    m_Desktop->ProcessEvents();
    EXPECT_GT(m_View->m_ScrollOrigin.x, originBefore);
    EXPECT_EQ(bar->value(), m_View->m_HScroll.nPos);
    // The painting follows: the shape moved left by the scroll (its left edge may be off the
    // window now; its right edge is in sight).
    const QRect red = RedBounds(Painted());
    ASSERT_FALSE(red.isNull());
    EXPECT_LE(std::abs(red.right() - ClientOf(CRectD(1.0, 1.0, 3.0, 2.0)).right()), 2);
}

TEST_F(QtViewWidgetTest, ClickSelectsTheObjectUnderThePointer)
{
    CProjectShapeRect* shape = AddRedRect(CRectD(1.0, 1.0, 3.0, 2.0));
    m_View->Invalidate(FALSE);
    Painted();
    Click(ClientOf(CRectD(1.0, 1.0, 3.0, 2.0)).center());
    EXPECT_TRUE(m_View->IsSelected(shape));
    Click(ClientOf(CRectD(5.0, 5.0, 5.1, 5.1)).center());
    EXPECT_FALSE(m_View->IsSelected(shape));
}

TEST_F(QtViewWidgetTest, APdfPageShowsBehindItsSheetPage)
{
    // A letter page with a black square of 1 in, 2 in from the paper's top-left corner.
    const QString path = QString::fromStdString((m_Temp / "plan.pdf").string());
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.fillRect(QRectF(144, 144, 72, 72), Qt::black);
    }
    m_Project->m_PDFBackground.AddFile()->SetPath(CString(path.toUtf8().constData()));
    m_Project->m_PDFBackground.AddMapping()->m_FileIndex = 0;
    m_View->Invalidate(FALSE);
    const QImage image = Painted();
    // The PDF page's corner lies on sheet page 1's paper corner: the printable origin less the
    // margins.
    const double left = 2.0 - m_Project->m_PageMargins.left;
    const double top = 2.0 - m_Project->m_PageMargins.top;
    const QRect square = ClientOf(CRectD(left, top, left + 1.0, top + 1.0));
    const QRect around = ClientOf(CRectD(left - 0.4, top - 0.4, left + 1.4, top + 1.4)) & image.rect();
    const QRect ink = InkBounds(image, around);
    ASSERT_FALSE(ink.isNull());
    EXPECT_LE(std::abs(ink.left() - square.left()), 2);
    EXPECT_LE(std::abs(ink.top() - square.top()), 2);
    EXPECT_LE(std::abs(ink.width() - square.width()), 3);
    EXPECT_LE(std::abs(ink.height() - square.height()), 3);
    EXPECT_TRUE(m_Messages.Entries().empty());
}
