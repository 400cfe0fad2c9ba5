// The hand-over channel as a local socket in the user's runtime folder. What arrives is outside
// input: at most MaxMessage bytes are read from one connection, and the receiver checks them.
#pragma once

#include "platform/ui/CInstanceChannel.h"

#include <map>
#include <string>

class QLocalServer;

class CQtInstanceChannel : public CInstanceChannel {
public:
    static constexpr int MaxMessage = 1024; // bytes read from one connection

    ~CQtInstanceChannel() override;
    bool Listen(const CString& name, Receiver receiver) override;
    bool Send(const CString& name, const CString& text) override;
    void Close(const CString& name) override;

    // The socket's path for a name: in $XDG_RUNTIME_DIR (else the temporary folder), named
    // after the user and the name.
    static CString SocketPath(const CString& name);

private:
    std::map<std::string, QLocalServer*> m_Servers;
};
