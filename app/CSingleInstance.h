// One instance of the program runs at a time: a later start hands its command line to the
// running one and ends. The running instance listens on the instance channel (a local socket in
// the user's runtime folder) under a name made from the program's identifier, so that other
// versions of the program do not see each other.
#pragma once

#include "platform/core/CString.h"

class CSingleInstance {
public:
    // Command lines of this length or more are not handed over.
    static constexpr int MaxCommandLine = 256;

    CSingleInstance() = default;
    // Stops listening.
    virtual ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // True: this is the first instance and it listens. False: another instance runs and got
    // this command line (an empty text when the line is too long), or nothing could be made.
    bool Create(const CString& identifier, const CString& commandLine);
    // The line a later start handed over (on the user-interface thread). The base brings the
    // main window to the front.
    virtual void OnSecondInstance(CString commandLine);

    // Joins arguments into one command line: an argument with a blank or a double quote is
    // enclosed in double quotes, a double quote inside it preceded by a backslash.
    static CString MakeCommandLine(int argc, const char* const* argv);
    // A received line as it may be used: empty when it is too long or holds a control character.
    static CString CheckReceived(const CString& text);

    bool IsFirstInstance() const { return m_bListening; }

private:
    CString m_strName;
    bool m_bListening = false;
};
