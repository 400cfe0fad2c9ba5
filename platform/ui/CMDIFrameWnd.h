// The main frame of a multiple-document program: it holds one child frame per open document
// view; commands go to the active child (its view, its document, the child) before the frame
// itself and the application.
#pragma once

#include "platform/ui/CFrameWnd.h"

#include <vector>

class CCmdUI;
class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)

public:
    CMDIFrameWnd() = default;

    CMDIChildWnd* MDIGetActive() const { return m_pActiveChild; }
    void MDIActivate(CMDIChildWnd* child);
    const std::vector<CMDIChildWnd*>& GetChildFrames() const { return m_ChildFrames; }

    CFrameWnd* GetActiveFrame() override;
    CView* GetActiveView() const override;
    CDocument* GetActiveDocument() const override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OnUpdateFrameTitle(bool addToTitle) override;

    // Called by the children.
    void AddChildFrame(CMDIChildWnd* child);
    void RemoveChildFrame(CMDIChildWnd* child);

    // Window › Cascade, Tile and Arrange Icons (ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ,
    // ID_WINDOW_ARRANGE): the renderer lays the child windows out; offered while a child is open.
    void OnMDIWindowCmd(UINT id);
    void OnUpdateMDIWindowCmd(CCmdUI* cmdUI);
    UINT m_nLastArrangement = 0; // the last of these commands, 0 before any

    // The renderer's hooks: a child frame came or went, or became active; the child windows are
    // to be arranged (the command id).
    std::function<void(CMDIChildWnd*)> m_OnChildAdded;
    std::function<void(CMDIChildWnd*)> m_OnChildRemoved;
    std::function<void(CMDIChildWnd*)> m_OnChildActivated;
    std::function<void(UINT)> m_OnArrangeChildren;

protected:
    std::vector<CMDIChildWnd*> m_ChildFrames;
    CMDIChildWnd* m_pActiveChild = nullptr;

    DECLARE_MESSAGE_MAP()
};
