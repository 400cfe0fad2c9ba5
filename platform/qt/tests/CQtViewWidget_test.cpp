// The drawing view in a real window without a display: it paints the project where the objects
// are, hands the wheel, scroll bars and clicks to the view, and shows the view's scroll bars.
#include "app/CQuorvexApp.h"
#include "model/CConnector.h"
#include "model/CPDF.h"
#include "model/CProjectShapeEllipse.h"
#include "model/CProjectShapePolygon.h"
#include "model/CProjectShapeRect.h"
#include "model/project/CProject.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"
#include "platform/qt/CQtDesktop.h"
#include "platform/qt/CQtMainWindow.h"
#include "platform/qt/CQtPrinterService.h"
#include "platform/qt/CQtViewWidget.h"
#include "platform/qt/CShapeStamps.h"
#include "platform/qt/tests/QtPaintKit.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/qt/tests/QtWindowKit.h"
#include "view/CQuorvexView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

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

class QtViewWidgetTest : public QtWindowKit::DrawingViewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DrawingViewTest::SetUp());
        m_Project->m_bDisplayGridSchematic = false;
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

TEST_F(QtViewWidgetTest, WallsDrawnWithTheMouseShowAndTheMiddleButtonPans)
{
    // Floor plan 1/4" : 1' without grid snapping: 2 px per floor-plan inch at zoom 1.
    m_Project->m_FloorPlanScale = 1.0 / 48;
    m_Project->m_bSnapGridFloorPlan = false;
    auto mouse = [this](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(m_Widget->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(m_Widget, &event);
    };
    m_Window->RunCommand(32919);
    for (const QPoint& at : {QPoint(100, 100), QPoint(500, 100), QPoint(500, 300)}) {
        mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Click(at);
    }
    m_Window->RunCommand(32815);
    ASSERT_EQ(m_Project->m_FloorPlanWallArray.GetSize(), 2);
    EXPECT_EQ(m_View->GetEditMode(), CQuorvexView::ModeWalls);
    // The first wall's line is painted in the walls' colour, R 200, G 180, B 160.
    const QImage image = Painted();
    const QColor onWall = image.pixelColor(300, 100);
    EXPECT_EQ(onWall, QColor(200, 180, 160));
    EXPECT_NE(image.pixelColor(300, 160), QColor(200, 180, 160));

    // A middle-button drag pans and gives the wall tool back.
    const CPoint origin = m_View->m_ScrollOrigin;
    mouse(QEvent::MouseButtonPress, QPoint(400, 400), Qt::MiddleButton, Qt::MiddleButton);
    EXPECT_EQ(m_View->GetEditMode(), CQuorvexView::ModeMiddlePanning);
    mouse(QEvent::MouseMove, QPoint(370, 390), Qt::NoButton, Qt::MiddleButton);
    mouse(QEvent::MouseButtonRelease, QPoint(370, 390), Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(m_View->m_ScrollOrigin, origin + CPoint(30, 10));
    EXPECT_EQ(m_View->GetEditMode(), CQuorvexView::ModeWalls);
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

TEST_F(QtViewWidgetTest, TheCursorFollowsTheModeAndTheGripUnderThePointer)
{
    CProjectShapeRect* shape = AddRedRect(CRectD(1.0, 1.0, 3.0, 2.0));
    const QRect area = ClientOf(CRectD(1.0, 1.0, 3.0, 2.0));
    auto moveTo = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(m_Widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(m_Widget, &move);
    };
    moveTo(area.center());
    EXPECT_EQ(m_Widget->cursor().shape(), Qt::ArrowCursor);
    m_View->Select(shape, false);
    moveTo(area.topLeft()); // the rectangle's top-left grip
    EXPECT_EQ(m_Widget->cursor().shape(), Qt::SizeFDiagCursor);
    m_View->SendMessage(WM_COMMAND, 32854); // Pan
    moveTo(area.center());
    EXPECT_EQ(m_Widget->cursor().shape(), Qt::OpenHandCursor);
    m_View->SendMessage(WM_COMMAND, 32824); // Connect Components
    moveTo(area.center() + QPoint(5, 0));
    EXPECT_EQ(m_Widget->cursor().shape(), Qt::PointingHandCursor);
    // Escape on the keyboard goes back to selecting, with the arrow.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(m_Widget, &escape);
    EXPECT_EQ(m_View->GetEditMode(), 0);
    EXPECT_EQ(m_Widget->cursor().shape(), Qt::ArrowCursor);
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

TEST_F(QtViewWidgetTest, APdfBackgroundPrintsBehindItsPagesDrawing)
{
    // A letter-sized PDF page with a black square of 1 in, 2 in from its top-left corner, as the
    // background of sheet page 1 shifted half an inch left; a red rectangle of the drawing lies
    // over the square's right half.
    const QString plan = QString::fromStdString((m_Temp / "plan.pdf").string());
    {
        QPdfWriter writer(plan);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.fillRect(QRectF(144, 144, 72, 72), Qt::black);
    }
    m_Project->m_PDFBackground.AddFile()->SetPath(CString(plan.toUtf8().constData()));
    CPDFMapping* mapping = m_Project->m_PDFBackground.AddMapping();
    mapping->SetOffsetX(0.5);
    const CRectD margins = m_Project->m_PageMargins;
    // The square on paper: 1.5 in from the left edge, 2 in from the top; in drawing inches the
    // paper's corner lies at minus the margins.
    const double squareLeft = 1.5;
    const double squareTop = 2.0;
    AddRedRect(CRectD(squareLeft + 0.5 - margins.left, squareTop - margins.top, squareLeft + 1.5 - margins.left,
                      squareTop + 1.0 - margins.top));

    // The job goes to a PDF file on the project's paper (letter, laid out landscape or not).
    const QString job = QString::fromStdString((m_Temp / "job.pdf").string());
    CQtPrinterService service;
    service.m_OutputFile = job;
    CPrintInfo info;
    info.m_Printer.m_PaperCode = 1; // letter
    info.m_Printer.m_Orientation = m_Project->m_PageLayoutSize.cx > m_Project->m_PageLayoutSize.cy ? 2 : 1;
    info.SetMaxPage(1);
    {
        std::unique_ptr<CPrintDevice> device = service.CreateDevice(info.m_Printer, false);
        ASSERT_NE(device, nullptr);
        m_View->OnBeginPrinting(device->GetJobDC(), &info);
        // The background was rendered for the printer, at its resolution.
        EXPECT_EQ(m_Project->m_PDFBackground.m_fileArray[0].GetCacheSize(true), 1);
        info.m_nCurPage = 1;
        CDC* dc = device->StartPage(1);
        ASSERT_NE(dc, nullptr);
        m_View->OnPrepareDC(dc, &info);
        m_View->OnPrint(dc, &info);
        device->EndPage(1);
        m_View->OnEndPrinting(device->GetJobDC(), &info);
    }
    EXPECT_EQ(m_Project->m_PDFBackground.m_fileArray[0].GetCacheSize(true), 0);

    QPdfDocument printed;
    ASSERT_EQ(printed.load(job), QPdfDocument::Error::None);
    ASSERT_EQ(printed.pageCount(), 1);
    // At 36 px per inch, laid on white paper.
    const QSizeF points = printed.pagePointSize(0);
    const QSize size(qRound(points.width() / 2.0), qRound(points.height() / 2.0));
    QImage paper = WhiteImage(size.width(), size.height());
    {
        QPainter painter(&paper);
        painter.drawImage(0, 0, printed.render(0, size));
    }
    auto at = [](double inches) { return qRound(inches * 36.0); };
    // The square's left half is black (the background), its right half red (the drawing on top).
    const QColor background = paper.pixelColor(at(squareLeft + 0.25), at(squareTop + 0.5));
    EXPECT_LT(background.red(), 60);
    EXPECT_LT(background.green(), 60);
    EXPECT_TRUE(IsRed(paper, at(squareLeft + 0.75), at(squareTop + 0.5)));
    // Around the square the paper is blank.
    EXPECT_FALSE(IsInked(paper, at(squareLeft - 0.25), at(squareTop + 0.5)));
    EXPECT_FALSE(IsInked(paper, at(squareLeft + 0.5), at(squareTop - 0.25)));
    EXPECT_FALSE(IsInked(paper, at(squareLeft + 0.5), at(squareTop + 1.25)));
    // The black part is half an inch wide, and one inch high, where it was mapped.
    const QRect ink = InkBounds(paper, QRect(at(squareLeft - 0.4), at(squareTop - 0.4), at(1.0), at(1.8)));
    ASSERT_FALSE(ink.isNull());
    EXPECT_LE(std::abs(ink.left() - at(squareLeft)), 2);
    EXPECT_LE(std::abs(ink.top() - at(squareTop)), 2);
    EXPECT_LE(std::abs(ink.height() - at(1.0)), 2);
    EXPECT_TRUE(m_Messages.Entries().empty());
}

TEST_F(QtViewWidgetTest, TheMiddleButtonDragsAPdfBackgroundInTheMoveMode)
{
    m_Project->m_PDFBackground.AddFile()->SetPath("/plans/none.pdf");
    m_Project->m_PDFBackground.AddMapping();
    m_View->SendMessage(WM_COMMAND, 32943, 0);
    ASSERT_EQ(m_View->GetEditMode(), CQuorvexView::ModePdfMove);
    const QRect page = ClientOf(CRectD(0.5, 0.5, 1.0, 1.0));
    const QPoint from = page.topLeft();
    const QPoint to = from + QPoint(ClientOf(CRectD(0.0, 0.0, 1.0, 0.5)).size().width(), 0);
    auto send = [this](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(m_Widget->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(m_Widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton);
    EXPECT_EQ(m_View->GetEditMode(), CQuorvexView::ModePdfMovingMiddle);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::MiddleButton);
    send(QEvent::MouseButtonRelease, to, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(m_View->GetEditMode(), CQuorvexView::ModePdfMove);
    // One inch to the right at the view's zoom: the shift falls by one inch.
    EXPECT_NEAR(m_Project->m_PDFBackground.m_mappingArray[0].GetOffsetX(), -1.0, 0.02);
    EXPECT_EQ(m_Project->m_PDFBackground.m_mappingArray[0].GetOffsetY(), 0.0);
}

TEST_F(QtViewWidgetTest, SmallShapesPaintTheWindowAlikeWithOrWithoutStamps)
{
    // Hundreds of small ellipses and polygons over the sheet, painted by the window's own paint
    // into an image: whole, moved into a larger image, through one rectangle and through a
    // region of two (which Qt clips itself): the same pixels with shape stamps as without.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> across(0.5, 9.0);
    std::uniform_real_distribution<double> size(0.02, 0.3);
    for (int i = 0; i < 400; ++i) {
        const CPointD at(across(random), across(random) * 0.75);
        const COLORREF colour = RGB(i * 37 % 256, i * 91 % 256, i * 53 % 256);
        if (i % 2 == 0) {
            auto* ellipse = new CProjectShapeEllipse(m_Project, false, colour, 0.0, i % 4 == 0, RGB(0, 120, 255), at);
            ellipse->m_Rect = CRectD(at.x, at.y, at.x + size(random), at.y + size(random));
            m_Project->InsertProjectShape(ellipse, nullptr);
        } else {
            auto* polygon = new CProjectShapePolygon(m_Project, false, colour, 0.0, i % 3 == 0, RGB(255, 160, 0), at);
            for (int k = 0; k < 3 + i % 5; ++k)
                polygon->m_Points.Add(CPointD(at.x + size(random), at.y + size(random)));
            m_Project->InsertProjectShape(polygon, nullptr);
        }
    }
    m_View->Invalidate(FALSE);
    m_Desktop->ProcessEvents();
    const QRect client = m_Widget->ClientRect();
    struct Case {
        const char* name;
        QPoint offset;
        QRegion region;
    };
    const Case cases[] = {
        {"whole", QPoint(0, 0), QRegion(client)},
        {"moved", QPoint(13, 9), QRegion(client)},
        {"one rectangle", QPoint(5, 0), QRegion(client.adjusted(40, 30, -200, -100))},
        {"two rectangles", QPoint(0, 0),
         QRegion(client.adjusted(0, 0, -client.width() / 2, 0)) + QRegion(client.adjusted(client.width() / 2 + 20, 50, 0, 0))},
    };
    const auto render = [&](const Case& c, bool stamps) {
        CShapeStamps::SetEnabled(stamps);
        QImage image(client.width() + 40, client.height() + 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        m_Widget->render(&image, c.offset, c.region);
        CShapeStamps::SetEnabled(true);
        return image;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CShapeStamps::ForThisThread().Clear();
        const QImage expected = render(c, false);
        const QImage stamped = render(c, true);
        EXPECT_TRUE(stamped == expected);
        // The shapes did go through stamps (the view draws on an off-screen image first).
        EXPECT_GT(CShapeStamps::ForThisThread().Size(), 100u);
        EXPECT_TRUE(render(c, true) == expected);
    }
}
