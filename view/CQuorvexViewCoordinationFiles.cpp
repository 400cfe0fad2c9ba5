// The "Open Coordination File" submenu: the coordination files of the project that exist, each
// opened with the desktop's program for its type.
#include "view/CQuorvexView.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CShellService.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr UINT IdCoordinationFirst = 34000;
constexpr UINT IdCoordinationLast = 34499;

// The file's name with its extension, every "&" doubled so that the menu shows it literally.
CString MenuTextOfPath(const CString& path)
{
    const std::string name = std::filesystem::path(path.GetString()).filename().string();
    CString text;
    for (char c : name) {
        if (c == '&')
            text += '&';
        text += c;
    }
    return text;
}

// The placeholder item's text ("no coordination files") as the menu first had it; kept for the
// program's run, because the items are replaced at every update.
CString& PlaceholderText()
{
    static CString text;
    return text;
}

} // namespace

void CQuorvexView::GetCoordinationFiles(CStringArray& out) const
{
    // The project's coordination outputs are written by the report writers; until the project
    // knows their file names, there are none to list.
    out.RemoveAll();
}

bool CQuorvexView::IsDocumentModified() const
{
    CDocument* document = GetDocument();
    return document && document->IsModified();
}

void CQuorvexView::OnUpdateOpenCoordinationFile(CCmdUI* cmdUI)
{
    CMenu* menu = cmdUI->m_pMenu;
    if (!menu)
        return;
    static bool placeholderKept = false;
    if (!placeholderKept) {
        if (const CMenuItem* item = menu->GetItem(static_cast<int>(cmdUI->m_nIndex)))
            PlaceholderText() = item->text;
        placeholderKept = true;
    }

    // The list replaces the items from the first of them on.
    std::size_t at = menu->m_Items.size();
    for (std::size_t i = menu->m_Items.size(); i-- > 0;) {
        const CMenuItem& item = menu->m_Items[i];
        if (!item.popup && !item.separator && item.nID >= IdCoordinationFirst && item.nID <= IdCoordinationLast) {
            menu->m_Items.erase(menu->m_Items.begin() + static_cast<std::ptrdiff_t>(i));
            at = i;
        }
    }
    at = std::min(at, menu->m_Items.size());
    auto insert = [&](UINT id, const CString& text, bool enabled) {
        CMenuItem item;
        item.nID = id;
        item.text = text;
        item.enabled = enabled;
        menu->m_Items.insert(menu->m_Items.begin() + static_cast<std::ptrdiff_t>(at++), item);
    };

    CStringArray files;
    GetCoordinationFiles(files);
    if (files.GetSize() == 0)
        insert(IdCoordinationFirst, PlaceholderText(), false);
    else if (IsDocumentModified())
        insert(IdCoordinationFirst, "project is modified; report files are out of date; save to update files", false);
    else
        for (INT_PTR i = 0; i < files.GetSize() && IdCoordinationFirst + i <= IdCoordinationLast; ++i)
            insert(IdCoordinationFirst + static_cast<UINT>(i), MenuTextOfPath(files[i]), true);
    cmdUI->m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
}

void CQuorvexView::OnOpenCoordinationFile(UINT id)
{
    if (IsDocumentModified())
        return;
    CStringArray files;
    GetCoordinationFiles(files);
    const INT_PTR index = static_cast<INT_PTR>(id) - IdCoordinationFirst;
    if (index < 0 || index >= files.GetSize() || files[index].IsEmpty())
        return;
    CShellService::Get().OpenFile(files[index]);
}
