// A user's first drawing, through the real window and the mouse: a pump and a flow switch put
// down by clicks at known points, piped port to port, saved, closed and opened again.
#include "app/CQuorvexDoc.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "platform/qt/tests/QtWindowKit.h"
#include "platform/ui/CDocManager.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr UINT InsertCirculator = 37158; // a hydronic pump of the circulator type
constexpr UINT InsertFlowSwitch = 50502;
constexpr UINT ConnectCommand = 32824;

class QtDrawingSession : public QtWindowKit::DrawingViewTest {
protected:
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), QPointF(m_Widget->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(m_Widget, &event);
    }
    // As a hand does it: the pointer comes to the point, the button goes down and up.
    void ClickAt(QPoint at)
    {
        Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        m_Desktop->ProcessEvents();
    }
    // The client pixel of a model point at the view's zoom and scroll.
    QPoint ClientPoint(const CPointD& p) const { return ClientOf(CRectD(p.x, p.y, p.x, p.y)).topLeft(); }

    // The view's point under a client pixel, worked from the zoom and the scroll alone.
    CPointD ModelUnder(QPoint at) const
    {
        const double pixelsPerInch = 96.0 * m_View->GetZoom();
        return CPointD((at.x() + m_View->m_ScrollOrigin.x) / pixelsPerInch,
                       (at.y() + m_View->m_ScrollOrigin.y) / pixelsPerInch);
    }

    CQuorvexDoc* Document() const
    {
        for (CDocument* d : m_App.m_pDocManager->GetDocuments())
            if (auto* doc = dynamic_cast<CQuorvexDoc*>(d))
                return doc;
        return nullptr;
    }
};

CComponent* ComponentOfClass(const CProject& project, const char* name)
{
    for (CComponent* c : project.m_ComponentArray)
        if (c && std::string(c->GetRuntimeClass()->m_lpszClassName) == name)
            return c;
    return nullptr;
}

} // namespace

