#include "platform/ui/CToolBar.h"

#include "platform/ui/CResources.h"

void CToolBar::Create(UINT barId, const char* title, DockSide side)
{
    m_nBarID = barId;
    m_strTitle = title ? title : "";
    m_Side = side;
}

bool CToolBar::LoadToolBar(UINT resourceId)
{
    const auto* buttons = CResources::FindToolBar(resourceId);
    if (!buttons)
        return false;
    m_Buttons.clear();
    for (const ToolBarButtonResource& b : *buttons) {
        CToolBarButton button;
        button.nID = b.nID;
        button.separator = b.nID == 0;
        button.tooltip = b.tooltip ? b.tooltip : "";
        m_Buttons.push_back(std::move(button));
    }
    return true;
}

int CToolBar::CommandToIndex(UINT id) const
{
    for (std::size_t i = 0; i < m_Buttons.size(); ++i)
        if (!m_Buttons[i].separator && m_Buttons[i].nID == id)
            return static_cast<int>(i);
    return -1;
}

void CToolBar::SetDropDown(int index, std::shared_ptr<CMenu> menu)
{
    if (index < 0 || index >= static_cast<int>(m_Buttons.size()))
        return;
    m_Buttons[static_cast<std::size_t>(index)].dropDown = true;
    m_Buttons[static_cast<std::size_t>(index)].menu = std::move(menu);
}

void CToolBar::SetLabel(int index, const CString& text)
{
    if (index < 0 || index >= static_cast<int>(m_Buttons.size()))
        return;
    m_Buttons[static_cast<std::size_t>(index)].label = true;
    m_Buttons[static_cast<std::size_t>(index)].tooltip = text;
}
