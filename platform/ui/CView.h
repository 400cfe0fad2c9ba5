// A view of a document inside a frame. It receives the document's update hints and draws
// through a CDC; commands reach it first and then its document.
#pragma once

#include "platform/ui/CWnd.h"

class CDC;
class CDocument;
class CFrameWnd;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)

public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // The frame the view sits in.
    CFrameWnd* GetParentFrame() const;

    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnDraw(CDC* dc) { (void)dc; }
    // The view's frame became (bActivate) or stopped being the active one.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
    {
        (void)bActivate, (void)pActivateView, (void)pDeactiveView;
    }
    // A view leaves its document and deletes itself with its window.
    void PostNcDestroy() override;

    // The view first, then its document.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Hints received, for whoever paints the view (a renderer repaints on each).
    int GetUpdateCount() const { return m_nUpdates; }

protected:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
    int m_nUpdates = 0;
};
