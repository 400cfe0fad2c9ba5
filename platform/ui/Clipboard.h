// Clipboard formats. A program registers a format by name and gets the system's id for it; every
// registration of the same name (letter case aside) answers the same id, so that data copied
// under the name is found again under it. Registered ids lie in 0xC000-0xFFFF; 0 means the name
// could not be registered. The headless system keeps its table for the process; the window
// system's clipboard, shared by every running instance, answers for all of them.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <utility>
#include <vector>

// The system's standard formats the program uses. Text is held with its closing zero: CF_TEXT
// as UTF-8 bytes, CF_UNICODETEXT as UTF-16LE. The picture of a copy (CF_METAFILEPICT) is the
// platform's drawing record, an SVG document.
constexpr UINT CF_TEXT = 1;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_UNICODETEXT = 13;

UINT RegisterClipboardFormat(const char* name);
// The name a format was registered under (as first spelt); empty for a standard format or an
// id nobody registered.
CString GetClipboardFormatName(UINT format);

class CWnd;

// What the clipboard holds, one block of bytes per format. A window opens it before it reads or
// writes and closes it at once; while one window has it open, others cannot open it. The window
// system's implementation asks the desktop's clipboard; headless, it is kept in memory.
class CClipboardService {
public:
    virtual ~CClipboardService() = default;
    // False while another window holds the clipboard open.
    virtual bool Open(CWnd* owner) = 0;
    virtual void Close() = 0;
    // The clipboard holds data of the format.
    virtual bool IsFormatAvailable(UINT format) = 0;
    // Empties the clipboard (open only); the opener becomes its owner.
    virtual bool Empty() = 0;
    // Puts the bytes under the format (open only).
    virtual bool SetData(UINT format, std::vector<BYTE> data) = 0;
    // The bytes held under the format (open only); false, and nothing, when there are none.
    virtual bool GetData(UINT format, std::vector<BYTE>& out) = 0;

    static CClipboardService& Get();
    // Installs a service (not owned), returns the previous one; null restores the default.
    static CClipboardService* Install(CClipboardService* service);
};

// The headless clipboard: the formats and their bytes in memory.
class CMemoryClipboard : public CClipboardService {
public:
    bool Open(CWnd* owner) override;
    void Close() override { m_bOpen = false; }
    bool IsFormatAvailable(UINT format) override;
    bool Empty() override;
    bool SetData(UINT format, std::vector<BYTE> data) override;
    bool GetData(UINT format, std::vector<BYTE>& out) override;

    bool m_bOpen = false;
    std::vector<std::pair<UINT, std::vector<BYTE>>> m_Data; // format and bytes, in the order put
};
