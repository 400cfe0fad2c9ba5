#include "platform/qt/CQtViewWidget.h"

#include "platform/qt/CQtPainterDC.h"
#include "platform/ui/CView.h"
#include "platform/ui/WindowMessages.h"
#include "view/CCommonView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {

UINT MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

// The scroll-bar code of a Qt slider action; -1 for none.
int ScrollCode(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    default:
        return -1;
    }
}

} // namespace

CQtViewWidget::CQtViewWidget(CView* view, QWidget* parent) : QWidget(parent), m_pView(view)
{
    setObjectName("DrawingView");
    setAttribute(Qt::WA_OpaquePaintEvent); // the view paints every pixel of its area
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 150);
    m_pHBar = new QScrollBar(Qt::Horizontal, this);
    m_pVBar = new QScrollBar(Qt::Vertical, this);
    QObject::connect(m_pHBar, &QAbstractSlider::actionTriggered, this,
                     [this](int action) { OnBarAction(true, action); });
    QObject::connect(m_pVBar, &QAbstractSlider::actionTriggered, this,
                     [this](int action) { OnBarAction(false, action); });
    if (m_pView)
        m_pView->SetPeer(this);
    SyncScrollBars();
}

CQtViewWidget::~CQtViewWidget()
{
    if (m_pView && m_pView->GetPeer() == this)
        m_pView->SetPeer(nullptr);
}

QRect CQtViewWidget::ClientRect() const
{
    return QRect(0, 0, std::max(0, width() - m_pVBar->sizeHint().width()),
                 std::max(0, height() - m_pHBar->sizeHint().height()));
}

void CQtViewWidget::OnWndChanged(CWnd&, WndChange change)
{
    switch (change) {
    case WndChange::Destroyed:
        m_pView = nullptr;
        update();
        break;
    case WndChange::Invalidated:
        if (!m_bPainting && m_pView) {
            CRect r;
            if (m_pView->GetUpdateRect(&r))
                update(QRect(r.left, r.top, r.Width(), r.Height()));
        }
        break;
    case WndChange::Content:
        SyncScrollBars();
        break;
    default:
        break;
    }
}

void CQtViewWidget::SyncScrollBars()
{
    auto* view = dynamic_cast<CCommonView*>(m_pView);
    m_bSyncing = true;
    auto set = [](QScrollBar* bar, const CCommonView::CScrollBarInfo* info) {
        if (!info) {
            bar->setEnabled(false);
            return;
        }
        // The bar's positions run from the minimum to the maximum less one page.
        bar->setRange(info->nMin, std::max(info->nMin, info->nMax - info->nPage));
        bar->setPageStep(std::max(1, info->nPage));
        bar->setSliderPosition(info->nPos);
        bar->setValue(info->nPos);
        bar->setEnabled(!info->bDisabled);
    };
    set(m_pHBar, view ? &view->m_HScroll : nullptr);
    set(m_pVBar, view ? &view->m_VScroll : nullptr);
    m_bSyncing = false;
}

void CQtViewWidget::OnBarAction(bool horizontal, int action)
{
    auto* view = dynamic_cast<CCommonView*>(m_pView);
    const int code = ScrollCode(action);
    if (m_bSyncing || !view || code < 0)
        return;
    QScrollBar* bar = horizontal ? m_pHBar : m_pVBar;
    if (code == SB_THUMBTRACK)
        view->SetScrollTrackPos(horizontal, bar->sliderPosition());
    view->SendMessage(horizontal ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, 0));
    // The slider goes where the view went, not where Qt's own step would take it.
    const CCommonView::CScrollBarInfo& info = horizontal ? view->m_HScroll : view->m_VScroll;
    bar->setSliderPosition(info.nPos);
}

void CQtViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect client = ClientRect();
    const int barW = m_pVBar->sizeHint().width();
    const int barH = m_pHBar->sizeHint().height();
    m_pHBar->setGeometry(0, client.height(), client.width(), barH);
    m_pVBar->setGeometry(client.width(), 0, barW, client.height());
    if (m_pView)
        m_pView->MoveWindow(CRect(0, 0, client.width(), client.height()), FALSE);
    SyncScrollBars();
}

void CQtViewWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect client = ClientRect();
    // The corner between the two bars.
    painter.fillRect(QRect(client.width(), client.height(), width() - client.width(), height() - client.height()),
                     palette().window());
    const QRect area = event->rect() & client;
    if (!m_pView || area.isEmpty()) {
        if (!m_pView)
            painter.fillRect(area, palette().window());
        return;
    }
    // What Qt asks for is invalid for the view as well (an exposed part, a grab).
    m_bPainting = true;
    const CRect invalid(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
    m_pView->InvalidateRect(&invalid, FALSE);
    painter.setClipRect(area);
    CQtPainterDC dc(&painter, CDeviceCaps::Screen(client.width(), client.height()));
    m_pView->SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<CDC*>(&dc)));
    m_bPainting = false;
}

void CQtViewWidget::SendMouse(UINT message, const QPointF& position, Qt::MouseButtons buttons,
                              Qt::KeyboardModifiers modifiers)
{
    if (!m_pView)
        return;
    const QPoint p = position.toPoint();
    m_pView->SendMessage(message, MouseKeys(buttons, modifiers), MAKELPARAM(p.x(), p.y()));
    UpdateCursorShape();
}

// The view says which cursor shows now; the program's own cursors take the nearest standard
// shapes.
void CQtViewWidget::UpdateCursorShape()
{
    if (!m_pView)
        return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (m_pView->SendMessage(WM_SETCURSOR)) {
    case CursorShape::Cross:
    case CursorShape::ProgramDraw:
    case CursorShape::ProgramZoomArea:
        shape = Qt::CrossCursor;
        break;
    case CursorShape::SizeAll:
    case CursorShape::ProgramPdfMove:
        shape = Qt::SizeAllCursor;
        break;
    case CursorShape::SizeNWSE:
        shape = Qt::SizeFDiagCursor;
        break;
    case CursorShape::SizeNESW:
        shape = Qt::SizeBDiagCursor;
        break;
    case CursorShape::SizeWE:
        shape = Qt::SizeHorCursor;
        break;
    case CursorShape::SizeNS:
        shape = Qt::SizeVerCursor;
        break;
    case CursorShape::ProgramConnect:
        shape = Qt::PointingHandCursor;
        break;
    case CursorShape::ProgramPan:
        shape = Qt::OpenHandCursor;
        break;
    case CursorShape::ProgramPanning:
    case CursorShape::ProgramPdfMoving:
        shape = Qt::ClosedHandCursor;
        break;
    default:
        break;
    }
    if (cursor().shape() != shape)
        setCursor(shape);
}

void CQtViewWidget::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        SendMouse(WM_LBUTTONDOWN, event->position(), event->buttons(), event->modifiers());
    else if (event->button() == Qt::RightButton)
        SendMouse(WM_RBUTTONDOWN, event->position(), event->buttons(), event->modifiers());
    else if (event->button() == Qt::MiddleButton)
        SendMouse(WM_MBUTTONDOWN, event->position(), event->buttons(), event->modifiers());
}

void CQtViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(WM_LBUTTONUP, event->position(), event->buttons(), event->modifiers());
    else if (event->button() == Qt::RightButton)
        SendMouse(WM_RBUTTONUP, event->position(), event->buttons(), event->modifiers());
    else if (event->button() == Qt::MiddleButton)
        SendMouse(WM_MBUTTONUP, event->position(), event->buttons(), event->modifiers());
}

void CQtViewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(WM_LBUTTONDBLCLK, event->position(), event->buttons(), event->modifiers());
}

void CQtViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    SendMouse(WM_MOUSEMOVE, event->position(), event->buttons(), event->modifiers());
}

void CQtViewWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_pView)
        return;
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    // The view takes the point in screen coordinates: the client point plus the places of the
    // view's window and its ancestors.
    CPoint screen(static_cast<int>(std::lround(event->position().x())),
                  static_cast<int>(std::lround(event->position().y())));
    for (const CWnd* wnd = m_pView; wnd; wnd = wnd->GetParent()) {
        CRect r;
        wnd->GetWindowRect(&r);
        screen += r.TopLeft();
    }
    const UINT keys = MouseKeys(event->buttons(), event->modifiers());
    const LRESULT taken = m_pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(keys, static_cast<short>(delta)),
                                               MAKELPARAM(screen.x, screen.y));
    if (taken)
        event->accept();
    else
        event->ignore();
}

void CQtViewWidget::keyPressEvent(QKeyEvent* event)
{
    UINT key = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        key = VK_LEFT;
        break;
    case Qt::Key_Right:
        key = VK_RIGHT;
        break;
    case Qt::Key_Up:
        key = VK_UP;
        break;
    case Qt::Key_Down:
        key = VK_DOWN;
        break;
    case Qt::Key_Escape:
        key = VK_ESCAPE;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_pView)
        m_pView->SendMessage(WM_KEYDOWN, key);
    UpdateCursorShape();
}
