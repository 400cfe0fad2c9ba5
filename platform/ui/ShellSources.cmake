# The application framework's shell classes (application, documents, frames, menus, command
# routing, event queue, file dialogs), kept in a list of their own.
target_sources(vt_platform_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CCmdUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDocManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CEventQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CFileDialogService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CFrameWnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CInstanceChannel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CMDIChildWnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CMDIFrameWnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CMirrorFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CMultiDocTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CRecentFileList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CShellService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CPrinterService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CPrintPreviewService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CPopupMenuService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CRecordedPrintDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CStatusBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CToolBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CWinApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameworkIds.cpp
)

if(TARGET platform_ui_tests)
  target_sources(platform_ui_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tests/CCmdTarget_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CFrameWndMenuUpdate_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CPopupMenuService_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CShellService_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CHeadlessEventQueue_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/CMirrorFile_test.cpp
  )
endif()
