#include "platform/ui/CEventQueue.h"

namespace {
CEventQueue* g_pInstalledQueue = nullptr;

CHeadlessEventQueue& DefaultQueue()
{
    static CHeadlessEventQueue queue;
    return queue;
}
} // namespace

CEventQueue& CEventQueue::Get()
{
    return g_pInstalledQueue ? *g_pInstalledQueue : DefaultQueue();
}

CEventQueue* CEventQueue::Install(CEventQueue* queue)
{
    CEventQueue* previous = g_pInstalledQueue;
    g_pInstalledQueue = queue;
    return previous;
}

void CHeadlessEventQueue::Post(std::function<void()> task)
{
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Tasks.push_back(std::move(task));
}

UINT_PTR CHeadlessEventQueue::SetTimer(UINT interval, std::function<void()> onTick)
{
    const UINT_PTR id = m_NextId++;
    const UINT period = interval == 0 ? 1 : interval;
    m_Timers[id] = Timer{period, std::move(onTick), m_Clock + period};
    return id;
}

bool CHeadlessEventQueue::KillTimer(UINT_PTR id)
{
    return m_Timers.erase(id) != 0;
}

UINT CHeadlessEventQueue::GetTimerInterval(UINT_PTR id) const
{
    auto it = m_Timers.find(id);
    return it == m_Timers.end() ? 0 : it->second.interval;
}

int CHeadlessEventQueue::ProcessPending()
{
    int count = 0;
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            if (m_Tasks.empty())
                break;
            task = std::move(m_Tasks.front());
            m_Tasks.pop_front();
        }
        if (task)
            task();
        ++count;
    }
    return count;
}

void CHeadlessEventQueue::Advance(ULONGLONG milliseconds)
{
    const ULONGLONG end = m_Clock + milliseconds;
    for (;;) {
        // The timer due first; a tick may kill or add timers, so look again each time.
        auto next = m_Timers.end();
        for (auto it = m_Timers.begin(); it != m_Timers.end(); ++it) {
            if (it->second.due <= end && (next == m_Timers.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_Timers.end())
            break;
        m_Clock = next->second.due;
        next->second.due += next->second.interval;
        const std::function<void()> tick = next->second.onTick;
        if (tick)
            tick();
        ProcessPending();
    }
    m_Clock = end;
    ProcessPending();
}

CEventQueue::CancelInput CHeadlessEventQueue::TakeCancelInput()
{
    if (m_CancelInputs.empty())
        return CancelInput::None;
    const CancelInput input = m_CancelInputs.front();
    m_CancelInputs.pop_front();
    return input;
}

void CHeadlessEventQueue::PushCancelInput(CancelInput input)
{
    if (input != CancelInput::None)
        m_CancelInputs.push_back(input);
}
