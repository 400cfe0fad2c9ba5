// The start-up splash window: the product picture with a band of two notice lines under it,
// on top and centred, until its display time has run out or the user presses a key or a mouse
// button on it. The window system shows it; without one there is no picture and Create fails.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <functional>

class CSplashWnd {
public:
    // How the window system shows a splash and takes it away again; absent headless.
    struct Presenter {
        std::function<bool(CSplashWnd& splash)> show; // false when the picture cannot be had
        std::function<void(CSplashWnd& splash)> hide;
    };
    static void SetPresenter(Presenter presenter);

    CSplashWnd(UINT bitmapId, UINT displayTime, COLORREF background, COLORREF text);
    // Takes the window away and stops the timer.
    ~CSplashWnd();
    CSplashWnd(const CSplashWnd&) = delete;
    CSplashWnd& operator=(const CSplashWnd&) = delete;

    // Shows the window and starts the display timer; false when the picture cannot be shown.
    bool Create();
    // The two notice lines, "%s\n%s".
    CString GetNotice() const;
    // A key or mouse button on the splash: it closes itself (through the application).
    void OnUserInput();

    UINT m_nBitmapId;
    UINT m_nDisplayTime;   // ms
    COLORREF m_Background; // the text band
    COLORREF m_TextColour;
    int m_nTextHeight = 0; // pixels; measured by the window system
    UINT_PTR m_nTimer = 0;
    bool m_bShown = false;
};
