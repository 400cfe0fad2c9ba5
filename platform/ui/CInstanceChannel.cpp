#include "platform/ui/CInstanceChannel.h"

#include "platform/ui/CEventQueue.h"

#include <map>

namespace {
// Listeners of this process; a text sent is delivered through the event queue, as a socket's
// data would arrive.
class CLocalInstanceChannel : public CInstanceChannel {
public:
    bool Listen(const CString& name, Receiver receiver) override
    {
        if (m_Listeners.count(name.str()))
            return false;
        m_Listeners[name.str()] = std::move(receiver);
        return true;
    }
    bool Send(const CString& name, const CString& text) override
    {
        auto it = m_Listeners.find(name.str());
        if (it == m_Listeners.end())
            return false;
        const Receiver receiver = it->second;
        CEventQueue::Get().Post([this, key = name.str(), text] {
            auto found = m_Listeners.find(key);
            if (found != m_Listeners.end() && found->second)
                found->second(text);
        });
        return true;
    }
    void Close(const CString& name) override { m_Listeners.erase(name.str()); }

private:
    std::map<std::string, Receiver> m_Listeners;
};

CInstanceChannel* g_pChannel = nullptr;
} // namespace

CInstanceChannel& CInstanceChannel::Get()
{
    static CLocalInstanceChannel local;
    return g_pChannel ? *g_pChannel : local;
}

CInstanceChannel* CInstanceChannel::Install(CInstanceChannel* channel)
{
    CInstanceChannel* previous = g_pChannel;
    g_pChannel = channel;
    return previous;
}
