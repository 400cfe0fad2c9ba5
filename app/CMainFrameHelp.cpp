#include "app/CMainFrame.h"

#include "app/AppIds.h"
#include "app/CQuorvexApp.h"
#include "common/Utilities.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CShellService.h"
#include "platform/ui/FrameworkIds.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

std::function<void(const CString& text)> CMainFrame::s_ShowHelpPopup;

namespace {

// Command -> popup topic. Topics run by hundreds in the order of the toolbars: the Standard
// toolbar from 100 (Context Help is 123), the Component toolbar from 200, the Floor Plan
// toolbar from 400, each in button order.
const HelpContextRow g_HelpContextTable[] = {
    {57600, 100}, // New
    {57601, 101}, // Open
    {57603, 102}, // Save
    {57607, 103}, // Print
    {57609, 104}, // Print Preview
    {57635, 105}, // Cut
    {57634, 106}, // Copy
    {57637, 107}, // Paste
    {57643, 108}, // Undo
    {57644, 109}, // Redo
    {32818, 110}, // Properties
    {32840, 111}, // Recalculate
    {32849, 112}, // Select Equipment
    {32817, 113}, // Select
    {32824, 114}, // Connect
    {32854, 115}, // Pan
    {35210, 116}, // Zoom In
    {35211, 117}, // Zoom Out
    {35209, 118}, // Zoom Extents
    {32862, 119}, // Zoom Area
    {32911, 120}, // Toggle Component Top/Side View
    {33571, 121}, // Cycle Annotation View
    {57669, 123}, // Context Help
    {32820, 200}, // Mirror Left to Right
    {32821, 201}, // Mirror Top to Bottom
    {32850, 202}, // Rotate Left
    {32851, 203}, // Rotate Right
    {35400, 204}, // Space Evenly Left/Right
    {35401, 205}, // Space Evenly Top/Bottom
    {35350, 206}, // Align Left
    {35351, 207}, // Align Center Left/Right
    {35352, 208}, // Align Right
    {35353, 209}, // Align Top
    {35354, 210}, // Align Center Top/Bottom
    {35355, 211}, // Align Bottom
    {32828, 212}, // Move to Front
    {32830, 213}, // Move Forward
    {32831, 214}, // Move Backward
    {32829, 215}, // Move to Back
    {32912, 216}, // Swap Components
    {32919, 400}, // Wall
    {32920, 401}, // Virtual Wall
    {32916, 402}, // Window
    {32918, 403}, // Door
    {34626, 404}, // Detail
    {0, 0},
};

// The popup file is read whole; a file larger than this is no popup file of ours.
constexpr std::uintmax_t MaxPopupFileBytes = 1 << 20;

} // namespace

const HelpContextRow* GetHelpContextTable()
{
    return g_HelpContextTable;
}

DWORD FindHelpContext(UINT command)
{
    for (const HelpContextRow* row = g_HelpContextTable; row->command != 0; ++row)
        if (row->command == command)
            return row->topic;
    return 0;
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // In context help the chosen command is not run: its popup shows, and the mode ends.
    if (m_bHelpMode && nCode == CN_COMMAND && pHandlerInfo == nullptr && nID != ID_CONTEXT_HELP) {
        HtmlHelp(nID, HelpTextPopup);
        m_bHelpMode = false;
        return TRUE;
    }
    return CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMainFrame::OnContextHelp()
{
    m_bHelpMode = !m_bHelpMode;
}

void CMainFrame::OnUpdateContextHelp(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(m_bHelpMode ? 1 : 0);
}

CString CMainFrame::GetHelpFolder() const
{
    CQuorvexApp* app = CQuorvexApp::Get();
    return (app ? app->GetProgramFolder() : CString(".")) + "/help";
}

void CMainFrame::OpenHelpPages(DWORD topic)
{
    const CString page = GetHelpFolder() + "/index.html";
    std::error_code ec;
    if (topic != 0 && std::filesystem::is_regular_file(page.str(), ec)) {
        CString url;
        url.Format("file://%s#%lu", page.GetString(), static_cast<unsigned long>(topic));
        CShellService::Get().OpenUrl(url);
        return;
    }
    // The shell reports a help folder that is missing.
    ShellOpen(this, page);
}

CString CMainFrame::FindHelpPopupText(DWORD topic) const
{
    const std::filesystem::path path((GetHelpFolder() + "/Popups.txt").str());
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > MaxPopupFileBytes)
        return CString();
    std::ifstream in(path, std::ios::binary);
    std::string line;
    bool inTopic = false;
    std::string text;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind(".topic", 0) == 0) {
            if (inTopic)
                break;
            char* end = nullptr;
            const unsigned long number = std::strtoul(line.c_str() + 6, &end, 10);
            inTopic = end != line.c_str() + 6 && number == topic;
            continue;
        }
        if (inTopic) {
            if (!text.empty())
                text += '\n';
            text += line;
        }
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return CString(text.c_str());
}

void CMainFrame::HtmlHelp(UINT_PTR data, UINT command)
{
    switch (command) {
    case HelpDisplayTopic:
    case HelpDisplayContents:
        OpenHelpPages(0);
        return;
    case HelpTextPopup:
    case HelpContext: {
        const DWORD topic = FindHelpContext(static_cast<UINT>(data & 0xFFFF));
        if (topic != 0 && m_bHelpMode) {
            const CString text = FindHelpPopupText(topic);
            if (text.IsEmpty())
                return;
            m_strLastHelpPopup = text;
            if (s_ShowHelpPopup)
                s_ShowHelpPopup(text);
        } else if (topic != 0) {
            OpenHelpPages(topic);
        } else if (!m_bHelpMode) {
            OpenHelpPages(0);
        }
        return;
    }
    default:
        return;
    }
}
