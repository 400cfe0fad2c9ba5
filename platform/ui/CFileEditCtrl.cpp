#include "platform/ui/CFileEditCtrl.h"

#include "platform/ui/CFileDialogService.h"

#include <filesystem>

IMPLEMENT_DYNAMIC(CFileEditCtrl, CEdit)

bool CFileEditCtrl::ClickBrowse()
{
    if (!IsWindowEnabled() || IsReadOnly() || !IsWindowVisible())
        return false;
    NMFECBROWSE nm;
    nm.hdr.code = FEC_NM_PREBROWSE;
    NotifyParent(nm.hdr);

    FileDialogRequest request;
    request.bOpen = true;
    request.title = m_BrowseTitle;
    request.filters.emplace_back(m_FilterName, m_FilterPattern);
    request.flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    CString current = GetWindowText();
    request.fileName = current;
    request.initialFolder = m_InitialFolder;
    if (request.initialFolder.IsEmpty() && !current.IsEmpty())
        request.initialFolder = std::filesystem::path(current.str()).parent_path().string();
    bool chosen = CFileDialogService::Get().Show(request);
    if (chosen)
        Type(request.fileName.GetString());

    nm.hdr.code = FEC_NM_POSTBROWSE;
    nm.bChosen = chosen;
    NotifyParent(nm.hdr);
    return chosen;
}
