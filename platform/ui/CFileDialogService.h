// The system's file dialogs behind one replaceable service: the window system shows a real
// dialog; headless, a script answers (CScriptedFileDialogs), and without a script every dialog
// is cancelled.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <deque>
#include <utility>
#include <vector>

// Flags of the request
constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

struct FileDialogRequest {
    bool bOpen = true;                                   // open; false: save as
    CString title;
    std::vector<std::pair<CString, CString>> filters;    // (name, pattern such as "*.vantrel")
    int nFilterIndex = 0;                                // the filter shown first
    CString defaultExt;                                  // without the dot; added to a name without one
    CString initialFolder;                               // empty: the service's choice
    CString fileName;                                    // in: the proposed name; out: the chosen path
    DWORD flags = 0;
};

class CFileDialogService {
public:
    virtual ~CFileDialogService() = default;
    // Shows the dialog; true (and request.fileName set) when the user chose OK.
    virtual bool Show(FileDialogRequest& request) = 0;

    static CFileDialogService& Get();
    // Installs a service (not owned), returns the previous one; null restores the default.
    static CFileDialogService* Install(CFileDialogService* service);
};

// Answers dialogs from a script, keeping every request; installed for its lifetime.
class CScriptedFileDialogs : public CFileDialogService {
public:
    CScriptedFileDialogs();
    ~CScriptedFileDialogs() override;
    CScriptedFileDialogs(const CScriptedFileDialogs&) = delete;
    CScriptedFileDialogs& operator=(const CScriptedFileDialogs&) = delete;

    // The next dialog answers OK with this path.
    void Choose(const CString& path) { m_Answers.emplace_back(true, path); }
    // The next dialog is cancelled.
    void Cancel() { m_Answers.emplace_back(false, CString()); }
    bool Show(FileDialogRequest& request) override;

    const std::vector<FileDialogRequest>& Requests() const { return m_Requests; }

private:
    std::deque<std::pair<bool, CString>> m_Answers;
    std::vector<FileDialogRequest> m_Requests;
    CFileDialogService* m_pPrevious;
};
