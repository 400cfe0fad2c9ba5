// A status bar as data: panes with ids and texts (the message pane has id 0).
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

struct CStatusPane {
    UINT nID = 0;
    CString text;
    CString sizeText; // the text the pane is sized for (its string resource)
    bool enabled = true;
};

class CStatusBar {
public:
    // The panes in order; a pane's size text is its id's string resource.
    void SetIndicators(const UINT* ids, int count);
    int CommandToIndex(UINT id) const;
    bool SetPaneText(int index, const char* text);
    CString GetPaneText(int index) const;
    int GetCount() const { return static_cast<int>(m_Panes.size()); }

    UINT m_nBarID = 0;
    bool m_bVisible = true;
    std::vector<CStatusPane> m_Panes;
};
