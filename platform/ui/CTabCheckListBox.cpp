#include "platform/ui/CTabCheckListBox.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CInformationDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/SystemMetrics.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CTabCheckListBox, CCheckListBox)

namespace {

std::vector<CString> SplitAtTabs(const CString& text)
{
    std::vector<CString> columns;
    const std::string& s = text.str();
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = s.find('\t', start);
        columns.emplace_back(s.substr(start, tab == std::string::npos ? std::string::npos : tab - start).c_str());
        if (tab == std::string::npos)
            return columns;
        start = tab + 1;
    }
}

} // namespace

void CTabCheckListBox::ComputeTabStops()
{
    std::unique_ptr<CDC> dc = CreateDisplayIC();
    dc->SelectStockObject(DEFAULT_GUI_FONT);
    ComputeTabStops(*dc);
}

void CTabCheckListBox::ComputeTabStops(CDC& dc)
{
    m_TabStops.clear();
    std::vector<std::vector<CString>> items;
    std::size_t tabs = 0;
    for (int i = 0; i < GetCount(); ++i) {
        items.push_back(SplitAtTabs(GetText(i)));
        tabs = std::max(tabs, items.back().size() - 1);
    }
    const int baseX = LOWORD(GetDialogBaseUnits());
    if (tabs == 0) {
        TEXTMETRIC tm;
        int average = dc.GetTextMetrics(&tm) ? tm.tmAveCharWidth : 0;
        if (average == 0)
            average = baseX;
        m_TabStops.push_back(average / 2);
        Changed(WndChange::Content);
        return;
    }
    // A column takes one and a half times its widest text, in dialog units, after the check box.
    int position = 0;
    for (std::size_t col = 0; col < tabs; ++col) {
        int widest = 0;
        for (const std::vector<CString>& columns : items)
            if (col < columns.size())
                widest = std::max(widest, static_cast<int>(dc.GetTextExtent(columns[col]).cx));
        const int width = static_cast<int>(std::trunc(1.5 * widest));
        position += GetSystemMetrics(SM_CXMENUCHECK) + (4 * width) / baseX;
        m_TabStops.push_back(position);
    }
    Changed(WndChange::Content);
}

void CTabCheckListBox::DrawItem(const DRAWITEMSTRUCT& dis)
{
    const int index = static_cast<int>(dis.itemID);
    if (dis.pDC == nullptr || index < 0 || index >= GetCount())
        return;
    CDC& dc = *dis.pDC;
    if (dis.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        const bool enabled = IsWindowEnabled() && IsEnabled(index);
        COLORREF text = enabled ? GetSysColor(COLOR_WINDOWTEXT) : RGB(128, 128, 128);
        COLORREF back = GetSysColor(COLOR_WINDOW);
        if (enabled && (dis.itemState & ODS_SELECTED)) {
            text = GetSysColor(COLOR_HIGHLIGHTTEXT);
            back = GetSysColor(COLOR_HIGHLIGHT);
        }
        const COLORREF oldText = dc.SetTextColor(text);
        const COLORREF oldBack = dc.SetBkColor(back);
        dc.FillSolidRect(dis.rcItem, back);

        TEXTMETRIC tm;
        const int textHeight = dc.GetTextMetrics(&tm) ? tm.tmHeight : 0;
        const int y = dis.rcItem.top + std::max(0, (dis.rcItem.Height() - textHeight) / 2);
        // The positions are dialog units; the text is laid out in pixels, so that a column is
        // as wide as its widest text and a half.
        const int baseX = LOWORD(GetDialogBaseUnits());
        const std::vector<CString> columns = SplitAtTabs(GetText(index));
        for (std::size_t col = 0; col < columns.size(); ++col) {
            int x = dis.rcItem.left;
            if (col > 0)
                x += col - 1 < m_TabStops.size() ? m_TabStops[col - 1] * baseX / 4 : 0;
            if (!columns[col].IsEmpty())
                dc.TextOut(x, y, columns[col]);
        }
        dc.SetTextColor(oldText);
        dc.SetBkColor(oldBack);
    }
    if (dis.itemState & ODS_FOCUS) {
        // The focus rectangle: a dotted outline just inside the item.
        CPen dotted(PS_DOT, 1, GetSysColor(COLOR_WINDOWTEXT));
        CPen* oldPen = dc.SelectObject(&dotted);
        CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(dis.rcItem);
        if (oldBrush != nullptr)
            dc.SelectObject(dynamic_cast<CBrush*>(oldBrush));
        if (oldPen != nullptr)
            dc.SelectObject(oldPen);
    }
}
