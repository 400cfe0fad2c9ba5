// How a second start of the program reaches the first: the first listens under a name, a later
// start sends its command line there. The window system's implementation uses a local socket in
// the user's runtime folder; the headless one connects listeners and senders of one process.
// What arrives is outside input: receivers bound and check it before use.
#pragma once

#include "platform/core/CString.h"

#include <functional>

class CInstanceChannel {
public:
    using Receiver = std::function<void(const CString& text)>;

    virtual ~CInstanceChannel() = default;
    // Starts listening under the name; false when another listener has it (or it cannot be
    // made). The receiver runs on the user-interface thread.
    virtual bool Listen(const CString& name, Receiver receiver) = 0;
    // Sends the text to the listener of the name; false when nobody listens.
    virtual bool Send(const CString& name, const CString& text) = 0;
    // Stops listening under the name.
    virtual void Close(const CString& name) = 0;

    static CInstanceChannel& Get();
    // Installs a channel (not owned), returns the previous one; null restores the default.
    static CInstanceChannel* Install(CInstanceChannel* channel);
};
