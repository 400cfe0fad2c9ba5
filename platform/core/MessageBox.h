// The message-box service: the only way a message reaches the user. The handler is
// replaceable: the desktop shell installs one that shows a dialog; tests install a recorder
// that keeps every text and answers from a script.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <deque>
#include <functional>
#include <vector>

// Button sets and icons
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_TYPEMASK = 0x0000000F;

// Answers
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

using MessageBoxHandler = std::function<int(const CString& text, const CString& caption, UINT type)>;

// Installs a handler and returns the previous one. An empty handler restores the default.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(const CString& text, UINT type = MB_OK, UINT helpId = 0);
// A message box with its own caption (the owner window's MessageBox).
int ShowMessageBox(const CString& text, const CString& caption, UINT type = MB_OK);

// The default answer for a button set: the first button (OK, Yes, Abort, Retry).
int DefaultMessageBoxAnswer(UINT type);

// Records every message and answers from a script; installed for its lifetime.
class CMessageBoxRecorder {
public:
    struct Entry {
        CString text;
        CString caption;
        UINT type;
    };

    CMessageBoxRecorder();
    ~CMessageBoxRecorder();
    CMessageBoxRecorder(const CMessageBoxRecorder&) = delete;
    CMessageBoxRecorder& operator=(const CMessageBoxRecorder&) = delete;

    // The next messages get these answers in order; after the script, each gets the first
    // button of its set.
    void Script(std::initializer_list<int> answers) { m_answers.insert(m_answers.end(), answers); }
    const std::vector<Entry>& Entries() const { return m_entries; }
    std::vector<CString> Texts() const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
    std::deque<int> m_answers;
    MessageBoxHandler m_previous;
};
