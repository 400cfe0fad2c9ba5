#include "app/CSingleInstance.h"

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CInstanceChannel.h"
#include "platform/ui/CWinApp.h"

CSingleInstance::~CSingleInstance()
{
    if (m_bListening)
        CInstanceChannel::Get().Close(m_strName);
}

bool CSingleInstance::Create(const CString& identifier, const CString& commandLine)
{
    m_strName = identifier;
    CInstanceChannel& channel = CInstanceChannel::Get();
    if (channel.Listen(m_strName, [this](const CString& text) { OnSecondInstance(CheckReceived(text)); })) {
        m_bListening = true;
        return true;
    }
    // Another instance runs: a line too long is not handed over, so it only comes to the front.
    channel.Send(m_strName, commandLine.GetLength() < MaxCommandLine ? commandLine : CString());
    return false;
}

void CSingleInstance::OnSecondInstance(CString)
{
    if (CWinApp* app = AfxGetApp())
        if (app->m_pMainWnd)
            app->m_pMainWnd->ActivateFrame();
}

CString CSingleInstance::MakeCommandLine(int argc, const char* const* argv)
{
    CString line;
    for (int i = 0; i < argc; ++i) {
        const CString arg = argv[i] ? argv[i] : "";
        if (i > 0)
            line += ' ';
        const bool quote = arg.IsEmpty() || arg.Find(' ') >= 0 || arg.Find('"') >= 0 || arg.Find('\t') >= 0;
        if (!quote) {
            line += arg;
            continue;
        }
        line += '"';
        for (char ch : arg.str()) {
            if (ch == '"')
                line += '\\';
            line += ch;
        }
        line += '"';
    }
    return line;
}

CString CSingleInstance::CheckReceived(const CString& text)
{
    if (text.GetLength() >= MaxCommandLine)
        return CString();
    for (char ch : text.str()) {
        const unsigned char u = static_cast<unsigned char>(ch);
        if (u < 0x20 || u == 0x7F)
            return CString();
    }
    return text;
}
