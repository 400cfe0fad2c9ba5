#include "platform/ui/CStatusBar.h"

#include "platform/ui/CResources.h"

void CStatusBar::SetIndicators(const UINT* ids, int count)
{
    m_Panes.clear();
    for (int i = 0; i < count; ++i) {
        CStatusPane pane;
        pane.nID = ids[i];
        CResources::LoadString(pane.nID, pane.sizeText);
        m_Panes.push_back(pane);
    }
}

int CStatusBar::CommandToIndex(UINT id) const
{
    for (std::size_t i = 0; i < m_Panes.size(); ++i)
        if (m_Panes[i].nID == id)
            return static_cast<int>(i);
    return -1;
}

bool CStatusBar::SetPaneText(int index, const char* text)
{
    if (index < 0 || index >= GetCount())
        return false;
    m_Panes[static_cast<std::size_t>(index)].text = text ? text : "";
    return true;
}

CString CStatusBar::GetPaneText(int index) const
{
    if (index < 0 || index >= GetCount())
        return CString();
    return m_Panes[static_cast<std::size_t>(index)].text;
}
