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
    // Also true, without listening, when there is no private folder for the socket: the
    // program then runs on its own and a later start does not find it.
    bool Listen(const CString& name, Receiver receiver) override;
    bool Send(const CString& name, const CString& text) override;
    void Close(const CString& name) override;

    // The folder of the sockets: $XDG_RUNTIME_DIR, else a folder "vantrel-<uid>" in the
    // temporary folder, made with mode 0700; empty when that folder is not this user's alone
    // (another owner, other users' access, a link).
    static CString SocketFolder();
    // The socket's path for a name: in the folder above, named after the user and the name;
    // empty when there is no such folder.
    static CString SocketPath(const CString& name);

private:
    std::map<std::string, QLocalServer*> m_Servers;
};
