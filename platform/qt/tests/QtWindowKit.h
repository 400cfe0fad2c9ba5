// Shared by the tests of the real window: the program's desktop started offscreen with its
// profile and runtime folders in a temporary folder, and a new project's drawing view in it.
#pragma once

#include "app/CQuorvexApp.h"
#include "model/CProjectShapeRect.h"
#include "model/project/CProject.h"
#include "platform/core/MessageBox.h"
#include "platform/core/tests/TempFolder.h"
#include "platform/qt/CQtDesktop.h"
#include "platform/qt/CQtMainWindow.h"
#include "platform/qt/CQtViewWidget.h"
#include "platform/ui/FrameworkIds.h"
#include "view/CQuorvexView.h"

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace QtWindowKit {

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartDesktop()); }
    void TearDown() override
    {
        // Objects a test handed to deleteLater (dialog polls, stopped timers) go before the
        // window does; no event loop runs after the test to take them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_Desktop.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void StartDesktop()
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_DATA_HOME", (m_Temp / "data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", m_Temp.Path().c_str(), 1);
        m_App.SetRootFolder(CString((m_Temp / "profile").string()));
        m_App.SetProfileVersion();
        m_App.m_strHelpPath = CString(VT_BINARY_DIR) + "/vantrel.chm";
        m_App.m_strRuntimeFolder = CString(m_Temp.Path().string());
        m_App.m_bShowSplash = ShowSplash();
        const char* argv[] = {"vantrel"};
        m_App.SetCommandLine(1, argv);
        m_Desktop = std::make_unique<CQtDesktop>(m_Argc, m_Argv);
        ASSERT_TRUE(m_Desktop->Start(m_App));
        m_Window = m_Desktop->GetMainWindow();
    }

    virtual bool ShowSplash() const { return false; }

    TempFolder m_Temp;
    CMessageBoxRecorder m_Messages;
    CQuorvexApp m_App;
    int m_Argc = 1;
    char m_Arg0[8] = "vantrel";
    char* m_Argv[2] = {m_Arg0, nullptr};
    std::unique_ptr<CQtDesktop> m_Desktop;
    CQtMainWindow* m_Window = nullptr;
};

// A new project's window in a main window of 1100 x 800, with its drawing view.
class DrawingViewTest : public DesktopTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartDesktop());
        m_Window->resize(1100, 800);
        m_Window->RunCommand(ID_FILE_NEW);
        m_Desktop->ProcessEvents();
        for (QWidget* w : m_Window->findChildren<QWidget*>("DrawingView"))
            m_Widget = dynamic_cast<CQtViewWidget*>(w);
        ASSERT_NE(m_Widget, nullptr);
        m_View = dynamic_cast<CQuorvexView*>(m_Widget->GetView());
        ASSERT_NE(m_View, nullptr);
        m_Project = m_View->GetProject();
        ASSERT_NE(m_Project, nullptr);
    }

    // A red filled rectangle over the model rectangle (in).
    CProjectShapeRect* AddRedRect(const CRectD& r)
    {
        auto* shape = new CProjectShapeRect(m_Project, false, RGB(255, 0, 0), 0.01, true, RGB(255, 0, 0), r.TopLeft());
        shape->m_Rect = r;
        m_Project->InsertProjectShape(shape, nullptr);
        return shape;
    }
    // The client rectangle of a model rectangle at the view's zoom and scroll.
    QRect ClientOf(const CRectD& r) const
    {
        const CRect logical(m_View->ModelToDeviceX(r.left), m_View->ModelToDeviceY(r.top),
                            m_View->ModelToDeviceX(r.right), m_View->ModelToDeviceY(r.bottom));
        const CRect client = m_View->LogicalToClient(logical);
        return QRect(client.left, client.top, client.Width(), client.Height());
    }
    // What the drawing view shows once the pending events (and its paint) have run.
    QImage Painted()
    {
        m_Desktop->ProcessEvents();
        return m_Widget->grab(m_Widget->ClientRect()).toImage();
    }

    CQtViewWidget* m_Widget = nullptr;
    CQuorvexView* m_View = nullptr;
    CProject* m_Project = nullptr;
};

} // namespace QtWindowKit
