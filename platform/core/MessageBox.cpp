#include "platform/core/MessageBox.h"

#include <cstdio>

namespace {

// Without a window the default writes the message to standard error and takes the first button.
int DefaultHandler(const CString& text, const CString& caption, UINT type)
{
    std::fprintf(stderr, "%s%s%s\n", caption.GetString(), caption.IsEmpty() ? "" : ": ", text.GetString());
    return DefaultMessageBoxAnswer(type);
}

MessageBoxHandler& CurrentHandler()
{
    static MessageBoxHandler handler = DefaultHandler;
    return handler;
}

} // namespace

int DefaultMessageBoxAnswer(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return IDYES;
    case MB_RETRYCANCEL:
        return IDRETRY;
    default:
        return IDOK;
    }
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = CurrentHandler();
    CurrentHandler() = handler ? std::move(handler) : MessageBoxHandler(DefaultHandler);
    return previous;
}

int ShowMessageBox(const CString& text, const CString& caption, UINT type)
{
    return CurrentHandler()(text, caption, type);
}

int AfxMessageBox(const char* text, UINT type, UINT)
{
    return ShowMessageBox(CString(text), CString("Vantrel Designer"), type);
}

int AfxMessageBox(const CString& text, UINT type, UINT helpId)
{
    return AfxMessageBox(text.GetString(), type, helpId);
}

CMessageBoxRecorder::CMessageBoxRecorder()
{
    m_previous = SetMessageBoxHandler([this](const CString& text, const CString& caption, UINT type) {
        m_entries.push_back({text, caption, type});
        if (m_answers.empty())
            return DefaultMessageBoxAnswer(type);
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

CMessageBoxRecorder::~CMessageBoxRecorder()
{
    SetMessageBoxHandler(m_previous);
}

std::vector<CString> CMessageBoxRecorder::Texts() const
{
    std::vector<CString> texts;
    for (const Entry& e : m_entries)
        texts.push_back(e.text);
    return texts;
}
