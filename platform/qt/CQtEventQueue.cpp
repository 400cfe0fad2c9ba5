#include "platform/qt/CQtEventQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

bool g_bHolding = false;
constexpr qint64 MinLookIntervalMs = 20;           // between two looks at the queue by a calculation's poll
std::vector<std::function<void()>> g_DeferredWork; // held while pumping, queued again after

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Gesture:
    case QEvent::NativeGesture:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// Watches every event of the application while a calculation polls: takes the first Escape or
// right press, holds the other input and the painting.
class CCancelInputFilter : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (m_Found == CEventQueue::CancelInput::None) {
            if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
                !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
                m_Found = CEventQueue::CancelInput::Escape;
                return true;
            }
            if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                m_Found = CEventQueue::CancelInput::RightButton;
                return true;
            }
        }
        // The release that belongs to the taken press goes with it.
        if (m_Found == CEventQueue::CancelInput::Escape && type == QEvent::KeyRelease &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !m_bReleaseTaken) {
            m_bReleaseTaken = true;
            return true;
        }
        if (m_Found == CEventQueue::CancelInput::RightButton && type == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && !m_bReleaseTaken) {
            m_bReleaseTaken = true;
            return true;
        }
        if (IsUserInput(type)) {
            m_Held.push_back({QPointer<QObject>(target), std::unique_ptr<QEvent>(event->clone())});
            return true;
        }
        if (type == QEvent::Paint || type == QEvent::UpdateRequest) {
            if (auto* widget = qobject_cast<QWidget*>(target))
                m_Repaint.push_back(QPointer<QWidget>(widget));
            return true;
        }
        return false;
    }

    // Queues the held input again, in order, and asks the held paintings again.
    void Release()
    {
        for (auto& [target, event] : m_Held)
            if (target)
                QCoreApplication::postEvent(target, event.release());
        m_Held.clear();
        for (const QPointer<QWidget>& widget : m_Repaint)
            if (widget)
                widget->update();
        m_Repaint.clear();
    }

    CEventQueue::CancelInput m_Found = CEventQueue::CancelInput::None;
    bool m_bReleaseTaken = false;

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_Held;
    std::vector<QPointer<QWidget>> m_Repaint;
};

} // namespace

bool CQtEventQueue::IsHolding()
{
    return g_bHolding;
}

void CQtEventQueue::RunOrDefer(std::function<void()> work)
{
    if (!work)
        return;
    if (g_bHolding)
        g_DeferredWork.push_back(std::move(work));
    else
        work();
}

CEventQueue::CancelInput CQtEventQueue::TakeCancelInput()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || g_bHolding)
        return CancelInput::None;
    // A calculation polls once per object: the window system's queue is looked at only every
    // few milliseconds, which a person cannot tell apart from every time.
    static QElapsedTimer s_SinceLastLook;
    if (s_SinceLastLook.isValid() && s_SinceLastLook.elapsed() < MinLookIntervalMs && !m_bLookEveryTime)
        return CancelInput::None;
    s_SinceLastLook.start();
    CCancelInputFilter filter;
    app->installEventFilter(&filter);
    g_bHolding = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    g_bHolding = false;
    app->removeEventFilter(&filter);
    filter.Release();
    // The held work goes to the back of the queue, in its order.
    std::vector<std::function<void()>> deferred;
    deferred.swap(g_DeferredWork);
    for (auto& work : deferred)
        QMetaObject::invokeMethod(
            app, [work = std::move(work)] { RunOrDefer(work); }, Qt::QueuedConnection);
    return filter.m_Found;
}

CQtEventQueue::~CQtEventQueue()
{
    for (auto& [id, timer] : m_Timers)
        delete timer;
}

void CQtEventQueue::Post(std::function<void()> task)
{
    // Safe from any thread: the call is queued to the application object's (the UI) thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [task = std::move(task)] {
            if (task)
                RunOrDefer(task);
        },
        Qt::QueuedConnection);
}

UINT_PTR CQtEventQueue::SetTimer(UINT interval, std::function<void()> onTick)
{
    auto* timer = new QTimer;
    timer->setInterval(static_cast<int>(interval > 0x7FFFFFFFu ? 0x7FFFFFFFu : interval));
    // A tick held back by a calculation's poll comes once afterwards (a later tick of the
    // same timer while it waits is the same tick).
    auto waiting = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [onTick, waiting] {
        if (!onTick || *waiting)
            return;
        if (IsHolding()) {
            *waiting = true;
            RunOrDefer([onTick, waiting] {
                *waiting = false;
                onTick();
            });
            return;
        }
        onTick();
    });
    timer->start();
    const UINT_PTR id = m_NextId++;
    m_Timers[id] = timer;
    return id;
}

bool CQtEventQueue::KillTimer(UINT_PTR id)
{
    auto it = m_Timers.find(id);
    if (it == m_Timers.end())
        return false;
    it->second->stop();
    it->second->deleteLater();
    m_Timers.erase(it);
    return true;
}