TEST_F(QtDrawingSession, ClicksPlaceAndPipeComponentsThatComeBackFromTheFile)
{
    // Zoomed in and scrolled, so that a click mapped twice, or not through the scroll, lands
    // elsewhere.
    m_View->SetZoom(2.0, true);
    m_Desktop->ProcessEvents();
    ASSERT_DOUBLE_EQ(m_View->GetZoom(), 2.0);
    m_View->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0));
    m_View->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0));
    m_Desktop->ProcessEvents();
    ASSERT_GT(m_View->m_ScrollOrigin.x, 0);
    ASSERT_GT(m_View->m_ScrollOrigin.y, 0);

    // The pump goes where the pointer is: (x + scroll) / (96 px/in x 2).
    const QPoint pumpAt(300, 300);
    const CPointD pumpPoint = ModelUnder(pumpAt);
    m_Window->RunCommand(InsertCirculator);
    ClickAt(pumpAt);
    CComponent* pump = ComponentOfClass(*m_Project, "CPump");
    ASSERT_NE(pump, nullptr);
    const double pixel = 1.0 / (96.0 * m_View->GetZoom());
    EXPECT_NEAR(pump->m_Position.x, pumpPoint.x, pixel);
    EXPECT_NEAR(pump->m_Position.y, pumpPoint.y, pixel);

    // The flow switch an inch and a half to the right and an inch up: 288 and 192 px at 2 x 96 px/in.
    const QPoint switchAt(300 + 288, 300 - 192);
    m_Window->RunCommand(InsertFlowSwitch);
    ClickAt(switchAt);
    CComponent* flowSwitch = ComponentOfClass(*m_Project, "CFlowSwitch");
    ASSERT_NE(flowSwitch, nullptr);
    EXPECT_NEAR(flowSwitch->m_Position.x, pumpPoint.x + 1.5, pixel);
    EXPECT_NEAR(flowSwitch->m_Position.y, pumpPoint.y - 1.0, pixel);

    // Piped from the pump's outlet (port 1) to the switch's port (0), clicked where the ports show.
    m_Window->RunCommand(ConnectCommand);
    ClickAt(ClientPoint(pump->GetPortPosition(1)));
    ClickAt(ClientPoint(flowSwitch->GetPortPosition(0)));
    ASSERT_EQ(m_Project->m_ConnectorArray.GetSize(), 1);
    const CConnector* pipe = m_Project->m_ConnectorArray[0];
    EXPECT_EQ(pipe->m_pStartComponent, pump);
    EXPECT_EQ(pipe->m_nStartPort, 1);
    EXPECT_EQ(pipe->m_pEndComponent, flowSwitch);
    EXPECT_EQ(pipe->m_nEndPort, 0);

    // What the window shows: the pump's circle (0.5 in across, 48 px in radius at 192 px/in), not
    // a blob over it: inside the circle, off its one line along the middle, the paper is white.
    m_Project->m_bDisplayGridSchematic = false;
    m_View->Invalidate(FALSE);
    const QImage image = Painted();
    const QPoint centre = ClientPoint(pump->m_Position);
    for (const QPoint& d : {QPoint(-20, -20), QPoint(20, -20), QPoint(-20, 20), QPoint(20, 20)})
        EXPECT_FALSE(IsInked(image, centre.x() + d.x(), centre.y() + d.y())) << "inside the pump at " << d.x() << ","
                                                                             << d.y();
    EXPECT_TRUE(IsInked(image, centre.x(), centre.y() + 48) || IsInked(image, centre.x(), centre.y() + 47) ||
                IsInked(image, centre.x(), centre.y() + 49))
        << "the pump's circle";

    // Saved, closed and opened again: the same two components where they were, piped alike.
    const std::string path = (m_Temp / "first.vantrel").string();
    CQuorvexDoc* doc = Document();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->DoSave(path.c_str()));
    const CPointD pumpSaved = pump->m_Position;
    const CPointD switchSaved = flowSwitch->m_Position;
    CPointDArray route;
    for (const CPointD& p : pipe->m_Route)
        route.Add(p);
    doc->OnCloseDocument();
    m_Desktop->ProcessEvents();
    ASSERT_EQ(Document(), nullptr);
    ASSERT_NE(m_App.OpenDocumentFile(path.c_str()), nullptr);
    m_Desktop->ProcessEvents();
    EXPECT_TRUE(m_Messages.Texts().empty()) << m_Messages.Texts().front().GetString();
    CQuorvexDoc* reopened = Document();
    ASSERT_NE(reopened, nullptr);
    const CProject& project = *reopened->GetProject();
    ASSERT_EQ(project.m_ComponentArray.GetSize(), 2);
    const CComponent* pump2 = ComponentOfClass(project, "CPump");
    const CComponent* switch2 = ComponentOfClass(project, "CFlowSwitch");
    ASSERT_NE(pump2, nullptr);
    ASSERT_NE(switch2, nullptr);
    EXPECT_EQ(pump2->m_Position, pumpSaved);
    EXPECT_EQ(switch2->m_Position, switchSaved);
    ASSERT_EQ(project.m_ConnectorArray.GetSize(), 1);
    const CConnector* pipe2 = project.m_ConnectorArray[0];
    EXPECT_EQ(pipe2->m_pStartComponent, pump2);
    EXPECT_EQ(pipe2->m_nStartPort, 1);
    EXPECT_EQ(pipe2->m_pEndComponent, switch2);
    EXPECT_EQ(pipe2->m_nEndPort, 0);
    ASSERT_EQ(pipe2->m_Route.GetSize(), route.GetSize());
    for (INT_PTR i = 0; i < route.GetSize(); ++i)
        EXPECT_EQ(pipe2->m_Route[i], route[i]) << "route point " << i;
}

TEST_F(QtDrawingSession, WindowsShowTheProgramsIconNotTheToolkits)
{
    const QIcon program = QApplication::windowIcon();
    ASSERT_FALSE(program.isNull());
    // The program's icon is its teal square, drawn at the sizes window managers ask for.
    const QImage small = program.pixmap(32, 32).toImage();
    EXPECT_EQ(small.pixelColor(4, 12), QColor(0x28, 0x78, 0x78));
    const QList<QMdiSubWindow*> children = m_Window->findChildren<QMdiSubWindow*>();
    ASSERT_FALSE(children.isEmpty());
    for (QMdiSubWindow* child : children)
        EXPECT_EQ(child->windowIcon().cacheKey(), program.cacheKey());
}
