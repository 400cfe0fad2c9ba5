// The frame over a tree-navigated sheet's page area: a caption band naming the selected tree
// item, and a body that reads "Please select a child item." while a group is selected (a page
// covers it otherwise).
#pragma once

#include "platform/ui/CWnd.h"

class CDC;

class CPPFrame : public CWnd {
    DECLARE_DYNAMIC(CPPFrame)
public:
    static constexpr const char* BodyText = "Please select a child item.";

    BOOL Create(const CRect& rect, CWnd* pParent);
    void SetCaption(const CString& caption);
    const CString& GetCaption() const { return m_strCaption; }
    void SetCaptionHeight(int height);
    int GetCaptionHeight() const { return m_nCaptionHeight; }
    void GetCaptionRect(CRect& out) const;
    void GetBodyRect(CRect& out) const;
    // Draws the band and the body text.
    void Paint(CDC& dc);

private:
    int m_nCaptionHeight = 0; // pixels
    CString m_strCaption;
};
