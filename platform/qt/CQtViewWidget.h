// The drawing area of a document window on the screen: it paints the view through a CDC on its
// QPainter (WM_PAINT with the painter's device context; the view clips to the invalid area,
// draws and clears it), hands the mouse, wheel, keys and scroll bars to the view as the
// window system's messages, and shows the view's scroll bars as the view sets them.
#pragma once

#include "platform/core/Types.h"
#include "platform/ui/CWnd.h"

#include <QWidget>

class CView;
class QScrollBar;

class CQtViewWidget : public QWidget, public CWndPeer {
public:
    explicit CQtViewWidget(CView* view, QWidget* parent = nullptr);
    ~CQtViewWidget() override;

    CView* GetView() const { return m_pView; }
    QScrollBar* GetHorizontalBar() const { return m_pHBar; }
    QScrollBar* GetVerticalBar() const { return m_pVBar; }
    // The part of the widget the view draws on (the scroll bars take the rest).
    QRect ClientRect() const;

    void OnWndChanged(CWnd& wnd, WndChange change) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SyncScrollBars();
    void OnBarAction(bool horizontal, int action);
    void SendMouse(UINT message, const QPointF& position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    // Shows the cursor the view asks for (WM_SETCURSOR).
    void UpdateCursorShape();

    CView* m_pView = nullptr;
    QScrollBar* m_pHBar = nullptr;
    QScrollBar* m_pVBar = nullptr;
    bool m_bPainting = false; // the view's own invalidation while it paints needs no new paint
    bool m_bSyncing = false;  // the bars are being set from the view
};
